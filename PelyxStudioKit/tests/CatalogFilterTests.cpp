/*
 * Runs catalogue searches through one shared fixture and compares the ids that come back. The
 * matching helpers pass a filter, with an optional set of favourite ids, to the catalogue and
 * flatten the descriptors found into a list of ids in result order. The tests cover blank queries,
 * text folding, word splitting, the searched record texts and the narrowing constraints, and the
 * last test asks a filter directly about one descriptor. The catalogue is const, so the order of
 * the tests does not matter.
 */
#include "PelyxStudioKit/Catalog/CatalogFilter.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "support/TestCatalog.h"

namespace {

class CatalogFilterTests : public ::testing::Test {
protected:
    // The ids keep the order of the result, so comparing two of these lists checks order as well
    // as membership.
    std::vector<std::string> matching(const CatalogFilter& filter,
                                      const std::set<std::string, std::less<>>& favorites = {}) const {
        std::vector<std::string> ids;
        for (const ComponentDescriptor& each : catalog.filtered(filter, favorites)) ids.push_back(each.id());
        return ids;
    }
    std::vector<std::string> matching(const std::string& query) const { return matching(CatalogFilter{query}); }

    std::vector<std::string> allIDs() const { return matching(CatalogFilter{}); }

    const ComponentCatalog catalog = TestCatalog::full();
};

TEST_F(CatalogFilterTests, DefaultFilterAndBlankQueriesMatchEverythingAndAreInactive) {
    EXPECT_EQ(allIDs().size(), 50u);
    for (const char* blank : {"", "   ", "\u3000 \u00a0", "\t \t"}) {
        EXPECT_FALSE(CatalogFilter{blank}.isActive()) << blank;
    }
    EXPECT_EQ(matching("   ").size(), 50u);
    // A tab is a word of its own and matches nothing, although the filter counts as inactive.
    EXPECT_TRUE(matching("\t").empty());
    // A newline is not blank to the filter, unlike the tab and the space characters in the loop
    // above.
    EXPECT_TRUE(CatalogFilter{"\n"}.isActive());
    EXPECT_TRUE(CatalogFilter{"a"}.isActive());
    EXPECT_TRUE((CatalogFilter{"", std::nullopt, std::nullopt, PelyxPlatform::macOS}.isActive()));
    EXPECT_TRUE((CatalogFilter{"", std::nullopt, std::nullopt, std::nullopt, true}.isActive()));
}

TEST_F(CatalogFilterTests, CaseDiacriticsAndWidthAreIgnoredBothWays) {
    const auto expected = matching("slider");
    // The assertion pins a non-empty result first. Without it, the loop would also pass if every
    // spelling found nothing.
    ASSERT_EQ(expected, std::vector<std::string>{"pelyx-slider"});
    for (const char* query : {"SLIDER", "Slider", "\uff33\uff2c\uff29\uff24\uff25\uff32", "sl\u00efd\u00e9r"})
        EXPECT_EQ(matching(query), expected) << query;
    // Text holding an accent is found without it: every summary is ASCII, so a search for a
    // plain word also matches the accented spelling in a query.
    EXPECT_EQ(matching("n\u00e2tive-wr\u00e4pper"), matching("native-wrapper"));
}

TEST_F(CatalogFilterTests, EveryWordMustOccurInAnyOrder) {
    const auto forward = matching("glass button");
    EXPECT_FALSE(forward.empty());
    EXPECT_EQ(matching("button glass"), forward);
    // "slider" alone finds one component, so the empty result shows that the second word must be
    // found too.
    EXPECT_TRUE(matching("slider xylophone").empty());
    // Words may overlap: both are inside "picker".
    EXPECT_EQ(matching("pick icker"), matching("picker"));
}

TEST_F(CatalogFilterTests, CategoryKindAndModuleTextsAreSearched) {
    std::vector<std::string> navigation;
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::components(PelyxComponentCategory::navigation))
        navigation.push_back(info.id);
    for (const std::string& id : navigation) {
        // Checks containment and not equality, because the word may also occur in the texts of
        // components from other categories.
        const auto found = matching("navigation");
        EXPECT_NE(std::find(found.begin(), found.end(), id), found.end()) << id;
    }
    const auto customGlass = matching("custom-glass");
    for (const std::string& id : customGlass)
        EXPECT_EQ(PelyxComponentCatalog::info(id)->kind, PelyxComponentKind::customGlass) << id;
    // The loop above passes when nothing is found, so this line makes its check count.
    EXPECT_FALSE(customGlass.empty());

    std::size_t mediaModule = 0;
    for (const PelyxComponentInfo& info : PelyxComponentCatalog::all())
        mediaModule += info.module == "DODivadMedia" ? 1 : 0;
    // An exact count: a component of another module holding this word in a searched text would
    // break it.
    EXPECT_EQ(matching("dodivadMEDIA").size(), mediaModule);
}

TEST_F(CatalogFilterTests, ConstraintsNarrowTheResult) {
    // The filter is filled by position: query, category, kind, platform, favourites only.
    // Constraints left out do not narrow.
    EXPECT_EQ(matching(CatalogFilter{"", PelyxComponentCategory::maps}).size(), 5u);
    EXPECT_TRUE(matching(CatalogFilter{"", PelyxComponentCategory::data, PelyxComponentKind::primitive}).empty());
    EXPECT_EQ(matching(CatalogFilter{"", std::nullopt, std::nullopt, PelyxPlatform::iPadOS}).size(), 50u);

    const CatalogFilter favouritesOnly{"", std::nullopt, std::nullopt, std::nullopt, true};
    EXPECT_TRUE(matching(favouritesOnly, {}).empty());
    // The result is drawn from the catalogue, so a favourite id without a descriptor adds nothing.
    EXPECT_EQ(matching(favouritesOnly, {"pelyx-card", "pelyx-gone"}), std::vector<std::string>{"pelyx-card"});
}

TEST_F(CatalogFilterTests, MatchesOneDescriptorLikeTheCatalogue) {
    const ComponentDescriptor card = *catalog.descriptor("pelyx-card");
    EXPECT_TRUE(CatalogFilter{"CARD"}.matches(card, false));
    // The filter holds no favourites itself. The caller passes the state of this one component as
    // the second argument, and the same filter then gives both answers.
    EXPECT_FALSE((CatalogFilter{"", std::nullopt, std::nullopt, std::nullopt, true}.matches(card, false)));
    EXPECT_TRUE((CatalogFilter{"", std::nullopt, std::nullopt, std::nullopt, true}.matches(card, true)));
}

}  // namespace
