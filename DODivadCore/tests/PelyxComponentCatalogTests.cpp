/*
 * Pins down the component catalog: its numbering, its grouping, chosen records, lookups and the
 * JSON form of a record. Several tests rely on the same layout, in which records stand in category
 * order, five to a category, and are numbered from 1. Adding, moving or reclassifying a record
 * therefore means updating the counts and numbers in more than one test. Identifier derivation is
 * also tested alone with names that are not in the catalog.
 */
#include "DODivadCore/PelyxComponentCatalog.h"

#include <map>

#include <gtest/gtest.h>

#include "Platform/Foundation/Json.h"

namespace {

TEST(PelyxComponentCatalog, NumbersAndIdentifiesEveryRecordFromItsPositionAndName) {
    const auto& all = PelyxComponentCatalog::all();
    // Stops the test on a wrong size, before the loop reports a mismatch for each record.
    ASSERT_EQ(all.size(), 50u);
    for (std::size_t index = 0; index < all.size(); ++index) {
        // Numbers start at 1 while indexes start at 0.
        EXPECT_EQ(all[index].number, static_cast<std::int64_t>(index + 1));
        EXPECT_EQ(all[index].id, PelyxComponentCatalog::identifier(all[index].name));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(all[index].id.rfind("pelyx-", 0), 0u) << all[index].id;
        EXPECT_FALSE(all[index].summary.empty());
    }
    // The same address on a second call shows that the list is not rebuilt or returned by value.
    EXPECT_EQ(&PelyxComponentCatalog::all(), &all);
}

TEST(PelyxComponentCatalog, HoldsFivePerCategoryInCategoryOrder) {
    std::map<PelyxComponentKind, int> kinds;
    // Runs on across categories, so the groups laid end to end must give 1, 2, 3 and so on without
    // a gap.
    int position = 0;
    for (const auto category : allCases<PelyxComponentCategory>) {
        const auto records = PelyxComponentCatalog::components(category);
        ASSERT_EQ(records.size(), 5u) << rawValue(category);
        for (const auto& record : records) {
            EXPECT_EQ(record.number, ++position) << record.id;
            ++kinds[record.kind];
        }
    }
    // The four counts add up to the whole catalog: 24 + 9 + 17 + 0 = 50.
    EXPECT_EQ(kinds[PelyxComponentKind::nativeWrapper], 24);
    EXPECT_EQ(kinds[PelyxComponentKind::customGlass], 9);
    EXPECT_EQ(kinds[PelyxComponentKind::contentComponent], 17);
    // No record has this kind, so the map's operator[] adds the entry here with a count of 0.
    EXPECT_EQ(kinds[PelyxComponentKind::primitive], 0);
}

TEST(PelyxComponentCatalog, KeepsTheRecordsAsWritten) {
    const auto first = PelyxComponentCatalog::all().front();
    EXPECT_EQ(first.id, "pelyx-tab-bar");
    EXPECT_EQ(first.module, "DODivadNavigation");
    EXPECT_EQ(first.summary,
              "Typed wrapper around the system TabView with badges, dynamic tabs, per-tab navigation "
              "state and deep links.");
    const auto chart = PelyxComponentCatalog::info("pelyx-chart").value();
    // With five records to a category, 32 is the second record of the seventh category: 6 * 5 + 2.
    EXPECT_EQ(chart.number, 32);
    EXPECT_EQ(chart.frameworks, std::vector<std::string>{"Charts"});
    EXPECT_EQ(chart.kind, PelyxComponentKind::contentComponent);
    const auto audio = PelyxComponentCatalog::info("pelyx-audio-player").value();
    EXPECT_EQ(audio.frameworks, std::vector<std::string>{"AVFoundation"});
    EXPECT_EQ(audio.kind, PelyxComponentKind::customGlass);
    EXPECT_EQ(PelyxComponentCatalog::info("pelyx-video-player")->frameworks, std::vector<std::string>{"AVKit"});
    const auto last = PelyxComponentCatalog::all().back();
    EXPECT_EQ(last.id, "pelyx-agent-panel");
    EXPECT_EQ(last.name, "PelyxAgentPanel");
    EXPECT_EQ(last.category, PelyxComponentCategory::ai);
    EXPECT_EQ(last.module, "DODivadAI");
    EXPECT_TRUE(last.frameworks.empty());
}

TEST(PelyxComponentCatalog, LooksRecordsUpByExactIdentifier) {
    EXPECT_EQ(PelyxComponentCatalog::info("pelyx-otp-field")->number, 15);
    EXPECT_EQ(PelyxComponentCatalog::info("pelyx-otp-field")->name, "PelyxOTPField");
    // Lookup neither folds letter case nor trims: this and the trailing space below must both
    // miss.
    EXPECT_FALSE(PelyxComponentCatalog::info("Pelyx-OTP-Field"));
    EXPECT_FALSE(PelyxComponentCatalog::info(""));
    EXPECT_FALSE(PelyxComponentCatalog::info("pelyx-otp-field "));

    std::vector<std::int64_t> numbers;
    for (const auto& record : PelyxComponentCatalog::components(PelyxComponentCategory::ai))
        numbers.push_back(record.number);
    // The last of ten categories starts after 9 * 5 = 45 records.
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{46, 47, 48, 49, 50}));
}

// The pairs show where a hyphen goes: between a small letter and a capital, and before the last
// capital of a run when a small letter follows, so "OTPField" splits as "otp-field". A digit
// before a capital makes no break, and letters outside ASCII follow the same rules.
TEST(PelyxComponentCatalog, DerivesIdentifiersFromTypeNames) {
    const struct {
        const char* name;
        const char* identifier;
    } cases[] = {
        {"PelyxTabBar", "pelyx-tab-bar"},
        {"PelyxOTPField", "pelyx-otp-field"},
        {"PelyxAI", "pelyx-ai"},
        {"PelyxAIPanel", "pelyx-ai-panel"},
        {"Pelyx2Go", "pelyx2go"},
        {"", ""},
        {"A", "a"},
        {"ABC", "abc"},
        {"lowerUpper", "lower-upper"},
        {"PelyxÉcran", "pelyx-écran"},
        // ASCII letters are told apart without the text engine: both ways must meet at the joins.
        {"PelyxÉcranZoom", "pelyx-écran-zoom"},
        {"ÉCRANPelyx", "écran-pelyx"},
    };
    // The name is printed on failure, since all cases share this line.
    for (const auto& c : cases) EXPECT_EQ(PelyxComponentCatalog::identifier(c.name), c.identifier) << c.name;
}

TEST(PelyxComponentCatalog, EveryRecordRunsOnEveryPlatform) {
    // The order matters here, as arrays compare element by element.
    EXPECT_EQ(PelyxComponentCatalog::platforms(),
              (std::array{PelyxPlatform::iOS, PelyxPlatform::iPadOS, PelyxPlatform::macOS}));
    EXPECT_EQ(PelyxComponentInfo::minimumVersions(),
              (std::map<std::string, std::string>{{"iOS", "26.0"}, {"iPadOS", "26.0"}, {"macOS", "26.0"}}));
}

TEST(PelyxComponentInfo, RoundTripsThroughJsonAndRequiresEveryKey) {
    const auto chart = PelyxComponentCatalog::info("pelyx-chart").value();
    const auto json = chart.toJson();
    // The expected text has no spaces and lists the keys alphabetically. The kind appears as its
    // raw text, "content-component", not as the name of the case.
    EXPECT_EQ(fnd::writeJson(json).value(),
              R"({"category":"data","frameworks":["Charts"],"id":"pelyx-chart","kind":"content-component",)"
              R"("module":"DODivadData","name":"PelyxChart","number":32,)"
              R"("summary":"Swift Charts line, bar and area charts with axes, units and accessible descriptions."})");
    fnd::JsonDecoder decoder(json);
    EXPECT_EQ(PelyxComponentInfo::fromJson(decoder.root()), chart);
    // Needed besides the comparison, because a failure is recorded in the decoder and fromJson
    // still returns a value.
    EXPECT_FALSE(decoder.failed());

    for (const char* key : {"id", "name", "category", "kind", "module", "summary", "frameworks", "number"}) {
        // A fresh copy each time, so exactly one key is missing.
        fnd::JsonValue incomplete = json;
        incomplete.asObject()->erase(key);
        fnd::JsonDecoder failing(incomplete);
        // The returned record is ignored; the decoder holds the outcome.
        PelyxComponentInfo::fromJson(failing.root());
        ASSERT_TRUE(failing.failed()) << key;
        // Tells an absent key from one that holds a value of the wrong type.
        EXPECT_EQ(failing.error()->kind, fnd::DecodingError::Kind::keyNotFound) << key;
    }
    fnd::JsonValue badKind = json;
    // This is the name of the C++ case; the accepted raw text is "native-wrapper".
    badKind["kind"] = "nativeWrapper";
    fnd::JsonDecoder failing(badKind);
    PelyxComponentInfo::fromJson(failing.root());
    EXPECT_TRUE(failing.failed());
}

}  // namespace
