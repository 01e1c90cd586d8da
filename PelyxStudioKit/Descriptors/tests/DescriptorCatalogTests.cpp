/*
 * Checks the whole registry of component descriptors against a hand-written table and against
 * rules that hold for each registered descriptor. The table gives the category, counts and flags
 * expected for an id, and its order is the expected order of registration. Further tests look for
 * translations of the titles, unique ids and presets that fit their fields. The last test fills
 * the heaviest playgrounds the inspector allows and measures them as they would be written to
 * disk, so a change to a text limit, an option or a playground limit can make it fail.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/AI/AIDescriptors.h"
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"
#include "PelyxStudioKit/Descriptors/Selection/SelectionDescriptors.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "PelyxStudioKit/Stores/AtomicFileStore.h"

namespace descriptor_catalog_tests {

namespace {

// One row of the expected catalogue. The numbers are written by hand, so adding or removing a
// field or variant of a listed descriptor means changing its row too.
struct Expected {
    const char* id;
    DescriptorBuilder builder;
    PelyxComponentCategory category;
    std::size_t fields;
    std::size_t variants;
    // Tells whether the component may be placed in a playground; the size test at the end of the
    // file fills only such components.
    bool isComposable;
    bool prefersStage;
    // Whether the isolation is decided by the values.
    bool hasIsolationRule = false;
};

// What the catalogue, the playground and the preview canvas rely on, in registration order.
const std::vector<Expected>& expectedDescriptors() {
    using enum PelyxComponentCategory;
    // The order of the rows is itself checked, so a new row has to stand where its builder is
    // registered. The list is static because the function returns a reference to it. The search
    // field is the only row that sets the last flag.
    static const std::vector<Expected> expected{
        {"pelyx-button", &ButtonDescriptors::button, buttons, 7, 4, true, true},
        {"pelyx-icon-button", &ButtonDescriptors::iconButton, buttons, 5, 2, true, true},
        {"pelyx-floating-button", &ButtonDescriptors::floatingButton, buttons, 5, 2, false, false},
        {"pelyx-split-button", &ButtonDescriptors::splitButton, buttons, 5, 1, true, true},
        {"pelyx-button-group", &ButtonDescriptors::buttonGroup, buttons, 3, 1, true, true},
        {"pelyx-text-field", &FormsDescriptors::textField, forms, 7, 3, true, false},
        {"pelyx-secure-field", &FormsDescriptors::secureField, forms, 7, 3, true, false},
        {"pelyx-search-field", &FormsDescriptors::searchField, forms, 5, 3, true, false, true},
        {"pelyx-text-area", &FormsDescriptors::textArea, forms, 7, 3, true, false},
        {"pelyx-otp-field", &FormsDescriptors::otpField, forms, 5, 4, true, false},
        {"pelyx-toggle", &SelectionDescriptors::toggle, selection, 6, 4, true, false},
        {"pelyx-slider", &SelectionDescriptors::slider, selection, 7, 3, true, false},
        {"pelyx-picker", &SelectionDescriptors::picker, selection, 6, 4, true, false},
        {"pelyx-segmented-control", &SelectionDescriptors::segmentedControl, selection, 5, 3, true, false},
        {"pelyx-stepper", &SelectionDescriptors::stepper, selection, 5, 3, true, false},
        {"pelyx-card", &ContainersDescriptors::card, containers, 4, 3, true, false},
        {"pelyx-panel", &ContainersDescriptors::panel, containers, 5, 3, false, false},
        {"pelyx-sheet", &ContainersDescriptors::sheet, containers, 5, 2, false, false},
        {"pelyx-popover", &ContainersDescriptors::popover, containers, 4, 2, false, false},
        {"pelyx-accordion", &ContainersDescriptors::accordion, containers, 4, 2, true, false},
        {"pelyx-toast", &FeedbackDescriptors::toast, feedback, 6, 3, false, false},
        {"pelyx-alert", &FeedbackDescriptors::alert, feedback, 4, 3, false, false},
        {"pelyx-banner", &FeedbackDescriptors::banner, feedback, 5, 3, true, false},
        {"pelyx-badge", &FeedbackDescriptors::badge, feedback, 4, 3, true, false},
        {"pelyx-progress", &FeedbackDescriptors::progress, feedback, 6, 4, true, false},
        {"pelyx-table", &DataDescriptors::table, data, 5, 3, false, false},
        {"pelyx-chart", &DataDescriptors::chart, data, 6, 4, true, false},
        {"pelyx-metric-card", &DataDescriptors::metricCard, data, 6, 4, true, false},
        {"pelyx-data-grid", &DataDescriptors::dataGrid, data, 5, 3, false, false},
        {"pelyx-timeline", &DataDescriptors::timeline, data, 5, 3, true, false},
        {"pelyx-audio-player", &MediaDescriptors::audioPlayer, media, 7, 4, true, true},
        {"pelyx-video-player", &MediaDescriptors::videoPlayer, media, 3, 4, false, false},
        {"pelyx-volume-control", &MediaDescriptors::volumeControl, media, 4, 4, true, false},
        {"pelyx-gallery", &MediaDescriptors::gallery, media, 5, 4, false, false},
        {"pelyx-waveform", &MediaDescriptors::waveform, media, 6, 3, true, false},
        {"pelyx-chat-bubble", &AIDescriptors::chatBubble, ai, 6, 4, true, false},
        {"pelyx-prompt-bar", &AIDescriptors::promptBar, ai, 7, 3, true, true},
        {"pelyx-thinking-indicator", &AIDescriptors::thinkingIndicator, ai, 5, 4, true, false},
        {"pelyx-model-picker", &AIDescriptors::modelPicker, ai, 5, 4, true, false},
        {"pelyx-agent-panel", &AIDescriptors::agentPanel, ai, 5, 4, true, false},
    };
    return expected;
}

// Goes from the table to the catalogue, so a descriptor that is missing or has changed is
// reported, but one that the table does not list passes unnoticed.
TEST(DescriptorCatalogTests, SharedCatalogueHoldsTheDescriptorsWithTheirCountsAndFlags) {
    const ComponentCatalog& catalog = DescriptorRegistry::catalog();
    for (const Expected& expected : expectedDescriptors()) {
        const std::optional<ComponentDescriptor> descriptor = catalog.descriptor(expected.id);
        // The lines below read through the optional, so a missing descriptor has to end the test
        // here. The remaining rows are then not checked in that run.
        ASSERT_TRUE(descriptor.has_value()) << expected.id;
        EXPECT_EQ(descriptor->info().category, expected.category) << expected.id;
        EXPECT_EQ(descriptor->fields().size(), expected.fields) << expected.id;
        EXPECT_EQ(descriptor->variants().size(), expected.variants) << expected.id;
        EXPECT_EQ(descriptor->isComposable(), expected.isComposable) << expected.id;
        EXPECT_EQ(descriptor->prefersStage(), expected.prefersStage) << expected.id;
        // None of the listed descriptors isolates its navigation outright. The search field has a
        // rule instead, and for that the test checks only that one is set.
        EXPECT_FALSE(descriptor->isolatesNavigation()) << expected.id;
        EXPECT_EQ(static_cast<bool>(descriptor->isolationRule()), expected.hasIsolationRule) << expected.id;
        // Ties the builder to the entry found by id, so a row that pairs an id with another
        // component's builder fails.
        EXPECT_EQ(expected.builder().id(), expected.id);
    }
}

// Compares the order in which the registry lists its builders with the order of the table.
TEST(DescriptorCatalogTests, BuildersAreRegisteredInCategoryOrder) {
    std::vector<std::string> registered;
    for (const DescriptorBuilder builder : DescriptorRegistry::builders()) {
        const std::string id = builder().id();
        const auto& expected = expectedDescriptors();
        // Ids that the table does not list are left out before the comparison. An additional
        // descriptor therefore does not fail, while one that is missing, moved or registered twice
        // does.
        if (std::any_of(expected.begin(), expected.end(), [&](const Expected& each) { return id == each.id; }))
            registered.push_back(id);
    }
    std::vector<std::string> order;
    for (const Expected& expected : expectedDescriptors()) order.push_back(expected.id);
    EXPECT_EQ(registered, order);
}

TEST(DescriptorCatalogTests, EveryFieldOptionAndVariantTitleHasAnEnglishAndAFrenchText) {
    // Each category's field texts live in its own table, "Fields" followed by the category.
    const auto table = [](PelyxComponentCategory category) {
        // The category's number plus one is the index, so the first category, with value 0, reads
        // tables[1]. The tables have to keep the order of the enum: a category added or moved in
        // one place needs the same change in the other.
        return StudioL10n::tables[1 + static_cast<std::size_t>(category)];
    };
    for (const ComponentDescriptor& descriptor : DescriptorRegistry::catalog().descriptors()) {
        // Gathers the titles of fields, choice options and variants into one list, because all
        // three are looked up in the same category table. Only choice fields have options; for
        // other kinds get_if gives null.
        std::vector<std::string> titles;
        for (const InspectorField& field : descriptor.fields()) {
            titles.push_back(field.title);
            if (const auto* choice = std::get_if<InspectorField::Kind::Choice>(&field.kind.value())) {
                for (const InspectorField::Option& option : choice->options) titles.push_back(option.title);
            }
        }
        for (const ComponentVariant& variant : descriptor.variants()) titles.push_back(variant.title);
        for (const std::string& title : titles) {
            // The English text has to equal the title, as the title serves as the key. The French
            // text only has to exist and not be empty, so a word that is the same in both
            // languages is accepted.
            EXPECT_EQ(StudioL10n::text(title, "en", table(descriptor.info().category)), title) << descriptor.id();
            const std::optional<std::string> french = StudioL10n::text(title, "fr", table(descriptor.info().category));
            EXPECT_TRUE(french.has_value() && !french->empty()) << descriptor.id() << ": " << title;
        }
    }
}

TEST(DescriptorCatalogTests, EveryRegisteredDescriptorHasAPreviewASnippetAndPresetsOfItsOwnFields) {
    std::set<std::string> ids;
    // Uses the list of builders rather than the catalogue, so that an id registered twice is seen
    // twice here, however the catalogue treats it.
    for (const DescriptorBuilder builder : DescriptorRegistry::builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_TRUE(ids.insert(descriptor.id()).second) << descriptor.id() << " is registered twice";
        EXPECT_TRUE(static_cast<bool>(descriptor.makePreview())) << descriptor.id();
        EXPECT_TRUE(static_cast<bool>(descriptor.makeSnippet())) << descriptor.id();
        // Field and variant ids need to be unique only within their own descriptor, so both sets
        // start empty for each one.
        std::set<std::string> fieldIDs;
        for (const InspectorField& field : descriptor.fields())
            EXPECT_TRUE(fieldIDs.insert(field.id).second)
                << descriptor.id() << ": field " << field.id << " is declared twice";
        std::set<std::string> variantIDs;
        for (const ComponentVariant& variant : descriptor.variants()) {
            EXPECT_TRUE(variantIDs.insert(variant.id).second) << descriptor.id() << ": variant " << variant.id;
            // A preset's values survive coercion: it never names an option or a range its field lacks.
            const InspectorValues values = descriptor.values(variant);
            // Compares what the preset asks for with what is left after coercion. A number brought
            // back into its range or an option replaced by another differs from the preset and
            // names the field in the message.
            for (const auto& [fieldID, value] : variant.values)
                EXPECT_EQ(values[fieldID], value)
                    << descriptor.id() << ": variant " << variant.id << ", field " << fieldID;
        }
    }
}

// The inspector bounds a text in bytes as well as in characters, so that no playground a person
// can build is refused when saved. The heaviest one: 60 nodes, the components as deep as the
// tree allows, each the composable component whose values take the most bytes written out,
// every text as full as its field allows with characters that start with a quotation mark
// (escaped in the file) and carry marks, every choice its longest option.
TEST(DescriptorCatalogTests, EveryPlaygroundTheInspectorCanFillIsSmallEnoughToBeSaved) {
    // In UTF-8 the quotation mark takes one byte, each U+0301 two and U+20D7 three, which makes 1
    // + 2 + 2 + 3 = 8. The escape in the file adds a ninth.
    const std::string heavyCharacter = "\"\u0301\u0301\u20d7";  // one character of eight bytes
    // Returns the values that make a component largest when saved. Texts and choices are pushed to
    // their limit; other kinds of field are not given a value.
    const auto fullest = [&](const ComponentDescriptor& descriptor) {
        InspectorValueMap given;
        for (const InspectorField& field : descriptor.fields()) {
            if (const auto* text = std::get_if<InspectorField::Kind::Text>(&field.kind.value())) {
                std::string pasted;
                // Pastes 2 * maxLength + 1 characters, more than any limit allows, so that
                // coercion has to cut the text. With a maxLength of 40 that is 81 characters, or
                // 648 bytes.
                for (int count = 0; count <= 2 * text->maxLength; ++count) pasted += heavyCharacter;
                given.insert_or_assign(field.id, InspectorValue::text(pasted));
            } else if (const auto* choice = std::get_if<InspectorField::Kind::Choice>(&field.kind.value())) {
                // Length is measured on the option's id, because the id is what the value stores,
                // not the title shown. Of two equally long ids the first is kept.
                for (const InspectorField::Option& option : choice->options)
                    if (!given.contains(field.id) || option.id.size() > given.at(field.id).choiceValue()->size())
                        given.insert_or_assign(field.id, InspectorValue::choice(option.id));
            }
        }
        InspectorValues values(descriptor.fields(), given);
        for (const InspectorField& field : descriptor.fields()) {
            if (const auto* text = std::get_if<InspectorField::Kind::Text>(&field.kind.value())) {
                // The cut text must reach the byte limit exactly. If it fell short, the sizes
                // measured further down would be those of a lighter playground than the inspector
                // permits.
                EXPECT_EQ(values[field.id]->textValue()->size(), text->maximumBytes())
                    << descriptor.id() << ": " << field.id;
            }
        }
        return values.storage();
    };
    std::string heaviest;
    std::size_t heaviestSize = 0;
    std::map<std::string, InspectorValueMap> filled;
    for (const ComponentDescriptor& descriptor : DescriptorRegistry::catalog().descriptors()) {
        // Components that cannot be placed in a playground have no part in the largest one.
        if (!descriptor.isComposable()) continue;
        filled[descriptor.id()] = fullest(descriptor);
        // Each component is measured alone in a document with an empty name, so the sizes differ
        // only by the component. The size is that of the written form, since escaping can make a
        // shorter text the larger one in the file.
        const PlaygroundDocument alone("", PlaygroundNode::makeComponent(descriptor.id(), filled[descriptor.id()]));
        const std::size_t size = AtomicFileStore::writtenSize(alone.toJson()).value();
        if (size > heaviestSize) {
            heaviestSize = size;
            heaviest = descriptor.id();
        }
    }
    // With no component found, the trees below would be filled with nodes that have an empty id,
    // and their size would mean nothing.
    ASSERT_FALSE(heaviest.empty());

    std::string name;
    // Each of these characters takes four bytes in UTF-8, so the name holds 80 characters in 320
    // bytes.
    for (int count = 0; count < 80; ++count) name += "\U0001F600";
    // Here levels counts the stacks plus the row of components at the bottom. A deeper tree spends
    // more of its nodes on stacks and has fewer components, but wraps those in more layers. Which
    // depth gives the largest file is not assumed: each one from 2 to the maximum is tried.
    for (std::size_t levels = 2; levels <= PlaygroundDocument::maximumDepth; ++levels) {
        std::vector<PlaygroundNode> leaves;
        // Of the allowed nodes, levels - 1 are stacks and the rest are components. With 60 nodes,
        // two levels give 59 components and three levels give 58, so each tree uses the full
        // number.
        for (std::size_t count = 0; count < PlaygroundDocument::maximumNodes - (levels - 1); ++count)
            leaves.push_back(PlaygroundNode::makeComponent(heaviest, filled[heaviest]));
        PlaygroundNode node = PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md,
                                                        PlaygroundAlignment::leading, std::move(leaves));
        // Wraps the innermost stack in levels - 2 further stacks of one child each. For four
        // levels that is two more, three stacks in all, with the components on the fourth level.
        for (std::size_t level = 2; level < levels; ++level)
            node = PlaygroundNode::makeStack(PlaygroundAxis::horizontal, PelyxSpacingStep::md,
                                             PlaygroundAlignment::trailing, {std::move(node)});
        const PlaygroundDocument document(name, std::move(node));
        // The size only counts for a document that the playground would accept, so the node and
        // depth limits are checked before it is measured.
        ASSERT_TRUE(document.validate(DescriptorRegistry::catalog().composableIDs()).ok()) << levels;
        const std::size_t written = AtomicFileStore::writtenSize(document.toJson()).value();
        // A depth that is too large is reported with its size, and the loop goes on to the other
        // depths.
        EXPECT_LE(written, PlaygroundDocument::maximumBytes)
            << heaviest << " components at level " << levels << " take " << written << " bytes";
    }
}

}  // namespace

}  // namespace descriptor_catalog_tests
