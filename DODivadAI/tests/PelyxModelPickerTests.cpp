/*
 * Drives PelyxModelPicker through a test host in its list and menu styles, then measures how
 * PelyxModelChipFlow places chips. For the picker, `show` wraps it in a SelectionOwner whose
 * binding writes each choice both to the component's state and to a variable of the test, so a tap
 * can be checked on screen and in that variable. The flow tests skip the picker and lay out plain
 * rectangles of known size, so positions can be worked out by hand.
 */
#include "DODivadAI/PelyxModelPicker.h"

#include <gtest/gtest.h>

#include "DODivadAI/PelyxModelCatalog.h"
#include "DODivadAI/PelyxModelChipFlow.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/ControlTesting.h"

using kit_test::Conditions;

namespace {

using Caps = PelyxModelCapabilities;
using Selection = std::optional<std::string>;

// Tests refer to these by index, [1] for Sample Large and [3] for Sample Voice, so the order
// matters. Two models are unavailable, one with a blank reason and one with a real reason, to
// cover both ways of showing the badge.
const std::vector<PelyxModelInfo> offeredModels{
    {"nano", "Sample Nano", "On this device", Caps::text, PelyxModelAvailability::local()},
    {"large", "Sample Large", "Example Cloud", Caps{Caps::text, Caps::vision}, PelyxModelAvailability::remote()},
    {"vision", "Sample Vision", "On this device", Caps{Caps::text, Caps::vision},
     PelyxModelAvailability::unavailable("  ")},
    {"voice", "Sample Voice", "Example Cloud", Caps::audio, PelyxModelAvailability::unavailable("Sign-in required")},
};

// A caller owning the selection in its state; the test reads it through `mirror`.
struct SelectionOwner : ui::Component<SelectionOwner> {
    std::vector<PelyxModelInfo> offered;
    PelyxModelPickerStyle style = PelyxModelPickerStyle::list;
    // Must be set and must outlive the host: `body` reads through it and the binding writes
    // through it.
    Selection* mirror = nullptr;

    ui::View body(ui::Context& cx) const {
        // The state starts from the test's variable, so a test sets the initial selection by
        // assigning it before calling `show`.
        const ui::State<Selection> chosen = cx.state<Selection>("chosen", *mirror);
        // The lambdas hold copies of the state handle and of the pointer, not `this`, so the
        // binding does not rely on this component value staying alive.
        const ui::Binding<Selection> binding([chosen] { return chosen.get(); },
                                             [chosen, mirror = mirror](const Selection& next) {
                                                 *mirror = next;
                                                 // Both places are written, so the picker and the
                                                 // test agree after a choice.
                                                 chosen.set(next);
                                             });
        return ui::VStack(
                   {PelyxModelPicker{.models = offered, .selection = binding, .style = style}.accessibilityIdentifier(
                        "picker"),
                    ui::Spacer()})
            .padding(16);
    }
};

// Keeps the address of `selection`, so the variable has to be declared before the host; locals are
// destroyed in reverse order and the host then goes first.
std::unique_ptr<ui::TestHost> show(Selection& selection, PelyxModelPickerStyle style,
                                   std::vector<PelyxModelInfo> offered = offeredModels) {
    return kit_test::host(SelectionOwner{.offered = std::move(offered), .style = style, .mirror = &selection},
                          Conditions{.windowSize = {520, 700}});
}

TEST(ModelPickerList, PicksSelectableModelsOnly) {
    Selection selection = "nano";
    auto host = show(selection, PelyxModelPickerStyle::list);
    EXPECT_TRUE(host->find(ui::byLabel("Sample Nano")).traits().contains(ui::AccessibilityTraits::isSelected));
    host->find(ui::byLabel("Sample Large")).tap();
    EXPECT_EQ(selection, "large");
    EXPECT_TRUE(host->find(ui::byLabel("Sample Large")).traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(host->find(ui::byLabel("Sample Nano")).traits().contains(ui::AccessibilityTraits::isSelected));

    EXPECT_FALSE(host->find(ui::byLabel("Sample Voice")).isEnabled());
    // The tap goes to a disabled row and must leave the previous choice in place.
    host->find(ui::byLabel("Sample Voice")).tap();
    EXPECT_EQ(selection, "large");
}

TEST(ModelPickerList, ReadsEachRowAsItsNameAndSubtitleUnderTheTitle) {
    Selection selection;
    auto host = show(selection, PelyxModelPickerStyle::list);
    EXPECT_EQ(host->find(ui::byLabel("Sample Large")).value(), PelyxModelCatalog::subtitle(offeredModels[1]));
    EXPECT_TRUE(host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::model))).exists())
        << "the PelyxL10n::string's title labels the list";
    // The provider is given as "Example Cloud" but its header shows it in capitals, so the lookup
    // uses the text as shown.
    EXPECT_TRUE(host->find(ui::byText("EXAMPLE CLOUD")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_TRUE(host->find(ui::byText("Sign-in required")).exists());
    // The two are Sample Vision, whose reason is only spaces, and Sample Voice, whose reason is a
    // text of its own.
    EXPECT_EQ(host->count(ui::byText(PelyxL10n::string(PelyxL10n::Key::modelUnavailable))), 2u)
        << "a blank reason still has its badge";
    // The selection is empty, so no row may carry a check mark.
    EXPECT_EQ(host->count(ui::bySymbol("checkmark.circle.fill")), 0u);
}

TEST(ModelPickerList, ShowsAPlaceholderWithoutModels) {
    Selection selection;
    auto host = show(selection, PelyxModelPickerStyle::list, {});
    const auto placeholder = host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::model)));
    // Without models the list keeps its title as the label and says "no data" as the value.
    EXPECT_EQ(placeholder.value(), PelyxL10n::string(PelyxL10n::Key::noData));
    EXPECT_TRUE(host->find(ui::bySymbol("cpu")).exists());
}

TEST(ModelPickerMenu, ShowsTheChoiceAndPicksFromSectionsByProvider) {
    Selection selection = "missing";
    auto host = show(selection, PelyxModelPickerStyle::menu);
    const auto menu = host->find(ui::byId("picker"));
    EXPECT_EQ(menu.label(), PelyxL10n::string(PelyxL10n::Key::model));
    EXPECT_EQ(menu.value(), "") << "an id that names no model is no selection";
    EXPECT_TRUE(host->find(ui::bySymbol("cpu")).exists());

    // An item reads as the model's name and its subtitle, both shown.
    const std::string large = "Sample Large, " + PelyxModelCatalog::subtitle(offeredModels[1]);
    // The menu has to be open for the item checks below.
    menu.tap();
    EXPECT_FALSE(ui::isOpenMenuItemEnabled(*host, "Sample Voice, " + PelyxModelCatalog::subtitle(offeredModels[3])));
    EXPECT_TRUE(ui::isOpenMenuItemEnabled(*host, large));
    host->dismissPresentation();
    EXPECT_EQ(selection, "missing") << "showing the menu changes nothing";

    ui::chooseMenuItem(*host, ui::byId("picker"), {large});
    EXPECT_EQ(selection, "large");
    EXPECT_EQ(host->find(ui::byId("picker")).value(), "Sample Large, " + PelyxModelCatalog::subtitle(offeredModels[1]));
    // The symbol now follows the chosen model, which is remote; with no valid choice it was "cpu".
    EXPECT_TRUE(host->find(ui::bySymbol("cloud")).exists());

    ui::chooseMenuItem(*host, ui::byId("picker"), {large});
    EXPECT_EQ(selection, "large") << "choosing the checked item again keeps it";
}

TEST(ModelPickerMenu, IsDisabledWithoutModels) {
    Selection selection;
    auto host = show(selection, PelyxModelPickerStyle::menu, {});
    EXPECT_FALSE(host->find(ui::byId("picker")).isEnabled());
    EXPECT_TRUE(host->find(ui::byText(PelyxL10n::string(PelyxL10n::Key::model))).exists());
}

// Chips of fixed sizes in a flow, to read where the flow puts them.
ui::View chips(std::vector<ui::Size> sizes) {
    // Ids count from chip0 in the order of `sizes`, which is how the tests match a chip to its
    // expected origin.
    std::vector<ui::View> views;
    for (std::size_t index = 0; index < sizes.size(); ++index)
        views.push_back(ui::Rectangle()
                            .frame(sizes[index].width, sizes[index].height)
                            .accessibilityIdentifier("chip" + std::to_string(index)));
    return ui::CustomLayout(PelyxModelChipFlow(6), std::move(views)).accessibilityIdentifier("flow");
}

TEST(ModelChipFlow, WrapsChipsIntoTopAlignedLines) {
    struct Case {
        const char* what;
        double width;
        std::vector<ui::Size> sizes;
        std::vector<ui::Point> origins;
        ui::Size size;
    };
    // The gap is 6 both ways. At width 120 the first two chips take 50 + 6 + 60 = 116; a third
    // would need 162, so it wraps to y = 30 + 6 = 36 and the flow is 36 + 10 = 46 high. A chip of
    // 150 in a width of 100 gets its own line, and the flow reports 150 as its width rather than
    // the 100 offered.
    const std::vector<Case> cases{
        {"all on one line", 300, {{50, 20}, {60, 30}}, {{0, 0}, {56, 0}}, {116, 30}},
        {"a new line below the tallest chip",
         120,
         {{50, 20}, {60, 30}, {40, 10}},
         {{0, 0}, {56, 0}, {0, 36}},
         {116, 46}},
        {"a chip wider than the width stands alone",
         100,
         {{30, 20}, {150, 20}, {30, 20}},
         {{0, 0}, {0, 26}, {0, 52}},
         {150, 72}},
        {"no chips", 100, {}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        // Leading alignment and the topLeading frame put the flow at the origin of the host, so
        // chip frames can be compared with flow coordinates directly.
        ui::TestHost host(ui::VStack(ui::HorizontalAlignment::leading, 0, {chips(c.sizes), ui::Spacer()})
                              .frame(c.width, 400, ui::Alignment::topLeading),
                          {.size = {c.width, 400}});
        for (std::size_t index = 0; index < c.origins.size(); ++index)
            EXPECT_EQ(host.find(ui::byId("chip" + std::to_string(index))).frame().origin, c.origins[index])
                << c.what << ", chip " << index;
        if (!c.sizes.empty()) EXPECT_EQ(host.find(ui::byId("flow")).frame().size, c.size) << c.what;
    }
}

TEST(ModelChipFlow, StandsOnOneLineAtItsIdealSizeAndMirrorsRightToLeft) {
    // fixedSize asks for the ideal size, so the 100-wide host must not cause a wrap.
    ui::TestHost ideal(ui::VStack(ui::HorizontalAlignment::leading, 0,
                                  {chips({{50, 20}, {60, 30}, {40, 10}}).fixedSize(), ui::Spacer()}),
                       {.size = {100, 400}});
    const ui::Rect first = ideal.find(ui::byId("chip0")).frame();
    const ui::Rect last = ideal.find(ui::byId("chip2")).frame();
    // Only distances are compared, because the flow is wider than its host and its own position is
    // not the point. The third chip starts 50 + 6 + 60 + 6 = 122 after the first.
    EXPECT_EQ(last.x() - first.x(), 122);
    EXPECT_EQ(last.y(), first.y());

    ui::TestHost mirrored(ui::VStack(ui::HorizontalAlignment::leading, 0, {chips({{50, 20}, {60, 30}}), ui::Spacer()})
                              .frame(300, 400, ui::Alignment::topLeading),
                          {.size = {300, 400}, .environment = [](ui::EnvironmentValues& environment) {
                               environment.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                           }});
    // Right to left, the first chip ends at the right edge of the 300-wide frame instead of
    // starting at 0.
    EXPECT_EQ(mirrored.find(ui::byId("chip0")).frame().maxX(), 300);
}

}  // namespace
