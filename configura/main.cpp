/*
 * Hands the whole start-up and run to ArrancarConfigura and returns its exit code.
 */
#include "arranque.h"

int main(int argc, char **argv) { return ArrancarConfigura(argc, argv); }
