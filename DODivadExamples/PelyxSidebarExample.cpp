/*
 * Shows a sidebar of mail sections beside a detail column. The sidebar writes the chosen id to the
 * selection state, and the detail builder turns that id into a title through titleOf. Column
 * visibility is shared: the sidebar has it as a binding, and the button in the detail column sets
 * the same state.
 */
#include "DODivadExamples/PelyxSidebarExample.h"

#include <vector>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadNavigation/PelyxSidebar.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxSidebarExample>);

namespace {

using Section = PelyxSidebarSection<std::string>;
using Item = PelyxSidebarItem<std::string>;
using Visibility = ui::NavigationSplitViewVisibility;

// Ids must be unique across both sections, since the selection stores only the id and titleOf
// stops at the first match. "inbox" has to exist because the constructor selects it. The extra
// words are search keywords: "trips" leads to "Voyages et séjours", whose title does not contain
// it.
const std::vector<Section>& mailSections() {
    static const std::vector<Section> sections{
        Section("mailboxes", "Mailboxes",
                {
                    Item("inbox", "Inbox", "tray", 12, {"unread"}),
                    Item("drafts", "Drafts", "doc", 2),
                    Item("sent", "Sent", "paperplane"),
                    Item("archive", "Archive", "archivebox"),
                }),
        Section("labels", "Labels",
                {
                    Item("travel", "Voyages et séjours", "airplane", std::nullopt, {"travel", "trips"}),
                    Item("receipts", "Reçus", "receipt", std::nullopt, {"receipts"}),
                    Item("long", "A label with a deliberately long name to check wrapping", "tag"),
                }),
    };
    return sections;
}

// The title of the first item with the id, or the id itself when no item has it.
std::string titleOf(const std::string& id) {
    // For "receipts" the loop passes the four mailboxes, then returns "Reçus" from the labels.
    for (const Section& section : mailSections())
        for (const Item& item : section.items)
            if (item.id() == id) return item.title;
    return id;
}

ui::View mailbox(const std::string& title, const ui::State<Visibility>& visibility) {
    // Only detailOnly counts as hidden. The initial automatic value therefore shows "Hide
    // sidebar"; the first press sets detailOnly and the next sets all, so the button does not
    // return to automatic.
    const bool isSidebarHidden = visibility.get() == Visibility::detailOnly;
    return ui::View(
               ui::VStack(
                   12,
                   {
                       ui::Text(title).font(ui::Font::title2),
                       ui::Button(ui::Text(ui::LocalizedStringKey{isSidebarHidden ? "Show sidebar" : "Hide sidebar"}),
                                  [visibility, isSidebarHidden] {
                                      // Uses the value captured when the label was drawn, so the
                                      // press does what the label says.
                                      visibility.set(isSidebarHidden ? Visibility::all : Visibility::detailOnly);
                                  }),
                   }))
        .padding()
        .navigationTitle(ui::Text(title));
}

}  // namespace

PelyxSidebarExample::PelyxSidebarExample() : selection_("inbox"), columnVisibility_(Visibility::automatic) {}

ui::View PelyxSidebarExample::body(ui::Context& cx) const {
    const auto selection = cx.state("selection", selection_);
    const auto visibility = cx.state("columnVisibility", columnVisibility_);
    return PelyxSidebar<std::string>(
        ui::LocalizedStringKey{"Mail"}, mailSections(), selection.binding(),
        {.columnVisibility = visibility.binding(),
         .isSearchable = true,
         .searchPrompt = ui::LocalizedStringKey{"Search mailboxes"}},
        [visibility](const std::optional<std::string>& id) {
            // The empty selection must be handled before *id is read. This placeholder has no
            // button for the sidebar.
            if (!id) return ui::View(ui::ContentUnavailableView(fnd::localized("Select a mailbox"), "sidebar.left"));
            return mailbox(titleOf(*id), visibility);
        });
}
