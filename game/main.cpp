/*
 * Hands the command line to zoppel::programMain and returns its result as the exit code.
 */
#include "zoppel.h"

int main(int argc, char **argv)
{
    return zoppel::programMain(argc, argv);
}
