/*
 * Tests what surrounds a form field: the ring's strokes, the chrome's shape, height and spoken
 * label, and the scaffold's label and message rows. The ring is judged by the strokes that reach
 * the display list, the scaffold by the elements and layout of a hosted window, and the chrome by
 * calling its functions with a theme built by hand.
 */
#include "DODivadForms/PelyxFieldChrome.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadForms/PelyxFieldRingModifier.h"
#include "DODivadForms/PelyxFieldScaffold.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "FormsTestSupport.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Shape.h"

namespace {

// The widths of the strokes a ring draws where they are visible (not under a hidden layer).
std::vector<double> visibleStrokeWidths(ui::TestHost& host) {
    std::vector<double> widths;
    // A stack of the opacity in force at each nesting level, starting at 1 for the window itself.
    // A layer multiplies: 0.5 inside 0.5 gives 0.25, and anything inside a layer of 0 stays at 0.
    // Clips and transforms repeat the top entry, because each Pop removes one entry whatever was
    // pushed. Only opacity decides visibility here; a stroke's colour is not looked at.
    std::vector<double> opacities{1};
    for (const auto& operation : host.displayList().operations) {
        if (const auto* layer = std::get_if<ui::display::PushLayer>(&operation))
            opacities.push_back(opacities.back() * layer->opacity);
        else if (std::holds_alternative<ui::display::PushClip>(operation) ||
                 std::holds_alternative<ui::display::PushTransform>(operation))
            opacities.push_back(opacities.back());
        else if (std::holds_alternative<ui::display::Pop>(operation) && opacities.size() > 1)
            opacities.pop_back();
        else if (const auto* stroke = std::get_if<ui::display::StrokePath>(&operation); stroke && opacities.back() > 0)
            widths.push_back(stroke->style.lineWidth);
    }
    // Sorted so that the expected lists do not depend on the order in which the ring draws its
    // strokes.
    std::sort(widths.begin(), widths.end());
    return widths;
}

}  // namespace

TEST(PelyxFieldRingTests, TheRingThickensForFocusOrStatusAndGlowsOnlyWhileFocused) {
    struct Case {
        const char* name;
        bool isFocused;
        PelyxFieldStatus status;
        std::vector<double> widths;
    };
    // The ring itself is 1 point wide at rest and 1.5 with focus or a status. Focus adds glow
    // strokes of 3, 5 and 8; an error on top of focus changes no width.
    const Case cases[] = {
        {"resting", false, PelyxFieldStatus::normal, {1.0}},
        {"success, not focused", false, PelyxFieldStatus::success, {1.5}},
        {"focused", true, PelyxFieldStatus::normal, {1.5, 3.0, 5.0, 8.0}},
        {"focused in error", true, PelyxFieldStatus::error, {1.5, 3.0, 5.0, 8.0}},
    };
    for (const Case& c : cases) {
        // The clear fill draws no stroke, so the widths collected are the ring's own.
        const ui::View field =
            ui::Rectangle()
                .fill(ui::Color::clear)
                .frame(160, 30)
                .modifier(PelyxFieldRingModifier{
                    .isFocused = c.isFocused, .status = c.status, .shape = ui::RoundedRectangle(11)});
        auto host = kit_test::host(field);
        EXPECT_EQ(visibleStrokeWidths(*host), c.widths) << c.name;
    }
}

TEST(PelyxFieldChromeTests, TheShapeAveragesTheSmallAndMediumRadiiAndRequiredFieldsSayIt) {
    const ResolvedPelyxTheme theme(PelyxTheme::system(), ui::ColorScheme::light, ui::ColorSchemeContrast::standard,
                                   PelyxPlatform::macOS);
    EXPECT_EQ(PelyxFieldChrome::shape(theme), ui::RoundedRectangle(11, ui::RoundedCornerStyle::continuous));
    EXPECT_EQ(PelyxFieldChrome::minimumHeight(theme), 30);
    // Read before the language is overridden below, so it matches the labels made in the language
    // the test started with.
    const std::string required = PelyxL10n::string(PelyxL10n::Key::required);
    constexpr bool isRequired = true;
    constexpr bool isOptional = false;
    EXPECT_EQ(pelyxFieldAccessibilityLabel("Email", isRequired), "Email, " + required);
    EXPECT_EQ(pelyxFieldAccessibilityLabel("Email", isOptional), "Email");
    EXPECT_EQ(pelyxFieldAccessibilityLabel(std::nullopt, isRequired), ", " + required);
    // The pattern comes from the kit's table in the user's language.
    fnd::Locale::overridePreferredLanguages(std::vector<std::string>{"fr"});
    EXPECT_EQ(pelyxFieldAccessibilityLabel("Courriel", isRequired), "Courriel, Obligatoire");
    // The override is shared by the whole process, so it is cleared here or later tests would get
    // French strings. A failed EXPECT does not leave the test, so this line is still reached; an
    // ASSERT above it could skip it.
    fnd::Locale::overridePreferredLanguages(std::nullopt);
}

TEST(PelyxFieldScaffoldTests, AnErrorHidesTheSuccessAndHelperAndNoMessagesMeanNoRow) {
    // Error, success and helper are given together, so the checks show which one wins and not
    // merely that an error can be drawn.
    auto both = kit_test::host(PelyxFieldScaffold{.label = ui::Text("Code"),
                                                  .isRequired = true,
                                                  .helper = ui::Text("Six digits"),
                                                  .error = "Wrong code",
                                                  .success = "Verified",
                                                  .field = ui::Text("field")});
    EXPECT_TRUE(both->find(ui::byText("Wrong code")).exists());
    EXPECT_FALSE(both->find(ui::byText("Verified")).exists());
    EXPECT_FALSE(both->find(ui::byText("Six digits")).exists());
    EXPECT_EQ(both->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::error) + ": Wrong code")).exists(), true);
    // The star is only for the eye, so it is hidden from assistive technology.
    EXPECT_TRUE(both->find(ui::byText("*")).isHiddenFromAccessibility());

    auto bare = kit_test::host(PelyxFieldScaffold{.isRequired = true, .field = ui::Text("field")});
    EXPECT_FALSE(bare->find(ui::byText("*")).exists()) << "no label, no mark";
    // The layout dump is searched because a spacer draws nothing that could be found as an
    // element.
    EXPECT_EQ(bare->dumpLayout().find("Spacer"), std::string::npos) << "no message row";
}
