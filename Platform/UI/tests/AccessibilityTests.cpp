/*
 * Builds small view trees in a test host and checks the accessibility tree that comes out of them.
 * Several tests compare the whole tree as one text dump, so an element too many fails as surely as
 * one missing. The others look up an element by identifier, label or role, then read its
 * properties or act on it as assistive technology would. Each test makes its own hosts and shares
 * no state with the others.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

TEST(AccessibilityTests, DefaultsOfTextImagesAndButtons) {
    // Four views go in and three elements come out: the decorative bitmap leaves no line in the
    // dump. A button built from a title and a symbol is named by the title alone.
    ui::TestHost host(ui::VStack({
        ui::Text("Title"),
        ui::Image::system("star.fill"),
        ui::Button(ui::Label("Close", "xmark"), [] {}),
        ui::Image::decorative(std::make_shared<ui::Bitmap>(2, 2)),
    }));
    // The system image has no label of its own, so its symbol name is read with the dot turned
    // into a space: "star.fill" becomes "star fill".
    EXPECT_EQ(host.dumpAccessibility(),
              "staticText \"Title\" [staticText]\n"
              "image \"star fill\" [image]\n"
              "button \"Close\" [button]\n");
}

TEST(AccessibilityTests, AButtonReadsSelectedWhenItsLabelIs) {
    // An image whose label and selected trait both follow the flag, so the dump shows which marker
    // each button took its words and traits from.
    const auto marker = [](bool isSelected) {
        return ui::Image::system("mappin")
            .accessibilityLabel(isSelected ? "Chosen" : "Other")
            .accessibilityAddTraits(isSelected ? ui::AccessibilityTraits::isSelected : ui::AccessibilityTraits());
    };
    ui::TestHost host(ui::VStack({
        ui::Button(ui::View(ui::VStack({marker(true), ui::Text("Below")})), [] {}),
        ui::Button(marker(false), [] {}),
    }));
    // A button is one element that takes in its label's content: the texts are joined with a comma
    // in view order, and the selected trait of a single child is enough to mark the whole button.
    EXPECT_EQ(host.dumpAccessibility(),
              "button \"Chosen, Below\" [button, selected]\n"
              "button \"Other\" [button]\n");
}

TEST(AccessibilityTests, ChildBehaviours) {
    // The same two texts are built afresh for each behaviour, so the differences in the dump come
    // from the modifiers alone.
    auto pair = [] { return ui::VStack({ui::Text("Rain"), ui::Text("80%")}); };
    ui::TestHost host(ui::VStack({
        pair().accessibilityElement(ui::AccessibilityChildBehavior::combine).accessibilityIdentifier("combined"),
        pair().accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel("Group"),
        pair().accessibilityElement(ui::AccessibilityChildBehavior::ignore).accessibilityLabel("Weather"),
        pair().accessibilityHidden(true),
    }));
    // Combine joins the children's labels and keeps their trait, contain keeps them as children
    // beneath the group, and ignore drops them so that only the given label remains. The fourth
    // pair is hidden and leaves nothing, not even an empty group.
    EXPECT_EQ(host.dumpAccessibility(),
              "group \"Rain, 80%\" id=combined [staticText]\n"
              "group \"Group\"\n"
              "  staticText \"Rain\" [staticText]\n"
              "  staticText \"80%\" [staticText]\n"
              "group \"Weather\"\n");
}

// A view that takes the keyboard focus without an element of its own (a stepper's row, a chart's
// plot) is known by the element around it, so a screen reader names the stop.
TEST(AccessibilityTests, TheElementStandingForAFocusedViewReadsFocused) {
    const auto pair = [] { return ui::VStack({ui::Text("Rain"), ui::Text("80%")}); };
    struct Case {
        const char* name;
        ui::View view;
        std::string dump;
    };
    // The first four cases make the pair itself focusable, so the group around it has to read
    // focused. In the last the button has an element of its own, so the focus is read there and
    // the group stays plain.
    const std::vector<Case> cases{
        {"ignoring its children",
         pair().focusable().accessibilityElement(ui::AccessibilityChildBehavior::ignore).accessibilityLabel("Weather"),
         "group \"Weather\" focused\n"},
        {"combining its children", pair().focusable().accessibilityElement(ui::AccessibilityChildBehavior::combine),
         "group \"Rain, 80%\" [staticText] focused\n"},
        {"containing children that are not focused",
         pair().focusable().accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityLabel("Group"),
         "group \"Group\" focused\n"
         "  staticText \"Rain\" [staticText]\n"
         "  staticText \"80%\" [staticText]\n"},
        {"grouped by the label it carries", pair().focusable().accessibilityLabel("Forecast"),
         "group \"Forecast\" focused\n"
         "  staticText \"Rain\" [staticText]\n"
         "  staticText \"80%\" [staticText]\n"},
        {"containing the focused button",
         ui::VStack({ui::Text("Rain"), ui::Button("Refresh", [] {})})
             .accessibilityElement(ui::AccessibilityChildBehavior::contain)
             .accessibilityLabel("Group"),
         "group \"Group\"\n"
         "  staticText \"Rain\" [staticText]\n"
         "  button \"Refresh\" [button] focused\n"},
    };
    for (const Case& each : cases) {
        ui::TestHost host(each.view);
        // Each view has a single focus stop, so one Tab from a fresh host lands on it.
        host.pressTab();
        EXPECT_EQ(host.dumpAccessibility(), each.dump) << each.name;
    }
}

TEST(AccessibilityTests, ModifiersRefineTheOneElementTheyWrap) {
    int adjustments = 0;
    bool shared = false;
    // The modifiers all refine the text's own element, so one lookup by identifier finds
    // everything set here.
    ui::TestHost host(ui::Text("Volume")
                          .accessibilityLabel("Level")
                          .accessibilityValue("40%")
                          .accessibilityHint("Adjust with arrows")
                          .accessibilityAddTraits(ui::AccessibilityTraits::isHeader)
                          .accessibilityRemoveTraits(ui::AccessibilityTraits::isStaticText)
                          .accessibilityAdjustableAction([&](ui::AccessibilityAdjustmentDirection) { ++adjustments; })
                          .accessibilityAction("Share", [&] { shared = true; })
                          .accessibilityIdentifier("volume"));
    auto volume = host.find(ui::byId("volume"));
    EXPECT_EQ(volume.label(), "Level");
    EXPECT_EQ(volume.value(), "40%");
    EXPECT_EQ(volume.hint(), "Adjust with arrows");
    // The match is exact: header was added and the static text trait that a text starts with was
    // removed, so neither an extra nor a leftover trait passes.
    EXPECT_EQ(volume.traits(), ui::AccessibilityTraits::isHeader);
    EXPECT_EQ(volume.customActions(), std::vector<std::string>{"Share"});
    // The handler ignores the direction, so one increment and one decrement make two adjustments.
    volume.increment();
    volume.decrement();
    volume.performAction("Share");
    EXPECT_EQ(adjustments, 2);
    EXPECT_TRUE(shared);
    // Asking for an action that was never added raises an error, so a misspelt name in a test
    // cannot pass unnoticed.
    EXPECT_THROW(volume.performAction("Delete"), ui::TestHostError);
}

TEST(AccessibilityTests, ActivatingAButtonRunsItAndSortPriorityOrdersSiblings) {
    int runs = 0;
    ui::TestHost host(ui::VStack({
        ui::Text("second"),
        ui::Button("first", [&] { ++runs; }).accessibilitySortPriority(1),
    }));
    host.find(ui::byRole(ui::AccessibilityRole::button)).activate();
    EXPECT_EQ(runs, 1);
    // The button stands second in the stack but has the higher sort priority, so it comes first
    // among the children of the tree's root.
    EXPECT_EQ(host.accessibilityTree().root.children.front().label, "first");
}

TEST(AccessibilityTests, AButtonReadsDisabledWhereverTheIdentifierSits) {
    // One button is wrapped anew in each order. A modifier returns a new view, so disabling it in
    // one case leaves the button itself enabled for the next.
    const ui::View button = ui::Button("Save", [] {});
    const ui::KeyboardShortcut shortcut = ui::KeyboardShortcut::defaultAction;
    const std::pair<const char*, ui::View> orders[] = {
        {"disabled, shortcut, identifier",
         button.disabled(true).keyboardShortcut(shortcut).accessibilityIdentifier("b")},
        {"disabled, identifier", button.disabled(true).accessibilityIdentifier("b")},
        {"identifier, shortcut, disabled",
         button.accessibilityIdentifier("b").keyboardShortcut(shortcut).disabled(true)},
    };
    for (const auto& [order, view] : orders) {
        ui::TestHost host(view);
        // The element is looked up both by identifier and by label, so the disabled state must be
        // found whichever way a caller reaches the button.
        EXPECT_FALSE(host.find(ui::byId("b")).isEnabled()) << order;
        EXPECT_FALSE(host.find(ui::byLabel("Save")).isEnabled()) << order;
    }
    // The counterpart without the disabled modifier shows that the shortcut and identifier do not
    // themselves make the button read disabled.
    ui::TestHost enabled(button.keyboardShortcut(shortcut).accessibilityIdentifier("b"));
    EXPECT_TRUE(enabled.find(ui::byId("b")).isEnabled());
}

TEST(AccessibilityTests, AnnouncementsReachTheHost) {
    ui::TestHost host(ui::Text("x"));
    ui::announce("Saved", ui::AnnouncementPriority::low);
    // Stops the test if nothing arrived, since front() on an empty vector is undefined.
    ASSERT_EQ(host.announcements().size(), 1u);
    EXPECT_EQ(host.announcements().front().text, "Saved");
    EXPECT_EQ(host.announcements().front().priority, ui::AnnouncementPriority::low);
}

}  // namespace
