// A component's detail screen as a person uses it: the launch tab and variant, variants and
// edits reaching the preview and the code at once, isolated components, the inspector column,
// favourites and the Code and Documentation tabs.

#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/FormActions.h"
#include "support/SampleDescriptors.h"
#include "support/StudioModelFixture.h"

namespace {

// Holds the model that the screen shares, so that a test can act through the host and then check
// the model, or change the model and look at the screen.
class ComponentDetailViewTests : public StudioModelFixture {
protected:
    // The sample catalogue is put in place before a test body runs, because open() takes its
    // descriptor from it.
    ComponentDetailViewTests() { catalog = SampleDescriptors::catalog(); }

    // A window tall enough to show the whole screen without scrolling.
    std::unique_ptr<ui::TestHost> open(const std::string& componentID, std::vector<std::string> arguments = {},
                                       bool isRegular = true, double width = 1100) {
        // A second open() in the same test replaces this model, so from then on the member refers
        // to the screen opened last.
        model = makeModel(std::move(arguments));
        // The lookup is dereferenced without a check, so the identifier must be one of the sample
        // catalogue's. The size class is set apart from the width, which lets a test ask for a
        // narrow window that still counts as regular.
        return std::make_unique<ui::TestHost>(
            ui::NavigationStack(ComponentDetailView{.model = model, .descriptor = *catalog.descriptor(componentID)}),
            ui::TestHost::Options{.size = {width, 2400}, .environment = [isRegular](ui::EnvironmentValues& e) {
                                      e.set<ui::HorizontalSizeClassKey>(isRegular
                                                                            ? ui::UserInterfaceSizeClass::regular
                                                                            : ui::UserInterfaceSizeClass::compact);
                                  }});
    }
    // Elements shown to a person (a hidden inspector column keeps its controls, unseen).
    static std::size_t visibleCount(ui::TestHost& host, const ui::Query& query) {
        std::size_t count = 0;
        // Skips elements hidden from accessibility. A plain count() would include the controls of
        // a folded inspector column and could not tell it from an open one.
        for (const ui::TestElement& element : host.findAll(query)) count += element.isHiddenFromAccessibility() ? 0 : 1;
        return count;
    }
    // The sample previews spell out the values they were built with, so one string comparison
    // checks them together. For the button the order is variant, size and spacing, as in "button
    // regular regular 8", with "loading" added when it is on.
    static std::string shownPreview(ui::TestHost& host) { return host.find(ui::byId("sample-preview")).text(); }
    // Returns the value of the first element with this label; on the Code tab more than one
    // element can share a code block's title.
    static std::string firstCode(ui::TestHost& host) { return host.find(ui::byLabel("Code for this preview")).value(); }

    std::shared_ptr<StudioModel> model;
};

// The edits build on one another, so each expected string also shows that the earlier edits were
// kept: spacing goes from 8 to 12, then the size to large, then loading comes on.
TEST_F(ComponentDetailViewTests, AnInspectorEditReachesThePreviewAndTheCodeAtOnce) {
    auto host = open("pelyx-button");
    EXPECT_EQ(shownPreview(*host), "button regular regular 8");
    // The label is looked up inside the inspector row, so another element labelled "Spacing" would
    // not be picked. One increment is a step of 4 here, from 8 to 12.
    host->find(ui::byLabel("Spacing").within(ui::byId("inspector-spacing"))).increment();
    EXPECT_EQ(shownPreview(*host), "button regular regular 12");
    EXPECT_EQ(firstCode(*host), "PelyxButton(\"Save\", variant: .regular, size: .regular, spacing: 12)");
    choosePopUpOption(*host, "inspector-size", "Large");
    EXPECT_EQ(shownPreview(*host), "button regular large 12");
    host->find(ui::byId("inspector-loading")).tap();
    EXPECT_EQ(shownPreview(*host), "button regular large 12 loading");

    // Changing the tab keeps the edited values. The snippet expected here has the new size and
    // spacing but does not mention loading, although the preview was just shown with it on.
    host->find(ui::byLabel("Code").within(ui::byId("detail-tabs"))).tap();
    EXPECT_EQ(firstCode(*host), "PelyxButton(\"Save\", variant: .regular, size: .large, spacing: 12)");
}

TEST_F(ComponentDetailViewTests, AVariantStaysSelectedWhileEditedAndDefaultRestoresTheDefaults) {
    auto host = open("pelyx-button");
    // Looks the chip up afresh at each call, so it reads the state after the latest tap. The
    // search stays within the variants strip because the label alone could match elsewhere.
    const auto isSelected = [&](const std::string& label) {
        return host->find(ui::byLabel(label).within(ui::byLabel("Variants")))
            .traits()
            .contains(ui::AccessibilityTraits::isSelected);
    };
    EXPECT_TRUE(isSelected("Default"));
    host->find(ui::byId("variant-prominent")).tap();
    EXPECT_EQ(shownPreview(*host), "button prominent regular 8");
    EXPECT_TRUE(isSelected("Prominent"));
    EXPECT_FALSE(isSelected("Default"));

    host->find(ui::byLabel("Spacing").within(ui::byId("inspector-spacing"))).increment();
    // The spacing no longer matches the variant's own values, yet the chip stays selected: the
    // selection is the variant that was tapped, not one worked out by comparing values.
    EXPECT_TRUE(isSelected("Prominent"));
    EXPECT_TRUE(host->find(ui::byLabel("Reset parameters")).isEnabled());

    // Default takes back both changes, the variant's prominent style and the spacing edited after
    // it, and with nothing left to undo the reset button is disabled again.
    host->find(ui::byLabel("Default").within(ui::byLabel("Variants"))).tap();
    EXPECT_EQ(shownPreview(*host), "button regular regular 8");
    EXPECT_TRUE(isSelected("Default"));
    EXPECT_FALSE(host->find(ui::byLabel("Reset parameters")).isEnabled());
}

TEST_F(ComponentDetailViewTests, LaunchTabAndVariantChooseTheStart) {
    // Arguments come in pairs, a name followed by its value. The preview is checked as well as the
    // tab, since it stays on screen while Code is selected.
    auto onCode = open("pelyx-button", {"-studioTab", "code", "-studioVariant", "large"});
    EXPECT_TRUE(onCode->find(ui::byLabel("Code").within(ui::byId("detail-tabs")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(shownPreview(*onCode), "button regular large 8");
    EXPECT_TRUE(onCode->find(ui::byId("variant-large")).traits().contains(ui::AccessibilityTraits::isSelected));

    // Tab names are matched by case, so "Code" is as unknown as the variant "huge". Both fall back
    // to the normal start, Adjust and Default, and the screen still opens.
    auto unknown = open("pelyx-button", {"-studioTab", "Code", "-studioVariant", "huge"});
    EXPECT_TRUE(unknown->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
    EXPECT_EQ(shownPreview(*unknown), "button regular regular 8");
    EXPECT_TRUE(unknown->find(ui::byLabel("Default").within(ui::byLabel("Variants")))
                    .traits()
                    .contains(ui::AccessibilityTraits::isSelected));
}

TEST_F(ComponentDetailViewTests, TheCodeTabOffersTheSnippetTheInstallCommandThePackageAndTheExample) {
    auto host = open("pelyx-button", {"-studioTab", "code"});
    const std::vector<std::string> titles{"Code for this preview", "Install as source with the CLI",
                                          "Or use the Swift package", "Complete example"};
    for (const std::string& title : titles) EXPECT_TRUE(host->find(ui::byLabel(title)).exists()) << title;
    // Several elements can carry this title as their label, and the first need not be the one that
    // holds the command, so a match in any of them is accepted.
    bool foundInstall = false;
    for (const ui::TestElement& element : host->findAll(ui::byLabel("Install as source with the CLI")))
        foundInstall = foundInstall || element.value() == "dodivad add pelyx-button";
    EXPECT_TRUE(foundInstall);
    EXPECT_EQ(host->count(ui::byId("copy-code")), 4u);

    // The index counts from zero, so 1 is the second of the four copy buttons. It matches the
    // second title above, which ties the order of the buttons to that of the blocks.
    host->find(ui::byId("copy-code"), 1).tap();
    EXPECT_EQ(host->fakePasteboard().string(), "dodivad add pelyx-button");
}

TEST_F(ComponentDetailViewTests, CopyPutsTheCodeOfTheCurrentValuesOnThePasteboard) {
    auto host = open("pelyx-button");
    // The variant is changed before copying, so a button that still held the starting snippet
    // would put ".regular" on the pasteboard and fail.
    host->find(ui::byId("variant-prominent")).tap();
    host->find(ui::byId("copy-code")).tap();
    EXPECT_EQ(host->fakePasteboard().string(),
              "PelyxButton(\"Save\", variant: .prominent, size: .regular, spacing: 8)");
}

TEST_F(ComponentDetailViewTests, TheInspectorColumnGivesWayToInlineParametersAndLeavesTheDocumentation) {
    // "Parameters" is the inline section's heading; the toolbar button shows only its symbol.
    auto host = open("pelyx-button");
    // Moves the host's clock on by a second so that the column's transition is over before
    // elements are counted; in the middle of it both the column and the inline section could be
    // seen.
    const auto settle = [&] { host->advance(std::chrono::seconds(1)); };
    EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 1u);
    EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), 0u);

    host->find(ui::byLabel("Parameters")).tap();
    settle();
    EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), 1u);
    EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 1u);  // inline only
    // Brings the column back before the tab changes, so that the steps below test the column and
    // not the inline section.
    host->find(ui::byLabel("Parameters")).tap();
    settle();

    host->find(ui::byLabel("Documentation").within(ui::byId("detail-tabs"))).tap();
    settle();
    // Documentation shows the parameters in neither place. Back on Adjust they return in the
    // column, since the inline heading stays away.
    EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 0u);
    host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs"))).tap();
    settle();
    EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 1u);
    EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), 0u);
}

TEST_F(ComponentDetailViewTests, AScreenTooNarrowForThePreviewBesideTheInspectorStartsWithItFolded) {
    // The column takes 301 points with its divider; the preview keeps 300 inside the canvas's
    // and the page's margins (88 points), so a screen needs 689 points for both.
    struct Case {
        double width;
        bool showsColumn;
    };
    // 688 and 689 sit on either side of the limit, 301 + 300 + 88 = 689, so an error of one point
    // in any of the three parts would show up here.
    for (const Case& c : {Case{560, false}, Case{688, false}, Case{689, true}, Case{1100, true}}) {
        auto host = open("pelyx-button", {}, true, c.width);
        // The inline heading and the column exclude each other, so one query tells which is shown.
        // The next check makes sure that the spacing control can be reached exactly once in both
        // layouts.
        EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), c.showsColumn ? 0u : 1u) << c.width;
        EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 1u) << c.width;
        // The measured frame includes the canvas's 24-point padding on both sides, hence the 48.
        // At 689 points this is tight: 689 - 301 leaves 388, and the remaining 40 points of margin
        // bring it to exactly 348.
        EXPECT_GE(host->find(ui::byLabel("Preview")).frame().width(), 300 + 48) << c.width;
    }

    // Folded at the start, the inspector still comes out on request, and stays out.
    auto host = open("pelyx-button", {}, true, 560);
    // At 560 points the open column leaves 259 for the page, less than the automatic rule accepts,
    // so this shows that a person's request outranks the rule.
    host->find(ui::byLabel("Parameters")).tap();
    host->advance(std::chrono::seconds(1));
    EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), 0u);
    EXPECT_EQ(visibleCount(*host, ui::byId("inspector-spacing")), 1u);
    // Changing the variant makes the screen build itself again, which must not apply the starting
    // rule a second time and fold the column.
    host->find(ui::byId("variant-prominent")).tap();
    EXPECT_EQ(visibleCount(*host, ui::byText("Parameters")), 0u);
}

TEST_F(ComponentDetailViewTests, CompactWidthShowsParametersInlineWithoutTheColumnOrItsButton) {
    auto host = open("pelyx-button", {}, false);
    // The inline heading can carry this label too, so the role is checked instead of the element's
    // absence.
    for (const ui::TestElement& element : host->findAll(ui::byLabel("Parameters")))
        EXPECT_NE(element.role(), ui::AccessibilityRole::button);
    // Uses count() and not visibleCount() on purpose: in compact width there must not even be a
    // hidden column with a second set of controls.
    EXPECT_EQ(host->count(ui::byText("Parameters")), 1u);  // the inline heading
    EXPECT_EQ(host->count(ui::byId("inspector-spacing")), 1u);
    EXPECT_GE(host->find(ui::byLabel("Preview")).frame().height(), 320);
    EXPECT_LT(host->find(ui::byLabel("Preview")).frame().height(), 380);
}

// Menu choices are given as a path, the submenu first and then the item. The last check reads the
// component's name in the screen's header: a red part under 0.5 means dark text, as on a light
// background, so the dark appearance did not leak out of the preview.
TEST_F(ComponentDetailViewTests, ThePreviewOptionsOfTheToolbarChangeOnlyThePreview) {
    auto host = open("pelyx-button");
    ui::chooseMenuItem(*host, ui::byId("preview-options"), {"Appearance", "Dark"});
    ui::chooseMenuItem(*host, ui::byId("preview-options"), {"Backdrop", "Checkerboard"});
    EXPECT_EQ(model->preview().appearance, PelyxAppearance::dark);
    EXPECT_EQ(model->preview().backdrop, PreviewBackdrop::checkerboard);
    EXPECT_TRUE(host->find(ui::byText("Simulated settings")).exists());
    // The screen around the preview keeps the window's light look.
    EXPECT_LT(host->find(ui::byText("PelyxButton")).foregroundColor().red, 0.5);
}

TEST_F(ComponentDetailViewTests, TheFavouriteButtonFollowsTheFavourites) {
    auto host = open("pelyx-button");
    // The same handle is read before and after each tap and follows the button's current state, so
    // it does not have to be looked up again.
    ui::TestElement favorite = host->find(ui::byId("toggle-favorite"));
    EXPECT_EQ(favorite.label(), "Add to favourites");
    EXPECT_EQ(favorite.symbolName(), "star");
    favorite.tap();
    EXPECT_TRUE(model->favorites().contains("pelyx-button"));
    EXPECT_EQ(favorite.label(), "Remove from favourites");
    EXPECT_EQ(favorite.symbolName(), "star.fill");
    favorite.tap();
    EXPECT_FALSE(model->favorites().contains("pelyx-button"));
}

TEST_F(ComponentDetailViewTests, AnIsolatedComponentShowsItsSchematicAndRunsLiveInASheet) {
    auto host = open("pelyx-tab-bar");
    EXPECT_FALSE(host->find(ui::byId("sample-preview")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("house.fill")).exists());
    // The button stands under the 300-point drawing (whose tab bar reaches its bottom), inside
    // the canvas's 24-point padding.
    const ui::Rect canvas = host->find(ui::byId("component-preview")).frame();
    // The two checks together place the button: its top is at least 24 + 300 = 324 points below
    // the canvas's top, clear of the drawing, and its bottom stays 24 points above the canvas's
    // lower edge.
    const ui::Rect run = host->find(ui::byId("run-live-preview")).frame();
    EXPECT_GE(run.minY(), canvas.minY() + 24 + 300);
    EXPECT_LE(run.maxY(), canvas.maxY() - 24);
    // The full-size run shows the theme and the appearance of the previews, no other simulation.
    PreviewConfiguration preview = model->preview();
    // The model hands out a configuration that is edited here and then set back as a whole; the
    // values not touched keep what the model had.
    preview.appearance = PelyxAppearance::dark;
    preview.rightToLeft = preview.simulateReduceTransparency = true;
    model->setPreview(preview);
    host->find(ui::byId("run-live-preview")).tap();
    // Dark came through, while "ltr" and "glass" show that right-to-left and reduced transparency,
    // both switched on above, were left out of the full-size run.
    EXPECT_EQ(shownPreview(*host), "tab bar dark ltr glass");
    EXPECT_GE(host->find(ui::byId("close-live-preview")).frame().width(), 0);
    EXPECT_GE(host->find(ui::byId("close-live-preview")).frame().y(), 600 - 64 - 40);
    host->find(ui::byId("close-live-preview")).tap();
    // Gives the sheet time to leave; until it has gone, its live component could still be found.
    host->advance(std::chrono::seconds(1));
    EXPECT_FALSE(host->find(ui::byId("sample-preview")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("house.fill")).exists());
}

// Whether the component is isolated depends on its current values, so the choice between live
// preview and schematic is made again after each edit. Going back to Plain shows that it works in
// both directions.
TEST_F(ComponentDetailViewTests, AnIsolationRuleSwapsThePreviewAndTheSchematicOnEdit) {
    auto host = open("pelyx-search-field");
    EXPECT_EQ(shownPreview(*host), "search plain");
    EXPECT_FALSE(host->find(ui::byLabel("Variants")).exists());  // no variants, no strip
    choosePopUpOption(*host, "inspector-style", "System");
    EXPECT_FALSE(host->find(ui::byId("sample-preview")).exists());
    EXPECT_TRUE(host->find(ui::byId("run-live-preview")).exists());
    choosePopUpOption(*host, "inspector-style", "Plain");
    EXPECT_EQ(shownPreview(*host), "search plain");
}

TEST_F(ComponentDetailViewTests, TheDocumentationTabShowsThePageAndAComponentWithoutParametersSaysSo) {
    auto host = open("pelyx-badge", {"-studioTab", "documentation"});
    EXPECT_GE(host->count(ui::byText("PelyxBadge")), 2u);  // the header's name and the page
    EXPECT_FALSE(host->find(ui::byLabel("This component has no adjustable parameter.")).exists());
    // Adjust is opened because the notice stands in for the inspector's controls. The reset button
    // is then absent altogether, not merely disabled as it is for a component at its defaults.
    host->find(ui::byLabel("Adjust").within(ui::byId("detail-tabs"))).tap();
    EXPECT_EQ(host->count(ui::byText("This component has no adjustable parameter.")), 1u);
    EXPECT_FALSE(host->find(ui::byLabel("Reset parameters")).exists());
}

}  // namespace
