/*
 * Starts the program by passing the command line to Arranque and returning its result as the exit
 * code.
 */
#include "arranque.h"

int main(int argc, char **argv) { return Arranque(argc, argv); }
