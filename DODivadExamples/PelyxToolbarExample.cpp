/*
 * Shows a titled list of log entries under a toolbar whose actions write to that log. body reads
 * the log and the pin flag from state and builds the toolbar groups from them, so titles, symbols
 * and the enabled flag follow the current values. Each action's closure holds the state handles it
 * needs and writes through them when tapped. The log holds at least one entry at any time, which
 * the archive rule relies on.
 */
#include "DODivadExamples/PelyxToolbarExample.h"

#include "DODivadExamples/PelyxExample.h"
#include "DODivadNavigation/PelyxToolbar.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxToolbarExample>);

namespace {

constexpr const char* nothingYet = "Nothing yet";

using Log = ui::State<std::vector<std::string>>;
using Priority = PelyxToolbarActionPriority;

// Newest first.
void record(const Log& log, const std::string& entry) {
    // State is replaced as a whole: a copy is changed and set back. From {"Nothing yet"},
    // recording "Shared" gives {"Shared", "Nothing yet"}.
    std::vector<std::string> changed = log.get();
    changed.insert(changed.begin(), entry);
    log.set(changed);
}

ui::KeyboardShortcut command(char32_t key, ui::EventModifiers extra = ui::EventModifiers::none) {
    return {ui::KeyEquivalent{key}, ui::EventModifiers::command | extra};
}

// An action whose whole effect is one line in the log.
PelyxToolbarAction logging(const Log& log, std::string id, const char* title, std::string symbol, std::string entry,
                           PelyxToolbarAction::Options options = {}) {
    // The closure owns its copy of the entry, since it runs after the arguments here are gone.
    return PelyxToolbarAction(std::move(id), ui::LocalizedStringKey{title}, std::move(symbol), options,
                              [log, entry = std::move(entry)] { record(log, entry); });
}

std::vector<PelyxToolbarGroup> groups(const Log& log, const ui::State<bool>& isPinned) {
    const bool pinned = isPinned.get();
    // The placeholder counts as one entry, so a log of size 1 means nothing was recorded. Share
    // makes it 2 and enables Archive; Delete brings it back to 1 and disables it.
    const bool hasLogged = log.get().size() > 1;
    PelyxToolbarAction pin("pin", ui::LocalizedStringKey{pinned ? "Unpin" : "Pin"}, pinned ? "pin.fill" : "pin",
                           [log, isPinned] {
                               // The handle is read again at tap time instead of using pinned,
                               // which dates from when the groups were built. The flag is flipped
                               // first, so the entry names the new state.
                               isPinned.set(!isPinned.get());
                               record(log, isPinned.get() ? "Pinned" : "Unpinned");
                           });
    PelyxToolbarAction clear("delete", ui::LocalizedStringKey{"Delete"}, "trash",
                             {.role = ui::ButtonRole::destructive, .priority = Priority::low},
                             [log] { log.set({nothingYet}); });
    return {
        PelyxToolbarGroup(
            "document", PelyxToolbarPlacement::trailing, 3,
            {
                logging(log, "share", "Share", "square.and.arrow.up", "Shared",
                        {.shortcut = command(U's', ui::EventModifiers::shift), .priority = Priority::high}),
                pin,
                logging(log, "duplicate", "Duplicate", "plus.square.on.square", "Duplicated",
                        {.shortcut = command(U'd')}),
                logging(log, "archive", "Archive", "archivebox", "Archived",
                        {.isEnabled = hasLogged, .priority = Priority::low}),
                clear,
            }),
        PelyxToolbarGroup("export", PelyxToolbarPlacement::secondary, std::nullopt,
                          {
                              logging(log, "pdf", "Export as PDF", "doc.richtext", "Exported as PDF"),
                              logging(log, "print", "Print", "printer", "Printed", {.shortcut = command(U'p')}),
                          }),
        PelyxToolbarGroup("format", PelyxToolbarPlacement::bottom, std::nullopt,
                          {
                              logging(log, "bold", "Bold", "bold", "Bold", {.shortcut = command(U'b')}),
                              logging(log, "italic", "Italic", "italic", "Italic", {.shortcut = command(U'i')}),
                          }),
    };
}

}  // namespace

PelyxToolbarExample::PelyxToolbarExample() : log_{nothingYet}, isPinned_(false) {}

ui::View PelyxToolbarExample::body(ui::Context& cx) const {
    const auto log = cx.state("log", log_);
    const auto isPinned = cx.state("isPinned", isPinned_);
    // The rows read from their own copy of the log, taken together with the count, so an index
    // below that count stays valid even if the log shrinks later.
    const ui::View entries =
        ui::List(ui::ForEach::indices(static_cast<int>(log->size()), [shown = log.get()](int index) {
            return ui::Text(shown[static_cast<std::size_t>(index)]);
        }));
    return ui::NavigationStack(entries.navigationTitle(ui::Text(ui::LocalizedStringKey{"Document"}))
                                   .modifier(pelyxToolbar(groups(log, isPinned))));
}
