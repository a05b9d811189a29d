#include "zoppel.h"

int main(int argc, char **argv)
{
    return zoppelMain(argc, argv);
}
