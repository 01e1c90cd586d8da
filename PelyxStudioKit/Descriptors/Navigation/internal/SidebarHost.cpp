/*
 * Runs a small mail app around the kit's sidebar. SidebarHost owns the selected mailbox id and
 * lends it to the sidebar as a binding; the sidebar hands the current id to the detail closure,
 * mailboxTitle() turns it into a title, and MailboxDetail draws the messages or a placeholder. The
 * selection is therefore kept as an id, and the title is looked up afresh whenever the detail is
 * built.
 */
#include "PelyxStudioKit/Descriptors/Navigation/internal/SidebarHost.h"

#include "DODivadNavigation/PelyxSidebar.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace sidebar_host {
namespace {

struct SampleMessage {
    std::string sender;
    std::string subject;
    std::string excerpt;
    std::string time;
};

std::vector<SampleMessage> sampleMessages() {
    // Proper names and clock times that read the same in any language are plain literals; the
    // remaining strings go through the studio's texts. The list does not depend on the mailbox, so
    // each mailbox shows these same four messages.
    return {
        {"Atelier Nord", StudioL10n::text("Revised floor plans"),
         StudioL10n::text("The mezzanine moves forty centimetres to the east; the stair keeps its landing."), "09:42"},
        {StudioL10n::text("Harbour Transit"), StudioL10n::text("Your winter pass"),
         StudioL10n::text("Your pass is valid from 1 December. Keep this message as proof of purchase."), "08:15"},
        {"Lena Marchetti", StudioL10n::text("Lisbon, final dates"),
         StudioL10n::text("I booked the night train for the 14th. Can you take care of the first two nights?"),
         StudioL10n::text("Yesterday")},
        {StudioL10n::text("Paper & Ink"), StudioL10n::text("Order shipped"),
         StudioL10n::text("Two notebooks and a set of drawing pens are on their way."), StudioL10n::text("Monday")},
    };
}

// The detail column: the messages of the selected mailbox, or a placeholder without one.
struct MailboxDetail : ui::Component<MailboxDetail> {
    // Holds the title and not the id, because it is shown as it stands in the navigation bar.
    std::optional<std::string> mailbox;

    ui::View body(ui::Context& cx) const {
        // Also reached when an id is selected that no section contains, as mailboxTitle() then
        // gives no title.
        if (!mailbox) return ui::ContentUnavailableView(StudioL10n::text("Select a mailbox"), "tray");
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const std::vector<SampleMessage> messages = sampleMessages();
        std::vector<ui::View> rows;
        for (std::size_t index = 0; index < messages.size(); ++index) {
            const SampleMessage& message = messages[index];
            // Only the first message gets the primary colour on its tile, which sets it apart from
            // the others.
            rows.push_back(
                ui::HStack(ui::VerticalAlignment::top, 12,
                           {IconTile{.symbol = "envelope",
                                     .token = index == 0 ? PelyxColorToken::primary : PelyxColorToken::textSecondary,
                                     .side = 40},
                            ui::VStack(ui::HorizontalAlignment::leading, 3,
                                       {ui::HStack(ui::VerticalAlignment::firstTextBaseline,
                                                   {ui::Text(message.sender)
                                                        .font(theme.font(PelyxTextRole::headline))
                                                        .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                                                    ui::Spacer(8),
                                                    ui::Text(message.time)
                                                        .font(theme.font(PelyxTextRole::caption))
                                                        .monospacedDigit()
                                                        .foregroundColor(theme.color(PelyxColorToken::textSecondary))}),
                                        ui::Text(message.subject)
                                            .font(theme.font(PelyxTextRole::callout))
                                            .foregroundColor(theme.color(PelyxColorToken::textPrimary)),
                                        ui::Text(message.excerpt)
                                            .font(theme.font(PelyxTextRole::callout))
                                            .foregroundColor(theme.color(PelyxColorToken::textSecondary))
                                            .lineLimit(2)})})
                    .padding(ui::EdgeSet::vertical, 12));
            // The divider starts where the text does: 40 points of tile plus 12 of spacing make
            // 52. None follows the last message, so four messages give three dividers. Adding 1 to
            // the index, and not taking 1 from the size, keeps the unsigned comparison right even
            // for an empty list.
            if (index + 1 < messages.size()) rows.push_back(ui::View(RowDivider{}).padding(ui::EdgeSet::leading, 52));
        }
        return ui::ScrollView(ui::LazyVStack(ui::HorizontalAlignment::leading, 0, std::move(rows))
                                  .padding(ui::EdgeSet::horizontal, 20))
            .background(theme.color(PelyxColorToken::background))
            .navigationTitle(ui::Text(*mailbox));
    }

    bool operator==(const MailboxDetail&) const = default;
};

}  // namespace
}  // namespace sidebar_host

std::optional<std::string> mailboxTitle(const std::vector<PelyxSidebarSection<std::string>>& sections,
                                        const std::optional<std::string>& selection) {
    if (!selection) return std::nullopt;
    for (const PelyxSidebarSection<std::string>& section : sections) {
        for (const PelyxSidebarItem<std::string>& item : section.items) {
            // Returning at once is what makes the first match win when two sections carry an item
            // with the same id.
            if (item.id() == *selection) return item.title;
        }
    }
    return std::nullopt;
}

ui::View SidebarHost::body(ui::Context& cx) const {
    using namespace sidebar_host;
    // The initial selection is only a seed for this state; a later change to that field does not
    // move a selection that already exists.
    const auto selection = cx.state<std::optional<std::string>>("selection", initialSelection);
    typename PelyxSidebar<std::string>::Options options{.isSearchable = isSearchable};
    if (isSearchable && !prompt.empty()) options.searchPrompt = ui::LocalizedStringKey{prompt};
    // The binding lets the sidebar write the choice back into the state above. The closure takes
    // its own copy of the sections, so it does not rely on this host object still being there when
    // the sidebar calls it.
    return PelyxSidebar<std::string>(ui::LocalizedStringKey{title}, sections, selection.binding(), options,
                                     [sections = sections](const std::optional<std::string>& id) {
                                         return ui::View(MailboxDetail{.mailbox = mailboxTitle(sections, id)});
                                     });
}
