#pragma once

// Sheets: modal panels over the window, centred above a dimmed window, sized to their content
// (within the window), for a task the user finishes before going on.
//
//   view.sheet(showsEditor.binding(), [=] { return ThemeEditorView{...}; })
//   view.sheet(isShown, [=] { onClosed(); }, [=] { return content; })            // with onDismiss
//   view.sheet(editing.binding(), nullptr, [=](const PelyxTheme& theme) { return ThemeEditorView{theme}; })
//
// The boolean form shows the sheet while the binding reads true; the item form while the
// optional holds an item (a new item id replaces the sheet with a fresh one). Every way of
// closing writes the binding back (false, or no item): Escape and dragging down the drag
// indicator (unless `.interactiveDismissDisabled(true)` is set on the content), the
// environment's dismiss action inside the sheet, or the caller. `onDismiss` runs once each time
// a shown sheet goes away, whatever closed it. Detents (`.presentationDetents`) fix the
// sheet's height: medium is half the window, large the whole available height, fractions and
// heights as given; the sheet opens at the lowest (or at the detent its selection binding
// holds), and its drag indicator (shown with more than one detent, or when asked with
// `.presentationDragIndicator`) moves between them: dragged up or down a detent, clicked up
// one and from the highest back to the lowest. Content that asks for background interaction
// (`.presentationBackgroundInteraction`) gets a sheet at the window's bottom edge that leaves
// the window usable and undimmed while it rests low enough.

#include <functional>
#include <optional>
#include <type_traits>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/View.h"

namespace ui {

namespace detail {
// A sheet shown while `isPresented`; `identity` (when given) reads the shown item's id.
View sheet(const View& content, Binding<bool> isPresented, std::function<std::optional<AnyHashable>()> identity,
           std::function<void()> onDismiss, std::function<View()> makeContent);
}  // namespace detail

View applySheet(const View& content, Binding<bool> isPresented, std::function<View()> makeContent);
View applySheet(const View& content, Binding<bool> isPresented, std::function<void()> onDismiss,
                std::function<View()> makeContent);

// The item form: T has an `id` member (the sheet's identity).
template <class T>
View applySheet(const View& content, Binding<std::optional<T>> item, std::function<void()> onDismiss,
                std::type_identity_t<std::function<View(const T&)>> makeContent) {
    // The item is read when the view is evaluated, not when it is built.
    Binding<bool> isPresented([item] { return item.get().has_value(); },
                              [item](const bool& presented) {
                                  if (!presented) item.set(std::nullopt);
                              });
    auto identity = [item]() -> std::optional<AnyHashable> {
        const std::optional<T> current = item.get();
        return current ? std::optional<AnyHashable>(AnyHashable(current->id)) : std::nullopt;
    };
    return detail::sheet(content, isPresented, identity, std::move(onDismiss), [item, makeContent] {
        const std::optional<T> current = item.get();
        return current ? makeContent(*current) : View();
    });
}

template <class T>
View applySheet(const View& content, Binding<std::optional<T>> item,
                std::type_identity_t<std::function<View(const T&)>> makeContent) {
    return applySheet<T>(content, std::move(item), nullptr, std::move(makeContent));
}

}  // namespace ui
