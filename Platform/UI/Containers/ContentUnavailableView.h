#pragma once

// ui::ContentUnavailableView: what a screen shows where content is missing: a large symbol, a
// title, an optional description and optional actions, centred in the space offered.
//
//   ui::ContentUnavailableView("No favourite yet", "star", "Open a component and tap the star to keep it here.")
//   ui::ContentUnavailableView::search(query)     // "No Results for “query”" and a hint
//
// It is one accessibility element labelled with the title, valued with the description.

#include <optional>
#include <string>

#include "Platform/UI/View.h"

namespace ui {

class ContentUnavailableView : public View {
public:
    ContentUnavailableView(std::string title, std::string systemImage,
                           std::optional<std::string> description = std::nullopt, View actions = View());
    // The view for a search without results: the text searched for (just "No Results" when
    // empty), in the window's language.
    static ContentUnavailableView search(const std::string& text);

private:
    explicit ContentUnavailableView(View view) : View(std::move(view)) {}
};

}  // namespace ui
