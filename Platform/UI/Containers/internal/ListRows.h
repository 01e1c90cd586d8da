#pragma once

// The rows of lists and tables: every view of a list's content becomes a row that knows its
// tag (for selection), its place in an editable ForEach (moves and deletes) and its swipe
// actions; sections become titled groups of rows.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Containers/List.h"
#include "Platform/UI/View.h"

namespace ui::containers {

struct ListContext {
    std::optional<detail::ListSelection> selection;
    ListStyle style = ListStyle::automatic;
};

struct ListContextKey {
    using Value = std::shared_ptr<const ListContext>;
    static Value defaultValue() { return nullptr; }
};

struct ListStyleKey {
    using Value = ListStyle;
    static Value defaultValue() { return ListStyle::automatic; }
};

struct ListRowLoadingKey {
    using Value = ListRowLoading;
    static Value defaultValue() { return ListRowLoading::eager; }
};

// The rows of `content` (sections opened, groups and ForEach expanded lazily).
View listRows(const View& content);

// A list's scrolling column of `rows` with keyboard selection, deletion and its accessibility
// element; `header` stays above the scrolling rows (a table's column titles).
View listContainer(std::optional<detail::ListSelection> selection, View rows, View header = View());

}  // namespace ui::containers
