/*
 * Checks that a QMenuBar is filled from a list of command menus, and refilled only when something
 * visible differs. The list comes from studioMenus, whose two flags set an enabled and a checked
 * state, and entriesOf turns a built QMenu into strings to compare. Triggering an entry reports a
 * path of indices and does not run the action; the test looks that path up in a newly made list
 * and runs what it finds there.
 */
#include "Platform/Host/internal/MenuBarBuilder.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "Platform/Host/tests/HostTestSupport.h"

namespace {

using host::MenuBarBuilder;

std::vector<ui::CommandMenu> studioMenus(bool hasDocument, bool isGridShown, std::vector<std::string>* ran) {
    // Every action keeps the `ran` pointer, so the caller's vector must outlive the menus.
    auto note = [ran](std::string what) { return [ran, what] { ran->push_back(what); }; };
    return {
        {"Edit",
         {ui::CommandItem::button("Copy Code", note("copy"),
                                  ui::KeyboardShortcut{{'c'}, ui::EventModifiers::command | ui::EventModifiers::shift})
              .enabled(hasDocument),
          ui::CommandItem::separator(),
          ui::CommandItem::section("Find",
                                   {ui::CommandItem::button("Find…", note("find"), ui::KeyboardShortcut{{'f'}})})}},
        {"View",
         {ui::CommandItem::toggle("Show Grid", isGridShown, note("grid")),
          ui::CommandItem::menu("Theme", {ui::CommandItem::button("Aurora", note("aurora")),
                                          ui::CommandItem::button("Slate", note("slate"))})}},
    };
}

// The visible entries of a menu: "-" for separators, "[title]" for sections, titles otherwise
// (with the shortcut text after a tab), "(x)" for disabled and "*" for checked items.
std::vector<std::string> entriesOf(QMenu* menu) {
    std::vector<std::string> entries;
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        // QMenu makes a section as a separator that carries text, so the text alone tells the two
        // apart.
        const QString shown = !action->isSeparator() ? text : text.isEmpty() ? QString("-") : u'[' + text + u']';
        std::string entry = shown.toStdString();
        if (!action->isEnabled()) {
            entry += " (x)";
        }
        if (action->isChecked()) {
            entry += " *";
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(MenuBarBuilder, BuildsMenusWithShortcutsStatesSectionsAndSubmenus) {
    host::testing::ensureApplication();
    QMenuBar bar;
    QWidget content;
    std::vector<MenuBarBuilder::Path> chosen;
    MenuBarBuilder builder(bar, content, [&](const MenuBarBuilder::Path& path) { chosen.push_back(path); });
    std::vector<std::string> ran;
    ASSERT_TRUE(builder.update(studioMenus(false, true, &ran)));
    const QList<QAction*> menus = bar.actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "Edit");
    EXPECT_EQ(entriesOf(menus[0]->menu()),
              (std::vector<std::string>{"Copy Code\tCtrl+Shift+C (x)", "-", "[Find]", "Find…\tCtrl+F"}));
    QMenu* view = menus[1]->menu();
    EXPECT_EQ(entriesOf(view), (std::vector<std::string>{"Show Grid *", "Theme"}));
    QMenu* theme = view->actions()[1]->menu();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(entriesOf(theme), (std::vector<std::string>{"Aurora", "Slate"}));

    // Theme is item 1 of menu 1 and Slate item 1 inside it, hence {1, 1, 1}. Find… is action 3 in
    // the flat QMenu, after the section title, but its path {0, 2, 0} goes through the section,
    // item 2 of Edit.
    theme->actions()[1]->trigger();
    menus[0]->menu()->actions()[3]->trigger();
    EXPECT_EQ(chosen, (std::vector<MenuBarBuilder::Path>{{1, 1, 1}, {0, 2, 0}}));
    // The flags change states and not the order of items, so paths from the earlier list still fit
    // this one.
    const auto current = studioMenus(true, true, &ran);
    MenuBarBuilder::itemAt(current, chosen[0])->action();
    MenuBarBuilder::itemAt(current, chosen[1])->action();
    EXPECT_EQ(ran, (std::vector<std::string>{"slate", "find"}));
    // There is no menu 5, {0} stops at a menu without naming an item, and Theme has no child 9.
    EXPECT_EQ(MenuBarBuilder::itemAt(current, {5, 0}), nullptr);
    EXPECT_EQ(MenuBarBuilder::itemAt(current, {0}), nullptr);
    EXPECT_EQ(MenuBarBuilder::itemAt(current, {1, 1, 9}), nullptr);
}

TEST(MenuBarBuilder, RebuildsOnlyWhenWhatItShowsChanges) {
    host::testing::ensureApplication();
    QMenuBar bar;
    QWidget content;
    MenuBarBuilder builder(bar, content, [](const MenuBarBuilder::Path&) {});
    std::vector<std::string> ran;
    EXPECT_TRUE(builder.update(studioMenus(false, false, &ran)));
    EXPECT_FALSE(builder.update(studioMenus(false, false, &ran))) << "new actions alone change nothing shown";
    // Each step from here flips one flag, so a true result can only come from that flag.
    EXPECT_TRUE(builder.update(studioMenus(true, false, &ran))) << "enabled";
    EXPECT_TRUE(builder.update(studioMenus(true, true, &ran))) << "checked";
    EXPECT_EQ(entriesOf(bar.actions()[1]->menu()).front(), "Show Grid *");
}

}  // namespace
