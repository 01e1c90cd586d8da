// The File menu a host adds to every window speaks the window's interface language (the one its
// content publishes, else its root's), and it joins an application's own File menu whichever
// of the two titles that menu carries.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/tests/HostTestSupport.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Text.h"

namespace {

// An application with an "Export…" item under the File menu title it chose (none when empty).
struct ExportCommands {
    std::string fileTitle;
    std::vector<ui::CommandMenu> body(const ui::FocusedValues&) const {
        std::vector<ui::CommandMenu> menus{{"Edit", {ui::CommandItem::button("Undo", [] {})}}};
        if (!fileTitle.empty())
            menus.insert(menus.begin(), ui::CommandMenu{fileTitle, {ui::CommandItem::button("Export…", [] {})}});
        return menus;
    }
};

struct MenuCase {
    const char* locale;
    const char* applicationFileTitle;
    const char* publishedLocale;  // the content's own language (none when empty)
    QStringList menuTitles;
    QStringList fileItems;  // separators are empty
};

class ApplicationMenuTest : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override { host::testing::ensureApplication(); }

    static QStringList texts(const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions) texts += action->text().section('\t', 0, 0);  // without the shortcut
        return texts;
    }
};

TEST_P(ApplicationMenuTest, TheFileMenuFollowsTheWindowsLanguageAndJoinsTheApplicationsOwn) {
    host::Application application;
    application.setCommands(ExportCommands{GetParam().applicationFileTitle});
    application.setNewWindowHandler([] {});
    ui::View content = ui::Text("Content");
    if (*GetParam().publishedLocale)
        content = content.focusedSceneValue<ui::InterfaceLocaleKey>(fnd::Locale(GetParam().publishedLocale));
    host::Window& window = application.openWindow(
        content, {.title = "Menus", .defaultSize = {300, 200}, .environment = [](ui::EnvironmentValues& environment) {
                      environment.set<ui::LocaleKey>(fnd::Locale(GetParam().locale));
                  }});
    window.renderNow();
    QMenuBar* bar = static_cast<QMainWindow*>(window.widget())->menuBar();
    EXPECT_EQ(texts(bar->actions()), GetParam().menuTitles);
    EXPECT_EQ(texts(bar->actions()[0]->menu()->actions()), GetParam().fileItems);
}

const QStringList english{"New Window", "Close Window", "", "Quit"};
const QStringList french{"Nouvelle fenêtre", "Fermer la fenêtre", "", "Quitter"};
const QStringList frenchWithExport{"Nouvelle fenêtre", "Fermer la fenêtre", "", "Export…", "", "Quitter"};

INSTANTIATE_TEST_SUITE_P(
    Languages, ApplicationMenuTest,
    ::testing::Values(
        MenuCase{"en_GB", "", "", {"File", "Edit"}, english}, MenuCase{"de_DE", "", "", {"File", "Edit"}, english},
        MenuCase{"fr_FR", "", "", {"Fichier", "Edit"}, french},
        MenuCase{"fr_FR", "Fichier", "", {"Fichier", "Edit"}, frenchWithExport},
        MenuCase{"fr_FR", "File", "", {"File", "Edit"}, frenchWithExport},
        MenuCase{"en_US", "File", "", {"File", "Edit"}, {"New Window", "Close Window", "", "Export…", "", "Quit"}},
        MenuCase{"en_US", "", "fr_CA", {"Fichier", "Edit"}, french},
        MenuCase{"fr_FR", "", "en_GB", {"File", "Edit"}, english}));

// An application item on Ctrl+Shift+].
struct PreviewCommands {
    std::vector<ui::CommandMenu> body(const ui::FocusedValues&) const {
        const ui::KeyboardShortcut nextTheme{{']'}, ui::EventModifiers::command | ui::EventModifiers::shift};
        return {{"Preview",
                 {ui::CommandItem::button(
                     "Next Theme", [] {}, nextTheme)}}};
    }
};

// Shortcuts beside the items, the host's and the application's, are named as the desktops of
// the window's language name them.
TEST(ApplicationMenuShortcuts, AreNamedInTheWindowsLanguage) {
    host::testing::ensureApplication();
    host::Application application;
    application.setCommands(PreviewCommands{});
    host::Window& window = application.openWindow(
        ui::Text("Content"),
        {.title = "Menus", .defaultSize = {300, 200}, .environment = [](ui::EnvironmentValues& environment) {
             environment.set<ui::LocaleKey>(fnd::Locale("fr_FR"));
         }});
    window.renderNow();
    QMenuBar* bar = static_cast<QMainWindow*>(window.widget())->menuBar();
    const auto shortcuts = [bar] {
        QStringList shown;
        for (QAction* menu : bar->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text().contains('\t')) shown += item->text().section('\t', 1);
        return shown;
    };
    EXPECT_EQ(shortcuts(), (QStringList{"Ctrl+W", "Ctrl+Q", "Ctrl+Maj+]"}));
}

}  // namespace
