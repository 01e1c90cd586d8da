#pragma once

// `.searchable(...)`: a search field in the bar of the navigation container the view is shown
// in (or at the top of a sidebar column), editing the caller's text.
//
//   list.searchable(model.filterQuery(), "Name, category or type")
//   sidebar.searchable(query, ui::SearchFieldPlacement::sidebar, "Search")
//       .searchSuggestions(ui::Group({ui::Text("Slider").searchCompletion("Slider"), ...}))
//       .searchScopes(scope, {{Scope::all, "All"}, {Scope::favourites, "Favourites"}})
//   ui::applySearchSubmit(list.searchable(query), [=] { run(query.get()); })
//
// The field shows the magnifier, the prompt while empty, and a clear button while there is
// text (clearing writes ""). While it has focus, the suggestions show in a list below it;
// choosing a row made with `.searchCompletion(text)` writes that text. Scopes show as
// segments beside the field. `isPresented` (when given) reads true while the field has focus,
// and writing true focuses it. Return in the field runs the actions given with
// `applySearchSubmit` anywhere in the screen, once per press (a held key submits once); the
// screen's `.onSubmit` actions answer the text fields of its content, not this one. The field
// is a text field with the search field trait.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/View.h"

namespace ui {

enum class SearchFieldPlacement : std::uint8_t { automatic, toolbar, sidebar };

View applySearchable(const View& content, Binding<std::string> text, std::string prompt = "Search");
View applySearchable(const View& content, Binding<std::string> text, SearchFieldPlacement placement,
                     std::string prompt = "Search");
View applySearchable(const View& content, Binding<std::string> text, Binding<bool> isPresented,
                     SearchFieldPlacement placement, std::string prompt = "Search");
View applySearchSuggestions(const View& content, View suggestions);
// What Return in the screen's search field runs, whatever the field holds (empty included).
View applySearchSubmit(const View& content, std::function<void()> action);
// A suggestion row that writes `completion` into the search field when chosen.
View applySearchCompletion(const View& content, std::string completion);

namespace detail {
View searchScopes(const View& content, std::vector<std::string> titles,
                  std::function<std::optional<std::size_t>()> selected, std::function<void(std::size_t)> select);
}  // namespace detail

template <class T>
View applySearchScopes(const View& content, Binding<T> scope, std::vector<PickerOption<T>> scopes) {
    std::vector<std::string> titles;
    auto values = std::make_shared<std::vector<T>>();
    for (auto& option : scopes) {
        titles.push_back(option.title);
        values->push_back(std::move(option.value));
    }
    return detail::searchScopes(
        content, std::move(titles),
        [scope, values]() -> std::optional<std::size_t> {
            const T current = scope.get();
            for (std::size_t i = 0; i < values->size(); ++i)
                if ((*values)[i] == current) return i;
            return std::nullopt;
        },
        [scope, values](std::size_t index) {
            if (index < values->size()) scope.set((*values)[index]);
        });
}

}  // namespace ui
