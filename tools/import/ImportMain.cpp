/*
 * Program entry point: hands the arguments to TableImporter and returns its result.
 */
#include "tools/import/TableImporter.h"

int main(int argc, char** argv) { return TableImporter::Main(argc, argv); }
