/*
 * Checks how PelyxModelCatalog groups, looks up, picks and describes models, and how the value
 * types beneath it compare and hash. The `model` helper builds inputs, and `outline` flattens a
 * grouping into one string, so a whole ordering can be compared in a single assertion. Larger
 * tests walk a table of cases that pairs each input with its expected text. There is no shared
 * fixture, but the first grouping test replaces the current locale and has to put it back before
 * it ends.
 */
#include "DODivadAI/PelyxModelCatalog.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"

namespace {

using Caps = PelyxModelCapabilities;

// Gives a remote, text-only model unless told otherwise, so a test spells out only what it depends
// on. Availability precedes capabilities in the parameters but follows them in PelyxModelInfo, so
// the aggregate below must keep the struct's order.
PelyxModelInfo model(std::string id, std::string name, std::string provider,
                     PelyxModelAvailability availability = PelyxModelAvailability::remote(),
                     Caps capabilities = Caps::text) {
    return {std::move(id), std::move(name), std::move(provider), capabilities, std::move(availability)};
}

// "Provider: id id, Provider: id" for comparing groupings at a glance.
std::string outline(const std::vector<PelyxModelGroup>& groups) {
    std::string text;
    for (const PelyxModelGroup& group : groups) {
        // Empty text means no group has been written yet, so the separator goes between groups
        // only: P with x and Q with y give "P: x, Q: y".
        if (!text.empty()) text += ", ";
        text += group.provider + ":";
        for (const PelyxModelInfo& member : group.models) text += " " + member.id;
    }
    return text;
}

TEST(ModelCatalogGrouping, DeduplicatesGroupsAndOrders) {
    struct Case {
        const char* what;
        std::vector<PelyxModelInfo> models;
        std::string expected;
    };
    // In the "Model 2" case the number decides before the case of the letters: z ends in 10 and
    // follows both names ending in 2. Those two differ only in case, so plain string order breaks
    // the tie, 'M' before 'm', which gives y x z. Providers follow the same pattern: Acme and acme
    // precede alpha and Beta, and the capital goes first within the pair.
    const std::vector<Case> cases{
        {"nothing", {}, ""},
        {"one model", {model("x", "X", "P")}, "P: x"},
        {"the first duplicate wins, whatever its provider",
         {model("x", "A1", "P"), model("y", "B", "Q"), model("x", "A2", "Q")},
         "P: x, Q: y"},
        {"providers differing in case are two groups, in plain string order",
         {model("a", "A", "cloud"), model("b", "B", "Cloud")},
         "Cloud: b, cloud: a"},
        {"names differing in case go in plain string order",
         {model("x", "model 2", "P"), model("y", "Model 2", "P"), model("z", "Model 10", "P")},
         "P: y x z"},
        {"selectable models come first",
         {model("alpha", "Alpha", "P", PelyxModelAvailability::unavailable("Not downloaded")),
          model("zeta", "Zeta", "P")},
         "P: zeta alpha"},
        {"numbers inside names sort by value",
         {model("s10", "Sample 10", "P"), model("s2", "Sample 2", "P")},
         "P: s2 s10"},
        {"providers sort as a file browser does, ignoring case",
         {model("b", "B", "Beta"), model("a", "A", "alpha"), model("c", "C", "acme"), model("d", "D", "Acme")},
         "Acme: d, acme: c, alpha: a, Beta: b"},
        {"equal names go by id", {model("z", "Same", "P"), model("m", "Same", "P")}, "P: m z"},
    };
    // The same under the locale of a container (LANG=C.UTF-8) and an English one.
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        // The expected strings are shared by both locales, so an order that leaned on the
        // collation of either one would show up here.
        fnd::Locale::overrideCurrent(locale);
        for (const Case& c : cases)
            EXPECT_EQ(outline(PelyxModelCatalog::grouped(c.models)), c.expected) << locale << ": " << c.what;
    }
    // Clears the override so that later tests in the process do not inherit it. The checks above
    // use EXPECT, which carries on after a failure, so this line is still reached.
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST(ModelCatalogGrouping, DoesNotDependOnTheInputOrder) {
    // No id repeats here. With duplicates the first one wins, so reversing the list could rightly
    // change the result.
    std::vector<PelyxModelInfo> models{
        model("c", "Code", "Cloud"), model("n", "Nano", "Device", PelyxModelAvailability::local()),
        model("v", "Vision", "Device", PelyxModelAvailability::unavailable("")), model("l", "Large", "Cloud")};
    // Taken before the reversal, which reorders `models` in place.
    const auto expected = PelyxModelCatalog::grouped(models);
    std::ranges::reverse(models);
    EXPECT_EQ(PelyxModelCatalog::grouped(models), expected);
    EXPECT_EQ(outline(expected), "Cloud: c l, Device: n v");
}

TEST(ModelCatalogLookup, FindsTheFirstModelWithTheId) {
    // The empty id tells "no selection" apart from an id that happens to be empty: std::nullopt
    // must not find Nameless.
    const std::vector<PelyxModelInfo> models{model("", "Nameless", "P"), model("x", "First", "P"),
                                             model("x", "Second", "Q")};
    EXPECT_EQ(PelyxModelCatalog::model(std::nullopt, models), std::nullopt);
    EXPECT_EQ(PelyxModelCatalog::model(std::string("x"), models)->name, "First");
    EXPECT_EQ(PelyxModelCatalog::model(std::string("missing"), models), std::nullopt);
    // The second x is dropped and group Q goes with it. First then sorts ahead of Nameless in P;
    // had Second been kept instead, this would read Nameless.
    EXPECT_EQ(PelyxModelCatalog::grouped(models)[0].models[0].name, "First") << "grouping keeps the same duplicate";
}

TEST(ModelCatalogPicking, NeverSelectsAnUnavailableModel) {
    const PelyxModelInfo unavailable = model("v", "Vision", "P", PelyxModelAvailability::unavailable("Not downloaded"));
    // The second argument is the current selection, which an unavailable pick hands back
    // unchanged, be it empty or "n".
    EXPECT_EQ(PelyxModelCatalog::selectionAfterPicking(unavailable, std::nullopt), std::nullopt);
    EXPECT_EQ(PelyxModelCatalog::selectionAfterPicking(unavailable, std::string("n")), "n");
    EXPECT_EQ(PelyxModelCatalog::selectionAfterPicking(model("r", "R", "P"), std::string("n")), "r");
    // Picking the selected model again keeps it rather than toggling it off.
    EXPECT_EQ(PelyxModelCatalog::selectionAfterPicking(model("r", "R", "P"), std::string("r")), "r");
    EXPECT_EQ(
        PelyxModelCatalog::selectionAfterPicking(model("l", "L", "P", PelyxModelAvailability::local()), std::nullopt),
        "l");
}

TEST(ModelCatalogSubtitle, NamesWhereTheModelRunsAndWhatItCanDo) {
    // Expected subtitles are put together from the localized strings, so the test does not depend
    // on the wording of one language.
    const std::string local = PelyxL10n::string(PelyxL10n::Key::modelLocal);
    const std::string remote = PelyxL10n::string(PelyxL10n::Key::modelRemote);
    const std::string unavailable = PelyxL10n::string(PelyxL10n::Key::modelUnavailable);
    const std::string text = PelyxL10n::string(PelyxL10n::Key::capabilityText);
    const std::string code = PelyxL10n::string(PelyxL10n::Key::capabilityCode);
    const std::string vision = PelyxL10n::string(PelyxL10n::Key::capabilityVision);
    struct Case {
        PelyxModelInfo model;
        std::string expected;
    };
    // An unavailable model shows its trimmed reason in place of capabilities, and a blank reason
    // leaves the badge without a separator. An empty capability set drops the separator too.
    // Capabilities come out as text, vision, code, whatever order the initializer lists them in.
    const std::vector<Case> cases{
        {model("a", "A", "P", PelyxModelAvailability::unavailable(" \n"), Caps::code), unavailable},
        {model("a", "A", "P", PelyxModelAvailability::unavailable("  Not downloaded "), Caps::code),
         unavailable + " · Not downloaded"},
        {model("a", "A", "P", PelyxModelAvailability::local(), Caps{}), local},
        {model("a", "A", "P", PelyxModelAvailability::local(), Caps{Caps::code, Caps::text}),
         local + " · " + text + ", " + code},
        {model("a", "A", "P", PelyxModelAvailability::remote(), Caps::text), remote + " · " + text},
        {model("a", "A", "P", PelyxModelAvailability::remote(), Caps{Caps::text, Caps::vision, Caps::code}),
         remote + " · " + text + ", " + vision + ", " + code},
    };
    for (const Case& c : cases) EXPECT_EQ(PelyxModelCatalog::subtitle(c.model), c.expected);
}

TEST(ModelCapabilities, ListsRowsInTheTablesOrder) {
    EXPECT_TRUE(Caps(64).descriptors().empty()) << "bits without a row are ignored";
    const auto rows = Caps{Caps::code, Caps::text, Caps(64)}.descriptors();
    // ASSERT stops the test here, because the lines below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].capability(), Caps::text);
    EXPECT_EQ(rows[1].symbolName(), "chevron.left.forwardslash.chevron.right");
    EXPECT_EQ(rawValue(rows[1].labelKey()), "pelyx.capability.code");
    ASSERT_EQ(Caps::allDescriptors().size(), 6u);
    EXPECT_EQ(Caps::allDescriptors()[4].symbolName(), "waveform");
    EXPECT_EQ(Caps{}.rawValue(), 0);
    // Capabilities combine as bits: 5 is 4 + 1, one bit for each of the two.
    EXPECT_EQ((Caps{Caps::text, Caps::tools}).rawValue(), 5);
}

TEST(ModelAvailability, IsEqualByCaseAndReason) {
    EXPECT_EQ(PelyxModelAvailability::unavailable("a"), PelyxModelAvailability::unavailable("a"));
    EXPECT_NE(PelyxModelAvailability::unavailable("a"), PelyxModelAvailability::unavailable("b"));
    EXPECT_NE(PelyxModelAvailability::local(), PelyxModelAvailability::remote());
    EXPECT_EQ(PelyxModelAvailability::remote().symbolName(), "cloud");
    // Whether a model can be selected follows from the case, so an empty reason does not make it
    // selectable.
    EXPECT_FALSE(PelyxModelAvailability::unavailable("").isSelectable());
}

// Every value differs from the first, most in one field only, so a field left out of a hash
// makes two different values hash alike. Equal values must hash alike and find each other.
template <class Value>
void expectHashedOverEveryField(const std::vector<Value>& values) {
    const std::hash<Value> hash;
    // The set drops equal values, so matching sizes prove that the values are pairwise unequal.
    std::unordered_set<Value> set(values.begin(), values.end());
    EXPECT_EQ(set.size(), values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        const Value copy = values[index];
        EXPECT_EQ(hash(copy), hash(values[index])) << "value " << index;
        EXPECT_TRUE(set.contains(copy)) << "value " << index;
        // Compared with the first value only, since that is the one the others are varied from.
        if (index > 0) EXPECT_NE(hash(values[index]), hash(values[0])) << "value " << index;
    }
}

TEST(ModelCatalogValues, AreHashedOverEveryField) {
    expectHashedOverEveryField(std::vector{
        PelyxModelAvailability::unavailable("Not downloaded"),
        PelyxModelAvailability::unavailable("Sign-in required"),
        PelyxModelAvailability::unavailable(""),
        PelyxModelAvailability::local(),
        PelyxModelAvailability::remote(),
    });

    const auto rows = Caps::allDescriptors();
    expectHashedOverEveryField(std::vector(rows.begin(), rows.end()));

    const PelyxModelInfo base = model("m", "Model", "P", PelyxModelAvailability::unavailable("Not downloaded"));
    // One untouched copy plus one for each of the five fields changed below. A new field in
    // PelyxModelInfo needs another copy here, or its absence from the hash would go unnoticed.
    std::vector<PelyxModelInfo> models(6, base);
    models[1].id = "n";
    models[2].name = "Other";
    models[3].provider = "Q";
    models[4].capabilities = Caps{Caps::text, Caps::code};
    models[5].availability = PelyxModelAvailability::unavailable("Sign-in required");
    expectHashedOverEveryField(models);
}

}  // namespace
