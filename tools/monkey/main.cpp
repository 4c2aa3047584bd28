/*
 * Makes random moves until enough events or findings have come, then prints a report and returns 1
 * if there was a finding. Its own two options are taken out of the arguments first, so
 * parseOptions and the game get the rest.
 */
#include <algorithm>
#include <iostream>

#include "app/failures.h"
#include "monkey.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

/// After this many, more of them would only repeat themselves.
constexpr int kMostFindings = 10;

/// Takes an option and its number out of the arguments.
int takeNumber(std::vector<std::string>& arguments, const std::string& option, int fallback) {
    const auto found = std::ranges::find(arguments, option);
    if (found == arguments.end()) return fallback;
    // An option at the very end has no number after it. It counts as 0, so the check below refuses
    // it and nothing past the end is read.
    const int number = found + 1 == arguments.end() ? 0 : toInt32(textToNumber(found[1]));
    if (number <= 0) throw std::runtime_error(option + " needs a number above 0");
    arguments.erase(found, found + 2);
    return number;
}

int play(std::vector<std::string> arguments) {
    const int seed = takeNumber(arguments, "--seed", 1);
    const int events = takeNumber(arguments, "--events", 10'000);
    const Options options = parseOptions(arguments);
    if (options.help) {
        std::cout << "Plays Quillfen at random, off screen and in a temporary data folder.\n\n"
                  << optionsHelp() << "  --seed N          the same seed plays the same moves\n"
                  << "  --events N        end after that many inputs (10000)\n";
        return 0;
    }
    routeQtMessages(options);

    Monkey monkey(seed, arguments);
    int findings = 0;
    // One move can make several events or none, so the total may pass the limit.
    while (monkey.events() < events && findings < kMostFindings) {
        try {
            monkey.move();
        } catch (const std::exception& finding) {
            ++findings;
            // With seed 1 and 250 events so far, the name is monkey-1-250.png.
            const std::string picture =
                "monkey-" + std::to_string(seed) + "-" + std::to_string(monkey.events()) + ".png";
            std::cerr << "event " << monkey.events() << ": " << finding.what() << "; see "
                      << picture << '\n';
            monkey.drive().shot(picture);
        }
    }
    monkey.report(std::cout);
    return findings == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    return qf::runReportingFailure([&] { return qf::play({argv + 1, argv + argc}); });
}
