/*
 * Pins the value rules behind the media views by calling them directly, with no view hosted.
 * Numbers or small structs go into stateless functions for scrubbing, skip symbols, zoom and
 * video, while the volume state and the bounded cache are value types whose results depend on what
 * was done to them before. Many inputs are deliberately unusable (NaN, infinite, negative, zero or
 * oversized), so the expected results document which fallback each rule picks and where its limits
 * lie.
 */
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "DODivadMedia/PelyxAudioPlayerSymbols.h"
#include "DODivadMedia/PelyxBoundedCache.h"
#include "DODivadMedia/PelyxGalleryZoom.h"
#include "DODivadMedia/PelyxScrubberMath.h"
#include "DODivadMedia/PelyxVideoAvailability.h"
#include "DODivadMedia/PelyxVideoControlsVisibility.h"
#include "DODivadMedia/PelyxVideoLayout.h"
#include "DODivadMedia/PelyxVolumeState.h"

namespace {

// NaN never equals anything, itself included, so expectations on NaN input name a finite fallback.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(PelyxScrubberMath, MapsLocationsToTimesMirroredInRightToLeft) {
    EXPECT_EQ(PelyxScrubberMath::fraction(50, 200, false), 0.25);
    // Right to left mirrors the fraction: location 0 gives 1 - 0/200 = 1, and the far edge gives
    // 0.
    EXPECT_EQ(PelyxScrubberMath::fraction(0, 200, true), 1);
    EXPECT_EQ(PelyxScrubberMath::fraction(200, 200, true), 0);
    EXPECT_EQ(PelyxScrubberMath::fraction(-40, 200, false), 0);
    EXPECT_EQ(PelyxScrubberMath::fraction(900, 200, false), 1);
    // An unusable width yields 0 in both directions. Mirroring must not be applied to that
    // fallback, or right to left would report 1 and jump to the end.
    for (double width : {0.0, -5.0, nan, inf}) {
        EXPECT_EQ(PelyxScrubberMath::fraction(10, width, false), 0) << width;
        EXPECT_EQ(PelyxScrubberMath::fraction(10, width, true), 0) << width;
    }
    // The same holds for an unusable location: 0, not its mirror image.
    EXPECT_EQ(PelyxScrubberMath::fraction(nan, 200, true), 0);

    // The fraction is limited to 0...1 before it is scaled, so 3 means the end of the item. An
    // infinite duration has no midpoint and gives 0.
    EXPECT_EQ(PelyxScrubberMath::time(0.5, 100), 50);
    EXPECT_EQ(PelyxScrubberMath::time(nan, 100), 0);
    EXPECT_EQ(PelyxScrubberMath::time(3, 100), 100);
    EXPECT_EQ(PelyxScrubberMath::time(0.5, inf), 0);

    // A step is 5 % of the duration but at least one second: 600 gives 30, while 10 would give 0.5
    // and is raised to 1.
    EXPECT_EQ(PelyxScrubberMath::step(600), 30);
    EXPECT_EQ(PelyxScrubberMath::step(10), 1);
    EXPECT_EQ(PelyxScrubberMath::step(0), 1);
}

TEST(PelyxAudioPlayerSymbols, NumbersOnlyTheIntervalsTheSymbolSetDraws) {
    struct Case {
        double interval;
        const char* back;
        const char* forward;
    };
    // The interval is rounded before a symbol is chosen, with halves going up, so 14.5 becomes 15.
    // Values such as 20 or 1, and those that are not finite, fall back to the symbol without a
    // number.
    for (const Case& c : {Case{15, "gobackward.15", "goforward.15"}, Case{14.5, "gobackward.15", "goforward.15"},
                          Case{14.6, "gobackward.15", "goforward.15"}, Case{20, "gobackward", "goforward"},
                          Case{1, "gobackward", "goforward"}, Case{90, "gobackward.90", "goforward.90"},
                          Case{inf, "gobackward", "goforward"}, Case{nan, "gobackward", "goforward"}}) {
        EXPECT_EQ(PelyxAudioPlayerSymbols::skipSymbol(PelyxSkipDirection::back, c.interval), c.back) << c.interval;
        EXPECT_EQ(PelyxAudioPlayerSymbols::skipSymbol(PelyxSkipDirection::forward, c.interval), c.forward)
            << c.interval;
    }
}

TEST(PelyxVolumeState, MutesRemembersAndRestoresAnAudibleLevel) {
    PelyxVolumeState state(0.8);
    state = state.toggledMute();
    // The second argument is the remembered level. Muting moves 0.8 there and sets the level to 0,
    // which is what lets the next toggle restore it.
    EXPECT_EQ(state, PelyxVolumeState(0, 0.8));
    EXPECT_TRUE(state.isMuted());
    EXPECT_EQ(state.toggledMute().level(), 0.8);

    // A remembered level of 0 is replaced by 0.5, even while the current level is audible, so
    // unmuting cannot land on silence.
    EXPECT_EQ(PelyxVolumeState(0.4, 0).rememberedLevel(), 0.5);
    EXPECT_EQ(PelyxVolumeState(0.4, 0).percent(), 40);
    EXPECT_EQ(PelyxVolumeState(0, 0).toggledMute().level(), 0.5);
    // Dragging to silence keeps the last audible level for the next unmute.
    EXPECT_EQ(PelyxVolumeState(0.2).withLevel(0.7).withLevel(0).toggledMute().level(), 0.7);
    // Levels are brought into 0...1 on construction, with NaN counting as silence.
    EXPECT_EQ(PelyxVolumeState(nan).level(), 0);
    EXPECT_EQ(PelyxVolumeState(1.7).level(), 1);
    // The percentage is rounded, not cut off: 0.005 is 0.5 % and shows as 1.
    EXPECT_EQ(PelyxVolumeState(0.005).percent(), 1);
}

TEST(PelyxVolumeState, PicksTheSpeakerByFixedThresholds) {
    struct Case {
        double level;
        const char* symbol;
    };
    // The rows sit on both sides of each switch: one wave up to 0.33, two from 0.34 to 0.66, three
    // from 0.67. The slashed speaker belongs to 0, and 0.01 already draws a wave.
    for (const Case& c :
         {Case{0, "speaker.slash.fill"}, Case{0.01, "speaker.wave.1.fill"}, Case{0.33, "speaker.wave.1.fill"},
          Case{0.34, "speaker.wave.2.fill"}, Case{0.66, "speaker.wave.2.fill"}, Case{0.67, "speaker.wave.3.fill"},
          Case{1, "speaker.wave.3.fill"}})
        EXPECT_EQ(PelyxVolumeState(c.level).symbolName(), c.symbol) << c.level;
}

TEST(PelyxBoundedCache, EvictsTheLeastRecentlyUsedBeyondItsCapacity) {
    // Capacities below one are raised to one. The extra parentheses keep the comma between the
    // template arguments from splitting the macro's arguments.
    EXPECT_EQ((PelyxBoundedCache<std::string, int>(0).capacity()), 1);
    EXPECT_EQ((PelyxBoundedCache<std::string, int>(-5).capacity()), 1);

    PelyxBoundedCache<std::string, int> cache(2);
    cache.insert(1, "a");
    cache.insert(2, "b");
    // Reading counts as use. This moves "a" behind "b", so the insertion of "c" evicts "b"
    // although "a" was inserted first.
    EXPECT_EQ(cache.value("a"), 1);
    cache.insert(3, "c");
    // Keys are listed from least to most recently used; the first one is next to be evicted.
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(cache.value("b"));

    cache.insert(4, "a");  // replaces, moves to the end, evicts nothing
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.value("a"), 4);

    // A failed lookup and the removal of an absent key both leave the order alone.
    EXPECT_FALSE(cache.value("zzz"));
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"c", "a"}));
    cache.removeValue("zzz");
    cache.removeValue("c");
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"a"}));
    // Emptying the cache drops the entries but keeps the capacity.
    cache.removeAll();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_TRUE(cache.keys().empty());
    EXPECT_EQ(cache.capacity(), 2);
}

TEST(PelyxBoundedCache, KeepsOnlyTheLatestKeyAtCapacityOne) {
    PelyxBoundedCache<std::string, int> cache(1);
    cache.insert(1, "a");
    cache.insert(2, "b");
    // Inserting the key already held replaces its value instead of evicting it.
    cache.insert(3, "b");
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(cache.value("b"), 3);
}

// Wheel zoom is multiplicative: each 39 points of travel is a factor of 1.5, so 19.5 points give
// the square root of 1.5. From 3, two notches would reach 6.75 and stop at the upper limit of 4.
TEST(PelyxGalleryZoom, KeepsScaleOffsetAndIndexWithinTheirLimits) {
    EXPECT_EQ(PelyxGalleryZoom::clampedScale(0.5), 1);
    EXPECT_EQ(PelyxGalleryZoom::clampedScale(3), 3);
    EXPECT_EQ(PelyxGalleryZoom::clampedScale(9), 4);
    EXPECT_EQ(PelyxGalleryZoom::clampedScale(nan), 1);
    // The toggle has two targets. A scale at or below 1, or NaN, goes to 2.5; anything above 1,
    // even 1.01, returns to 1.
    for (auto [scale, toggled] : {std::pair{1.0, 2.5}, {1.01, 1.0}, {4.0, 1.0}, {0.5, 2.5}, {nan, 2.5}})
        EXPECT_EQ(PelyxGalleryZoom::toggledScale(scale), toggled) << scale;
    // A notch away from the user zooms in one step; a touchpad's half notch half as much.
    for (auto [scale, deltaY, wheeled] : {std::tuple{1.0, -39.0, 1.5},
                                          {1.5, 39.0, 1.0},
                                          {1.0, -19.5, std::sqrt(1.5)},
                                          {1.0, 39.0, 1.0},
                                          {3.0, -78.0, 4.0},
                                          {2.0, 0.0, 2.0}})
        EXPECT_NEAR(PelyxGalleryZoom::wheeledScale(scale, deltaY), wheeled, 1e-9) << scale << " by " << deltaY;

    const ui::Size page{400, 300};
    // Each axis may move by half of what overflows the page: 400 * (2 - 1) / 2 = 200 across and
    // 150 down, so 500 is cut and -10 stays. At scale 1 nothing overflows.
    EXPECT_EQ(PelyxGalleryZoom::clampedOffset({500, -10}, 2, page), (ui::Size{200, -10}));
    EXPECT_EQ(PelyxGalleryZoom::clampedOffset({500, -10}, 1, page), (ui::Size{0, 0}));
    // The scale is limited first: 6 counts as 4, which allows 400 * 3 / 2 = 600 and 300 * 3 / 2 =
    // 450.
    EXPECT_EQ(PelyxGalleryZoom::clampedOffset({5000, -5000}, 6, page), (ui::Size{600, -450}));
    // NaN resets its own axis only; the other keeps its offset.
    EXPECT_EQ(PelyxGalleryZoom::clampedOffset({nan, 20}, 2, page), (ui::Size{0, 20}));
    EXPECT_EQ(PelyxGalleryZoom::clampedOffset({50, 20}, 2, {-400, -300}), (ui::Size{0, 0}));

    // The sum is limited, not the starting index: -3 + 1 = -2 gives 0, and 9 - 1 = 8 gives 4. With
    // no pages the result is 0.
    EXPECT_EQ(PelyxGalleryZoom::steppedIndex(0, -1, 5), 0);
    EXPECT_EQ(PelyxGalleryZoom::steppedIndex(4, 1, 5), 4);
    EXPECT_EQ(PelyxGalleryZoom::steppedIndex(2, 1, 0), 0);
    EXPECT_EQ(PelyxGalleryZoom::steppedIndex(-3, 1, 5), 0);
    EXPECT_EQ(PelyxGalleryZoom::steppedIndex(9, -1, 5), 4);
}

TEST(PelyxVideoRules, ClampRatiosDecideAvailabilityAndHideControlsOnlyWhilePlaying) {
    for (std::optional<double> ratio :
         {std::optional<double>{}, std::optional{0.0}, std::optional{-1.0}, std::optional{nan}, std::optional{inf}})
        EXPECT_FALSE(PelyxVideoLayout::clampedAspectRatio(ratio));
    // Usable ratios are held within 0.25...4, and those inside pass through unchanged.
    EXPECT_EQ(PelyxVideoLayout::clampedAspectRatio(0.1), 0.25);
    EXPECT_EQ(PelyxVideoLayout::clampedAspectRatio(9), 4);
    EXPECT_EQ(PelyxVideoLayout::clampedAspectRatio(16.0 / 9), 16.0 / 9);

    // A missing player or item decides first, whatever the playability says. Only with both
    // present does an unknown playability mean checking.
    EXPECT_EQ(videoAvailability({.hasPlayer = false, .hasItem = true, .isPlayable = true}),
              PelyxVideoAvailability::unavailable);
    EXPECT_EQ(videoAvailability({.hasPlayer = true, .hasItem = false, .isPlayable = true}),
              PelyxVideoAvailability::unavailable);
    EXPECT_EQ(videoAvailability({.hasPlayer = true, .hasItem = true, .isPlayable = std::nullopt}),
              PelyxVideoAvailability::checking);
    EXPECT_EQ(videoAvailability({.hasPlayer = true, .hasItem = true, .isPlayable = true}),
              PelyxVideoAvailability::available);
    EXPECT_EQ(videoAvailability({.hasPlayer = true, .hasItem = true, .isPlayable = false}),
              PelyxVideoAvailability::unavailable);

    using PelyxVideoControlsVisibility::isVisible;
    // Hiding takes three conditions at once: controls not requested, playing, and no VoiceOver.
    // Each of the next lines flips one of them, and that alone brings the controls back.
    EXPECT_FALSE(isVisible({.showsControls = false, .isPlaying = true, .isVoiceOverRunning = false}));
    EXPECT_TRUE(isVisible({.showsControls = false, .isPlaying = false, .isVoiceOverRunning = false}));
    EXPECT_TRUE(isVisible({.showsControls = false, .isPlaying = true, .isVoiceOverRunning = true}));
    EXPECT_TRUE(isVisible({.showsControls = true, .isPlaying = true, .isVoiceOverRunning = false}));
}

}  // namespace
