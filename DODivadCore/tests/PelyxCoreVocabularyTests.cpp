// The small shared vocabularies: control size, density, platform and load state.

#include <gtest/gtest.h>

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadCore/PelyxDensity.h"
#include "DODivadCore/PelyxLoadState.h"
#include "DODivadCore/PelyxPlatform.h"

namespace {

// fromRawValue compares the whole text exactly, so a capital letter, a leading space or the
// lower-cased "ipados" gives nullopt instead of the nearest case. Comparing allCases with a whole
// array pins the set of cases and their order together.
TEST(PelyxRawEnum, ReadsOnlyExactRawValues) {
    EXPECT_EQ(fromRawValue<PelyxDensity>("comfortable"), PelyxDensity::comfortable);
    EXPECT_EQ(fromRawValue<PelyxDensity>("Comfortable"), std::nullopt);
    EXPECT_EQ(fromRawValue<PelyxDensity>(" compact"), std::nullopt);
    EXPECT_EQ(fromRawValue<PelyxControlSize>("large"), PelyxControlSize::large);
    EXPECT_EQ(fromRawValue<PelyxPlatform>("ipados"), std::nullopt);
    EXPECT_EQ(rawValue(PelyxPlatform::iPadOS), "iPadOS");
    EXPECT_EQ(allCases<PelyxControlSize>,
              (std::array{PelyxControlSize::small, PelyxControlSize::regular, PelyxControlSize::large}));
    EXPECT_EQ(allCases<PelyxDensity>,
              (std::array{PelyxDensity::compact, PelyxDensity::regular, PelyxDensity::comfortable}));
}

// EXPECT_EQ compares doubles bit for bit, so the factors must be exactly the values of these
// literals; one computed with a rounding error, or stored as a float, would fail.
TEST(PelyxDensity, ScalesSpacingByItsFactor) {
    EXPECT_EQ(spacingScale(PelyxDensity::compact), 0.8);
    EXPECT_EQ(spacingScale(PelyxDensity::regular), 1.0);
    EXPECT_EQ(spacingScale(PelyxDensity::comfortable), 1.2);
}

TEST(PelyxLoadState, ComparesCasesAndPayloads) {
    using State = PelyxLoadState<int>;
    EXPECT_EQ(State::loaded(1), State::loaded(1));
    EXPECT_NE(State::loaded(1), State::loaded(2));
    EXPECT_NE(State::failed("offline"), State::failed("timeout"));
    EXPECT_EQ(State::failed("offline"), State::failed("offline"));
    // Neither idle nor empty carries a payload, yet they must stay distinct cases.
    EXPECT_NE(State::idle(), State::empty());
    // A default-constructed state starts out idle.
    EXPECT_EQ(State(), State::idle());

    EXPECT_EQ(State::loaded(7).value(), 7);
    // Asking a failed state for its value gives nullopt rather than throwing.
    EXPECT_EQ(State::failed("offline").value(), std::nullopt);
    EXPECT_EQ(State::failed("offline").failureMessage(), "offline");
    EXPECT_TRUE(State::loading().isLoading());
    EXPECT_FALSE(State::loaded(1).isLoading());
    EXPECT_EQ(State::empty().kind(), State::Case::empty);
}

}  // namespace
