#pragma once

// ui::NavigationStack: a root screen with screens pushed over it, each from a value of the
// path. The path is the caller's binding (a vector of values) or the stack's own state.
//
//   ui::NavigationStack(catalogPath.binding(), GalleryView{model}.navigationDestination<std::string>(
//       [model](const std::string& id) { return ComponentDetailView{model, id}; }))
//   ui::NavigationLink(ui::Text(name), componentId)          // pushes componentId
//
// The stack shows the screen of the path's last value, built by the first navigation
// destination (declared anywhere in the stack's screens) that takes values of its type; a
// value no destination takes shows an empty screen. Screens below stay alive (with their
// state) but hidden. Each screen has a bar with its title and toolbar; pushed screens get a
// back button (Ctrl+[ too) that writes the path shortened by one. Links write the path with
// their value appended.

#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/HashableValue.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/View.h"

namespace ui {

namespace detail {
// A path of values without their type: read it, cut it to a length, append a value (false
// when the value is not of the path's type).
struct NavigationPathAccess {
    std::function<std::vector<AnyHashable>()> values;
    std::function<void(std::size_t)> truncate;
    std::function<bool(const AnyHashable&)> append;
};
View navigationStack(std::optional<NavigationPathAccess> path, View root);
View navigationDestination(const View& content, std::function<std::optional<View>(const AnyHashable&)> destination);
}  // namespace detail

class NavigationStack : public View {
public:
    explicit NavigationStack(View root);
    template <class T>
    NavigationStack(Binding<std::vector<T>> path, View root)
        : View(detail::navigationStack(access(std::move(path)), std::move(root))) {}

private:
    template <class T>
    static detail::NavigationPathAccess access(Binding<std::vector<T>> path) {
        return {[path] {
                    std::vector<AnyHashable> values;
                    for (const T& value : path.get()) values.emplace_back(value);
                    return values;
                },
                [path](std::size_t length) {
                    std::vector<T> values = path.get();
                    if (length < values.size()) values.resize(length);
                    path.set(values);
                },
                [path](const AnyHashable& value) {
                    const std::optional<T> typed = hashableValue<T>(value);
                    if (!typed) return false;
                    std::vector<T> values = path.get();
                    values.push_back(*typed);
                    path.set(values);
                    return true;
                }};
    }
};

template <class T, class Make>
View applyNavigationDestination(const View& content, std::type_identity<T>, Make make) {
    return detail::navigationDestination(content,
                                         [make = std::move(make)](const AnyHashable& value) -> std::optional<View> {
                                             if (const std::optional<T> typed = hashableValue<T>(value))
                                                 return View(make(*typed));
                                             return std::nullopt;
                                         });
}

}  // namespace ui
