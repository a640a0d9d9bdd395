/*
 * Hands the command line to SheetFolder::Main and returns its exit code.
 */
#include "tools/sheets/SheetFolder.h"

int main(int argc, char** argv) { return SheetFolder::Main(argc, argv); }
