/*
 * Drives the scheduler by hand and notes which callbacks ran, in what order and how often. Ticks,
 * timers and tweens share one clock, which moves only when a test waits, steps or advances it. A
 * callback is tied to an owner: the fixture is Tracked so that it can own the notes, and callbacks
 * of a discarded or destroyed owner fall silent. Clock and dice come from the test world and are
 * read at launch.
 */
#include "runtime/display/movie_clip.h"
#include "runtime/time/calendar.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tween.h"
#include "support/game_test.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct Counter : Sprite {
    void count() { ++counted; }
    int counted = 0;
};

class Time : public RuntimeTest, public Tracked {
protected:
    // The note is captured by value, since the callback outlives the argument.
    Callback noting(const std::string& note) {
        return {this, [=, this] { notes.push_back(note); }};
    }

    std::vector<std::string> notes;
};

TEST_F(Time, ThereAreThirtyTicksASecondAlsoForWhatIsNeverShown) {
    Counter counter;
    addTick({&counter, &Counter::count});
    // The same object and method count as one subscription, so this adds nothing, and a single
    // removeTick() ends it.
    addTick({&counter, &Counter::count});
    // A thousand waits of 60 ms make 60 seconds, or 1800 ticks. As 60 ms is no whole number of
    // ticks, the exact count shows that no remainder is lost.
    for (int i = 0; i < 1000; ++i) drive->wait(60);
    EXPECT_EQ(counter.counted, 1800);

    removeTick({&counter, &Counter::count});
    drive->wait(100);
    EXPECT_EQ(counter.counted, 1800);
}

// Both listeners are still subscribed when the tick begins and lose their turn during it. The test
// holds on to the discarded counter, so it is leaving the timeline that silences it, not its
// destruction.
TEST_F(Time, ATickDoesNotReachWhatAnEarlierOneDiscardedOrUnsubscribed) {
    const auto discarded = std::make_shared<Counter>();
    Counter unsubscribed;
    auto& clip = stage().add<MovieClip>("clip", 2);
    clip.place(1, 1, "counter", [&] { return std::shared_ptr(discarded); });
    addTick({this, [&] {
                 clip.gotoAndStop(2);
                 removeTick({&unsubscribed, &Counter::count});
             }});
    addTick({discarded.get(), &Counter::count});
    addTick({&unsubscribed, &Counter::count});
    drive->waitTicks(3);
    EXPECT_EQ(discarded->counted, 0);
    EXPECT_EQ(unsubscribed.counted, 0);
}

TEST_F(Time, AfterAStallOneTickRunsAndThenEachOverdueTimerOnceInOrder) {
    Timer repeating;
    setTimeout(300, noting("late"));
    repeating.startRepeating(200, noting("repeat"));
    setTimeout(1, noting("early"));
    addTick(noting("tick"));
    // One jump makes the timers of 1, 200 and 300 ms overdue. They run by due time, not by order
    // of creation, and the repeating one runs once instead of 25 times.
    scheduler().advanceTo(5000);
    // Another millisecond brings nothing, so no missed runs are waiting.
    scheduler().advanceTo(5001);
    EXPECT_THAT(notes, ElementsAre("tick", "early", "repeat", "late"));
}

TEST_F(Time, ATimerEndsWhenStoppedReplacedOrDestroyed) {
    Timer stopped;
    Timer replaced;
    Timer again;
    // Falls due together with the timer it stops. It was set first, so it runs first, and
    // "stopped" is never noted.
    setTimeout(100, {this, [&] { stopped.stop(); }});
    stopped.startRepeating(100, noting("stopped"));
    replaced.startOnce(100, noting("replaced"));
    replaced.startOnce(150, noting("replacement"));
    // The temporary timer is destroyed at the end of this statement and takes its callback with
    // it.
    Timer().startRepeating(100, noting("destroyed"));
    // Restarts itself from its own callback, so it fires at 100 and, with the note, at 200. It is
    // therefore still running at 199.
    again.startOnce(100, {this, [&] { again.startOnce(100, noting("again")); }});
    drive->wait(199);
    EXPECT_TRUE(again.running());
    drive->wait(1000);
    EXPECT_THAT(notes, ElementsAre("replacement", "again"));
    EXPECT_FALSE(again.running());
}

TEST_F(Time, TheCalendarAndTheDiceAreInjected) {
    const double first = randomUnit();
    world.startTimeMs = 2'000'000'000'000;
    // A launch takes up the start time and seeds the dice again, so the same seed gives the same
    // first number.
    launch();
    drive->wait(1500);
    EXPECT_EQ(currentTimeMs(), 2'000'000'001'500);
    EXPECT_EQ(currentYear(), 2033);
    EXPECT_EQ(randomUnit(), first);
    world.seed = 2;
    launch();
    EXPECT_NE(randomUnit(), first);
}

using Tweening = Time;

TEST_F(Tweening, EveryCurveRunsFromWhereTheObjectStandsExactlyToItsEnd) {
    const std::pair<Easing, double> halfway[] = {
        {easeLinear, 60}, {easeOutExpo, 107}, {easeOutBack, 118.8}, {easeOutElastic, 111.6}};
    for (const auto& [easing, x] : halfway) {
        Sprite clip;
        clip.setPosition(10, 7);
        tween(clip, {.x = 110, .scaleX = 0.3}, 1000, easing, noting("done"));
        drive->wait(500);
        EXPECT_NEAR(clip.x(), x, 0.1);
        // While a scale is being tweened, the resting scale already names where it will end, with
        // 1 for the axis left alone. It is cleared at the end.
        EXPECT_EQ(clip.restingScale(), Point(0.3, 1));
        drive->wait(600);
        EXPECT_EQ(clip.matrix(), Matrix::placing({110, 7}, 0.3, 1));
        EXPECT_FALSE(clip.restingScale());
        // Empties the notes for the next curve.
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("done"));
    }
}

TEST_F(Tweening, ALaterTweenTakesOverOnlyItsOwnProperties) {
    Sprite clip;
    // Its only property is taken over, so it never finishes and its note never comes. The second
    // tween loses x but still has y, and so ends at 400.
    tween(clip, {.alpha = 0}, 400, easeLinear, noting("overtaken"));
    tween(clip, {.x = 100, .y = 100}, 400, easeLinear, noting("long"));
    tween(clip, {.x = -50, .alpha = 0.5}, 100, easeLinear, noting("short"));
    drive->wait(500);
    EXPECT_EQ(clip.localToGlobal({}), Point(-50, 100));
    EXPECT_EQ(clip.alpha(), 0.5);
    EXPECT_THAT(notes, ElementsAre("short", "long"));
}

TEST_F(Tweening, ItStepsSixtyTimesASecondAndEndsSilentlyWithItsObject) {
    const auto stepsInASecond = [&] {
        int steps = 0;
        // The end is 1 ms short of a second, so rounding in the clock cannot add a step: the 60th
        // step, at 1000, is the last.
        for (const double end = scheduler().now() + 999; scheduler().now() < end; ++steps) {
            drive->step();
        }
        return steps;
    };
    auto clip = std::make_unique<Sprite>();
    tween(*clip, {.x = 100}, 1500, easeLinear, noting("done"));
    EXPECT_EQ(stepsInASecond(), 60);
    // The object goes at 1000 of 1500 ms. Without a tween the clock falls back to one step per
    // tick.
    clip.reset();
    drive->waitTicks(1);
    EXPECT_EQ(stepsInASecond(), 30);
    EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace qf
