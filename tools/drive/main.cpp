/*
 * Runs standard input line by line as commands on one `Driver`, flushing each result before it
 * reads the next.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
    return vorn::RunProgram(vorn::Program::Driver, argc, argv, [](const vorn::LaunchOptions& options) {
        vorn::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) std::cout << vorn::Execute(driver, line) << std::endl;
    });
}
