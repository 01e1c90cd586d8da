#pragma once

#include <QMenuBar>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Commands.h"
#include "Platform/UI/Environment.h"

namespace host {

// Fills a Qt menu bar from the layer's command menus and keeps it current: menus, buttons,
// toggles with check marks, separators, titled sections and submenus, each item enabled as
// its command says, its shortcut shown beside it, named as desktops of the window's interface
// language name keys ("Ctrl+Maj+N" in French). Shortcuts are shown only; the window
// matches key presses against the commands itself, after the focused view had its chance.
// Choosing an item reports the item's path of indexes, so the caller runs the action of the
// commands as they are at that moment (not as they were when the bar was built).
// Once its menus close, by Escape, a click outside or a command, the keyboard is the
// content's again: Qt would keep it on the bar after Escape, where the window's shortcuts
// never arrive.
class MenuBarBuilder {
public:
    using Path = std::vector<std::size_t>;

    // `content` is the widget that takes the keyboard back when a menu closes.
    MenuBarBuilder(QMenuBar& bar, QWidget& content, std::function<void(const Path&)> choose);

    // Rebuilds the bar when `menus` differ from what it shows (titles, kinds, shortcuts and
    // the language they are named in, enabled and checked states); returns whether it
    // rebuilt. The environment's locale names the keys.
    bool update(const std::vector<ui::CommandMenu>& menus, const ui::EnvironmentValues& environment = {});

    // A text that changes whenever the menus would look different.
    static std::string signatureOf(const std::vector<ui::CommandMenu>& menus);

    // The item at an index path (menu index, then item indexes through sections and
    // submenus), or nullptr.
    static const ui::CommandItem* itemAt(const std::vector<ui::CommandMenu>& menus, const Path& path);

private:
    void addItems(QMenu& menu, const std::vector<ui::CommandItem>& items, Path path,
                  const ui::EnvironmentValues& environment);

    QMenuBar& bar;
    QWidget& content;
    std::function<void(const Path&)> choose;
    std::string shown;
};

}  // namespace host
