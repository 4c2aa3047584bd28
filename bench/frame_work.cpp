/*
 * Sets the times of each kind of frame against targets. The same tour is played three times, with
 * the floor measured after each; timesOf then merges the tours frame by frame, and reportFrameWork
 * takes each row's statistic from the merged times.
 */
#include "frame_work.h"

#include <cstdio>

#include "figures.h"
#include "floor.h"
#include "tour.h"

namespace qf {
namespace {

constexpr QSize kScreen{1920, 1080};
constexpr int kTours = 3;

struct Statistic {
    const char* name;
    double share;
};

constexpr Statistic kMedian{"median", 0.5};
constexpr Statistic k99th{"99th", 0.99};
constexpr Statistic kWorst{"worst", 1};

struct Row {
    Work work;
    const char* name;
    Statistic statistic;
    // Without one the row is printed with no verdict.
    std::optional<double> target{};
    // Whether the target counts multiples of the floor instead of milliseconds.
    bool inFloors = false;
};

constexpr std::array kRows{
    Row{Work::StripDrag, "strip drag", kMedian, 3, true},
    Row{Work::Coasting, "coasting", kMedian, 3, true},
    Row{Work::PanelScrolling, "panel scrolling", kMedian, 3, true},
    Row{Work::FigureTween, "figure tween", k99th, 8},
    Row{Work::PopIn, "thumbnail pop-in", k99th, 8},
    Row{Work::Dialogs, "dialogs", k99th, 8},
    Row{Work::Pick, "pick", kWorst, 12},
    Row{Work::Recolour, "recolour", kWorst, 12},
    Row{Work::FirstTab, "first opening of a tab", kWorst, 30},
    Row{Work::NewScreen, "opening of a page", kWorst},
    Row{Work::Backdrop, "next backdrop", kWorst},
};

/// Each frame's median over the tours. They all play the same frames, so this takes out what other
/// programs did to one of them and leaves every frame that is slow by itself.
std::vector<double> timesOf(const std::vector<std::map<Work, Frames>>& tours, Work work,
                            double Frame::*time) {
    std::vector<double> times;
    // The first tour sets the number of frames, and at() throws if a later one has fewer. Takes of
    // 5, 40 and 6 ms give 6, while 20, 21 and 22 stay slow at 21.
    for (std::size_t frame = 0; frame < tours.front().at(work).size(); ++frame) {
        std::vector<double> takes;
        for (const auto& tour : tours) takes.push_back(tour.at(work).at(frame).*time);
        times.push_back(percentile(takes, kMedian.share));
    }
    return times;
}

}  // namespace

void reportFrameWork() {
    std::vector<std::map<Work, Frames>> tours;
    std::vector<double> floors;
    for (int i = 0; i < kTours; ++i) {
        tours.push_back(tourTheGame(kScreen));
        floors.push_back(measureFloor(kScreen));
    }
    const double floor = percentile(floors, kMedian.share);

    std::printf("\nThe work of a frame at %d x %d; the floor is %.2f ms\n", kScreen.width(),
                kScreen.height(), floor);
    std::printf("%-24s %6s %-7s %7s %7s %7s %7s %7s\n", "", "frames", "", "ms", "floors", "CPU ms",
                "worst", "target");
    for (const auto& [work, name, statistic, target, inFloors] : kRows) {
        const std::vector<double> times = timesOf(tours, work, &Frame::elapsedMs);
        const double ms = percentile(times, statistic.share);
        // The processor time is ranked by itself, so within one row it may come from another frame
        // than the elapsed time.
        std::printf("%-24s %6zu %-7s %7.2f %7.1f %7.2f %7.2f", name, times.size(), statistic.name,
                    ms, ms / floor,
                    percentile(timesOf(tours, work, &Frame::processorMs), statistic.share),
                    percentile(times, kWorst.share));
        // With a floor of 2.5 ms, a strip drag of 6 ms is judged as 2.4 floors against 3, but a
        // pick of 6 ms as 6 ms against 12.
        printVerdict(inFloors ? ms / floor : ms, target, inFloors ? "floors" : "ms");
    }
}

}  // namespace qf
