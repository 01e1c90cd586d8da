#pragma once

// Alerts and confirmation dialogs: a small modal box over the dimmed window with a title, an
// optional message and the caller's buttons, one under another, cancel buttons last.
//
//   view.alert("Playground", hasMessage, [=] { return ui::Button("OK", clear); }, [=] { return ui::Text(message); })
//   view.confirmationDialog("Reset the playground?", confirms, ui::Visibility::visible, [=] {
//       return ui::Group({ui::Button("Reset", reset, ui::ButtonRole::destructive), ui::Button("Cancel", [] {}, ui::ButtonRole::cancel)});
//   })
//   view.alert("Delete theme?", isShown, pending, [](const Theme& t) { ...buttons... }, [](const Theme& t) { ...message... })
//
// Choosing any button runs its action and closes the dialog (writing the binding false);
// Escape runs the cancel button (or only closes when there is none); a button with the
// default-action shortcut answers Return. An alert without buttons gets "OK"; a confirmation
// dialog without a cancel button gets "Cancel". With a presented value the dialog shows while
// the binding reads true and the value is there, and its closures receive the value.

#include <functional>
#include <optional>
#include <type_traits>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

namespace detail {
struct DialogSpec {
    Text title;
    Binding<bool> isPresented;
    std::function<bool()> isShown;  // read when the dialog's view is evaluated
    bool isConfirmation = false;
    bool isTitleVisible = true;
    std::function<View()> actions;
    std::function<View()> message;
};
View dialog(const View& content, DialogSpec spec);
}  // namespace detail

View applyAlert(const View& content, const Text& title, Binding<bool> isPresented, std::function<View()> actions,
                std::function<View()> message = {});
View applyConfirmationDialog(const View& content, const Text& title, Binding<bool> isPresented,
                             Visibility titleVisibility, std::function<View()> actions,
                             std::function<View()> message = {});

template <class T>
View applyAlert(const View& content, const Text& title, Binding<bool> isPresented, const std::optional<T>& presenting,
                std::type_identity_t<std::function<View(const T&)>> actions,
                std::type_identity_t<std::function<View(const T&)>> message = {}) {
    return detail::dialog(
        content,
        {title, isPresented, [isPresented, has = presenting.has_value()] { return has && isPresented.get(); }, false,
         true, [presenting, actions] { return presenting ? actions(*presenting) : View(); },
         message ? std::function<View()>([presenting, message] { return presenting ? message(*presenting) : View(); })
                 : std::function<View()>()});
}

template <class T>
View applyConfirmationDialog(const View& content, const Text& title, Binding<bool> isPresented,
                             Visibility titleVisibility, const std::optional<T>& presenting,
                             std::type_identity_t<std::function<View(const T&)>> actions,
                             std::type_identity_t<std::function<View(const T&)>> message = {}) {
    return detail::dialog(
        content,
        {title, isPresented, [isPresented, has = presenting.has_value()] { return has && isPresented.get(); }, true,
         titleVisibility != Visibility::hidden,
         [presenting, actions] { return presenting ? actions(*presenting) : View(); },
         message ? std::function<View()>([presenting, message] { return presenting ? message(*presenting) : View(); })
                 : std::function<View()>()});
}

}  // namespace ui
