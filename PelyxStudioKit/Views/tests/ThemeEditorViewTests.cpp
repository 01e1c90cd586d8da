// The theme editor as a person uses it: colours per role and palette with undo and redo, the
// validator's findings, token controls, saving with the store's refusals, and the More menu's
// reset, export, sharing and Swift code.

#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeCodec.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/BlockedWrites.h"
#include "support/StudioModelFixture.h"

namespace {

// Drives the theme editor through a test window, the way a person would, and checks the result in
// the window, in the studio model and in files. A test calls open first, which builds the model
// and the editor around a given theme; the other helpers then find controls by label or identifier
// and act on them. Edits stay inside the editor with their undo history until a save hands the
// theme to the model's library. The closing callback is counted, so a test can tell a save that
// closed the editor from one that was refused.
class ThemeEditorViewTests : public StudioModelFixture {
protected:
    // Builds an equal theme on each call with the same identifier, so tests can call it again
    // later for the expected unedited value. Apart from identifier and name it is the system
    // theme, which sets no colours of its own.
    static PelyxTheme custom(std::string id = "custom-test") {
        PelyxTheme theme = PelyxTheme::system();
        theme.id = std::move(id);
        theme.name = "Test";
        return theme;
    }
    // Replaces the model and the window, so a second call in a test starts with a new editor and
    // an empty history. The count of closes is not reset. The scheme is the window's appearance,
    // which also decides the palette the editor starts on.
    void open(const PelyxTheme& theme, ui::ColorScheme scheme = ui::ColorScheme::light) {
        model = makeModel();
        host = std::make_unique<ui::TestHost>(
            ui::NavigationStack(ThemeEditorView{.model = model, .theme = theme, .onClose = [this] { ++closes; }}),
            ui::TestHost::Options{.size = {900, 3600}, .environment = [scheme](ui::EnvironmentValues& e) {
                                      e.set<ui::ColorSchemeKey>(scheme);
                                  }});
    }
    bool isEnabled(const std::string& identifier) { return host->find(ui::byId(identifier)).isEnabled(); }
    // Looks inside one role's row, because many rows can show the same text, such as "System", at
    // the same time.
    bool rowShows(const std::string& role, const std::string& text) {
        return host->find(ui::byText(text).within(ui::byId("color-" + role))).exists();
    }
    // Flips the switch whichever way it stands: the first tap gives the role a colour of its own,
    // and a second one returns it to the system.
    void tapFollowTheSystem(const std::string& title) { host->find(ui::byLabel("Follow the system: " + title)).tap(); }
    // Picks a colour as a person does: opens the role's well and types its hex text.
    void pick(const std::string& title, const std::string& hex) {
        host->find(ui::byLabel(title).within(ui::byId("color-" + roleIdentifier(title)))).tap();
        host->find(ui::byLabel("Hex")).focus();
        // Selects the old hex text so that the typed one replaces it and is not added to it.
        host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
        host->typeText(hex);
        host->dismissPresentation();
    }
    // Finds the role whose displayed title matches and returns its raw value, so "Primary" becomes
    // "primary" and leads to the row color-primary. Titles depend on the interface language. An
    // unknown title comes back unchanged.
    static std::string roleIdentifier(const std::string& title) {
        for (PelyxColorToken role : allCases<PelyxColorToken>)
            if (ThemeEditorView::roleTitle(role) == title) return std::string(rawValue(role));
        return title;
    }
    // Other elements can carry the same label as the slider, so the role decides. Throwing makes a
    // missing slider fail at once with its title in the message.
    ui::TestElement slider(const std::string& title) {
        for (const ui::TestElement& element : host->findAll(ui::byLabel(title)))
            if (element.role() == ui::AccessibilityRole::slider) return element;
        throw ui::TestHostError("no slider " + title);
    }
    void chooseMore(const std::vector<std::string>& path) { ui::chooseMenuItem(*host, ui::byLabel("More"), path); }
    // Gives the text a row shows once a role stops following the system: the system colour as it
    // looks in the given scheme, with alpha forced to 1. Without that, a translucent system colour
    // would not match the opaque one the editor takes over.
    static std::string opaqueHex(const ui::Color& color, ui::ColorScheme scheme) {
        ui::EnvironmentValues environment;
        environment.set<ui::ColorSchemeKey>(scheme);
        const ui::ResolvedColor resolved = color.resolve(environment);
        return PelyxRGBA(resolved.red, resolved.green, resolved.blue, 1).hexString();
    }

    // Members are destroyed in reverse order, so the window goes before the model it displays.
    std::shared_ptr<StudioModel> model;
    std::unique_ptr<ui::TestHost> host;
    int closes = 0;
};

TEST_F(ThemeEditorViewTests, FollowingTheSystemAndPickingAColourAreUndoneAndRedone) {
    open(custom());
    EXPECT_TRUE(rowShows("primary", "System"));
    EXPECT_FALSE(isEnabled("theme-undo"));

    // Turning the switch off copies the system colour of the moment into the theme. The row
    // changes from "System" to that colour's digits, and this counts as an undo step.
    tapFollowTheSystem("Primary");
    const std::string accent = opaqueHex(PelyxSystemColors::color(PelyxColorToken::primary), ui::ColorScheme::light);
    EXPECT_TRUE(rowShows("primary", accent));
    EXPECT_EQ(host->find(ui::byLabel("Follow the system: Primary")).value(), "off");

    pick("Primary", "#336699");
    EXPECT_TRUE(rowShows("primary", "#336699"));
    EXPECT_EQ(host->find(ui::byLabel("Primary").within(ui::byId("color-primary"))).value(), "#336699");

    // One colour picked is one step, though "#336" was a whole colour while typing.
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_TRUE(rowShows("primary", accent));
    // The history held two steps, System to the copied colour and then to #336699, so the second
    // undo reaches the start and the button goes dim.
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_TRUE(rowShows("primary", "System"));
    EXPECT_FALSE(isEnabled("theme-undo"));

    // One of the two undone steps is redone and the other still waits, so the next edit has a redo
    // step to drop.
    host->find(ui::byId("theme-redo")).tap();
    EXPECT_TRUE(rowShows("primary", accent));
    tapFollowTheSystem("Primary");  // an edit after an undo drops the redo steps
    EXPECT_TRUE(rowShows("primary", "System"));
    EXPECT_FALSE(isEnabled("theme-redo"));
    EXPECT_TRUE(model->themes().customThemes().empty());  // nothing stored before Save
}

TEST_F(ThemeEditorViewTests, EachColourPickedIsItsOwnUndoStep) {
    PelyxTheme theme = custom();
    // Both roles start with a colour of their own, so no switch has to be flipped and the three
    // picks are the whole history.
    theme.light.set(PelyxColorToken::primary, PelyxRGBA::fromRgb(0x000000));
    theme.light.set(PelyxColorToken::accent, PelyxRGBA::fromRgb(0x000000));
    open(theme);
    pick("Primary", "#336699");
    pick("Accent", "#AA5500");
    pick("Primary", "#112233");
    // Undo runs backwards through the picks: Primary returns to #336699, then Accent to black,
    // then Primary to black. The two Primary picks must not merge across the Accent one, nor
    // Accent with its neighbours.
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_TRUE(rowShows("primary", "#336699"));
    EXPECT_TRUE(rowShows("accent", "#AA5500"));
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_TRUE(rowShows("accent", "#000000"));
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_TRUE(rowShows("primary", "#000000"));
    EXPECT_FALSE(isEnabled("theme-undo"));
}

TEST_F(ThemeEditorViewTests, TheDarkPaletteIsEditedWithoutAnUndoStepAndTakesTheEditorsSystemColour) {
    PelyxTheme theme = custom();
    // Accent differs between the palettes, so its row tells which palette is on show.
    theme.light.set(PelyxColorToken::accent, PelyxRGBA::fromRgb(0x112233));
    theme.dark.set(PelyxColorToken::accent, PelyxRGBA::fromRgb(0x445566, 0.5));
    open(theme);
    EXPECT_TRUE(rowShows("accent", "#112233"));

    host->find(ui::byLabel("Dark").within(ui::byLabel("Palette"))).tap();
    // An alpha of 0.5 is 127.5 of 255, which rounds to 128 and is written as 80 in hex.
    EXPECT_TRUE(rowShows("accent", "#44556680"));  // translucent colours keep their alpha digits
    // Switching the palette changes what is shown, not the theme, so there is nothing to undo.
    EXPECT_FALSE(isEnabled("theme-undo"));

    // In a light studio the dark palette takes the light look of the system colour.
    tapFollowTheSystem("Background");
    const auto background = PelyxSystemColors::color(PelyxColorToken::background);
    // If the system background looked the same in both schemes, the next check could not tell
    // which one was taken.
    ASSERT_NE(opaqueHex(background, ui::ColorScheme::light), opaqueHex(background, ui::ColorScheme::dark));
    EXPECT_TRUE(rowShows("background", opaqueHex(background, ui::ColorScheme::light)));

    pick("Accent", "#ABCDEF");
    EXPECT_TRUE(rowShows("accent", "#ABCDEF"));  // picked colours are opaque
    // Back on the light palette, neither edit may have leaked over: Accent keeps its first colour
    // and Background still follows the system.
    host->find(ui::byLabel("Light").within(ui::byLabel("Palette"))).tap();
    EXPECT_TRUE(rowShows("accent", "#112233"));
    EXPECT_TRUE(rowShows("background", "System"));
}

TEST_F(ThemeEditorViewTests, TheEditorStartsOnThePaletteOfTheWindowsAppearance) {
    PelyxTheme theme = custom();
    // Surface is set in the dark palette alone, so the light palette would show "System" in this
    // row.
    theme.dark.set(PelyxColorToken::surface, PelyxRGBA::fromRgb(0x202020));
    open(theme, ui::ColorScheme::dark);
    EXPECT_TRUE(rowShows("surface", "#202020"));
    EXPECT_TRUE(host->find(ui::byLabel("Dark").within(ui::byLabel("Palette")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
}

TEST_F(ThemeEditorViewTests, ContrastWeighsTheOwnColoursAgainstTheSystemColoursTheyWillMeet) {
    // The system theme leaves every role to the system: nothing of its own to report.
    open(custom());
    EXPECT_TRUE(host->find(ui::byText("No contrast issue found between text and the opaque backgrounds of this theme."))
                    .exists());

    // Light text of its own over the system's light background, and over the dark one.
    PelyxTheme theme = custom();
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0xEEEEEE));
    theme.dark.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0xEEEEEE));
    open(theme);
    // Matches the start of a label, because the decimals depend on the system's colours: "contrast
    // of 1." accepts any ratio from 1 up to 2. Both roles are searched, so a finding is found
    // whether it is exposed as plain text or as a group.
    const auto listed = [&](const std::string& start) {
        for (const ui::TestElement& row : host->findAll(ui::byRole(ui::AccessibilityRole::staticText)))
            if (row.label().starts_with(start)) return true;
        for (const ui::TestElement& row : host->findAll(ui::byRole(ui::AccessibilityRole::group)))
            if (row.label().starts_with(start)) return true;
        return false;
    };
    EXPECT_TRUE(listed("Light palette: Primary text on Background (system) has a contrast of 1."));
    EXPECT_TRUE(listed("Light palette: Primary text on Surface (system) has a contrast of 1."));
    EXPECT_FALSE(listed("Dark palette: Primary text")) << "light text reads on the dark system background";
    EXPECT_FALSE(listed("Light palette: Success (system)")) << "two system colours are the system's affair";
}

TEST_F(ThemeEditorViewTests, ContrastListsWarningsAndErrorsAndErrorsDisableSave) {
    open(custom());
    EXPECT_TRUE(host->find(ui::byText("No contrast issue found between text and the opaque backgrounds of this theme."))
                    .exists());

    // Both roles get a colour of their own first. The finding then names Background without the
    // "(system)" that marks a colour the theme leaves to the system.
    host->find(ui::byLabel("Follow the system: Background")).tap();
    pick("Background", "#FFFFFF");
    host->find(ui::byLabel("Follow the system: Primary text")).tap();
    pick("Primary text", "#CCCCCC");
    // #CCCCCC has a relative luminance of about 0.604, so against white the ratio is (1 + 0.05) /
    // (0.604 + 0.05) = 1.61, below the 4.5 wanted for text.
    const std::string warning = "Light palette: Primary text on Background has a contrast of 1.61:1, below 4.50:1.";
    ASSERT_TRUE(host->find(ui::byLabel(warning)).exists());
    EXPECT_EQ(host->find(ui::byLabel(warning)).symbolName(), "exclamationmark.triangle");
    EXPECT_FALSE(
        host->find(ui::byText("No contrast issue found between text and the opaque backgrounds of this theme."))
            .exists());
    EXPECT_TRUE(isEnabled("theme-save"));  // warnings do not stop a save

    ui::TestElement name = host->find(ui::byLabel("Name"));
    name.focus();
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    // Deleting the selected text leaves the name empty, which is an error and not a warning, so
    // Save goes dim.
    host->pressKey(ui::KeyEquivalent::delete_);
    ui::TestElement error = host->find(ui::byLabel("The theme has no name."));
    ASSERT_TRUE(error.exists());
    EXPECT_EQ(error.symbolName(), "xmark.octagon");
    EXPECT_EQ(error.foregroundColor(), ui::Color::red.resolve(ui::ColorScheme::light));
    EXPECT_FALSE(isEnabled("theme-save"));
    // The warning stays listed beside the error and keeps the normal text colour; red is for
    // errors.
    EXPECT_EQ(host->find(ui::byLabel(warning)).foregroundColor(), ui::Color::primary.resolve(ui::ColorScheme::light));

    // The name field still has the focus, so this typing continues in it: first three spaces, then
    // "   Calm", which counts as a name.
    host->typeText("   ");
    EXPECT_FALSE(isEnabled("theme-save"));  // white space is no name
    host->typeText("Calm");
    EXPECT_TRUE(isEnabled("theme-save"));
    EXPECT_TRUE(host->find(ui::byText("   Calm")).exists());  // the title follows every keystroke
}

TEST_F(ThemeEditorViewTests, DurationsAndFindingsAreWrittenInTheInterfaceLanguage) {
    // The locale and the interface language disagree on purpose: en_US would write 0.25, so the
    // comma can only come from the French interface.
    fnd::Locale::overrideCurrent("en_US");
    StudioL10n::setLanguage("fr");
    PelyxTheme theme = custom();
    theme.name = "";
    // #777777 on white has a ratio of about 4.48, just under 4.50, so the finding needs both
    // decimals to make sense.
    theme.light.set(PelyxColorToken::textPrimary, PelyxRGBA::fromRgb(0x777777));
    theme.light.set(PelyxColorToken::background, PelyxRGBA::fromRgb(0xFFFFFF));
    open(theme);
    EXPECT_TRUE(host->find(ui::byText("0,25")).exists());
    EXPECT_FALSE(host->find(ui::byText("0.25")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Le th\u00e8me n\u2019a pas de nom.")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Palette claire : Texte principal sur Arri\u00e8re-plan a un contraste de "
                                       "4,48:1, inf\u00e9rieur \u00e0 4,50:1."))
                    .exists());
    // Both settings outlive the test and would change the texts later tests look for. The checks
    // above are EXPECTs, which do not leave the function when they fail, so these lines are still
    // reached; an ASSERT would skip them.
    StudioL10n::setLanguage(std::nullopt);
    fnd::Locale::overrideCurrent(std::nullopt);
}

TEST_F(ThemeEditorViewTests, TokenControlsEditTheThemeAndPickingTheShownOptionRecordsNothing) {
    open(custom());
    ui::TestElement spacing = slider("Base spacing");
    // Six steps down bring the base spacing to 10, where the scale stops ascending. This finding
    // is a warning, so Save stays enabled, and six steps up clear it.
    for (int step = 0; step < 6; ++step) spacing.decrement();
    EXPECT_TRUE(host->find(ui::byText("10")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("The spacing scale is not ascending.")).exists());
    EXPECT_TRUE(isEnabled("theme-save"));
    for (int step = 0; step < 6; ++step) spacing.increment();
    EXPECT_FALSE(host->find(ui::byLabel("The spacing scale is not ascending.")).exists());

    EXPECT_TRUE(host->find(ui::byText("0.25")).exists());  // the standard duration, two digits
    slider("Standard duration (s)").decrement();
    EXPECT_TRUE(host->find(ui::byText("0.20")).exists());

    // The undo leaves a redo step that serves as a probe, as any recorded edit would drop it.
    // Choosing the option already shown must keep it, while choosing another glass tint must clear
    // it.
    host->find(ui::byId("theme-undo")).tap();
    ASSERT_TRUE(isEnabled("theme-redo"));
    ui::chooseMenuItem(*host, ui::byLabel("Typeface design"), {"Default"});
    EXPECT_TRUE(isEnabled("theme-redo"));
    ui::chooseMenuItem(*host, ui::byLabel("Glass tint"), {"Accent"});
    EXPECT_EQ(host->find(ui::byLabel("Glass tint")).value(), "Accent");
    EXPECT_FALSE(isEnabled("theme-redo"));
    ui::chooseMenuItem(*host, ui::byLabel("Glass tint"), {"None"});
    EXPECT_EQ(host->find(ui::byLabel("Glass tint")).value(), "None");
}

TEST_F(ThemeEditorViewTests, SavingStoresTheThemeMakesItThePreviewThemeAndCloses) {
    // By the keyboard: Ctrl+Z, Ctrl+Shift+Z and Ctrl+S (the library's test saves with the button).
    open(custom());
    ui::chooseMenuItem(*host, ui::byLabel("Typeface design"), {"Rounded"});
    host->pressKey(ui::KeyEquivalent{'z'}, ui::EventModifiers::command);
    EXPECT_EQ(host->find(ui::byLabel("Typeface design")).value(), "Default");
    host->pressKey(ui::KeyEquivalent{'z'}, ui::EventModifiers::command | ui::EventModifiers::shift);
    EXPECT_EQ(host->find(ui::byLabel("Typeface design")).value(), "Rounded");
    // Undo and redo must not close the editor; the save that follows closes it exactly once.
    EXPECT_EQ(closes, 0);
    host->pressKey(ui::KeyEquivalent{'s'}, ui::EventModifiers::command);
    EXPECT_EQ(closes, 1);
    // Stop here if nothing was stored, because the next line reads the first element.
    ASSERT_EQ(model->themes().customThemes().size(), 1u);
    EXPECT_EQ(model->themes().customThemes()[0].typography.design, PelyxFontDesign::rounded);
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("custom-test"));
}

TEST_F(ThemeEditorViewTests, ARefusedSaveSaysWhyAndKeepsTheEditorOpenWithItsEditsAndHistory) {
    open(PelyxTheme::crystal());  // a built-in theme's identifier is refused
    ui::chooseMenuItem(*host, ui::byLabel("Typeface design"), {"Serif"});
    host->find(ui::byId("theme-save")).tap();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(host->find(ui::byText("A built-in or example theme cannot be replaced. Duplicate it to make your own."))
                    .exists());
    // The message has to be dismissed before the controls behind it are read. The chosen design
    // and its undo step must have survived the refusal.
    host->find(ui::byLabel("OK")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("OK")).exists());
    EXPECT_TRUE(model->themes().customThemes().empty());
    EXPECT_EQ(host->find(ui::byLabel("Typeface design")).value(), "Serif");
    EXPECT_TRUE(isEnabled("theme-undo"));
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("system"));
}

// Adds a parameter to the editor's fixture, the way in which writing is blocked, so the same test
// runs once for each kind.
class ThemeEditorBlockedTests : public ThemeEditorViewTests,
                                public ::testing::WithParamInterface<BlockedWrites::Kind> {};

TEST_P(ThemeEditorBlockedTests, ASaveTheLibraryCannotTakeIsNotKeptAndCanBeTriedAgain) {
    // Where the block has no effect the save would succeed, so the test is skipped rather than
    // failed.
    if (!BlockedWrites::works(GetParam())) GTEST_SKIP() << "running as root: folder permissions do not stop writes";
    open(custom());
    // The theme is stored before the block is in place. The later save therefore replaces an
    // existing theme, and a failed one must leave this stored version as it was.
    ASSERT_TRUE(model->themes().saveTheme(custom()));
    BlockedWrites blocked(GetParam(), folder.path("themes.json"));
    ui::chooseMenuItem(*host, ui::byLabel("Typeface design"), {"Serif"});
    host->find(ui::byId("theme-save")).tap();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(host->find(ui::byText("The theme could not be saved.")).exists());
    host->find(ui::byLabel("OK")).tap();
    // Nothing of the edit reached the library or the previews; the editor still holds it.
    EXPECT_EQ(model->themes().customThemes(), std::vector<PelyxTheme>{custom()});
    EXPECT_EQ(model->preview().themeID, PelyxThemeID("system"));
    EXPECT_EQ(host->find(ui::byLabel("Typeface design")).value(), "Serif");
    EXPECT_TRUE(isEnabled("theme-undo"));
    EXPECT_TRUE(isEnabled("theme-save"));

    // With the obstacle gone, the same button saves the edit still held by the editor, without
    // making it again.
    blocked.lift();
    host->find(ui::byId("theme-save")).tap();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(model->themes().customThemes()[0].typography.design, PelyxFontDesign::serif);
}

// The last argument builds the test names from the kinds. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Blockers, ThemeEditorBlockedTests,
                         ::testing::Values(BlockedWrites::Kind::readOnlyFolder, BlockedWrites::Kind::directoryInPlace),
                         [](const auto& info) { return blockerName(info.param); });

TEST_F(ThemeEditorViewTests, ResetReturnsToTheOpenedThemeAsAnUndoableEdit) {
    open(custom());
    // The menu is opened by hand to read the item's state without choosing it, and closed again
    // before the next menu is used.
    host->find(ui::byLabel("More")).tap();
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(*host, "Reset to the version before editing"));  // nothing changed yet
    host->dismissPresentation();
    ui::chooseMenuItem(*host, ui::byLabel("Animation style"), {"Bouncy"});
    ui::chooseMenuItem(*host, ui::byLabel("Density"), {"Compact"});
    chooseMore({"Reset to the version before editing"});
    EXPECT_EQ(host->find(ui::byLabel("Animation style")).value(), "Smooth");
    EXPECT_EQ(host->find(ui::byLabel("Density")).value(), "Regular density");
    EXPECT_FALSE(isEnabled("theme-redo"));
    // Reset is a single step however many edits it takes back, so one undo restores both the
    // density and the animation style.
    host->find(ui::byId("theme-undo")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Density")).value(), "Compact");
    EXPECT_EQ(host->find(ui::byLabel("Animation style")).value(), "Bouncy");
}

TEST_F(ThemeEditorViewTests, CompareShowsTheThemeAsOpenedBesideTheEditedOne) {
    open(custom());
    EXPECT_EQ(host->count(ui::byLabel("Preview")), 1u);
    host->find(ui::byLabel("Compare with the version before editing")).tap();
    // The editor has one preview until comparing adds a second, which shows the theme as it was
    // opened.
    EXPECT_EQ(host->count(ui::byLabel("Preview")), 2u);
    EXPECT_TRUE(host->find(ui::byText("Before")).exists());
}

TEST_F(ThemeEditorViewTests, TheSamplesUseTheEditedThemeInThePalettesAppearanceAndItsOwnDensity) {
    PreviewConfiguration preview;
    preview.themeID = "ocean";
    preview.appearance = PelyxAppearance::system;
    preview.density = PelyxDensity::compact;
    preview.rightToLeft = true;
    // The edited theme and the palette on show override the studio's preview settings, and the
    // density is cleared so that the theme's own one applies. The writing direction is kept. The
    // function is static, so no editor has to be opened.
    const PreviewConfiguration dark = ThemeEditorView::sampleConfiguration(preview, custom(), true);
    EXPECT_EQ(dark.themeID, PelyxThemeID("custom-test"));
    EXPECT_EQ(dark.appearance, PelyxAppearance::dark);
    EXPECT_EQ(dark.density, std::nullopt);
    EXPECT_TRUE(dark.rightToLeft);
    EXPECT_EQ(ThemeEditorView::sampleConfiguration(preview, custom(), false).appearance, PelyxAppearance::light);
}

TEST_F(ThemeEditorViewTests, SwiftCodeIsShownCopiedAndFollowsEdits) {
    open(custom());
    EXPECT_FALSE(host->find(ui::byId("copy-code")).exists());
    chooseMore({"Show Swift code"});
    ASSERT_TRUE(host->find(ui::byId("copy-code")).exists());
    EXPECT_NE(host->find(ui::byLabel("Swift")).value().find("import DODivadKit"), std::string::npos);

    host->find(ui::byLabel("Name")).focus();
    // Moves the caret behind "Test", so that the typed text makes the name "Test Night". The code
    // on display has to follow without being opened again.
    host->pressKey(ui::KeyEquivalent::end);
    host->typeText(" Night");
    EXPECT_NE(host->find(ui::byLabel("Swift")).value().find("Test Night"), std::string::npos);
    host->fakePasteboard().setString("old");
    chooseMore({"Copy as Swift"});
    // Compares the pasteboard with the code on display, so both must come from the theme as
    // edited, including its new name.
    EXPECT_EQ(host->fakePasteboard().string(), host->find(ui::byLabel("Swift")).value());
}

TEST_F(ThemeEditorViewTests, ExportAndShareWriteTheThemeFileNamedAfterItsIdentifier) {
    open(custom());
    const std::string exported = folder.path("exported.json");
    host->fakeFileDialogs().queueAnswer({exported});
    chooseMore({"Export JSON…"});
    ASSERT_EQ(host->fakeFileDialogs().requests().size(), 1u);
    EXPECT_EQ(host->fakeFileDialogs().requests()[0].suggestedName, "custom-test.json");
    // The file is compared with a new unedited theme, as opening the editor alone must not alter
    // what is exported.
    EXPECT_EQ(TemporaryFolder::read(exported), PelyxThemeCodec::encode(custom()).value());

    chooseMore({"Share JSON", "Copy"});
    EXPECT_EQ(host->fakePasteboard().string(), PelyxThemeCodec::encode(custom()).value());
    // The answer has no extension; sharing adds .json to it, as the path read below shows.
    host->fakeFileDialogs().queueAnswer({folder.path("shared")});
    chooseMore({"Share JSON", "Save to File…"});
    EXPECT_EQ(TemporaryFolder::read(folder.path("shared.json")), PelyxThemeCodec::encode(custom()).value());
}

TEST_F(ThemeEditorViewTests, AnExportThatCannotBeWrittenIsReportedAndTheEditorStaysOpen) {
    open(custom());
    const std::string message = "The theme file could not be saved.";
    // The test never creates the folder "missing", so the file cannot be written there.
    host->fakeFileDialogs().queueAnswer({folder.path("missing") + "/exported.json"});
    chooseMore({"Export JSON…"});
    EXPECT_TRUE(host->find(ui::byText(message)).exists());
    host->find(ui::byLabel("OK")).tap();
    EXPECT_FALSE(host->find(ui::byText(message)).exists());
    EXPECT_EQ(closes, 0);

    // A second export to a folder that exists must bring no message, so the earlier failure does
    // not stick.
    host->fakeFileDialogs().queueAnswer({folder.path("exported.json")});
    chooseMore({"Export JSON…"});
    EXPECT_FALSE(host->find(ui::byText(message)).exists());
}

TEST_F(ThemeEditorViewTests, CloseDropsTheEdits) {
    open(custom());
    // Makes an edit first, so that closing has something to drop. One tap closes the editor
    // without a question, and the library stays empty.
    ui::chooseMenuItem(*host, ui::byLabel("Body weight"), {"Bold"});
    host->find(ui::byLabel("Close")).tap();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(model->themes().customThemes().empty());
}

}  // namespace
