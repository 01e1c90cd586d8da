#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Platform/Foundation/Observable.h"

namespace {

class Volume : public fnd::Observable {
public:
    double level() const { return level_; }
    void setLevel(double value) { setProperty(level_, value); }

private:
    double level_ = 0.5;
};

int handled = 0;

// Counts the runs of the process's change handler; no handler stays installed after a test.
struct ObservableTests : ::testing::Test {
    void SetUp() override {
        handled = 0;
        fnd::Observable::setChangeHandler([] { ++handled; });
    }
    void TearDown() override { fnd::Observable::setChangeHandler(nullptr); }
};

TEST_F(ObservableTests, NotifiesOnlyRealChanges) {
    Volume volume;
    struct Step {
        double value;
        std::uint64_t expectedCount;
    };
    const Step steps[] = {
        {0.5, 0},                                // equal: stored, nobody told
        {0.7, 1},                                // changed
        {0.7, 1},                                // equal again
        {std::nan(""), 2},                       // NaN is never equal
        {std::nan(""), 3}, {0.0, 4}, {-0.0, 4},  // equal as numbers
    };
    for (const Step& step : steps) {
        volume.setLevel(step.value);
        EXPECT_EQ(volume.notificationCount(), step.expectedCount) << step.value;
        EXPECT_EQ(handled, int(step.expectedCount)) << step.value;
    }
    EXPECT_TRUE(std::signbit(volume.level()));  // an equal value is still stored
}

}  // namespace
