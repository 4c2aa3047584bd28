/*
 * Plays a script from standard input against one game, a line at a time, until the input ends or
 * the game exits.
 */
#include <iostream>

#include "app/failures.h"
#include "commands.h"

namespace qf {
namespace {

int drive(const std::vector<std::string>& arguments) {
    const Options options = parseOptions(arguments);
    if (options.help) {
        std::cout << "Plays Quillfen off screen, on a clock of its own.\n\n"
                  << optionsHelp() << '\n'
                  << commandsHelp();
        return 0;
    }
    routeQtMessages(options);
    Driver driver(options);
    driver.start();
    std::string line;
    // The exit is checked first, so no further line is read once the game has ended.
    for (int number = 1; !application().hasExited() && std::getline(std::cin, line); ++number) {
        try {
            runCommand(driver, line, std::cout);
        } catch (const std::exception& failure) {
            // The first failing line ends the program, and its number and text go into the
            // message.
            throw std::runtime_error("line " + std::to_string(number) + " (" + line +
                                     "): " + failure.what());
        }
    }
    return 0;
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    return qf::runReportingFailure([&] { return qf::drive({argv + 1, argv + argc}); });
}
