/*
 * Checks clocks, timers, time texts and repeated callbacks without waiting for real time. The
 * timer tests move the host's time by hand through Pass, which then updates the controller once,
 * and their callbacks add lines to notes, so the order and number of lines show what fired. The
 * update controller is driven by its own steps of one second instead.
 */
#include "shell/loop/clock.h"
#include "shell/loop/timer_controller.h"
#include "shell/loop/update_controller.h"
#include "state/model/timer_state.h"
#include "support/engine_test.h"

#include <limits>

namespace quayvale::test {
namespace {

using testing::ElementsAre;

class TimerTest : public EngineTest {
protected:
    // However long the duration, the controller is updated just once, so a timer long overdue gets
    // one chance to fire per call. The zero passed on shows that timers go by the clock and not by
    // the step.
    void Pass(Ticks duration) {
        host.Advance(duration);
        timers.Update(0);
    }

    Delegate<> Note(std::string line) {
        return {this, [this, line] { notes.push_back(line); }};
    }

    shell::TimerController timers;
    std::vector<std::string> notes;
};

TEST_F(TimerTest, AHandSetClockStandsWhereItWasSetAndAnOffsetClockKeepsItsDistance) {
    const CalendarTime noon{.year = 2026, .month = 1, .day = 31, .hour = 12};
    shell::ExplicitClock handSet(noon);
    host.Advance(TicksPerHour);
    EXPECT_EQ(handSet.Now().hour, 12);
    handSet.SetTicks(handSet.Ticks() + TicksPerMinute);
    EXPECT_EQ(handSet.Now().minute, 1);

    shell::OffsetClock ahead;
    ahead.TickOffset = TicksPerHour;
    // The two clocks are read one after the other, so an exact match relies on time standing still
    // between the reads.
    EXPECT_EQ(ahead.Ticks() - shell::SystemClock().Ticks(), TicksPerHour);
}

TEST_F(TimerTest, OneShotTimersFireOnceNewestFirstAndMayDiscardEachOther) {
    const auto discarded = timers.AddAndRunTimer(TicksPerSecond, Note("discarded"));
    // Added to a present time above zero, this duration overflows Ticks; the timer must still not
    // come due.
    timers.AddAndRunTimer(std::numeric_limits<Ticks>::max(), Note("never"));
    timers.AddAndRunTimer(TicksPerSecond, Note("older"));
    // Due a second later than "older", yet added last and so run first in the long update. It
    // discards a timer that is itself due in that update, before its turn comes.
    timers.AddAndRunTimer(2 * TicksPerSecond, {this, [&] {
                                                   notes.emplace_back("newer");
                                                   timers.DiscardTimer(discarded);
                                                   timers.AddAndRunTimer(0, Note("added"));
                                               }});
    Pass(TicksPerSecond - 1);
    EXPECT_THAT(notes, ElementsAre());
    Pass(TicksPerHour);
    Pass(TicksPerHour);
    EXPECT_THAT(notes, ElementsAre("newer", "older", "added"));
}

TEST_F(TimerTest, ASavedTimerWaitsForItsStartAndKeepsExpiringUntilItIsDiscarded) {
    const auto timer = timers.AddTimer(timers.CreateDefaultState());
    timer->TimerStarted().Subscribe(Note("started"));
    timer->TimerExpired().Subscribe(Note("expired"));
    EXPECT_THROW(timers.StartTimer(timer), std::logic_error);

    timers.InitializeTimer(timer, host.utcNow + TicksPerHour, TicksPerMinute);
    Pass(TicksPerMinute);
    EXPECT_FALSE(timer->IsActive());
    // Jumps past both the start and the end in one update. Once past its end the timer reports
    // expiry in each further update, which is why the single tick after this adds a line and the
    // one after the discard does not.
    Pass(TicksPerDay);
    Pass(1);
    timers.DiscardTimer(timer);
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("started", "expired", "expired"));
}

TEST_F(TimerTest, ATimerMayBeDiscardedInItsOwnEventAndStillBeAskedAfterwards) {
    // Declared ahead of the timer because the callback captures it by reference and reads it only
    // once it fires.
    std::shared_ptr<shell::ITimerModel> oneShot;
    oneShot = timers.AddAndRunTimer(TicksPerSecond, {this, [&] {
                                                         // Discarding comes first, so the callback has to go
                                                         // on running, captures intact, after its timer has
                                                         // been dropped.
                                                         timers.DiscardTimer(oneShot);
                                                         notes.emplace_back("due");
                                                     }});
    const auto saved = timers.AddTimer(timers.CreateDefaultState());
    timers.InitializeTimer(saved, host.utcNow, TicksPerSecond);
    saved->TimerExpired().Subscribe({this, [&] {
                                         timers.DiscardTimer(saved);
                                         notes.emplace_back("expired");
                                     }});
    for (int update = 0; update < 3; ++update) {
        Pass(TicksPerSecond);
    }
    EXPECT_THAT(notes, testing::UnorderedElementsAre("due", "expired"));
    // The shared pointer keeps the model alive after the discard, so it can still answer;
    // discarding a timer twice is allowed as well.
    EXPECT_TRUE(saved->AlreadyExpired());
    timers.DiscardTimer(oneShot);
}

TEST(TimeFormat, PadsOnlyTheSecondsAndDropsDays) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the minutes stay unpadded. 90000
    // seconds are 25 hours, of which the full day is dropped. A negative time gives an empty text.
    const std::pair<int, const char*> cases[] = {
        {5, "0:05"}, {75, "1:15"}, {3725, "1:2:05"}, {90000, "1:0:00"}, {-1, ""}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(shell::TimeFormatProvider().FormatTime(seconds * TicksPerSecond), text);
    }
}

TEST(UpdateController, ACallbackEndsAfterItsLoopsOrWithItsOwner) {
    shell::UpdateController updates;
    Trackable lasting;
    auto passing = std::make_unique<Trackable>();
    int limited = 0;
    int endless = 0;
    // The final 2 limits the calls, so ten updates still count two; the registration below has no
    // limit and ends with its owner.
    updates.Register({&lasting, [&] { ++limited; }}, 1, 0, 2);
    updates.Register({passing.get(), [&] { ++endless; }}, 1);
    for (int second = 0; second < 10; ++second) {
        updates.Update(1);
    }
    const int callsInLife = endless;
    passing.reset();
    updates.Update(1);
    EXPECT_EQ(limited, 2);
    // At least nine and not exactly ten, which leaves open whether the first update already calls.
    EXPECT_GE(callsInLife, 9);
    EXPECT_EQ(endless, callsInLife);
}

} // namespace
} // namespace quayvale::test
