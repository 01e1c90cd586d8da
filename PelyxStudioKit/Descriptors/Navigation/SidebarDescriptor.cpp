/*
 * Describes the sidebar to the studio through a sample mail app. The preview converts the mailbox
 * table into kit sections and gives them to a host, wrapped in a component that picks the first
 * selection from the width class. The snippet walks the same table with the same section count and
 * badge switch, so both show the same mailboxes. Nothing is kept between calls except the table
 * itself.
 */
#include "DODivadNavigation/PelyxSidebarSection.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationDescriptors.h"
#include "PelyxStudioKit/Descriptors/Navigation/NavigationSamples.h"
#include "PelyxStudioKit/Descriptors/Navigation/internal/SidebarHost.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace sidebar_descriptor {
namespace {

using NavigationSamples::arrayLiteral;
using SwiftLiteral::string;

const TextKey title{"title", StudioKey("Title"), {.default_ = "Mail", .maxLength = 40}};
// The upper bound matches the number of sections in sampleMailboxSections.
const NumberKey sections{"sections", StudioKey("Sections"), {.lower = 1, .upper = 2, .step = 1, .default_ = 2}};
const ToggleKey badges{"badges", StudioKey("Badges"), true};
const ToggleKey searchable{"searchable", StudioKey("Searchable"), true};
const TextKey prompt{"prompt", StudioKey("Search prompt"), {.default_ = "Search mailboxes", .maxLength = 60}};

struct SampleMailbox {
    std::string id;
    std::string title;
    std::string symbol;
    // Empty means the mailbox has no badge even when badges are switched on.
    std::optional<std::int64_t> badge;
};

struct SampleSection {
    std::string id;
    std::string title;
    std::vector<SampleMailbox> items;
};

// Ids double as selection values: "inbox" is named again as the first selection in SidebarPreview
// and in the snippet, so renaming it here means changing it there as well.
const std::vector<SampleSection>& sampleMailboxSections() {
    static const std::vector<SampleSection> all{
        {"mailboxes",
         "Mailboxes",
         {{"inbox", "Inbox", "tray", 12},
          {"drafts", "Drafts", "doc", 2},
          {"sent", "Sent", "paperplane", {}},
          {"archive", "Archive", "archivebox", {}}}},
        {"labels", "Labels", {{"travel", "Travel", "airplane", {}}, {"receipts", "Receipts", "receipt", 4}}},
    };
    return all;
}

// The mail app's columns; a change between compact and regular width starts a new host, with no
// selection on compact width (the list shows first) and Inbox on regular width.
struct SidebarPreview : ui::Component<SidebarPreview> {
    SidebarHost host;

    ui::View body(ui::Context& cx) const {
        const bool isCompact =
            cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::compact;
        // The body is const, so the seed goes into a copy and the stored host stays as the
        // inspector values made it.
        SidebarHost seeded = host;
        seeded.initialSelection = isCompact ? std::nullopt : std::optional<std::string>("inbox");
        // The width class serves as identity because an initial selection matters only to a newly
        // started host; under an unchanged identity the old selection would remain.
        return ui::View(seeded).id(ui::AnyHashable(isCompact));
    }

    // Compares the host, and so the title, sections and search settings, which lets equal previews
    // be recognised as unchanged.
    bool operator==(const SidebarPreview&) const = default;
};

ui::View preview(const InspectorValues& values) {
    std::vector<PelyxSidebarSection<std::string>> shown;
    for (const SampleSection& section : firstSampleItems(sampleMailboxSections(), values[sections])) {
        std::vector<PelyxSidebarItem<std::string>> items;
        // Switching badges off replaces every count with none, while switching them on still
        // leaves Sent and Archive bare.
        for (const SampleMailbox& item : section.items)
            items.emplace_back(item.id, item.title, item.symbol, values[badges] ? item.badge : std::nullopt);
        shown.emplace_back(section.id, section.title, std::move(items));
    }
    return ui::View(SidebarPreview{.host = {.title = values[title],
                                            .sections = std::move(shown),
                                            .isSearchable = values[searchable],
                                            .prompt = values[prompt]}})
        .frame({.maxWidth = ui::infinity, .minHeight = 480, .maxHeight = ui::infinity});
}

// Inbox gives id, title and systemImage followed by badge: 12. The badge is dropped when the
// switch is off or the mailbox has none, the same rule as in the preview.
std::string itemLiteral(const SampleMailbox& item, bool showsBadges) {
    std::vector<std::string> arguments{"id: " + string(item.id), "title: " + string(item.title),
                                       "systemImage: " + string(item.symbol)};
    if (showsBadges && item.badge)
        arguments.push_back("badge: " + SwiftLiteral::number(static_cast<double>(*item.badge)));
    return SnippetText::callText("PelyxSidebarItem", arguments);
}

std::string snippet(const InspectorValues& values) {
    std::vector<std::string> sectionTexts;
    for (const SampleSection& section : firstSampleItems(sampleMailboxSections(), values[sections])) {
        std::vector<std::string> items;
        for (const SampleMailbox& item : section.items) items.push_back(itemLiteral(item, values[badges]));
        // Items are indented one level here and once more when the section texts are wrapped
        // below, so in the finished snippet they sit eight spaces in and their section four.
        sectionTexts.push_back("PelyxSidebarSection(id: " + string(section.id) + ", title: " + string(section.title) +
                               ", items: [\n" + arrayLiteral(items, 1) + "\n])");
    }
    // A constant binding lets the snippet stand without a state variable; it names the mailbox
    // that the preview selects on regular width.
    std::vector<std::string> arguments{string(values[title]), "sections: [\n" + arrayLiteral(sectionTexts, 1) + "\n]",
                                       "selection: .constant(\"inbox\")"};
    const std::string searchPrompt = values[prompt];
    // Without search the prompt is irrelevant and only isSearchable: false is written. With search
    // on, that argument is omitted and the prompt appears unless it is empty.
    if (!values[searchable])
        arguments.push_back("isSearchable: false");
    else if (!searchPrompt.empty())
        arguments.push_back("searchPrompt: " + string(searchPrompt));
    return "PelyxSidebar(" + SnippetText::joined(arguments, ", ") +
           ") { id in\n    Text(id ?? \"Select a mailbox\")\n}";
}

ComponentDescriptor sidebarDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-sidebar",
        .fields = {title, sections, badges, searchable, prompt},
        .variants =
            {
                {.id = "plain", .title = StudioKey("No search"), .values = {searchable(false)}},
                {.id = "single", .title = StudioKey("Single section"), .values = {sections(1), badges(false)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .preview = preview,
        .snippet = snippet,
    });
}

}  // namespace
}  // namespace sidebar_descriptor

ComponentDescriptor NavigationDescriptors::sidebar() { return sidebar_descriptor::sidebarDescriptor(); }
