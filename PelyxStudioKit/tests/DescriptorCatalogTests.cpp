/*
 * Checks the built-in button and container descriptors against one table of expected facts. The
 * first test looks each row up in the shared catalogue and also runs its builder, the second
 * compares the order of the registered builders with the order of the rows, and the third collects
 * the titles each builder produces and looks them up in English and French. A changed field count,
 * variant count, flag or registration order must therefore be changed in the table too.
 */
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One row of facts about a descriptor. The counts are exact, so adding a field or a variant to a
// builder fails the test until its row is updated.
struct Expected {
    const char* id;
    ComponentCatalog::Builder builder;
    PelyxComponentCategory category;
    std::size_t fields;
    std::size_t variants;
    bool isComposable;
    bool prefersStage;
};

// What the catalogue, the playground and the preview canvas rely on, in registration order.
const std::vector<Expected>& expectedDescriptors()
{
    using enum PelyxComponentCategory;
    // Built once on first use and returned by reference, so the tests share it. The order of the
    // rows is itself checked, so a new row must go where its builder is registered.
    static const std::vector<Expected> expected{
        {"pelyx-button", &ComponentCatalog::buttonDescriptor, buttons, 7, 4, true, true},
        {"pelyx-icon-button", &ComponentCatalog::iconButtonDescriptor, buttons, 5, 2, true, true},
        {"pelyx-floating-button", &ComponentCatalog::floatingButtonDescriptor, buttons, 5, 2, false, false},
        {"pelyx-split-button", &ComponentCatalog::splitButtonDescriptor, buttons, 5, 1, true, true},
        {"pelyx-button-group", &ComponentCatalog::buttonGroupDescriptor, buttons, 3, 1, true, true},
        {"pelyx-card", &ComponentCatalog::cardDescriptor, containers, 4, 3, true, false},
        {"pelyx-panel", &ComponentCatalog::panelDescriptor, containers, 5, 3, false, false},
        {"pelyx-sheet", &ComponentCatalog::sheetDescriptor, containers, 5, 2, false, false},
        {"pelyx-popover", &ComponentCatalog::popoverDescriptor, containers, 4, 2, false, false},
        {"pelyx-accordion", &ComponentCatalog::accordionDescriptor, containers, 4, 2, true, false},
    };
    return expected;
}

TEST(DescriptorCatalogTests, SharedCatalogueHoldsTheDescriptorsWithTheirCountsAndFlags)
{
    const ComponentCatalog& catalog = ComponentCatalog::shared();
    for (const Expected& expected : expectedDescriptors()) {
        const std::optional<ComponentDescriptor> descriptor = catalog.descriptor(expected.id);
        // Stops the test here when the id is missing, because the lines below dereference the
        // optional.
        ASSERT_TRUE(descriptor.has_value()) << expected.id;
        EXPECT_EQ(descriptor->info().category, expected.category) << expected.id;
        EXPECT_EQ(descriptor->fields().size(), expected.fields) << expected.id;
        EXPECT_EQ(descriptor->variants().size(), expected.variants) << expected.id;
        EXPECT_EQ(descriptor->isComposable(), expected.isComposable) << expected.id;
        EXPECT_EQ(descriptor->prefersStage(), expected.prefersStage) << expected.id;
        EXPECT_FALSE(descriptor->isolatesNavigation()) << expected.id;
        // Neither the flag nor a rule may isolate navigation for these components, so both are
        // checked.
        EXPECT_FALSE(static_cast<bool>(descriptor->isolationRule())) << expected.id;
        // Ties the row's builder to its id. The checks above use the catalogue's descriptor and
        // would not notice a builder paired with the wrong row.
        EXPECT_EQ(expected.builder().id(), expected.id);
    }
}

TEST(DescriptorCatalogTests, BuildersAreRegisteredInCategoryOrder)
{
    std::vector<std::string> registered;
    for (const ComponentCatalog::Builder builder : ComponentCatalog::registeredBuilders()) {
        const std::string id = builder().id();
        const auto& expected = expectedDescriptors();
        // Builders of components outside the table are skipped, so they may stand anywhere between
        // these. A listed builder that is missing, registered twice or out of order still makes
        // the two lists differ.
        if (std::any_of(expected.begin(), expected.end(), [&](const Expected& each) { return id == each.id; }))
            registered.push_back(id);
    }
    std::vector<std::string> order;
    for (const Expected& expected : expectedDescriptors())
        order.push_back(expected.id);
    EXPECT_EQ(registered, order);
}

TEST(DescriptorCatalogTests, EveryFieldOptionAndVariantTitleHasAnEnglishAndAFrenchText)
{
    // Picks the string table by category. All categories but buttons go to the containers table,
    // which holds for the present rows; a row of a third category would need its own branch.
    const auto table = [](PelyxComponentCategory category) {
        return category == PelyxComponentCategory::buttons ? "FieldsButtons" : "FieldsContainers";
    };
    for (const Expected& expected : expectedDescriptors()) {
        const ComponentDescriptor descriptor = expected.builder();
        std::vector<std::string> titles;
        for (const InspectorField& field : descriptor.fields()) {
            titles.push_back(field.title);
            // Only choice fields carry options with titles of their own. For other kinds the
            // pointer is null and the field title alone is collected.
            if (const auto* choice = std::get_if<InspectorField::Kind::Choice>(&field.kind.value())) {
                for (const InspectorField::Option& option : choice->options)
                    titles.push_back(option.title);
            }
        }
        for (const ComponentVariant& variant : descriptor.variants())
            titles.push_back(variant.title);
        for (const std::string& title : titles) {
            // The English text must equal the title, so the title doubles as the lookup key, and
            // rewording it in a builder means changing the table as well.
            EXPECT_EQ(StudioL10n::text(title, "en", table(expected.category)), title) << expected.id;
            // The French text need only exist and not be empty. It may equal the English, as some
            // words are the same in both.
            const std::optional<std::string> french = StudioL10n::text(title, "fr", table(expected.category));
            EXPECT_TRUE(french.has_value() && !french->empty()) << expected.id << ": " << title;
        }
    }
}

} // namespace
