/*
 * Drives a hosted panel by dragging, key presses and accessibility adjustments, then checks the
 * sizes it writes back. ResizablePanel holds the size as state and passes the panel a binding that
 * appends each write to a shared PanelCaller before storing it. Tests therefore read results from
 * two sides: the caller's record and the frame or value found in the host. PanelCaller is held by
 * shared_ptr, so the test and the view's closures see the same counts.
 */
#include "DODivadComponents/PelyxPanel.h"

#include <memory>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Event.h"

using kit_test::Conditions;

namespace {

// What the caller of a panel keeps: its size, and every size the panel wrote.
struct PanelCaller {
    // May lie outside the panel's limits; it is handed over as it is, so clamping is left to the
    // panel.
    ui::Size initial;
    // In the order written, so back() is the latest size. It stays empty until the panel itself
    // writes, which lets a test show that drawing alone changes nothing.
    std::vector<ui::Size> writes;
    int closes = 0;
};

// A caller view that owns the panel's size as state, as an application would.
struct ResizablePanel : ui::Component<ResizablePanel> {
    std::shared_ptr<PanelCaller> caller;
    bool isClosable = true;

    ui::View body(ui::Context& cx) const {
        // The caller's initial size only seeds the state; later reads return what the setter
        // stored, so successive key presses add up.
        auto size = cx.state<ui::Size>("size", caller->initial);
        ui::Binding<ui::Size> recorded([size] { return size.get(); },
                                       [size, caller = caller](const ui::Size& value) {
                                           // Recorded exactly as received, before the state
                                           // changes, so a test sees what the panel sent. The
                                           // closure captures its own copy of the shared_ptr and
                                           // does not depend on this component value staying
                                           // alive.
                                           caller->writes.push_back(value);
                                           size.set(value);
                                       });
        std::function<void()> onClose;
        // When not closable, onClose stays an empty std::function, which is how the panel is told
        // that it cannot be closed.
        if (isClosable) onClose = [caller = caller] { ++caller->closes; };
        return ui::View(PelyxPanel{.title = ui::Text("Layers"),
                                   .size = recorded,
                                   .onClose = onClose,
                                   .content = ui::Text("Transit")})
            .accessibilityIdentifier("panel");
    }
};

std::unique_ptr<ui::TestHost> showPanel(const std::shared_ptr<PanelCaller>& caller, Conditions conditions = {},
                                        bool isClosable = true) {
    // Replaces whatever window size the conditions carried. At 900 x 800 the largest panel tested,
    // 720 x 640, fits.
    conditions.windowSize = {900, 800};
    return kit_test::host(ResizablePanel{.caller = caller, .isClosable = isClosable}, conditions);
}

ui::TestElement handle(ui::TestHost& host) {
    // Searches by the localized label on each call. With no handle the returned element answers
    // false to exists(), which one test relies on.
    return host.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::resizePanel)));
}

// Takes whole numbers, so a fractional side has to be given as the integer the panel is expected
// to announce.
std::string sizeText(long long width, long long height) {
    return PelyxL10n::format(PelyxL10n::Key::panelSize, {width, height});
}

}  // namespace

TEST(PelyxPanelTests, ASizeOutsideTheLimitsIsDrawnAnnouncedAndResizedFromItsClampedValue) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {100, 100}});
    auto shown = showPanel(caller);
    EXPECT_EQ(shown->find(ui::byId("panel")).frame().size, (ui::Size{240, 160}));
    EXPECT_EQ(handle(*shown).value(), sizeText(240, 160));
    EXPECT_TRUE(caller->writes.empty());

    // The drag counts from the clamped size: 240 + 50 = 290 and 160 + 20 = 180. Counted from the
    // stored 100 x 100 it would give 150 x 120, which is still below the minimum.
    handle(*shown).drag({50, 20});
    ASSERT_FALSE(caller->writes.empty());
    EXPECT_EQ(caller->writes.back(), (ui::Size{290, 180}));
    EXPECT_EQ(shown->find(ui::byId("panel")).frame().size, (ui::Size{290, 180}));
}

TEST(PelyxPanelTests, RightToLeftDragWidensTowardTheLeftWhileArrowKeysKeepTheirMeaning) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {300, 200}});
    auto shown = showPanel(caller, {.layoutDirection = ui::LayoutDirection::rightToLeft});
    // In right-to-left layout the horizontal movement is mirrored: moving by -50 gives 300 + 50 =
    // 350.
    handle(*shown).drag({-50, 0});
    EXPECT_EQ(caller->writes.back(), (ui::Size{350, 200}));

    handle(*shown).focus();
    // The arrow key is not mirrored: left still narrows, 350 - 16 = 334.
    shown->pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_EQ(caller->writes.back(), (ui::Size{334, 200}));
}

TEST(PelyxPanelTests, ArrowKeysResizeByTheMediumSpacing) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {300, 200}});
    auto shown = showPanel(caller);
    handle(*shown).focus();
    // Up shortens and down lengthens by 16, so 200 becomes 184. One press in each of the four
    // directions ends at the starting size.
    shown->pressKey(ui::KeyEquivalent::upArrow);
    EXPECT_EQ(caller->writes.back(), (ui::Size{300, 184}));
    shown->pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_EQ(caller->writes.back(), (ui::Size{316, 184}));
    shown->pressKey(ui::KeyEquivalent::downArrow);
    shown->pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_EQ(caller->writes.back(), (ui::Size{300, 200}));

    // A new host starts its state from caller->initial again, so the height counts from 200. The
    // record is shared with the first host, and back() is the new write.
    auto compact = showPanel(caller, {.theme = kit_test::themeWithDensity(PelyxDensity::compact)});
    handle(*compact).focus();
    compact->pressKey(ui::KeyEquivalent::downArrow);
    EXPECT_EQ(caller->writes.back(), (ui::Size{300, 213}));  // 16 x 0.8, rounded
}

TEST(PelyxPanelTests, AccessibilityAdjustmentGrowsBothSidesUpToTheMaximum) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {320.9, 240}});
    auto shown = showPanel(caller);
    // The announced width drops the fraction, 320.9 to 320, while the writes below keep it.
    EXPECT_EQ(handle(*shown).value(), sizeText(320, 240));
    handle(*shown).increment();
    EXPECT_EQ(caller->writes.back(), (ui::Size{336.9, 256}));
    // Two steps down from 336.9 x 256 take 32 off each side, giving 304.9 x 224.
    handle(*shown).decrement();
    handle(*shown).decrement();
    EXPECT_EQ(caller->writes.back(), (ui::Size{304.9, 224}));

    auto atMaximum = std::make_shared<PanelCaller>(PanelCaller{.initial = {720, 640}});
    auto large = showPanel(atMaximum);
    handle(*large).increment();
    // The step is clamped on both sides, and the expectation needs a write even though the size
    // does not change.
    EXPECT_EQ(atMaximum->writes.back(), (ui::Size{720, 640}));
}

TEST(PelyxPanelTests, WithoutASizeBindingThereIsNoHandleAndNoFixedFrame) {
    // No caller is involved here: with size left out, the height comes from the parts of the
    // panel, 100.6 in all.
    auto shown = kit_test::host(ui::View(PelyxPanel{.title = ui::Text("Layers"), .content = ui::Text("Transit")})
                                    .accessibilityIdentifier("panel"));
    EXPECT_FALSE(handle(*shown).exists());
    // Header (the 44-point placeholder and 4 points above and below), hairline, padded content.
    EXPECT_DOUBLE_EQ(shown->find(ui::byId("panel")).frame().height(), 52 + 1 + 15.6 + 32);
}

TEST(PelyxPanelTests, CloseButtonAndEscapeRunOnClose) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {300, 200}});
    auto shown = showPanel(caller);
    auto close = shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::close)));
    EXPECT_EQ(close.symbolName(), "xmark");
    EXPECT_GE(close.frame().width(), 28);
    close.tap();
    EXPECT_EQ(caller->closes, 1);

    // The key goes to the focused element, so Escape is tried from the resize handle and still has
    // to reach onClose.
    handle(*shown).focus();
    shown->pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(caller->closes, 2);
    // Closing is reported through onClose alone and leaves the size binding untouched.
    EXPECT_TRUE(caller->writes.empty());
}

TEST(PelyxPanelTests, WithoutOnCloseThereIsNoCloseButtonAndEscapeDoesNothing) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {300, 200}});
    auto shown = showPanel(caller, {}, false);
    EXPECT_FALSE(shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::close))).exists());
    handle(*shown).focus();
    shown->pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(caller->closes, 0);
    // The clear placeholder keeps the header as tall as it is with the button's hit target.
    const ui::Rect title = shown->find(ui::byText("Layers")).frame();
    const ui::Rect panel = shown->find(ui::byId("panel")).frame();
    // The title is centred in the header: 4 points above, then half of the 44-point placeholder.
    EXPECT_DOUBLE_EQ(title.midY() - panel.minY(), 4 + 22);
}

TEST(PelyxPanelTests, PanelIsAContainerLabelledWithItsHeadingTitle) {
    auto caller = std::make_shared<PanelCaller>(PanelCaller{.initial = {300, 200}});
    auto shown = showPanel(caller);
    EXPECT_EQ(shown->find(ui::byId("panel")).label(), "Layers");
    EXPECT_TRUE(shown->find(ui::byText("Layers")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_TRUE(shown->find(ui::byText("Transit").within(ui::byId("panel"))).exists());
}
