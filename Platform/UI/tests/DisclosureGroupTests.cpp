// Disclosure groups open and close by click, keys and binding; labelled content reads as
// one element.

#include "Platform/UI/Controls/DisclosureGroup.h"

#include <gtest/gtest.h>

#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

TEST(DisclosureGroupTests, ClickingTheLabelShowsAndHidesTheContent) {
    ui::TestHost host(ui::DisclosureGroup("Advanced", ui::Text("Hidden setting")), {.size = {300, 200}});
    ui::TestElement header = host.find(ui::byLabel("Advanced"));
    EXPECT_EQ(header.value(), "collapsed");
    EXPECT_FALSE(host.find(ui::byText("Hidden setting")).exists());
    header.tap();
    EXPECT_TRUE(host.find(ui::byText("Hidden setting")).exists());
    EXPECT_EQ(header.value(), "expanded");
    // The content lines up with the title, past the chevron.
    EXPECT_EQ(host.find(ui::byText("Hidden setting")).frame().minX(), host.find(ui::byText("Advanced")).frame().minX());
    EXPECT_GT(host.find(ui::byText("Hidden setting")).frame().minX(), header.frame().minX());
    header.tap();
    EXPECT_FALSE(host.find(ui::byText("Hidden setting")).exists());
}

TEST(DisclosureGroupTests, ArrowKeysAndTheBindingControlTheExpansion) {
    uitest::BoundValue<bool> isOpen{false};
    ui::TestHost host(ui::DisclosureGroup("Details", isOpen.binding(), ui::Text("More")), {.size = {300, 200}});
    host.find(ui::byLabel("Details")).focus();
    host.pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_TRUE(isOpen.get());
    host.pressKey(ui::KeyEquivalent::leftArrow);
    EXPECT_FALSE(isOpen.get());
    isOpen.set(true);
    host.update();
    EXPECT_TRUE(host.find(ui::byText("More")).exists());
}

TEST(LabeledContentTests, ALabelAndAValueReadAsOneElementWithTheValueTrailing) {
    ui::TestHost host(ui::LabeledContent("Components", "50").frame(300, std::nullopt), {.size = {300, 100}});
    ui::TestElement row = host.find(ui::byLabel("Components"));
    EXPECT_EQ(row.value(), "50");
    EXPECT_EQ(host.find(ui::byText("50")).frame().maxX(), 300);
}

// A control beside its value is wider at its most than at its least; the label must not
// starve it while the row has room.
TEST(LabeledContentTests, AControlWithItsValueStaysWholeBesideTheLabel) {
    ui::TestHost host(ui::LabeledContent("Spacing", ui::HStack(ui::VerticalAlignment::center, 6,
                                                               {ui::Color::gray.frame(100, 18),
                                                                ui::Text("0.5").accessibilityIdentifier("value")}))
                          .frame(240, std::nullopt),
                      {.size = {300, 100}});
    EXPECT_EQ(host.find(ui::byId("value")).frame().width(), 19.5);  // "0.5" in full
    EXPECT_EQ(host.find(ui::byId("value")).frame().maxX(), 270);
    EXPECT_EQ(host.find(ui::byText("Spacing")).frame().width(), 45.5);

    // A field takes the room the label leaves.
    uitest::BoundValue<std::string> title{"Save changes"};
    ui::TestHost field(
        ui::LabeledContent(ui::Text("Title"), ui::TextField("Title", title.binding()).accessibilityIdentifier("field"))
            .frame(300, std::nullopt),
        {.size = {300, 100}});
    EXPECT_EQ(field.find(ui::byText("Title")).frame().width(), 32.5);
    EXPECT_EQ(field.find(ui::byId("field")).frame().width(), 300 - 32.5 - 8 - 12 - 8);
}

}  // namespace
