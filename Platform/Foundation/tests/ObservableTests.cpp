/*
 * Checks that observable properties report reads and changes under their own identities, and that
 * setting an equal value stays silent. A small model with two observed cells stands in for real
 * ones. The fixture installs a read handler and a change handler that append to shared vectors,
 * which the tests then compare with the model's own notification count. Because that record is
 * shared, it is cleared before each test and the handlers are removed after it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Foundation/Observed.h"

namespace {

// Each cell is given *this as its owner. That works in a member initializer because the Observable
// base is constructed before the members.
class Volume : public fnd::Observable {
public:
    double level() const { return level_.get(); }
    void setLevel(double value) { level_.set(value); }
    bool isMuted() const { return isMuted_.get(); }
    void setMuted(bool muted) { isMuted_.set(muted); }
    fnd::ObservedID levelID() const { return level_.id(); }
    fnd::ObservedID mutedID() const { return isMuted_.id(); }

private:
    fnd::Observed<double> level_{*this, 0.5};
    fnd::Observed<bool> isMuted_{*this, false};
};

// The handlers capture nothing, so what they record has to live at namespace scope.
int handled = 0;
std::vector<fnd::ObservedID> read;
std::vector<fnd::ObservedID> changed;

// Records the properties read and changed; no handler stays installed after a test.
struct ObservableTests : ::testing::Test {
    void SetUp() override {
        handled = 0;
        read.clear();
        changed.clear();
        fnd::Observable::setPropertyHandlers([](fnd::ObservedID p) { read.push_back(p); },
                                             [](fnd::ObservedID p) {
                                                 changed.push_back(p);
                                                 ++handled;
                                             });
    }
    void TearDown() override { fnd::Observable::setPropertyHandlers(nullptr, nullptr); }
};

TEST_F(ObservableTests, NotifiesOnlyRealChanges) {
    Volume volume;
    struct Step {
        double value;
        std::uint64_t expectedCount;
    };
    // The steps run on one model, so the counts are running totals. From the initial 0.5, setting
    // 0.5 leaves 0 and 0.7 makes it 1. NaN differs even from a stored NaN, so two of them bring it
    // to 3, and 0.0 after NaN makes 4.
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
    // Comparison cannot tell -0.0 from 0.0, so the sign bit is what shows that the last value was
    // written.
    EXPECT_TRUE(std::signbit(volume.level()));  // an equal value is still stored
}

TEST_F(ObservableTests, ReadsAndChangesNameTheirOwnCell) {
    Volume volume;
    std::vector<fnd::ObservedID> ids{volume.levelID(), volume.mutedID()};
    {
        // A model gone leaves its identities behind: a new one, wherever it lives, has its own.
        Volume gone;
        ids.push_back(gone.levelID());
    }
    Volume next;
    ids.push_back(next.levelID());
    // Sorting puts equal identities side by side, so finding no adjacent pair proves that all of
    // them differ.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    (void)volume.isMuted();
    (void)volume.level();
    volume.setMuted(true);
    next.setLevel(0.9);
    // The record follows the order of the reads, muted first. Asking a cell for its identity does
    // not count as a read.
    EXPECT_EQ(read, (std::vector{volume.mutedID(), volume.levelID()}));
    EXPECT_EQ(changed, (std::vector{volume.mutedID(), next.levelID()}));
    // The change made to the other model is not counted here.
    EXPECT_EQ(volume.notificationCount(), 1u);
}

}  // namespace
