/*
 * Shows a list of note titles under a navigation bar whose actions rewrite that list. The list and
 * one flag are held as states; the toolbar handlers capture the state handles, copy the list,
 * change the copy and set it back. The title is also the note's identity: it keys the rows,
 * travels in the link and arrives at the detail view, so titles must stay unique.
 */
#include "DODivadExamples/PelyxNavigationBarExample.h"

#include <algorithm>
#include <random>

#include "DODivadExamples/PelyxExample.h"
#include "DODivadNavigation/PelyxNavigationBar.h"
#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LocalizedFormat.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxNavigationBarExample>);

namespace {

using Notes = ui::State<std::vector<std::string>>;

// Notes are only ever added one at a time or all removed, so the count-based title of a new
// note never repeats one already in the list.
void appendNote(const Notes& notes) {
    // The title is made before the push, so the size still leaves out the new note. Three starting
    // notes give "Untitled 4", then "Untitled 5"; after Delete all, numbering begins again at
    // "Untitled 1".
    std::vector<std::string> changed = notes.get();
    changed.push_back("Untitled " + std::to_string(changed.size() + 1));
    notes.set(changed);
}

// Byte order of UTF-8 is code point order: no locale, upper case before lower case.
void sortNotes(const Notes& notes) {
    std::vector<std::string> changed = notes.get();
    // Sorts once, when asked. A note added later goes to the end whatever its title.
    std::sort(changed.begin(), changed.end());
    notes.set(changed);
}

void shuffleNotes(const Notes& notes) {
    std::vector<std::string> changed = notes.get();
    // With fewer than two notes there is just one order, so the state is left alone.
    if (changed.size() < 2) return;
    // The random device serves directly as the generator, so there is no seed to keep. A shuffle
    // can by chance give back the order it started from.
    std::random_device systemRandom;
    std::shuffle(changed.begin(), changed.end(), systemRandom);
    notes.set(changed);
}

// A note pushed onto the bar's stack: its title, and the one flag every note shares.
ui::View noteDetail(const std::string& title, const ui::State<bool>& isFlagged) {
    // The label names what a tap will do, while the symbol shows the present state: a flagged note
    // reads "Remove flag" beside a filled flag. The handler reads the state again when tapped
    // instead of relying on this value.
    const bool flagged = isFlagged.get();
    PelyxToolbarAction flag("flag", ui::LocalizedStringKey{flagged ? "Remove flag" : "Flag"},
                            flagged ? "flag.fill" : "flag", [isFlagged] { isFlagged.set(!isFlagged.get()); });
    return ui::ScrollView(ui::View(ui::Text(title).font(ui::Font::title3))
                              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                              .padding())
        .modifier(pelyxNavigationBar(ui::LocalizedStringKey{"Note"},
                                     {.titleDisplay = PelyxNavigationTitleDisplay::inline_, .trailing = {flag}}));
}

ui::View notesList(const std::vector<std::string>& notes, const ui::State<bool>& isFlagged) {
    // The overlay is an empty view when there are notes. The list stays in place either way, and
    // so does the navigation destination attached to it.
    const ui::View emptyState =
        notes.empty() ? ui::View(ui::ContentUnavailableView(fnd::localized("No notes"), "note.text")) : ui::View();
    // The link wraps a std::string, the type the destination is registered for. Changing one type
    // means changing the other, or the link no longer leads to the detail view.
    return ui::View(ui::List(ui::ForEach(
                        notes, [](const std::string& title) { return title; },
                        [](const std::string& title) { return ui::NavigationLink(title, ui::AnyHashable(title)); })))
        .overlay(emptyState)
        .navigationDestination<std::string>(
            [isFlagged](const std::string& title) { return noteDetail(title, isFlagged); });
}

}  // namespace

PelyxNavigationBarExample::PelyxNavigationBarExample()
    : notes_{"Quarterly review", "Trip to Lisbon", "A much longer note title that has to wrap or truncate gracefully"},
      isFlagged_(false) {}

ui::View PelyxNavigationBarExample::body(ui::Context& cx) const {
    const auto notes = cx.state("notes", notes_);
    const auto isFlagged = cx.state("isFlagged", isFlagged_);
    // One copy supplies the subtitle's count, the enabling of Delete all and the rows, so the
    // three agree within a pass.
    const std::vector<std::string> shown = notes.get();

    const PelyxToolbarAction sort("sort", ui::LocalizedStringKey{"Sort"}, "arrow.up.arrow.down",
                                  [notes] { sortNotes(notes); });
    const PelyxToolbarAction compose(
        "new", ui::LocalizedStringKey{"New note"}, "square.and.pencil",
        {.shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{U'n'}}, .priority = PelyxToolbarActionPriority::high},
        [notes] { appendNote(notes); });
    const PelyxToolbarAction shuffle("shuffle", ui::LocalizedStringKey{"Shuffle"}, "shuffle",
                                     [notes] { shuffleNotes(notes); });
    // Disabled while the list is empty, since there would be nothing to delete.
    const PelyxToolbarAction clear(
        "clear", ui::LocalizedStringKey{"Delete all"}, "trash",
        {.role = ui::ButtonRole::destructive, .isEnabled = !shown.empty(), .priority = PelyxToolbarActionPriority::low},
        [notes] { notes.set({}); });

    // The count is cast to long long because the format's %lld expects that type, not std::size_t.
    return PelyxNavigationBar(
        PelyxNavigationBarConfiguration{
            .title = ui::Text(ui::LocalizedStringKey{"Notes"}),
            .subtitle = ui::localizedFormat("%lld notes", {static_cast<long long>(shown.size())}),
            .titleDisplay = PelyxNavigationTitleDisplay::large,
            .leading = {sort},
            .trailing = {compose, shuffle, clear},
        },
        notesList(shown, isFlagged));
}
