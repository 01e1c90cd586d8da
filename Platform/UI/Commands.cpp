/*
 * Builds command items and searches menu trees for them, by a path of titles or by a key event.
 * The factories fill in only the fields their kind needs, and the modifiers return a changed copy,
 * so calls can be chained on a temporary. Both searches go depth first in declared order and
 * return the first hit as a pointer into the caller's vectors, which holds only while those menus
 * stay alive and unchanged.
 */
#include "Platform/UI/Commands.h"

namespace ui {

CommandItem CommandItem::button(std::string title, std::function<void()> action,
                                std::optional<KeyboardShortcut> shortcut) {
    CommandItem item;
    item.title = std::move(title);
    item.action = std::move(action);
    item.shortcut = shortcut;
    return item;
}

CommandItem CommandItem::toggle(std::string title, bool isOn, std::function<void()> action,
                                std::optional<KeyboardShortcut> shortcut) {
    CommandItem item = button(std::move(title), std::move(action), shortcut);
    item.kind = Kind::toggle;
    item.isChecked = isOn;
    return item;
}

CommandItem CommandItem::separator() {
    CommandItem item;
    item.kind = Kind::separator;
    return item;
}

CommandItem CommandItem::section(std::string title, std::vector<CommandItem> items) {
    CommandItem item;
    item.kind = Kind::section;
    item.title = std::move(title);
    item.items = std::move(items);
    return item;
}

CommandItem CommandItem::menu(std::string title, std::vector<CommandItem> items) {
    CommandItem item = section(std::move(title), std::move(items));
    item.kind = Kind::menu;
    return item;
}

CommandItem CommandItem::enabled(bool isEnabled) const {
    CommandItem copy = *this;
    copy.isEnabled = isEnabled;
    return copy;
}

CommandItem CommandItem::withIdentifier(std::string identifier) const {
    CommandItem copy = *this;
    copy.identifier = std::move(identifier);
    return copy;
}

namespace {

// `depth` is the index of the title to match at this level and must be below path.size(). For the
// path {"Go", "Home"}, find() matches "Go" itself and starts here at depth 1, where "Home" is the
// last title and ends the search.
const CommandItem* findIn(const std::vector<CommandItem>& items, const std::vector<std::string>& path,
                          std::size_t depth) {
    for (const CommandItem& item : items) {
        // Sections are transparent: their items belong to the enclosing menu.
        if (item.kind == CommandItem::Kind::section)
            if (const CommandItem* found = findIn(item.items, path, depth)) return found;
        // A section whose items gave no match can still be the result through its own title.
        if (item.title != path[depth] || item.kind == CommandItem::Kind::separator) continue;
        if (depth + 1 == path.size()) return &item;
        // A submenu that lacks the rest of the path does not end the search, so a later sibling
        // with the same title is still tried.
        if (item.kind == CommandItem::Kind::menu)
            if (const CommandItem* found = findIn(item.items, path, depth + 1)) return found;
    }
    return nullptr;
}

// A disabled item is passed over rather than ending the search, so a later enabled item with the
// same shortcut can still match.
const CommandItem* matchingIn(const std::vector<CommandItem>& items, const KeyEvent& event) {
    for (const CommandItem& item : items) {
        if ((item.kind == CommandItem::Kind::button || item.kind == CommandItem::Kind::toggle) && item.isEnabled &&
            item.shortcut && item.shortcut->matches(event))
            return &item;
        if (item.kind == CommandItem::Kind::section || item.kind == CommandItem::Kind::menu)
            if (const CommandItem* found = matchingIn(item.items, event)) return found;
    }
    return nullptr;
}

}  // namespace

const CommandItem* Commands::find(const std::vector<CommandMenu>& menus, const std::vector<std::string>& path) {
    // A path needs a menu title and at least one item title. This also keeps path.front() and the
    // first index used by findIn in range.
    if (path.size() < 2) return nullptr;
    for (const CommandMenu& menu : menus)
        if (menu.title == path.front())
            if (const CommandItem* found = findIn(menu.items, path, 1)) return found;
    return nullptr;
}

const CommandItem* Commands::matching(const std::vector<CommandMenu>& menus, const KeyEvent& event) {
    for (const CommandMenu& menu : menus)
        if (const CommandItem* found = matchingIn(menu.items, event)) return found;
    return nullptr;
}

}  // namespace ui
