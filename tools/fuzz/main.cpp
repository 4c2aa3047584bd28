/*
 * Runs one target on bred inputs until a time or a count is reached, or on a single replayed file.
 * Targets register themselves while static objects are built, so the arguments can be checked
 * against the registry in `main`. Each input is written to disk before it runs and the file is
 * removed only at the end, so a crash, a hang or a throw leaves the culprit behind.
 */
#include <fstream>
#include <iostream>
#include <map>

#include "app/failures.h"
#include "mutator.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "watchdog.h"

namespace qf {
namespace {

using Clock = std::chrono::steady_clock;

// A static inside the function is built on first use, so registrations in other source files can
// come in any order.
std::map<std::string, FuzzTarget (*)()>& registry() {
    static std::map<std::string, FuzzTarget (*)()> targets;
    return targets;
}

struct Campaign {
    std::string target;
    int seconds = 10;
    /// When set, it ends the campaign in place of the time.
    int runs = 0;
    int seed = 1;
    std::string replay;
};

std::runtime_error usage() {
    std::string text =
        "usage: quillfen-fuzz TARGET [--seconds N | --runs N] [--seed N] [--replay FILE]; targets:";
    for (const auto& [name, make] : registry()) text += " " + name;
    return std::runtime_error(text);
}

Campaign parseCampaign(const std::vector<std::string>& arguments) {
    // A target and pairs of options make an odd count. Testing for an even one first, zero
    // included, also guards `arguments[0]`.
    if (arguments.size() % 2 == 0 || !registry().contains(arguments[0])) throw usage();
    Campaign campaign;
    campaign.target = arguments[0];
    const std::map<std::string, int*> numbers{
        {"--seconds", &campaign.seconds}, {"--runs", &campaign.runs}, {"--seed", &campaign.seed}};
    // Numbers must be above 0, so "--runs 0" is refused. For `--replay` the converted number goes
    // unused.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const int number = toInt32(textToNumber(arguments[i + 1]));
        if (arguments[i] == "--replay") {
            campaign.replay = arguments[i + 1];
        } else if (numbers.contains(arguments[i]) && number > 0) {
            *numbers.at(arguments[i]) = number;
        } else {
            throw usage();
        }
    }
    return campaign;
}

void runWatched(const FuzzTarget& target, Sandbox& sandbox, const std::string& input) {
    const Watchdog watchdog;
    target.run(sandbox, input);
}

int fuzz(const Campaign& campaign) {
    Sandbox sandbox;
    // The sandbox comes first, because making the target may need the runtime for its seeds.
    const FuzzTarget target = registry().at(campaign.target)();
    if (!campaign.replay.empty()) {
        const auto input = File(campaign.replay).read();
        if (!input) throw std::runtime_error("cannot read " + campaign.replay);
        runWatched(target, sandbox, *input);
        return 0;
    }

    const std::string evidence =
        "fuzz-" + campaign.target + "-" + std::to_string(campaign.seed) + ".input";
    std::cout << "A failing input will be left in " << evidence << '\n' << std::flush;
    const auto end = Clock::now() + std::chrono::seconds(campaign.seconds);
    Mutator mutator(target, campaign.seed);
    int done = 0;
    // With `runs` set the clock is ignored. Otherwise it is read only between inputs, so the last
    // one may end late.
    for (; campaign.runs > 0 ? done < campaign.runs : Clock::now() < end; ++done) {
        const std::string input = mutator.next();
        // The temporary stream closes at the end of this statement, so the whole input is in the
        // file before it runs.
        std::ofstream(evidence, std::ios::binary) << input;
        runWatched(target, sandbox, input);
    }
    std::filesystem::remove(evidence);
    std::cout << done << " inputs, no finding\n";
    return 0;
}

}  // namespace

FuzzRegistration::FuzzRegistration(std::string_view name, FuzzTarget (*make)()) {
    // Of two targets with the same name, `emplace` keeps the first.
    registry().emplace(name, make);
}

}  // namespace qf

int main(int argc, char** argv) {
    return qf::runReportingFailure([&] {
        return qf::fuzz(qf::parseCampaign({argv + 1, argv + argc}));
    });
}
