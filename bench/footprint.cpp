/*
 * Measures launch time, memory and idle processor time, first in this process and then, if asked,
 * in the real game. The off-screen run records a Leg for each halt: the moves since the halt
 * before and a glimpse of the still screen they end on. reportWindow plays these legs in order in
 * the last game it launched and awaits each glimpse before it measures, so both runs are read at
 * the same points of the game.
 */
#include "footprint.h"

#include <ctime>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "figures.h"
#include "real_window.h"
#include "routes.h"
#include "temporary_folder.h"

namespace qf {
namespace {

constexpr double kStillMs = 5000;
constexpr double kPauseMs = 200;
constexpr int kLaunches = 9;
/// The first replays fill the caches and fetch the dozen sample adverts, which is no growth.
constexpr int kEarlyReplays = 15;
// A label in printMemory spells this number out.
constexpr int kReplays = 100;
/// What the allocator's bookkeeping alone makes a figure wander by.
constexpr double kNoGrowthMb = 0.5;

/// A stretch of play that ends on a still screen.
struct Leg {
    std::vector<Move> moves;
    Glimpse end;
};

/// The points of the game at which memory is measured.
enum Halt { kAtMenu, kAfterTabs, kBeforeReplays, kAfterReplays, kHalts };

struct Memory {
    double residentMb;
    /// The part that is no file's copy: the rest is mostly code that other programs share.
    double ownMb;
};

// Reads lines such as "VmRSS: 61440 kB": atof skips the blanks and stops at the unit, and 61440 /
// 1024 gives 60 MB. Lines without a number are stored as 0. at() throws when a figure is missing,
// as it is once the process is gone.
Memory memoryOf(pid_t process) {
    std::ifstream counts("/proc/" + std::to_string(process) + "/status");
    std::map<std::string, double> mb;
    for (std::string line; std::getline(counts, line);) {
        const std::size_t colon = line.find(':');
        mb[line.substr(0, colon)] = std::atof(line.c_str() + colon + 1) / 1024;
    }
    return {mb.at("VmRSS"), mb.at("VmRSS") - mb.at("RssFile")};
}

// Reads the clock that the kernel keeps for a whole process, which need not be this one. 2 s and
// 500,000,000 ns give 2500 ms.
double processorMsOf(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the game has ended");
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void printRow(const char* name, double figure, double target, const char* unit,
              const std::string& remark = {}) {
    std::printf("%-32s %7.2f %-6s %-16s", name, figure, unit, remark.c_str());
    printVerdict(figure, target, unit);
}

/// Prints what is known once that halt is reached.
void printMemory(const std::array<Memory, kHalts>& at, int halt) {
    const auto print = [](const char* name, Memory memory, double target) {
        printRow(name, memory.residentMb, target, "MB",
                 QString("(%1 its own)").arg(memory.ownMb, 0, 'f', 1).toStdString());
    };
    if (halt == kAtMenu) print("resident at the menu", at[halt], 60);
    if (halt == kAfterTabs) print("resident after every tab", at[halt], 90);
    // Nothing is printed at kBeforeReplays, which serves as the base of the growth. A rise from 80
    // to 80.4 MB is 0.4 and meets the target; the verdict looks at the resident figure, not at the
    // process's own part.
    if (halt != kAfterReplays) return;
    const Memory& before = at[kBeforeReplays];
    print("growth over 100 replays",
          {at[halt].residentMb - before.residentMb, at[halt].ownMb - before.ownMb}, kNoGrowthMb);
}

/// Opens each tab of the page and steps through all its items.
void visitTabs(TimedPlayer& player) {
    player.wait(kSettleMs);
    const EditorPage& page = gameOf(player).page();
    for (int tab = 1; page.tabAt(tab); ++tab) {
        tapTab(player, tab);
        for (std::size_t stop = 0; stop < page.tabAt(tab)->stops.size(); ++stop) {
            player.wait(kPauseMs);
            player.tap(inPanel(player, "next_btn"));
        }
    }
}

void visitEveryTab(TimedPlayer& player) {
    player.tap("play_btn");
    for (const Figure figure : kFigures) {
        player.wait(kSettleMs);
        tapFigure(player, figure);
        visitTabs(player);
        player.tap("bar_mc.next_btn");
        visitTabs(player);
        // The last figure stays on its clothes page, since replay() begins with a tap on that
        // page's show button.
        if (figure != kFigures.back()) showAndReplay(player, kSettleMs);
    }
}

// Each round starts and ends on a clothes page, so the early and the measured replays can follow
// each other.
void replay(TimedPlayer& player, int times) {
    for (int i = 0; i < times; ++i) {
        showAndReplay(player, kPauseMs);
        tapFigure(player, Figure::Girl);
        player.wait(kPauseMs);
        player.tap("bar_mc.next_btn");
        player.wait(kPauseMs);
    }
}

/// Leaves a copy of the data folder as it was before the start, and gives the moves that it made.
std::array<Leg, kHalts> reportOffScreen(const std::filesystem::path& freshData) {
    const Stopwatch launch;
    TimedPlayer player({kStageWidth, kStageHeight});
    // The player's constructor has flushed the unlocked tabs by now, so the copy is meant to start
    // with them too.
    std::filesystem::copy(player.dataDir(), freshData, std::filesystem::copy_options::recursive);
    player->start();
    player.frame();
    std::puts("\nOff screen at 1280 x 768, in this process");
    printRow("start to the first frame", launch.elapsedMs(), 200, "ms");

    std::array<Leg, kHalts> legs;
    std::array<Memory, kHalts> memory{};
    const auto halt = [&](Halt at) {
        // This pause is added to the leg's last move, so the real window gets it as well.
        player.wait(2 * kSettleMs);
        // Empties the list of frames, so that after the last halt the count of a still screen's
        // frames starts from none.
        player.takeFrames();
        legs[at] = {player.takeMoves(), glimpseOf(player.screen())};
        memory[at] = memoryOf(getpid());
        printMemory(memory, at);
    };
    reachMenu(player);
    halt(kAtMenu);
    visitEveryTab(player);
    halt(kAfterTabs);
    replay(player, kEarlyReplays);
    halt(kBeforeReplays);
    replay(player, kReplays);
    halt(kAfterReplays);

    const Stopwatch still;
    player.wait(kStillMs);
    printRow("a still screen's processor time", 100 * still.processorMs() / kStillMs, 1, "%");
    printRow("a still screen paints", static_cast<double>(player.takeFrames().size()), 0, "frames");
    return legs;
}

void reportWindow(const std::filesystem::path& freshData, const std::array<Leg, kHalts>& legs) {
    RealWindow window;
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) launches.push_back(window.launch(freshData));
    std::puts("\nThe real window at 1280 x 768, under Xvfb");
    printRow("launch to the first frame", percentile(launches, 0.5), 200, "ms",
             "(worst " + std::to_string(qRound(percentile(launches, 1))) + ")");

    // Read after the last launch, as every launch starts a new process.
    const auto game = static_cast<pid_t>(window.processId());
    std::array<Memory, kHalts> memory{};
    double busiest = 0;
    for (int at = 0; at < kHalts; ++at) {
        window.play(legs[at].moves);
        window.await(legs[at].end);
        memory[at] = memoryOf(game);
        printMemory(memory, at);
        const double before = processorMsOf(game);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kStillMs));
        // The costliest of the halts is the one reported: 50 ms of processor time in 5000 ms would
        // be 1 %.
        busiest = std::max(busiest, processorMsOf(game) - before);
    }
    printRow("a still screen's processor time", 100 * busiest / kStillMs, 1, "%");
}

}  // namespace

void reportFootprint(bool alsoInWindow) {
    const TemporaryFolder freshData;
    // Runs even if only the window is asked for, because it yields the legs to play there.
    const auto legs = reportOffScreen(freshData.path());
    if (alsoInWindow) reportWindow(freshData.path(), legs);
}

}  // namespace qf
