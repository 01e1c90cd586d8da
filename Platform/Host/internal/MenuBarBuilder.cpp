/*
 * Turns command menus into Qt menus, and does so only when a text signature of them differs from
 * the one kept from the last build. A rebuild walks the command tree recursively and gives each
 * clickable action its index path. A click hands that path to the callback, and itemAt walks the
 * same indexes back to an item, so building and lookup must count items alike. Closing a top-level
 * menu queues a check that may return the focus to the content.
 */
#include "Platform/Host/internal/MenuBarBuilder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>

#include "Platform/Host/internal/QtText.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Look/PlatformText.h"

namespace host {
namespace {

// Writes each item as its kind digit, title, enabled mark, checked mark, shortcut and then its
// children in braces. An enabled, unchecked "Save" without shortcut or children gives its digit
// followed by "Save+ {}" and a line break. The braces keep a nested item distinct from a sibling.
// Any further property the bar comes to show must be added here, or update will not rebuild for
// it.
void appendSignature(std::string& signature, const std::vector<ui::CommandItem>& items) {
    for (const ui::CommandItem& item : items) {
        signature += char('0' + int(item.kind));
        signature += item.title;
        signature += item.isEnabled ? '+' : '-';
        signature += item.isChecked ? '*' : ' ';
        if (item.shortcut) {
            signature += item.shortcut->description();
        }
        signature += '{';
        appendSignature(signature, item.items);
        signature += "}\n";
    }
}

// Gives the content the keyboard back from the bar, unless another menu opened meanwhile.
void returnKeyboard(const QMenuBar& bar, QWidget* content) {
    // An open popup means the user moved on to another menu, and taking the focus then would
    // disturb it. Without focus on the bar there is nothing to give back.
    if (content != nullptr && bar.hasFocus() && QApplication::activePopupWidget() == nullptr) {
        content->setFocus(Qt::PopupFocusReason);
    }
}

}  // namespace

MenuBarBuilder::MenuBarBuilder(QMenuBar& bar, QWidget& content, std::function<void(const Path&)> choose)
    : bar(bar), content(content), choose(std::move(choose)) {}

std::string MenuBarBuilder::signatureOf(const std::vector<ui::CommandMenu>& menus) {
    std::string signature;
    for (const ui::CommandMenu& menu : menus) {
        signature += "[" + menu.title + "]";
        appendSignature(signature, menu.items);
    }
    return signature;
}

const ui::CommandItem* MenuBarBuilder::itemAt(const std::vector<ui::CommandMenu>& menus, const Path& path) {
    // A path of one index names a menu, not an item, so at least two are needed. For {0, 2, 1} the
    // loop takes item 2 of menu 0, then child 1 of that item. An index past the end at any level
    // gives nullptr, which covers a path kept from menus that have since shrunk.
    if (path.size() < 2 || path[0] >= menus.size()) {
        return nullptr;
    }
    const std::vector<ui::CommandItem>* items = &menus[path[0]].items;
    const ui::CommandItem* item = nullptr;
    for (std::size_t level = 1; level < path.size(); ++level) {
        if (path[level] >= items->size()) {
            return nullptr;
        }
        item = &(*items)[path[level]];
        items = &item->items;
    }
    return item;
}

bool MenuBarBuilder::update(const std::vector<ui::CommandMenu>& menus, const ui::EnvironmentValues& environment) {
    // The language leads the signature because shortcut names depend on it while the menus
    // themselves may be equal. Its line break also makes the text non-empty, so the first call
    // builds even for an empty list.
    std::string signature = environment.get<ui::LocaleKey>().languageCode() + "\n" + signatureOf(menus);
    if (signature == shown) {
        return false;
    }
    shown = std::move(signature);
    bar.clear();
    for (std::size_t index = 0; index < menus.size(); ++index) {
        QMenu* menu = bar.addMenu(textOf(menus[index].title));
        addItems(*menu, menus[index].items, {index}, environment);
        // The bar takes the keyboard only after the menu has hidden, and moving to the next
        // menu opens it after this one hid: both are settled on the next turn.
        QObject::connect(menu, &QMenu::aboutToHide, &bar, [&bar = bar, content = QPointer<QWidget>(&content)] {
            QMetaObject::invokeMethod(
                &bar, [&bar, content] { returnKeyboard(bar, content); }, Qt::QueuedConnection);
        });
    }
    return true;
}

void MenuBarBuilder::addItems(QMenu& menu, const std::vector<ui::CommandItem>& items, Path path,
                              const ui::EnvironmentValues& environment) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        const ui::CommandItem& item = items[index];
        // Each index counts separators and sections too, as itemAt does. Skipping them here would
        // make a click report another item.
        Path itemPath = path;
        itemPath.push_back(index);
        switch (item.kind) {
            case ui::CommandItem::Kind::separator: menu.addSeparator(); break;
            case ui::CommandItem::Kind::section:
                if (item.title.empty()) {
                    menu.addSeparator();
                } else {
                    menu.addSection(textOf(item.title));
                }
                // A section's items land in the same Qt menu but one level deeper in the path: the
                // first item of a section at index 2 of menu 0 gets {0, 2, 0}.
                addItems(menu, item.items, itemPath, environment);
                break;
            case ui::CommandItem::Kind::menu: {
                QMenu* submenu = menu.addMenu(textOf(item.title));
                submenu->setEnabled(item.isEnabled);
                addItems(*submenu, item.items, itemPath, environment);
                break;
            }
            case ui::CommandItem::Kind::button:
            case ui::CommandItem::Kind::toggle: {
                // The shortcut shown after a tab: Qt lays it out as a shortcut without binding it.
                QString title = textOf(item.title);
                if (item.shortcut) {
                    title += u'\t' + textOf(ui::shortcutText(*item.shortcut, environment));
                }
                QAction* action = menu.addAction(title);
                action->setEnabled(item.isEnabled);
                if (item.kind == ui::CommandItem::Kind::toggle) {
                    action->setCheckable(true);
                    action->setChecked(item.isChecked);
                }
                if (!item.identifier.empty()) {
                    action->setObjectName(textOf(item.identifier));
                }
                // The action keeps its own copies of the callback and path. Qt emits triggered on
                // a user's choice but not from setChecked, so setting the check mark above runs no
                // command.
                QObject::connect(action, &QAction::triggered, &bar, [choose = choose, itemPath] { choose(itemPath); });
                break;
            }
        }
    }
}

}  // namespace host
