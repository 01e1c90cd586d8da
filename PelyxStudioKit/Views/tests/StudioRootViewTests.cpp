// The studio window as a person meets it: the sections, the catalogue beside a component's
// screen, deep links, launch options and the interface language.

#include "PelyxStudioKit/Views/Root/StudioRootView.h"

#include <chrono>

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/SymbolTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/BlockedWrites.h"
#include "support/PaintedOver.h"
#include "support/SampleDescriptors.h"
#include "support/StudioModelFixture.h"

using namespace std::chrono_literals;

namespace {

// Each test sets the catalog it needs before calling openWindow, which makes the model and builds
// the window on it. Checks then go both ways, to what the host shows and to what the model holds.
class StudioRootViewTests : public StudioModelFixture {
protected:
    // Replaces the fixture's model on each call, while the language setting is shared by all
    // windows of one test. The default height leaves room for much of the content; tests about
    // scrolling pass a smaller size.
    std::unique_ptr<ui::TestHost> openWindow(std::vector<std::string> arguments = {}, ui::Size size = {1240, 1600}) {
        model = makeModel(std::move(arguments));
        return std::make_unique<ui::TestHost>(StudioRootView::make(model, language),
                                              ui::TestHost::Options{.size = size});
    }
    // Reads the trait that the window exposes to accessibility rather than the model, so a row
    // that fails to show its selection fails the test even when the model is right.
    bool isSelected(ui::TestHost& host, const std::string& identifier) {
        return host.find(ui::byId(identifier)).traits().contains(ui::AccessibilityTraits::isSelected);
    }

    // Declared before the language setting, which is constructed from it: members are initialised
    // in the order of their declaration.
    fnd::UserDefaults defaults{folder.path("defaults.json")};
    std::shared_ptr<StudioLanguageSetting> language = std::make_shared<StudioLanguageSetting>(defaults);
    std::shared_ptr<StudioModel> model;
};

TEST_F(StudioRootViewTests, OpensOnHomeWithTheSixSectionsAndTheCatalogueBeside) {
    auto host = openWindow();
    for (const char* section : {"home", "catalog", "themes", "playground", "favorites", "settings"})
        EXPECT_TRUE(host->find(ui::byId(std::string("section-") + section)).exists()) << section;
    EXPECT_TRUE(isSelected(*host, "section-home"));
    EXPECT_TRUE(host->find(ui::byText("Pelyx Studio")).exists());
    EXPECT_TRUE(host->find(ui::byId("catalog-list")).exists());
    EXPECT_TRUE(host->find(ui::byId("home")).exists());
    EXPECT_TRUE(host->find(ui::byId("catalog-gallery")).exists());
    // Compares pointers, so what the window publishes under this key has to be the very model it
    // was opened with, not an equal one.
    EXPECT_EQ(*host->focusedValues().get<StudioModelKey>(), model);
}

TEST_F(StudioRootViewTests, TheSidebarSwitchesSectionsAndAlwaysKeepsOne) {
    auto host = openWindow();
    host->find(ui::byId("section-settings")).tap();
    EXPECT_EQ(model->section(), StudioSection::settings);
    EXPECT_TRUE(host->find(ui::byId("catalog-list")).exists());
    // A second tap on the selected row must not toggle it off, which would leave the window
    // without a section.
    host->find(ui::byId("section-settings")).tap();
    EXPECT_EQ(model->section(), StudioSection::settings);
    EXPECT_TRUE(isSelected(*host, "section-settings"));
    host->find(ui::byId("section-themes")).tap();
    // The catalogue list stood beside home and settings but goes away for themes, so its absence
    // is part of the switch.
    EXPECT_FALSE(host->find(ui::byId("catalog-list")).exists());
    EXPECT_TRUE(host->find(ui::byId("themes")).exists());
    EXPECT_FALSE(host->find(ui::byText("Not available in this version")).exists());
}

TEST_F(StudioRootViewTests, TheThemesHeaderWithImportAndNewStaysAfterTheEditorCloses) {
    auto host = openWindow({"-studioSection", "themes"});
    // The frames are taken before any editor has opened and serve as the reference for each round
    // below.
    const ui::Rect importButton = host->find(ui::byId("import-theme")).frame();
    const ui::Rect newButton = host->find(ui::byId("new-theme")).frame();
    const double builtInTop = host->find(ui::byText("Built-in")).frame().minY();
    // Vertical positions grow downwards, so this says that the button ends above the heading of
    // the built-in themes.
    EXPECT_LE(importButton.maxY(), builtInTop);
    // Two ways into the editor, a new theme and a copy of a built-in one, have to leave the header
    // alike. The actions capture the host by reference and look their element up when they run, so
    // they work again after the screen has changed.
    const std::vector<std::function<void()>> opens{
        [&] { host->find(ui::byId("new-theme")).tap(); },
        [&] {
            ui::chooseMenuItem(*host, ui::byLabel("Theme actions").within(ui::byId("theme-ocean")),
                               {"Duplicate and edit"});
        }};
    for (const auto& openEditor : opens) {
        openEditor();
        // Stops the test here if the editor did not open, because the steps below would then
        // compare a header that was never disturbed.
        ASSERT_TRUE(host->find(ui::byId("theme-save")).exists());
        host->find(ui::byLabel("Close")).tap();
        ASSERT_FALSE(host->find(ui::byId("theme-save")).exists());
        EXPECT_EQ(host->find(ui::byId("import-theme")).frame(), importButton);
        EXPECT_EQ(host->find(ui::byId("new-theme")).frame(), newButton);
        EXPECT_EQ(host->find(ui::byText("Built-in")).frame().minY(), builtInTop);
    }
}

TEST_F(StudioRootViewTests, ASidebarRowUnderThePointerIsHighlightedUntilThePointerLeaves) {
    auto host = openWindow();
    const ui::Rect row = host->find(ui::byId("section-settings")).frame();
    // The count at rest is the baseline, since the row may be painted over by other things
    // already. The highlight is then exactly one more paint, and it has to be gone once the
    // pointer leaves.
    const std::size_t resting = paintsOver(*host, row);
    host->find(ui::byId("section-settings")).hover();
    EXPECT_EQ(paintsOver(*host, row), resting + 1);
    // Moves 300 below the row's lower edge, far enough to be off it while staying in the same
    // column.
    host->movePointer({row.midX(), row.maxY() + 300});
    EXPECT_EQ(paintsOver(*host, row), resting);
    EXPECT_EQ(model->section(), StudioSection::home);  // pointing chooses nothing
}

TEST_F(StudioRootViewTests, PickingAComponentOpensItsScreenAndAllComponentsReturnsToTheCatalogue) {
    auto host = openWindow({"-studioSection", "catalog"});
    EXPECT_TRUE(host->find(ui::byId("catalog-gallery")).exists());
    // With no component selected there is nothing to go back from, so the button that returns to
    // the gallery is not offered.
    EXPECT_FALSE(host->find(ui::byId("show-gallery")).exists());

    host->find(ui::byId("component-pelyx-button")).tap();
    EXPECT_TRUE(host->find(ui::byId("component-preview")).exists());
    EXPECT_TRUE(host->find(ui::byText("PelyxButton")).exists());

    host->find(ui::byId("show-gallery")).tap();
    // Going back clears the selection but keeps the section; were the selection left in place, the
    // component's screen would still have something to show.
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(host->find(ui::byId("catalog-gallery")).exists());
}

TEST_F(StudioRootViewTests, APersonFindsAComponentAdjustsItAndCopiesItsCode) {
    // The real catalogue is needed here, because the search has to tell the split button from the
    // other components and the code has to come from its real descriptor.
    catalog = DescriptorRegistry::catalog();
    auto host = openWindow();
    host->find(ui::byId("section-catalog")).tap();
    ui::TestElement search = host->find(ui::byLabel("Name, category or type"));
    // Typed text goes to the focused element, so the field has to take the focus first.
    search.focus();
    host->typeText("split");
    EXPECT_FALSE(host->find(ui::byId("component-pelyx-card")).exists());
    host->find(ui::byId("component-pelyx-split-button")).tap();
    EXPECT_EQ(model->selectedComponentID(), "pelyx-split-button");

    // One step brings the number of menu items to 3, the value handed to the descriptor's snippet
    // below.
    host->find(ui::byLabel("Menu items").within(ui::byId("inspector-items"))).increment();
    host->find(ui::byLabel("Code").within(ui::byId("detail-tabs"))).tap();
    host->find(ui::byId("copy-code")).tap();
    // An empty pasteboard becomes an empty text, so a copy that did nothing fails in the
    // comparisons below instead of reading a missing value.
    const std::string copied = host->fakePasteboard().string().value_or("");
    EXPECT_EQ(copied, host->find(ui::byLabel("Code for this preview")).value());
    // The same code is compared from three sides: the pasteboard, the code on screen and the
    // descriptor. The snippet is given only the changed value, so this also covers how the others
    // are left to their defaults.
    EXPECT_EQ(copied,
              model->catalog().descriptor("pelyx-split-button")->snippet({{"items", InspectorValue::number(3)}}));
    EXPECT_EQ(host->find(ui::byId("copy-code")).label(), "Copied");
}

TEST_F(StudioRootViewTests, ALanguageGivenAtLaunchSetsTheTextsAndTheNumbersOfTheWindow) {
    catalog = ComponentCatalog({SampleDescriptors::button()});
    auto host = openWindow({"-studioLanguage", "fr", "-studioComponent", "pelyx-button"});
    EXPECT_TRUE(host->find(ui::byText("Catalogue")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Documentation").within(ui::byId("detail-tabs"))).exists());
    // The decimal comma shows that the launch language reaches number formatting as well as the
    // words: English would write 1.00.
    EXPECT_TRUE(host->find(ui::byText("1,00").within(ui::byId("inspector-opacity"))).exists());
}

TEST_F(StudioRootViewTests, InFrenchOnAnEnglishSystemThePreviewsWriteNumbersTheFrenchWay) {
    catalog = DescriptorRegistry::catalog();
    // Fixes the system's locale to English, so that a French number can only come from the
    // studio's own language and not from the machine running the test.
    fnd::Locale::overrideCurrent("en_US");
    auto host = openWindow({"-studioLanguage", "fr", "-studioComponent", "pelyx-data-grid"});
    // French groups thousands with a narrow no-break space, which is what the escape stands for;
    // an ordinary space would not match.
    EXPECT_TRUE(host->find(ui::byText("1\u202f450 $")).exists());
    EXPECT_FALSE(host->find(ui::byText("1,450 $")).exists());
    // The window goes first, then the language and the locale are put back. Both are set through
    // static calls and would otherwise carry over into the tests that run after this one.
    host.reset();
    StudioL10n::setLanguage(std::nullopt);
    fnd::Locale::overrideCurrent(std::nullopt);
}

// Texts a person types are data: in a French studio a title typed as "Search" must not become
// "Rechercher" in the preview merely because the studio's own tables hold that word.
TEST_F(StudioRootViewTests, InFrenchThePreviewShowsWhatIsTypedAndTheCodeWritesIt) {
    catalog = DescriptorRegistry::catalog();
    struct Case {
        const char* component;
        const char* field;
        const char* typed;
        const char* translation;  // what the studio's tables would make of it
    };
    const std::vector<Case> cases{
        {"pelyx-button", "inspector-title", "Search", "Rechercher"},
        {"pelyx-card", "inspector-title", "Label", "Libell\u00e9"},
        {"pelyx-picker", "inspector-title", "Title", "Titre"},
        {"pelyx-audio-player", "inspector-subtitle", "Subtitle", "Sous-titre"},
    };
    for (const Case& c : cases) {
        auto host = openWindow({"-studioLanguage", "fr", "-studioComponent", c.component});
        // The language has been applied by the window just opened, so the tables answer in French
        // here. Without this check a word missing from the tables would let the test pass, as
        // there would be no translation to show by mistake.
        ASSERT_EQ(StudioL10n::text(c.typed), c.translation) << "the case no longer types a key of the tables";
        host->find(ui::byId(c.field)).focus();
        // Selects the sample text in the field, so that typing replaces it instead of adding to
        // it.
        host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
        host->typeText(c.typed);
        // The search is kept to the preview because the studio's own labels around it may rightly
        // show the translated word.
        const ui::Query preview = ui::byId("component-preview");
        EXPECT_TRUE(host->find(ui::byText(c.typed).within(preview)).exists()) << c.component;
        EXPECT_FALSE(host->find(ui::byText(c.translation).within(preview)).exists()) << c.component;
        // This label belongs to the studio and is translated, so it has to be looked up in the
        // window's language, unlike the typed text.
        const std::string code = host->find(ui::byLabel(StudioL10n::text("Code for this preview"))).value();
        // The quotes are part of what is searched for: the typed text has to be a whole string
        // literal in the code, not a piece of a longer one.
        EXPECT_NE(code.find('"' + std::string(c.typed) + '"'), std::string::npos) << c.component << "\n" << code;
    }
    StudioL10n::setLanguage(std::nullopt);
}

// The descriptors' and themes' own data reads the same in every interface language, as the
// code writes it; only the studio's words around it are translated.
TEST_F(StudioRootViewTests, InFrenchSummariesSamplesAndAmountsShowAsTheyAreWritten) {
    catalog = DescriptorRegistry::catalog();
    // With an English system and a French studio, text run through either formatting or
    // translation would show a difference from the way it was written.
    fnd::Locale::overrideCurrent("en_US");
    struct Case {
        const char* what;
        std::vector<std::string> options;
        // Holds a whole query instead of a text, because some cases are found by label, some by
        // text, and some only count inside the preview.
        ui::Query shown;
    };
    const ui::Query preview = ui::byId("component-preview");
    // The amounts here are sample text and keep their comma, as in "1,450 $", whereas the data
    // grid's amount is written with the French separator in the same language.
    const std::vector<Case> cases{
        {"component summary",
         {"-studioComponent", "pelyx-card"},
         ui::byText("Content container: opaque for dense content, glass when it floats above other content.")},
        {"sample text of a field", {"-studioComponent", "pelyx-card"}, ui::byText("Loft on the canal").within(preview)},
        {"amount of the card", {"-studioComponent", "pelyx-card"}, ui::byLabel("1,450 $").within(preview)},
        {"amount of the popover", {"-studioComponent", "pelyx-popover"}, ui::byText("1,280 $").within(preview)},
        {"sample subtitle",
         {"-studioComponent", "pelyx-audio-player"},
         ui::byText("The Slow Coast \u00b7 Episode 12").within(preview)},
        {"voice memo row",
         {"-studioComponent", "pelyx-waveform"},
         ui::byText("Voice memo \u00b7 14 March").within(preview)},
        {"chart series",
         {"-studioComponent", "pelyx-chart", "-studioVariant", "series"},
         ui::byText("South").within(preview)},
        // The kit's words around the description follow the interface language.
        {"gallery description",
         {"-studioComponent", "pelyx-gallery"},
         ui::byLabel("Image 2 sur 9, Harbour towers at dusk").within(preview)},
        {"built-in theme summary", {"-studioSection", "themes"}, ui::byText("Minimal, neutral and quiet.")},
    };
    for (const Case& c : cases) {
        // The options are built afresh for each case, the language first and the case's own after
        // it, so nothing carries over from one window to the next.
        std::vector<std::string> options{"-studioLanguage", "fr"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        auto host = openWindow(options);
        EXPECT_TRUE(host->find(c.shown).exists()) << c.what << ": " << c.shown.description();
    }
    // The form template's button shows the title its document holds.
    auto host = openWindow({"-studioLanguage", "fr", "-studioSection", "playground"});
    EXPECT_TRUE(host->find(ui::byLabel("Create account")).exists());
    host.reset();
    StudioL10n::setLanguage(std::nullopt);
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST_F(StudioRootViewTests, AnotherComponentStartsWithAFreshScreen) {
    auto host = openWindow({"-studioComponent", "pelyx-button"});
    // Leaves the first tab on purpose: if the next component kept the screen's state, it would
    // open on the code as well, and the install label below would still be there.
    host->find(ui::byLabel("Code").within(ui::byId("detail-tabs"))).tap();
    EXPECT_TRUE(host->find(ui::byLabel("Install as source with the CLI")).exists());
    host->find(ui::byId("component-pelyx-card")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Install as source with the CLI")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
}

TEST_F(StudioRootViewTests, LaunchOptionsOpenAComponentOnATabInADarkPreview) {
    auto host =
        openWindow({"-studioComponent", "pelyx-split-button", "-studioTab", "code", "-studioAppearance", "dark"});
    // No section was given at launch; naming a component is enough to open the catalogue.
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(isSelected(*host, "section-catalog"));
    EXPECT_TRUE(isSelected(*host, "component-pelyx-split-button"));
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
    // Passes when at least one element with this label holds the command, so it does not depend on
    // how many elements share the label.
    bool showsInstall = false;
    for (const ui::TestElement& element : host->findAll(ui::byLabel("Install as source with the CLI")))
        showsInstall = showsInstall || element.value() == "dodivad add pelyx-split-button";
    EXPECT_TRUE(showsInstall);
}

TEST_F(StudioRootViewTests, TheFavouritesSectionShowsTheSelectedComponent) {
    // A section named together with a component wins over the catalogue that the component alone
    // would open, and the component stays selected.
    auto host = openWindow({"-studioComponent", "pelyx-card", "-studioSection", "favorites"});
    EXPECT_TRUE(host->find(ui::byId("component-preview")).exists());
    EXPECT_TRUE(host->find(ui::byId("favorites")).exists());
}

TEST_F(StudioRootViewTests, DeepLinksSelectWhatTheyNameAndUnknownOnesChangeNothing) {
    auto host = openWindow();
    EXPECT_TRUE(host->window().openURL("pelyxstudio://section/themes"));
    host->update();
    EXPECT_EQ(model->section(), StudioSection::themes);
    // Both links have to be ignored, for different reasons: the first names a component that does
    // not exist, the second a real one under a scheme that is not the studio's. Section and
    // selection are checked after both.
    host->window().openURL("pelyxstudio://component/pelyx-unknown");
    host->window().openURL("https://component/pelyx-slider");
    host->update();
    EXPECT_EQ(model->section(), StudioSection::themes);
    EXPECT_EQ(model->selectedComponentID(), std::nullopt);
    // The same component under the studio's own scheme does open, which shows that the scheme was
    // what stopped it above. The link also moves the window from themes to the catalogue.
    host->window().openURL("pelyxstudio://component/pelyx-slider");
    host->update();
    EXPECT_EQ(model->section(), StudioSection::catalog);
    EXPECT_TRUE(isSelected(*host, "component-pelyx-slider"));
}

TEST_F(StudioRootViewTests, ALinkShowsItsComponentSelectedInTheListClearingOnlyAFilterThatHidesIt) {
    // Pairs the filter in place when the link arrives with the one expected afterwards: either
    // emptied, or the same as before.
    struct Case {
        std::string name;
        CatalogFilter filter;
        CatalogFilter after;
    };
    const std::vector<Case> cases{
        {"a search that hides it", {.query = "agent"}, {}},
        {"a category that hides it", {.category = PelyxComponentCategory::ai}, {}},
        {"favourites only, without it", {.favoritesOnly = true}, {}},
        {"a search that keeps it", {.query = "card"}, {.query = "card"}},
    };
    for (const Case& test : cases) {
        auto host = openWindow({"-studioSection", "catalog"});
        model->setFilter(test.filter);
        host->update();
        // One check covers both kinds of case, as the card has to be listed exactly when its
        // filter is expected to stay. For "card" the two filters are equal and the row exists; for
        // "agent" they differ and the row is hidden. A filter that hid nothing would prove
        // nothing.
        ASSERT_EQ(host->find(ui::byId("component-pelyx-card")).exists(), test.after == test.filter) << test.name;
        EXPECT_TRUE(host->window().openURL("pelyxstudio://component/pelyx-card"));
        host->update();
        EXPECT_EQ(model->filter(), test.after) << test.name;
        // The search field has to follow the model, or it would go on showing a search that no
        // longer applies.
        EXPECT_EQ(host->find(ui::byLabel("Name, category or type")).value(), test.after.query) << test.name;
        EXPECT_TRUE(isSelected(*host, "component-pelyx-card")) << test.name;
        EXPECT_TRUE(host->find(ui::byId("component-preview")).exists()) << test.name;
    }
}

// Chosen from outside the list, a component far down it shows selected where the list is
// scrolled to: by a launch option, a link, or the favourites.
TEST_F(StudioRootViewTests, AComponentChosenElsewhereIsScrolledIntoTheList) {
    // A row counts as in view only when it lies wholly between the list's upper and lower edges,
    // with half a point of tolerance for rounding in the layout.
    const auto isInView = [](ui::TestHost& host, const std::string& id) {
        const ui::Rect list = host.find(ui::byId("catalog-list")).frame();
        const ui::Rect row = host.find(ui::byId("component-" + id)).frame();
        return row.minY() >= list.minY() - 0.5 && row.maxY() <= list.maxY() + 0.5;
    };
    // Low enough that the list cannot show its first and its last components together; at the
    // default height of 1600 there might be nothing to scroll.
    const ui::Size small{1240, 700};
    {
        auto host = openWindow({"-studioComponent", "pelyx-waveform"}, small);
        ASSERT_TRUE(isSelected(*host, "component-pelyx-waveform"));
        EXPECT_TRUE(isInView(*host, "pelyx-waveform"));
        // The first row asked about is out of view, so the list has really scrolled and is not
        // merely tall enough for both.
        EXPECT_FALSE(isInView(*host, "pelyx-tab-bar"));
    }
    {
        auto host = openWindow({"-studioSection", "catalog"}, small);
        // These two conditions set the scene: the target has to be out of view before the link, or
        // finding it in view afterwards would say nothing about scrolling.
        ASSERT_TRUE(isInView(*host, "pelyx-tab-bar"));
        ASSERT_FALSE(isInView(*host, "pelyx-waveform"));
        EXPECT_TRUE(host->window().openURL("pelyxstudio://component/pelyx-waveform"));
        host->update();
        EXPECT_TRUE(isSelected(*host, "component-pelyx-waveform"));
        EXPECT_TRUE(isInView(*host, "pelyx-waveform"));
        // And back up, to one a link names again.
        EXPECT_TRUE(host->window().openURL("pelyxstudio://component/pelyx-tab-bar"));
        host->update();
        EXPECT_TRUE(isInView(*host, "pelyx-tab-bar"));
    }
}

// Runs the same test once for each way of stopping the writes. Deriving from the fixture gives it
// openWindow and the model without running the other tests a second time.
class StudioRootViewBlockedTests : public StudioRootViewTests,
                                   public ::testing::WithParamInterface<BlockedWrites::Kind> {};

TEST_P(StudioRootViewBlockedTests, FavouritesThatCannotBeSavedAreToldOnceInTheWindowsLanguage) {
    if (!BlockedWrites::works(GetParam())) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    catalog = ComponentCatalog({SampleDescriptors::button()});
    struct Case {
        std::string language;
        std::string notice;
    };
    for (const Case& c :
         {Case{"en",
               "Changes to your favourites and the playground are not being saved: the studio cannot write to its "
               "data folder. They are kept until you quit."},
          Case{"fr",
               "Les modifications de vos favoris et de l’atelier ne sont pas enregistrées : le studio ne peut pas "
               "écrire dans son dossier de données. Elles sont conservées jusqu’à ce que vous quittiez le studio."}}) {
        auto host = openWindow({"-studioLanguage", c.language, "-studioComponent", "pelyx-button"});
        // The writes are blocked once the window is open. The notice must not show for that alone,
        // only after a save has failed, which is why its absence is checked before the first tap.
        BlockedWrites blocked(GetParam(), folder.path("favorites.json"));
        // Searches anew at each call, as the notice comes and goes during the test.
        const auto notice = [&] { return host->find(ui::byText(c.notice).within(ui::byId("save-failure-notice"))); };
        EXPECT_FALSE(notice().exists()) << c.language;

        host->find(ui::byId("toggle-favorite")).tap();
        EXPECT_TRUE(notice().exists()) << c.language;
        EXPECT_TRUE(model->favorites().contains("pelyx-button")) << c.language;  // kept in memory
        host->find(ui::byLabel("OK").within(ui::byId("save-failure-notice"))).tap();
        EXPECT_FALSE(notice().exists()) << c.language;
        // Takes the favourite away again. This save fails too, but the notice has been dismissed
        // and must not return, while the change still counts in memory.
        host->find(ui::byId("toggle-favorite")).tap();  // still failing: said once
        EXPECT_FALSE(notice().exists()) << c.language;
        EXPECT_FALSE(model->favorites().contains("pelyx-button")) << c.language;
        // Lets go of the window and then of the model before the next round. Otherwise openWindow
        // would make the next model while the old one still lived, since the assignment releases
        // it only after makeModel has returned.
        host.reset();
        model.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Blockers, StudioRootViewBlockedTests,
                         ::testing::Values(BlockedWrites::Kind::readOnlyFolder, BlockedWrites::Kind::directoryInPlace),
                         [](const auto& info) { return blockerName(info.param); });

// A playground refused for its size is told by its size, in the window's language, not blamed
// on the data folder, which takes the playground again once it is smaller.
TEST_F(StudioRootViewTests, APlaygroundTooLargeToSaveIsToldByItsSizeUntilItSavesAgain) {
    // Inserts the separator from the right, so the positions still to come are not shifted. For
    // 524288 the loop starts at 6, inserts at 3 and stops, giving 524,288. It ends at 3 or below,
    // so the subtraction cannot go under zero and no number starts with a separator.
    const auto grouped = [](std::uint64_t number, const std::string& separator) {
        std::string digits = std::to_string(number);
        for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
        return digits;
    };
    // The notice is cut into three pieces around its two numbers, which are put in with the
    // separator of the language.
    struct Case {
        std::string language;
        std::string separator;
        std::string before, between, after;
    };
    for (const Case& c :
         {Case{"en", ",", "Changes to the playground are not being saved: it would take ",
               " bytes once saved, more than the ",
               " the studio can read back. Remove components or shorten long texts; your changes are kept until you "
               "quit."},
          Case{"fr", "\u202f",
               "Les modifications de l’atelier ne sont pas enregistrées : une fois enregistré, il occuperait ",
               " octets, plus que les ",
               " que le studio peut relire. Retirez des composants ou raccourcissez les textes longs ; vos "
               "modifications "
               "sont conservées jusqu’à ce que vous quittiez le studio."}}) {
        SCOPED_TRACE(c.language);
        auto host = openWindow({"-studioLanguage", c.language, "-studioSection", "playground"});
        const PlaygroundDocument fitting = model->playground();
        PlaygroundDocument heavy = fitting;
        // The title alone takes up the maximum number of bytes, so with the rest of the document
        // around it the written form has to exceed the limit.
        heavy.root.children.push_back(PlaygroundNode::makeComponent(
            "pelyx-button", {{"title", InspectorValue::text(std::string(PlaygroundDocument::maximumBytes, 'a'))}}));
        model->setPlayground(heavy);
        // Asks for the save at once, so that its refusal is known before the next frame is built
        // and searched.
        model->savePlaygroundNow();
        host->update();
        // The first number is worked out from the same document that was refused, so the text has
        // to give its exact written size. The limit is spelled out, so a notice quoting another
        // one fails.
        const std::string text = c.before + grouped(AtomicFileStore::writtenSize(heavy.toJson()).value(), c.separator) +
                                 c.between + grouped(524'288, c.separator) + c.after;
        const auto notice = [&] { return host->find(ui::byText(text).within(ui::byId("save-failure-notice"))); };
        EXPECT_TRUE(notice().exists()) << text;

        // Going back to the document that fits has to clear the notice by itself: nobody has
        // pressed OK here.
        model->setPlayground(fitting);
        model->savePlaygroundNow();
        host->update();
        EXPECT_FALSE(host->find(ui::byId("save-failure-notice")).exists());
        // Reads the file back and decodes it, because a notice that went away would not prove that
        // the smaller playground reached the disk.
        EXPECT_EQ(PlaygroundDocument::decode(TemporaryFolder::read(folder.path("playground.json")),
                                             model->catalog().composableIDs())
                      .value(),
                  fitting);
        host.reset();
        model.reset();
    }
}

TEST_F(StudioRootViewTests, TheSettingsLanguageAppliesAtOnceAndRebuildsTheWindow) {
    language->setLanguage("fr");
    auto host = openWindow({"-studioComponent", "pelyx-button"});
    EXPECT_TRUE(host->find(ui::byText("Catalogue")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Ajuster").within(ui::byId("detail-tabs"))).exists());
    // Moves to the second tab, so that finding the first one selected afterwards can only come
    // from the window having been rebuilt.
    host->find(ui::byLabel("Code").within(ui::byId("detail-tabs"))).tap();

    language->setLanguage("");
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs"))).exists());
    // The window was built anew: the component's screen is back on its first tab.
    EXPECT_TRUE(host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
}

// Built anew in another language, the window shows the streaming ellipsis of the chat bubble
// with the same dot lit as before the change: what moves follows the clock, not the views.
TEST_F(StudioRootViewTests, TheWindowBuiltAnewInAnotherLanguageKeepsTheStreamingEllipsisInStep) {
    catalog = DescriptorRegistry::catalog();
    auto host = openWindow({"-studioComponent", "pelyx-chat-bubble"});
    host->find(ui::byId("variant-streaming")).tap();
    // Moves the clock on, so that the effect is under way. At its very start, an effect that began
    // again with the new window would look the same as one that kept going.
    host->advance(0.5s);
    const std::vector<double> before = ui::symbolEffectPhases(*host, "ellipsis");
    // Two empty lists would compare equal at the end, so the ellipsis has to be found first.
    ASSERT_FALSE(before.empty());
    language->setLanguage("fr");
    host->update();
    EXPECT_TRUE(host->find(ui::byText("Catalogue")).exists()) << "built in French";
    // The clock has not been advanced since the first reading, so the phases have to match
    // exactly. The French heading checked just before shows that the window really was rebuilt.
    EXPECT_EQ(ui::symbolEffectPhases(*host, "ellipsis"), before);
}

TEST_F(StudioRootViewTests, ALaunchLanguageWinsOverTheSettingForTheWholeRun) {
    language->setLanguage("fr");
    auto host = openWindow({"-studioLanguage", "en", "-studioComponent", "pelyx-button"});
    EXPECT_TRUE(host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs"))).exists());
    // The setting already holds French, so this call repeats it and the next two change it and
    // change it back. None of them may take the window away from the launch language.
    language->setLanguage("fr");
    language->setLanguage("");
    language->setLanguage("fr");
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs"))).exists());
}

}  // namespace

namespace {

// Counts how many view bodies a change evaluates. Limits are set as a share of the whole window's
// count, measured in the same test, so they keep their meaning when views are added or removed.
// The constructor swaps in the sample catalogue before any window is opened.
class StudioEvaluationTests : public StudioRootViewTests {
protected:
    StudioEvaluationTests() { catalog = SampleDescriptors::catalog(); }
    // The bodies evaluated from the action to the frame that shows it.
    std::uint64_t bodiesEvaluatedBy(ui::TestHost& host, const std::function<void()>& act) {
        // Settles whatever is still pending, so that earlier changes are not counted against this
        // action.
        host.update();
        const std::uint64_t before = host.bodiesEvaluated();
        act();
        host.update();
        return host.bodiesEvaluated() - before;
    }
    // The bodies of the whole window, evaluated again as a change told of no property in
    // particular makes it: the yardstick of what a change should leave alone.
    std::uint64_t wholeWindowBodies(ui::TestHost& host) {
        // The local object hides the fixture's model of the same name, so the change touches none
        // of the studio's state and what is counted is evaluation alone.
        struct Unnamed : fnd::Observable {
            void change() { notifyChanged(); }
        } model;
        return bodiesEvaluatedBy(host, [&] { model.change(); });
    }
};

TEST_F(StudioEvaluationTests, AnEditOrASwitchEvaluatesWhatShowsItAndNotTheWholeWindow) {
    auto host = openWindow({"-studioComponent", "pelyx-button"});
    // Has to be read before anything else happens, while the count still covers only the opening
    // of the window.
    const std::uint64_t opening = host->bodiesEvaluated();
    const std::uint64_t whole = wholeWindowBodies(*host);
    const std::uint64_t edit = bodiesEvaluatedBy(*host, [&] { host->find(ui::byId("inspector-loading")).tap(); });
    // Picks the other component from the list, as a person would, so the count includes the change
    // of selection in both rows.
    const std::uint64_t switching =
        bodiesEvaluatedBy(*host, [&] { host->find(ui::byId("component-pelyx-badge")).tap(); });
    // The sidebar, the catalogue list and the chrome make much of the window: neither an edit
    // nor a switch evaluates them again.
    EXPECT_LT(edit * 2, whole);
    // Asks for less than half of the window. Multiplying the small side avoids the rounding of an
    // integer division.
    EXPECT_LT(switching * 2, whole);
    // A switch that evaluated nothing would meet the limit above without showing the new
    // component.
    EXPECT_GT(switching, 0u);
    // The first frame evaluates each body about once: containers that build their content
    // twice to read what it declares (columns, screens, stacks, presentations) do not evaluate
    // it twice at each level they are nested.
    EXPECT_LT(opening, whole * 2);
}

TEST_F(StudioEvaluationTests, ASliderStepEvaluatesThePreviewTheCodeAndItsOwnRow) {
    auto host = openWindow({"-studioComponent", "pelyx-button"});
    const std::uint64_t whole = wholeWindowBodies(*host);
    // Looks the control up at each step instead of keeping hold of it, as the row may have been
    // evaluated again in between.
    const auto step = [&] { host->find(ui::byLabel("Spacing").within(ui::byId("inspector-spacing"))).increment(); };
    bodiesEvaluatedBy(*host, step);  // leaves the defaults: the reset and the chips change once
    const std::uint64_t stepping = bodiesEvaluatedBy(*host, step);
    // The preview of a button, its code and one row are a small part of the screen; the
    // screen, its toolbar or every row of the inspector evaluated again would be several times
    // more.
    EXPECT_GT(stepping, 0u);
    // The step has to stay under an eighth of the window: if the whole were 400 bodies, 49 would
    // pass and 50 would not.
    EXPECT_LT(stepping * 8, whole);
    // And what it re-ran shows the step: the code holds the new spacing.
    host->find(ui::byId("copy-code")).tap();
    // Keeps the code as it stands after two steps. The third step below has to change it, or the
    // few bodies evaluated would have left the code behind.
    const std::optional<std::string> stepped = host->fakePasteboard().string();
    bodiesEvaluatedBy(*host, step);
    host->find(ui::byId("copy-code")).tap();
    EXPECT_NE(host->fakePasteboard().string(), stepped);
}

TEST_F(StudioEvaluationTests, APlaygroundStepEvaluatesTheEditedElementAndItsOwnRow) {
    auto host = openWindow({"-studioSection", "playground"});
    const auto button = [] { return PlaygroundNode::makeComponent("pelyx-button"); };
    // Kept under a name because its id is needed after the document has taken its copy; selecting
    // by that id opens the editor on this element and not on one of the eight others.
    const PlaygroundNode edited = button();
    // Enough elements that the outline and the canvas evaluated again would be seen.
    std::vector<PlaygroundNode> row;
    for (int index = 0; index < 8; ++index) row.push_back(button());
    // The edited button is the first child and the stack of eight comes second. The checks at the
    // end rely on this order when they take the first preview and the first child.
    model->setPlayground(PlaygroundDocument(
        "Steps",
        PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::center,
                                  {edited, PlaygroundNode::makeStack(PlaygroundAxis::horizontal, PelyxSpacingStep::md,
                                                                     PlaygroundAlignment::center, std::move(row))})));
    // The inspector rows used below belong to the selected element, so without a selection there
    // would be no spacing to step.
    model->setSelectedNodeID(edited.id);
    const std::uint64_t whole = wholeWindowBodies(*host);
    const auto step = [&] { host->find(ui::byLabel("Spacing").within(ui::byId("inspector-spacing"))).increment(); };
    bodiesEvaluatedBy(*host, step);  // leaves the defaults: the reset changes once
    const std::uint64_t stepping = bodiesEvaluatedBy(*host, step);
    // One element and one row of its editor: the outline's rows, the other elements or the
    // editor's other rows evaluated again would be several times more.
    EXPECT_GT(stepping, 0u);
    // The same limit of an eighth as for the component's screen, here with nine buttons in the
    // document, so evaluating the others again would weigh on the count.
    EXPECT_LT(stepping * 8, whole);
    // And what it re-ran shows the step, which the document holds too.
    EXPECT_EQ(host->find(ui::byId("sample-preview"), 0).text(), "button regular regular 16");
    // Takes the first child, which is the edited button, from the model's document rather than
    // from the node made above, which is a separate copy and never changes.
    const auto* stored = model->playground().root.children.front().kind.asComponent();
    // Two steps have been made by now, the one that left the defaults and the measured one, and
    // they end at 16, the same number that closes the preview's text.
    EXPECT_EQ(stored->values.at("spacing"), InspectorValue::number(16));
}

}  // namespace
