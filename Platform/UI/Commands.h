#pragma once

// The menu bar's commands: menus of items with titles, shortcuts, enabled state, check marks,
// separators, sections and submenus. An application describes its commands as a function of
// the focused window's published values (`.focusedSceneValue<Key>(value)`); the host builds
// the real menu bar from the result, rebuilds it when the focused window or its values
// change, and runs an item's action when it is chosen or its shortcut pressed.
//
//   struct StudioModelKey { using Value = std::shared_ptr<StudioModel>; };
//   struct StudioCommands {
//       std::vector<ui::CommandMenu> body(const ui::FocusedValues& focused) const {
//           auto model = focused.get<StudioModelKey>();   // nullptr when no studio window
//           return {ui::CommandMenu{"Go", {
//               ui::CommandItem::button("Home", [model] { if (model) (*model)->setSection(...); },
//                                       ui::KeyboardShortcut{{'1'}}).enabled(model != nullptr)}}};
//       }
//   };
//   ui::Commands commands = StudioCommands{};

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/TypeTag.h"

namespace ui {

struct CommandItem {
    enum class Kind : std::uint8_t { button, toggle, separator, section, menu };

    Kind kind = Kind::button;
    std::string title;
    std::optional<KeyboardShortcut> shortcut;
    bool isEnabled = true;
    bool isChecked = false;   // toggles
    std::string systemImage;  // optional symbol shown beside the title
    std::string identifier;   // for tests and automation
    std::function<void()> action;
    std::vector<CommandItem> items;  // sections and submenus

    static CommandItem button(std::string title, std::function<void()> action,
                              std::optional<KeyboardShortcut> shortcut = std::nullopt);
    static CommandItem toggle(std::string title, bool isOn, std::function<void()> action,
                              std::optional<KeyboardShortcut> shortcut = std::nullopt);
    static CommandItem separator();
    static CommandItem section(std::string title, std::vector<CommandItem> items);
    static CommandItem menu(std::string title, std::vector<CommandItem> items);

    CommandItem enabled(bool isEnabled) const;
    CommandItem disabled(bool isDisabled) const { return enabled(!isDisabled); }
    CommandItem withIdentifier(std::string identifier) const;
};

struct CommandMenu {
    std::string title;
    std::vector<CommandItem> items;
};

// The values the focused window (and its focused view) published for commands.
class FocusedValues {
public:
    // The value of Key, or nullptr when the focused window publishes none.
    template <class Key>
    const typename Key::Value* get() const {
        auto found = values_.find(&typeTag<Key>);
        return found == values_.end() ? nullptr : static_cast<const typename Key::Value*>(found->second.get());
    }
    void set(const TypeTag* key, std::shared_ptr<const void> value) { values_[key] = std::move(value); }
    bool isEmpty() const { return values_.empty(); }

private:
    std::map<const TypeTag*, std::shared_ptr<const void>> values_;
};

// An application's commands: any value with `std::vector<CommandMenu> body(const
// FocusedValues&) const`.
class Commands {
public:
    Commands() = default;
    template <class T>
    requires requires(const T& t, const FocusedValues& f) {
        { t.body(f) } -> std::convertible_to<std::vector<CommandMenu>>;
    }
    Commands(T commands)
        : body_([commands = std::move(commands)](const FocusedValues& f) { return commands.body(f); }) {}

    std::vector<CommandMenu> menus(const FocusedValues& focused) const {
        return body_ ? body_(focused) : std::vector<CommandMenu>{};
    }

    // The item at a path of titles ("Preview", "Next theme"), or nullptr.
    static const CommandItem* find(const std::vector<CommandMenu>& menus, const std::vector<std::string>& path);
    // The enabled button or toggle whose shortcut matches `event`, or nullptr.
    static const CommandItem* matching(const std::vector<CommandMenu>& menus, const KeyEvent& event);

private:
    std::function<std::vector<CommandMenu>(const FocusedValues&)> body_;
};

}  // namespace ui
