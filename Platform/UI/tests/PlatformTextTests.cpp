// The platform's own texts (a back button, a cancel button added to a dialog, an empty search)
// follow the window's interface language, English unless the locale is French, and so do the
// names of keys in shortcuts.

#include "Platform/UI/Look/PlatformText.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Containers/ContentUnavailableView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Each row pairs a locale name with the exact words expected under it. The last text also quotes
// the search query, so it holds only while the test searches for zz.
struct LanguageCase {
    const char* locale;
    const char* back;
    const char* cancel;
    const char* noResults;
};

class PlatformTextTests : public ::testing::TestWithParam<LanguageCase> {
protected:
    ui::TestHost::Options options(ui::Size size) const {
        // The closure keeps its own copy of the locale name, so it does not depend on the test
        // parameter when the host calls it to fill the environment.
        return {.size = size, .environment = [locale = std::string(GetParam().locale)](ui::EnvironmentValues& e) {
                    e.set<ui::LocaleKey>(fnd::Locale(locale));
                }};
    }
};

TEST_P(PlatformTextTests, BackCancelAndAnEmptySearchSpeakTheWindowsLanguage) {
    // The path starts with one entry, so the stack opens one level deep. Without it the root would
    // show and there would be nothing to go back from.
    uitest::BoundValue<std::vector<std::string>> path{{"detail"}};
    ui::TestHost stack(ui::NavigationStack(path.binding(), ui::Text("Root")), options({400, 300}));
    EXPECT_TRUE(stack.find(ui::byLabel(GetParam().back)).exists());

    uitest::BoundValue<bool> asking{true};
    // Reset is the one button the dialog declares, so the button tapped below is the one the
    // platform adds.
    ui::TestHost dialog(
        ui::Text("Window").confirmationDialog(ui::Text("Reset?"), asking.binding(), ui::Visibility::visible,
                                              [] {
                                                  return ui::Button(
                                                      "Reset", [] {}, ui::ButtonRole::destructive);
                                              }),
        options({400, 300}));
    // Finding the button by its label checks the word, and the binding turning false checks that
    // tapping it closes the dialog.
    dialog.find(ui::byLabel(GetParam().cancel)).tap();
    EXPECT_FALSE(asking.get());

    ui::TestHost empty(ui::ContentUnavailableView::search("zz"), options({400, 300}));
    EXPECT_TRUE(empty.find(ui::byText(GetParam().noResults)).exists());
}

// The German row covers the fallback: a locale that is neither English nor French gets the English
// texts. The quotation marks change with the language too, curly in English and guillemets in
// French.
INSTANTIATE_TEST_SUITE_P(Languages, PlatformTextTests,
                         ::testing::Values(LanguageCase{"en_GB", "Back", "Cancel", "No Results for \u201Czz\u201D"},
                                           LanguageCase{"fr_FR", "Retour", "Annuler", "Aucun résultat pour « zz »"},
                                           LanguageCase{"de_DE", "Back", "Cancel", "No Results for \u201Czz\u201D"}));

struct ShortcutCase {
    ui::KeyboardShortcut shortcut;
    const char* english;
    const char* french;
};

// No window is needed here: shortcutText takes its language from the environment values it is
// handed.
TEST(ShortcutText, NamesKeysAsTheDesktopsOfTheLanguageDo) {
    using ui::EventModifiers;
    const EventModifiers commandShift = EventModifiers::command | EventModifiers::shift;
    // The modifiers come out in a fixed order, Ctrl, Alt, Shift, however they were combined:
    // command, shift and option with z give Ctrl+Alt+Shift+Z. Letters are written in upper case,
    // and a key without modifiers stands alone with no plus sign.
    const ShortcutCase cases[] = {
        {{{'n'}, EventModifiers::command}, "Ctrl+N", "Ctrl+N"},
        {{{']'}, commandShift}, "Ctrl+Shift+]", "Ctrl+Maj+]"},
        {{{'0'}, commandShift}, "Ctrl+Shift+0", "Ctrl+Maj+0"},
        {{{'z'}, commandShift | EventModifiers::option}, "Ctrl+Alt+Shift+Z", "Ctrl+Alt+Maj+Z"},
        {{ui::KeyEquivalent::leftArrow, EventModifiers::option}, "Alt+Left", "Alt+Gauche"},
        {{ui::KeyEquivalent::return_, EventModifiers::none}, "Return", "Entrée"},
        {{ui::KeyEquivalent::escape, EventModifiers::none}, "Esc", "Échap"},
        {{ui::KeyEquivalent::deleteForward, EventModifiers::command}, "Ctrl+Del", "Ctrl+Suppr"},
        {{{'k'}, EventModifiers::control}, "Meta+K", "Méta+K"},
    };
    ui::EnvironmentValues english, french;
    english.set<ui::LocaleKey>(fnd::Locale("en_GB"));
    // The French here is Canadian while the test above uses fr_FR, so the language decides and not
    // the region.
    french.set<ui::LocaleKey>(fnd::Locale("fr_CA"));
    for (const ShortcutCase& shortcut : cases) {
        EXPECT_EQ(ui::shortcutText(shortcut.shortcut, english), shortcut.english);
        EXPECT_EQ(ui::shortcutText(shortcut.shortcut, french), shortcut.french);
    }
}

}  // namespace
