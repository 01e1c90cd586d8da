/*
 * Checks process arguments and paths, conversion between date epochs, and the conversion of
 * seconds to clock durations. The argument test replaces state that belongs to the whole process,
 * so it saves the real arguments first and puts them back before going on.
 */
#include "Platform/Foundation/ProcessInfo.h"

#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Files.h"

namespace {

TEST(ProcessInfoTests, ArgumentsComeFromTheSystemUntilSet) {
    auto fromSystem = fnd::ProcessInfo::arguments();
    ASSERT_FALSE(fromSystem.empty());
    // Ties the test to the name of its executable: renaming the binary breaks this check and the
    // path check below.
    EXPECT_NE(fromSystem.front().find("fnd_tests"), std::string::npos);
    const char* argv[] = {"/usr/bin/studio", "-studioTab", "code"};
    fnd::ProcessInfo::setArguments(3, argv);
    EXPECT_EQ(fnd::ProcessInfo::arguments(), (std::vector<std::string>{"/usr/bin/studio", "-studioTab", "code"}));
    // Restores the saved arguments, since the replacement would otherwise outlast this test.
    fnd::ProcessInfo::setArguments(fromSystem);
    EXPECT_EQ(fnd::Files::lastComponent(fnd::ProcessInfo::executablePath()), "fnd_tests");
    EXPECT_TRUE(fnd::Files::isDirectory(fnd::ProcessInfo::executableDirectory()));
    EXPECT_GE(fnd::ProcessInfo::activeProcessorCount(), 1u);
}

TEST(DateTests, ConvertsBetweenReferenceDates) {
    auto reference = fnd::Date::fromTimeIntervalSince1970(978307200);
    EXPECT_EQ(reference.timeIntervalSinceReferenceDate(), 0.0);
    EXPECT_EQ(reference.addingTimeInterval(60).timeIntervalSince(reference), 60.0);
    EXPECT_LT(reference, reference.addingTimeInterval(1));
    double now = fnd::Date::now().timeIntervalSince1970();
    // A wide window around the present, in seconds since 1970. A clock read in milliseconds or
    // counted from another epoch would fall outside it.
    EXPECT_GT(now, 1.7e9);
    EXPECT_LT(now, 4.1e9);
}

TEST(ClockTests, SecondsConvertAndTheContinuousClockNeverGoesBack) {
    EXPECT_EQ(fnd::seconds(0.3), std::chrono::milliseconds(300));
    EXPECT_EQ(fnd::seconds(-1.5), std::chrono::milliseconds(-1500));
    // NaN has no duration, so it becomes zero.
    EXPECT_EQ(fnd::seconds(std::nan("")), fnd::Duration::zero());
    // 1e30 seconds is far beyond a 64-bit count of nanoseconds, so the conversion must give a very
    // long duration and not wrap round.
    EXPECT_GT(fnd::seconds(1e30), std::chrono::hours(24 * 365 * 200));
    EXPECT_EQ(fnd::toSeconds(std::chrono::milliseconds(250)), 0.25);
    auto& clock = fnd::ContinuousClock::shared();
    auto first = clock.now();
    std::this_thread::yield();
    // Two quick readings may be equal, so the check allows that and rejects only a step backwards.
    EXPECT_GE(clock.now(), first);
}

}  // namespace
