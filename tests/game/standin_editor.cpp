// Stands in for the editor in the hand-over tests: a program that runs for a
// moment and ends by itself.
#include <chrono>
#include <thread>

int main()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return 0;
}
