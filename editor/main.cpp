/*
 * Hands the command line to uko::programMain and returns its result as the exit code.
 */
#include "uko.h"

int main(int argc, char **argv)
{
    return uko::programMain(argc, argv);
}
