#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DODivadNavigation/PelyxToolbarActionPriority.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Text.h"

// One command of a toolbar or a navigation bar: what its button shows (title, symbol), how
// it behaves (role, keyboard shortcut, enabled) and how much it wants to stay visible when
// the bar is short of room (priority). The title names the button, its tooltip and its
// overflow-menu item. The action runs on the main thread.
//
// The title is a key of the application's main text table (`ui::LocalizedStringKey`), a
// ready `ui::Text`, or a string shown verbatim, never looked up:
//
//   PelyxToolbarAction("share", "Share", "square.and.arrow.up", [] { share(); })
//   PelyxToolbarAction("new", ui::LocalizedStringKey{"New note"}, "square.and.pencil",
//                      {.shortcut = ui::KeyboardShortcut{ui::KeyEquivalent{'n'}},
//                       .priority = PelyxToolbarActionPriority::high},
//                      [] { compose(); })
struct PelyxToolbarAction {
    // Everything but the identity, title, symbol and action; the defaults make an enabled
    // action of normal priority without role or shortcut.
    struct Options {
        std::optional<ui::ButtonRole> role;
        std::optional<ui::KeyboardShortcut> shortcut;
        bool isEnabled = true;
        PelyxToolbarActionPriority priority = PelyxToolbarActionPriority::normal;
    };

    PelyxToolbarAction(std::string id, ui::Text title, std::string systemImage, std::function<void()> action);
    PelyxToolbarAction(std::string id, ui::Text title, std::string systemImage, Options options,
                       std::function<void()> action);
    PelyxToolbarAction(std::string id, const ui::LocalizedStringKey& title, std::string systemImage,
                       std::function<void()> action);
    PelyxToolbarAction(std::string id, const ui::LocalizedStringKey& title, std::string systemImage, Options options,
                       std::function<void()> action);

    // The action's identity within its list, and its control's identity.
    const std::string& id() const { return id_; }

    ui::Text title;
    std::string systemImage;
    std::optional<ui::ButtonRole> role;
    std::optional<ui::KeyboardShortcut> shortcut;
    // A disabled action is shown, greyed, but cannot be triggered.
    bool isEnabled = true;
    PelyxToolbarActionPriority priority = PelyxToolbarActionPriority::normal;
    std::function<void()> action;

private:
    std::string id_;
};
