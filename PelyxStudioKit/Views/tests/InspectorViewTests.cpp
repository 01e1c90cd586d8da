// The parameter inspector in its column and card forms: one control per field, edits coerced
// and written back, and the reset.

#include "PelyxStudioKit/Views/Inspector/InspectorView.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Inspector/InspectorCard.h"
#include "PelyxStudioKit/Views/Inspector/InspectorSessionBindings.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"
#include "support/FormActions.h"

namespace {

// The two forms of the inspector: the detail screen's list, and the playground's card.
enum class Form { list, card };

// Owns the values as a screen would, and lets the test read what was written.
struct InspectorHost : ui::Component<InspectorHost> {
    // Shared with the test: it supplies the starting values and receives a copy of each edit, so
    // the test can read the result without asking the view.
    std::shared_ptr<InspectorValues> values;
    Form form = Form::list;
    double width = 420;

    ui::View body(ui::Context& cx) const {
        auto state = cx.state<InspectorValues>("values", *values);
        // The setter holds its own shared pointer to the values, so it stays valid even if the
        // binding outlives this component.
        ui::Binding<InspectorValues> binding([state] { return state.get(); },
                                             [state, seen = values](const InspectorValues& edited) {
                                                 // Both writes are needed: the state is what the
                                                 // inspector reads back through the binding, and the
                                                 // shared copy is what the test reads.
                                                 state.set(edited);
                                                 *seen = edited;
                                             });
        // Each branch is wrapped in ui::View because the two forms are different types and the
        // conditional operator needs a common one.
        ui::View inspector = form == Form::card ? ui::View(InspectorCard{.values = binding})
                                                : ui::View(InspectorView{.values = binding});
        return inspector.frame(width, std::nullopt);
    }
};

// Shows a list of fields in one of the two forms and checks both the controls drawn and the values
// written back. show() replaces the shared values each time, so in tests with several hosts
// `values` belongs to the host shown last.
class InspectorViewTests : public EnglishTextsTest {
protected:
    // The window is 600 points wide and the inspector narrower, which leaves room around it; the
    // narrow-row test works out its edges from that. The locale is set in the environment so that
    // the number texts do not depend on the machine.
    std::unique_ptr<ui::TestHost> show(std::vector<InspectorField> fields, Form form, std::string locale = "en_US",
                                       double width = 420) {
        values = std::make_shared<InspectorValues>(std::move(fields));
        return std::make_unique<ui::TestHost>(
            InspectorHost{.values = values, .form = form, .width = width},
            ui::TestHost::Options{.size = {600, 700}, .environment = [locale](ui::EnvironmentValues& e) {
                                      e.set<ui::LocaleKey>(fnd::Locale(locale));
                                  }});
    }
    // One field each of three kinds. The numbers of InspectorField::number are the lower bound,
    // the upper bound, the step and the value; the 8 of the text field is its greatest length.
    static std::vector<InspectorField> sampleFields() {
        return {InspectorField::toggle("glass", "Glass", true),
                InspectorField::number("opacity", "Opacity", 0, 1, 0.05, 0.5),
                InspectorField::text("title", "Title", "Save", 8)};
    }

    std::shared_ptr<InspectorValues> values;
};

TEST_F(InspectorViewTests, WithoutFieldsBothFormsSaySoAndOfferNoReset) {
    // The number printed on failure tells the forms apart: 0 is the list, 1 the card.
    for (Form form : {Form::list, Form::card}) {
        auto host = show({}, form);
        EXPECT_TRUE(host->find(ui::byText("This component has no adjustable parameter.")).exists())
            << static_cast<int>(form);
        EXPECT_FALSE(host->find(ui::byLabel("Reset parameters")).exists()) << static_cast<int>(form);
    }
}

TEST_F(InspectorViewTests, TheColumnDisablesResetAtTheDefaultsAndResetRestoresThem) {
    auto host = show(sampleFields(), Form::list);
    // The element is looked up once and asked again after each edit; its answers follow the
    // current state, not the moment it was found.
    ui::TestElement reset = host->find(ui::byLabel("Reset parameters"));
    EXPECT_FALSE(reset.isEnabled());
    host->find(ui::byId("inspector-glass")).tap();
    EXPECT_EQ(values->stored("glass")->boolValue().value(), false);
    EXPECT_TRUE(reset.isEnabled());
    reset.tap();
    // Compares with a freshly made set, so a reset that missed one field would show.
    EXPECT_EQ(*values, InspectorValues(sampleFields()));
    EXPECT_FALSE(reset.isEnabled());
}

TEST_F(InspectorViewTests, TheCardShowsItsResetRowOnlyAwayFromTheDefaultsAndDividesItsRows) {
    auto host = show(sampleFields(), Form::card);
    EXPECT_FALSE(host->find(ui::byLabel("Reset parameters")).exists());
    // Counted before any edit, while the card still has just its three rows and no reset row.
    const std::string layout = host->dumpLayout();
    std::size_t dividers = 0;
    for (std::size_t at = layout.find("Divider"); at != std::string::npos; at = layout.find("Divider", at + 1))
        ++dividers;
    EXPECT_EQ(dividers, 2u);  // between the three rows, none after the last

    // Looks for the label inside the row, so a match elsewhere on the page cannot be stepped by
    // mistake. One step of 0.05 takes 0.5 to 0.55.
    host->find(ui::byLabel("Opacity").within(ui::byId("inspector-opacity"))).increment();
    EXPECT_DOUBLE_EQ(values->stored("opacity")->numberValue().value(), 0.55);
    ASSERT_TRUE(host->find(ui::byLabel("Reset parameters")).exists());
    host->find(ui::byLabel("Reset parameters")).tap();
    EXPECT_DOUBLE_EQ(values->stored("opacity")->numberValue().value(), 0.5);
    EXPECT_FALSE(host->find(ui::byLabel("Reset parameters")).exists());
}

TEST_F(InspectorViewTests, NumbersUseASliderAboveTwelveStepsAndShowTheirValueInTheLocale) {
    const struct {
        // The number of steps is (upper − lower) / step: 1 / 0.05 = 20 gives a slider, 9 / 1 = 9 a
        // stepper. The last two cases sit on the border, where 12 steps still give a stepper and
        // 13 a slider.
        InspectorField field;
        ui::AccessibilityRole role;
        // The decimals shown follow the step: with 0.05 the value 0.5 reads "0.50", with a step of
        // 1 there are none.
        const char* shown;
    } cases[] = {
        {InspectorField::number("n", "N", 0, 1, 0.05, 0.5), ui::AccessibilityRole::slider, "0.50"},
        {InspectorField::number("n", "N", 1, 10, 1, 4), ui::AccessibilityRole::other, "4"},
        {InspectorField::number("n", "N", 0, 12, 1, 12), ui::AccessibilityRole::other, "12"},
        {InspectorField::number("n", "N", 0, 13, 1, 13), ui::AccessibilityRole::slider, "13"},
    };
    for (const auto& each : cases) {
        auto host = show({each.field}, Form::list);
        EXPECT_EQ(host->find(ui::byLabel("N")).role(), each.role) << each.shown;
        EXPECT_TRUE(host->find(ui::byText(each.shown)).exists()) << each.shown;
    }
    // The same number with the French decimal comma.
    auto french = show({InspectorField::number("n", "N", 0, 1, 0.05, 0.5)}, Form::list, "fr_FR");
    EXPECT_TRUE(french->find(ui::byText("0,50")).exists());
}

TEST_F(InspectorViewTests, RowsCentreTheirLabelOnTheirControlAndSwitchesSitAtTheTrailingEdge) {
    // One row for each control under test: a switch, a stepper (9 steps) and a slider (20 steps).
    const std::vector<InspectorField> fields{InspectorField::toggle("glass", "Glass", true),
                                             InspectorField::number("count", "Count", 1, 10, 1, 4),
                                             InspectorField::number("opacity", "Opacity", 0, 1, 0.05, 0.5)};
    for (Form form : {Form::list, Form::card}) {
        const bool isCard = form == Form::card;
        auto host = show(fields, form);
        for (const auto& [title, value] : {std::pair{"Count", "4"}, std::pair{"Opacity", "0.50"}}) {
            // The label finds the control, while the text lookups below find the drawn title and
            // value. All three must share a vertical centre to within 2 points.
            const ui::Rect control = host->find(ui::byLabel(title)).frame();
            EXPECT_NEAR(host->find(ui::byText(title)).frame().midY(), control.midY(), 2) << title << " card " << isCard;
            EXPECT_NEAR(host->find(ui::byText(value)).frame().midY(), control.midY(), 2) << title << " card " << isCard;
        }
        const ui::Rect row = host->find(ui::byId("inspector-glass")).frame();
        // The switch may end at most 17 points before its row's right edge, in either form.
        EXPECT_GE(host->find(ui::byLabel("Glass")).frame().maxX(), row.maxX() - 17) << "card " << isCard;
    }
}

// A value that gains a digit must not move the slider's track under the pointer dragging it, nor
// the stepper's buttons under a pointer clicking them again.
TEST_F(InspectorViewTests, ANumbersControlStaysPutAsItsValueGainsDigits) {
    const struct {
        double lower, upper, step, value;
        bool up;
    } cases[] = {
        {0, 100, 1, 99, true},   // slider, 2 digits to 3
        {0, 100, 1, 10, false},  // slider, 2 digits to 1
        {-50, 50, 1, 0, false},  // slider, gains a sign
        {0, 10, 1, 9, true},     // stepper, 1 digit to 2
    };
    for (Form form : {Form::list, Form::card}) {
        for (const auto& each : cases) {
            auto host = show({InspectorField::number("n", "N", each.lower, each.upper, each.step, each.value)}, form);
            const ui::Rect before = host->find(ui::byLabel("N")).frame();
            if (each.up)
                host->find(ui::byLabel("N")).increment();
            else
                host->find(ui::byLabel("N")).decrement();
            // Makes sure the step took effect: with an unchanged value the two frames would match
            // and prove nothing.
            ASSERT_NE(values->stored("n")->numberValue().value(), each.value);
            const ui::Rect after = host->find(ui::byLabel("N")).frame();
            // Compared exactly, without a tolerance: even a small shift would move the control
            // under a resting pointer.
            EXPECT_EQ(after.minX(), before.minX()) << each.value << " card " << (form == Form::card);
            EXPECT_EQ(after.width(), before.width()) << each.value << " card " << (form == Form::card);
        }
    }
}

// In the narrowest column a number's title gives up its length before the slider's least width
// pushes the value past the inspector's edge: one word stays on one line, shortened, and several
// words on two lines at most.
TEST_F(InspectorViewTests, ANarrowNumberRowKeepsItsValueWithinAndItsTitleReadable) {
    constexpr double width = 200;
    const struct {
        const char* title;
        // The greatest number of lines the title may take: a single word cannot be broken, two
        // words may wrap once.
        int lines;
    } cases[] = {{"Measurements", 1}, {"Most segments", 2}};
    for (Form form : {Form::list, Form::card})
        for (const auto& each : cases) {
            auto host = show({InspectorField::number("n", each.title, 0, 100, 1, 50)}, form, "en_US", width);
            const ui::Rect title = host->find(ui::byText(each.title)).frame();
            const ui::Rect value = host->find(ui::byText("50")).frame();
            // The value is 50, yet the text of the upper bound, "100", is found in the row too;
            // being a single line, it serves as the measure of one.
            const double lineHeight = host->find(ui::byText("100")).frame().height();
            // The 200-point inspector is centred in the 600-point window, so it reaches from 200
            // to 400.
            const double left = (600 - width) / 2;
            EXPECT_GE(title.minX(), left) << each.title << (form == Form::card);
            EXPECT_LE(value.maxX(), left + width) << each.title << (form == Form::card);
            // The slider keeps at least 100 points, half of the inspector, so it is the title that
            // has to give way.
            EXPECT_GE(host->find(ui::byLabel(each.title)).frame().width(), 100) << each.title;
            // Half a point is allowed for rounding.
            EXPECT_LE(title.height(), each.lines * lineHeight + 0.5) << each.title << (form == Form::card);
        }
}

TEST_F(InspectorViewTests, TextIsCutToItsLengthAndLosesControlCharacters) {
    auto host = show(sampleFields(), Form::list);
    ui::TestElement title = host->find(ui::byId("inspector-title"));
    title.focus();
    // Selects the whole text so that the typing replaces "Save" instead of adding to it.
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->typeText("Save changes now");
    // The first eight characters, the space included, are kept and the rest is dropped.
    EXPECT_EQ(values->stored("title")->textValue().value(), "Save cha");
    // Pasting takes another way in than typing, and the tab must be removed there as well.
    host->fakePasteboard().setString("A\tB");
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{'v'}, ui::EventModifiers::command);
    EXPECT_EQ(values->stored("title")->textValue().value(), "AB");
    // The field itself shows the cleaned text, not just the stored value.
    EXPECT_EQ(host->find(ui::byId("inspector-title")).value(), "AB");
}

TEST_F(InspectorViewTests, ChoicesAndSizesPickFromTheirOptions) {
    auto host = show({InspectorField::choice("style", "Style", {{"plain", "Plain"}, {"bordered", "Bordered"}}),
                      InspectorField::size("size", "Size", PelyxControlSize::regular)},
                     Form::list);
    choosePopUpOption(*host, "inspector-style", "Bordered");
    choosePopUpOption(*host, "inspector-size", "Large");
    // What is stored is the option's id, "bordered", not the title picked in the menu; a size is
    // stored as its enum value.
    EXPECT_EQ(values->stored("style")->choiceValue().value(), "bordered");
    EXPECT_EQ(values->stored("size")->sizeValue().value(), PelyxControlSize::large);
    EXPECT_EQ(host->find(ui::byId("inspector-size")).value(), "Large");
}

TEST_F(InspectorViewTests, APickedColourIsStoredWithinRange) {
    auto host = show({InspectorField::color("tint", "Tint", PelyxRGBA(0.2, 0.4, 0.6, 0.5))}, Form::list);
    ui::TestElement well = host->find(ui::byLabel("Tint"));
    // Each channel is scaled to 255 and written in hex: 0.2 gives 51 = 33, 0.4 gives 102 = 66, 0.6
    // gives 153 = 99, and the alpha 0.5 gives 127.5, rounded to 128 = 80.
    EXPECT_EQ(well.value(), "#33669980");  // the stored alpha shows as the opacity
    well.tap();
    host->find(ui::byLabel("#FFFFFF")).tap();
    // Picking the white swatch also replaces the alpha of 0.5: the stored colour is opaque.
    EXPECT_EQ(values->stored("tint")->colorValue().value(), PelyxRGBA(1, 1, 1, 1));
    well.tap();
    ui::TestElement hex = host->find(ui::byLabel("Hex colour"));
    hex.focus();
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->typeText("#0A141E");
    // Six digits, without the alpha pair that the half transparent colour showed above.
    EXPECT_EQ(values->stored("tint")->colorValue().value().hexString(), "#0A141E");
}

TEST_F(InspectorViewTests, OverASessionAnEditEvaluatesAgainTheRowItChangedAndNotTheOthers) {
    // Four rows alike: were every row evaluated again, an edit would cost about as much as the
    // whole form did.
    std::vector<InspectorField> fields;
    for (const char* id : {"top", "leading", "bottom", "trailing"})
        fields.push_back(InspectorField::number(id, id, 0, 40, 1, 8));
    for (bool isCard : {false, true}) {
        auto session = std::make_shared<InspectorSession>(InspectorValues(fields));
        // The inspector gets both the binding and the session behind it; the form without a
        // session is covered by the tests above.
        const auto binding = InspectorSessionBindings::values(session);
        ui::View inspector = isCard ? ui::View(InspectorCard{.values = binding, .session = session})
                                    : ui::View(InspectorView{.values = binding, .session = session});
        ui::TestHost host(inspector.frame(420, std::nullopt), {.size = {600, 700}});
        // The cost of showing the whole form once, against which a single edit is measured.
        const std::uint64_t opening = host.bodiesEvaluated();
        const auto step = [&](const char* id) {
            // Finishes any waiting work first, so that the difference counts this edit alone.
            host.update();
            const std::uint64_t before = host.bodiesEvaluated();
            host.find(ui::byLabel(id).within(ui::byId(std::string("inspector-") + id))).increment();
            host.update();
            return host.bodiesEvaluated() - before;
        };
        step("leading");  // leaves the defaults: the reset comes alive once
        const std::uint64_t edit = step("leading");
        // Two steps of 1 from the default of 8; the first was the one that also switched the reset
        // on.
        EXPECT_EQ(session->unobservedValues()["leading"]->numberValue(), 10) << isCard;
        EXPECT_GT(edit, 0u) << isCard;
        // One edit must evaluate fewer than a third of the bodies the whole form needed.
        EXPECT_LT(edit * 3, opening) << isCard;
        // An edit in another row costs exactly the same, so the cost does not depend on which row
        // is changed.
        EXPECT_EQ(step("bottom"), edit) << isCard;
    }
}

}  // namespace
