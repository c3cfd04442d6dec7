/*
 * Runs GenerateLevels from the command line, returning 2 for a wrong number of arguments and
 * EXIT_FAILURE for an error it throws.
 */
#include <cstdlib>
#include <iostream>

#include "levels/design/level_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vorn-generate-levels RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        vorn::levels::GenerateLevels(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
