#pragma once

// ui::List: rows one under another in a scrolling column, grouped by sections, with single or
// multiple selection of the rows that carry a tag.
//
//   ui::List(model.sectionSelection(), ui::ForEach(sections, [](const Section& s) {
//       return ui::Label(s.title, s.symbol).tag(s.id).accessibilityIdentifier("section-" + s.id);
//   })).listStyle(ui::ListStyle::sidebar)
//   ui::List(ui::Group({
//       ui::Section("Structure", ui::ForEach(rows, makeRow).onMove(move).onDelete(remove)),
//       ui::Section("Add", addMenus),
//   }))
//   row.swipeActions(ui::Button(ui::Label("Remove", "star.slash"), remove, ui::ButtonRole::destructive))
//
// Clicking a row with a tag selects it (the selection binding is written with that tag's
// value; a row whose tag is of another type is not selectable); a selected row is highlighted
// and has the selected trait. In a multiple selection a Ctrl-click adds or removes the row
// and a Shift-click selects the rows from the one clicked last to it (tables alike). With
// focus, the up and down arrow keys move the selection. Rows
// of a ForEach with `.onMove` can be dragged up or down among their siblings (the callback
// gets the rows' old positions and the position before which they go, counted before the
// move) and offer "Move Up" and "Move Down" accessibility actions; with `.onDelete`, Delete
// removes the selected rows (and each row offers "Delete"). A row's swipe actions appear when
// it is dragged toward the leading edge (a long drag runs the first), and are also its named
// accessibility actions. `.listRowInsets(insets)` on a row replaces the room the list (or a
// form's box) leaves around it. Styles: automatic, plain, inset, bordered and sidebar (a column
// background, a grey selection, section titles in small capitals).
//
// A list builds all its rows. `.listRowLoading(ui::ListRowLoading::lazy)` builds only the rows
// in view (plus a small margin) and estimates the height of the others, so a list of thousands
// of rows stays cheap to show and to update; a row is built when scrolled into view and
// dropped with its state when scrolled away. The top-level pieces of the content are what
// loads lazily: each view of a ForEach at the top (or in a Group at the top) is one piece, and
// a Section is one piece with all its rows, so a long list gives its rows in one ForEach
// (headers can be rows of their own: a Section with a header and no rows). Keyboard
// selection, Shift-click ranges and deletion act on the rows built.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/HashableValue.h"
#include "Platform/UI/View.h"

namespace ui {

enum class ListStyle : std::uint8_t { automatic, plain, inset, bordered, sidebar };
enum class ListRowLoading : std::uint8_t { eager, lazy };

namespace detail {
// A list's selection without its type.
struct ListSelection {
    bool isMultiple = false;
    std::function<bool(const AnyHashable&)> isSelected;
    // A click: this row alone (false when its tag is not of the selection's type).
    std::function<bool(const AnyHashable&)> choose;
    // Multiple selection: add or remove the row.
    std::function<void(const AnyHashable&)> toggle;
    // Multiple selection: exactly these rows.
    std::function<void(const std::vector<AnyHashable>&)> chooseAll;
};
View list(std::optional<ListSelection> selection, View content);
}  // namespace detail

namespace detail {
template <class T>
ListSelection singleSelection(Binding<std::optional<T>> selection) {
    return {false,
            [selection](const AnyHashable& tag) {
                const std::optional<T> current = selection.get();
                return current && AnyHashable(*current) == tag;
            },
            [selection](const AnyHashable& tag) {
                const std::optional<T> value = hashableValue<T>(tag);
                if (value) selection.set(value);
                return value.has_value();
            },
            nullptr, nullptr};
}

template <class T>
ListSelection multipleSelection(Binding<std::set<T>> selection) {
    return {true,
            [selection](const AnyHashable& tag) {
                const std::optional<T> value = hashableValue<T>(tag);
                return value && selection.get().count(*value) > 0;
            },
            [selection](const AnyHashable& tag) {
                const std::optional<T> value = hashableValue<T>(tag);
                if (value) selection.set(std::set<T>{*value});
                return value.has_value();
            },
            [selection](const AnyHashable& tag) {
                const std::optional<T> value = hashableValue<T>(tag);
                if (!value) return;
                std::set<T> current = selection.get();
                if (!current.erase(*value)) current.insert(*value);
                selection.set(current);
            },
            [selection](const std::vector<AnyHashable>& tags) {
                std::set<T> chosen;
                for (const AnyHashable& tag : tags)
                    if (const std::optional<T> value = hashableValue<T>(tag)) chosen.insert(*value);
                selection.set(chosen);
            }};
}
}  // namespace detail

class List : public View {
public:
    explicit List(View content);
    template <class T>
    List(Binding<std::optional<T>> selection, View content)
        : View(detail::list(detail::singleSelection(std::move(selection)), std::move(content))) {}
    template <class T>
    List(Binding<std::set<T>> selection, View content)
        : View(detail::list(detail::multipleSelection(std::move(selection)), std::move(content))) {}
};

View applyListStyle(const View& content, ListStyle style);
View applyListRowLoading(const View& content, ListRowLoading loading);
// On a ForEach inside a list: rows can be moved (old positions, position before which they go).
View applyOnMove(const View& content, std::function<void(std::vector<std::size_t>, std::size_t)> action);
// On a ForEach inside a list: rows can be deleted (their positions, ascending).
View applyOnDelete(const View& content, std::function<void(std::vector<std::size_t>)> action);
// On a row of a list: buttons revealed by dragging the row toward the leading edge.
View applySwipeActions(const View& content, View actions, bool allowsFullSwipe = true);
// On a row of a list or form: the room between the row's content and its edges, instead of
// the container's (zero insets let the content reach the row's edges).
View applyListRowInsets(const View& content, EdgeInsets insets);

}  // namespace ui
