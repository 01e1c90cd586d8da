/*
 * Pins down the exact source text that the container descriptors generate for the card, panel,
 * sheet, popover and accordion. A table row gives a case name, a descriptor builder, a variant id,
 * a set of field changes and the full snippet expected for them, and expectSnippets takes the
 * whole table. Text that stays the same between rows lives in constants and small helpers, so a
 * row spells out the call's arguments and little else. The later tests check the functions that
 * turn field choices into kit values, and then that unknown or absent values give the same text as
 * the defaults.
 */
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"
#include "support/DescriptorTestSupport.h"

namespace containers_descriptors_tests {

namespace {

using descriptor_test::valuesOf;
using V = InspectorValue;

using descriptor_test::expectSnippets;

// Starts with a space and the opening brace, so it can follow a call with parentheses or the bare
// name PelyxCard. The body is fixed sample content: changing the title, style or padding must
// leave it untouched.
const std::string cardBody =
    " {\n"
    "    Text(\"1,450 $ per month\").font(.title2)\n"
    "    Text(\"Two bedrooms \u00b7 74 m\u00b2 \u00b7 Balcony\").foregroundStyle(.secondary)\n"
    "}";
const std::string panelBody =
    " {\n    Toggle(\"Transit\", isOn: .constant(true))\n    Toggle(\"Traffic\", isOn: .constant(false))\n}";
// Ends with its own newline because it is put straight in front of the call. It belongs to the
// rows whose call has a size argument; the content variant writes no size and therefore no comment
// either.
const std::string resizeComment = "// Bind size to your own @State to let the user resize the panel on macOS.\n";

// Card arguments come in a fixed order: title, style, padding, action. The floating row sets
// tappable before padding in its changes and still expects style, padding, action. An empty title
// drops the argument, and when nothing else is left the parentheses go too. In the quoted title,
// quotes and backslashes gain a backslash while the accented letter is written as it is.
TEST(ContainersDescriptorsTests, CardAndPanelSnippetsWriteTheCallWithItsNonDefaultArguments) {
    // Panel sizes are limited and snapped before they are written: a width of 1e9 comes out as 480
    // and a height of 171 as 180. A panel that cannot be closed loses onClose. Unlike the card, a
    // panel with an empty title keeps the argument and writes an empty literal.
    expectSnippets({
        {"card defaults", &ContainersDescriptors::card, "", {}, "PelyxCard(\"Loft on the canal\")" + cardBody},
        {"card without title", &ContainersDescriptors::card, "", {{"title", V::text("")}}, "PelyxCard" + cardBody},
        {"card compact",
         &ContainersDescriptors::card,
         "compact",
         {},
         "PelyxCard(\"Loft on the canal\", padding: .xs)" + cardBody},
        {"card floating, tappable, no title",
         &ContainersDescriptors::card,
         "floating",
         {{"tappable", V::bool_(true)}, {"title", V::text("")}, {"padding", V::choice("lg")}},
         "PelyxCard(style: .floating, padding: .lg, action: { })" + cardBody},
        {"card quoted title",
         &ContainersDescriptors::card,
         "tappable",
         {{"title", V::text("\"Loft\" \\ 4\u00e8me")}},
         "PelyxCard(\"\\\"Loft\\\" \\\\ 4\u00e8me\", action: { })" + cardBody},
        {"panel defaults",
         &ContainersDescriptors::panel,
         "",
         {},
         resizeComment + "PelyxPanel(\"Layers\", size: .constant(CGSize(width: 300, height: 240)), onClose: { })" +
             panelBody},
        {"panel sized to content",
         &ContainersDescriptors::panel,
         "content",
         {},
         "PelyxPanel(\"Layers\", onClose: { })" + panelBody},
        {"panel wide",
         &ContainersDescriptors::panel,
         "wide",
         {},
         resizeComment + "PelyxPanel(\"Layers\", size: .constant(CGSize(width: 440, height: 200)), onClose: { })" +
             panelBody},
        {"panel permanent, snapped size",
         &ContainersDescriptors::panel,
         "permanent",
         {{"width", V::number(1e9)}, {"height", V::number(171)}},
         resizeComment + "PelyxPanel(\"Layers\", size: .constant(CGSize(width: 480, height: 180)))" + panelBody},
        {"panel bare",
         &ContainersDescriptors::panel,
         "content",
         {{"closable", V::bool_(false)}, {"title", V::text("")}},
         "PelyxPanel(\"\")" + panelBody},
    });
}

// Puts the arguments between the parentheses of pelyxSheet, so callers pass them already joined by
// commas and without parentheses. The trigger button keeps the label Filters even in the row that
// clears the sheet's title, since the title field affects the modifier and not the button.
std::string sheetSnippet(const std::string& arguments) {
    return "// Bind isPresented to your own @State and set it from the button.\n"
           "PelyxButton(\"Filters\", systemImage: \"line.3.horizontal.decrease\") { }\n"
           "    .pelyxSheet(" +
           arguments +
           ") {\n"
           "        VStack(alignment: .leading, spacing: 16) {\n"
           "            Toggle(\"Pets allowed\", isOn: .constant(true))\n"
           "            Toggle(\"Parking\", isOn: .constant(false))\n"
           "        }\n"
           "        .padding()\n"
           "    }";
}

// The message goes into Text(verbatim:) as it stands, so callers must pass a finished literal,
// with its outer quotes and escapes included. The accessibility label of the trigger is fixed
// here: it remains Price details in the row whose popover is titled Help.
std::string popoverSnippet(const std::string& arguments, const std::string& message) {
    return "// Bind isPresented to your own @State and set it from the button.\n"
           "PelyxIconButton(systemImage: \"info\", accessibilityLabel: \"Price details\") { }\n"
           "    .pelyxPopover(" +
           arguments +
           ") {\n"
           "        Text(verbatim: " +
           message +
           ")\n"
           "            .padding()\n"
           "            .frame(minWidth: 220, alignment: .leading)\n"
           "    }";
}

// The sheet's configuration has three written forms. The half variant omits it, the defaults use
// the short name .halfAndFull, and a changed flag calls for the full PelyxSheetConfiguration,
// which lists the detents and then just the flags that differ. Hiding the indicator and the close
// button therefore turns .halfAndFull into detents: [.medium, .large] followed by two false flags.
TEST(ContainersDescriptorsTests, SheetAndPopoverSnippetsAttachTheModifierToAFixedTrigger) {
    const std::string defaultMessage = "\"Heating, internet and parking are included. Taxes are added at checkout.\"";
    expectSnippets({
        {"sheet defaults",
         &ContainersDescriptors::sheet,
         "",
         {},
         sheetSnippet("isPresented: .constant(true), title: \"Filters\", configuration: .halfAndFull")},
        {"sheet large detent",
         &ContainersDescriptors::sheet,
         "half",
         {},
         sheetSnippet("isPresented: .constant(true), title: \"Filters\"")},
        {"sheet locked",
         &ContainersDescriptors::sheet,
         "locked",
         {},
         sheetSnippet("isPresented: .constant(true), title: \"Filters\", configuration: "
                      "PelyxSheetConfiguration(detents: [.fraction(0.4), "
                      ".large], showsCloseButton: false, isInteractiveDismissDisabled: true)")},
        {"sheet without indicator or title",
         &ContainersDescriptors::sheet,
         "",
         {{"dragIndicator", V::bool_(false)}, {"title", V::text("")}, {"closeButton", V::bool_(false)}},
         sheetSnippet(
             "isPresented: .constant(true), configuration: PelyxSheetConfiguration(detents: [.medium, .large], "
             "showsDragIndicator: false, showsCloseButton: false)")},
        {"popover defaults",
         &ContainersDescriptors::popover,
         "",
         {},
         popoverSnippet("isPresented: .constant(true), title: \"Price details\"", defaultMessage)},
        {"popover arrow on top",
         &ContainersDescriptors::popover,
         "top",
         {},
         popoverSnippet(
             "isPresented: .constant(true), title: \"Price details\", arrowEdge: .top, compactAdaptation: .popover",
             defaultMessage)},
        {"popover as sheet",
         &ContainersDescriptors::popover,
         "sheet",
         {},
         popoverSnippet("isPresented: .constant(true), title: \"Help\", compactAdaptation: .sheet",
                        "\"On a compact width this popover becomes a sheet with a close button.\"")},
        {"popover without title, escaped message",
         &ContainersDescriptors::popover,
         "",
         {{"title", V::text("")},
          {"arrowEdge", V::choice("leading")},
          {"adaptation", V::choice("fullScreenCover")},
          {"message", V::text("Line one\nsays \"hi\"\u2029")}},
         popoverSnippet("isPresented: .constant(true), arrowEdge: .leading, compactAdaptation: .fullScreenCover",
                        "\"Line one\\nsays \\\"hi\\\"\\u{2029}\"")},
    });
}

// Section lines must arrive with their indent and trailing comma, because the helper adds line
// breaks and nothing else to them.
std::string accordionSnippet(const std::vector<std::string>& sectionLines, const std::string& arguments) {
    std::string lines;
    // The break goes before each line but the first, so two lines a and b become a, break, b. The
    // text after the loop supplies the break before the closing bracket; adding one here as well
    // would leave a blank line.
    for (std::size_t index = 0; index < sectionLines.size(); ++index)
        lines += (index > 0 ? "\n" : "") + sectionLines[index];
    return "// Sections are any Identifiable values of yours. Bind expanded to your own @State.\n"
           "PelyxAccordion([\n" +
           lines + "\n], " + arguments +
           ") { section in\n"
           "    Label(section.title, systemImage: section.systemImage ?? \"circle\")\n"
           "} content: { section in\n"
           "    Text(verbatim: \"Sample details for \\(section.title).\")\n"
           "}";
}

// The sections number takes entries from the front of the sample list: 2 keeps delivery and
// returns, 3 adds payment. The grouped style is written out while plain is left off, and mode
// appears in the single row alone. A collapsed accordion still writes expanded, with an empty
// list.
TEST(ContainersDescriptorsTests, AccordionSnippetListsTheChosenSectionsAndItsArguments) {
    const std::string delivery =
        "    PelyxBreadcrumbItem(id: \"delivery\", title: \"Delivery\", systemImage: \"shippingbox.fill\"),";
    const std::string returns =
        "    PelyxBreadcrumbItem(id: \"returns\", title: \"Returns\", systemImage: \"arrow.uturn.backward\"),";
    const std::string payment =
        "    PelyxBreadcrumbItem(id: \"payment\", title: \"Payment\", systemImage: \"creditcard.fill\"),";
    const std::string support =
        "    PelyxBreadcrumbItem(id: \"support\", title: \"Support\", systemImage: "
        "\"bubble.left.and.bubble.right.fill\"),";
    expectSnippets({
        {"accordion defaults",
         &ContainersDescriptors::accordion,
         "",
         {},
         accordionSnippet({delivery, returns, payment, support},
                          "expanded: .constant([\"delivery\"]), style: .grouped")},
        {"accordion collapsed, two",
         &ContainersDescriptors::accordion,
         "collapsed",
         {{"sections", V::number(2)}},
         accordionSnippet({delivery, returns}, "expanded: .constant([]), style: .grouped")},
        {"accordion single, plain, three",
         &ContainersDescriptors::accordion,
         "single",
         {{"style", V::choice("plain")}, {"sections", V::number(3)}},
         accordionSnippet({delivery, returns, payment}, "expanded: .constant([\"delivery\"]), mode: .single")},
    });
    // Without a symbol the line falls back to circle, the same symbol the snippet's label closure
    // uses for a missing one. Quotes in the title are escaped here too.
    EXPECT_EQ(ContainersDescriptors::accordionSectionLine({"faq", "Say \"when\"", std::nullopt}),
              "    PelyxBreadcrumbItem(id: \"faq\", title: \"Say \\\"when\\\"\", systemImage: \"circle\"),");
}

TEST(ContainersDescriptorsTests, ChoicesTurnIntoKitValues) {
    using ContainersDescriptors::sheetDetents;
    // Vector equality compares order as well as content, so the smaller detent has to come before
    // large.
    EXPECT_EQ(sheetDetents(SheetDetentChoice::halfAndFull),
              (std::vector<PelyxSheetDetent>{PelyxSheetDetent::medium(), PelyxSheetDetent::large()}));
    EXPECT_EQ(sheetDetents(SheetDetentChoice::fraction),
              (std::vector<PelyxSheetDetent>{PelyxSheetDetent::fraction(0.4), PelyxSheetDetent::large()}));
    EXPECT_EQ(sheetDetents(SheetDetentChoice::large), (std::vector<PelyxSheetDetent>{PelyxSheetDetent::large()}));

    using ContainersDescriptors::popoverArrowEdge;
    EXPECT_EQ(popoverArrowEdge(ArrowEdgeChoice::top), ui::Edge::top);
    EXPECT_EQ(popoverArrowEdge(ArrowEdgeChoice::leading), ui::Edge::leading);
    EXPECT_EQ(popoverArrowEdge(ArrowEdgeChoice::bottom), ui::Edge::bottom);
    EXPECT_EQ(popoverArrowEdge(ArrowEdgeChoice::trailing), ui::Edge::trailing);
    // The automatic choice gives no edge at all instead of picking one, so code using this
    // function has to handle an empty result.
    EXPECT_EQ(popoverArrowEdge(ArrowEdgeChoice::automatic), std::nullopt);
}

// The two halves build on each other. The table shows that an unknown option gives the same
// snippet as no values, and the loop shows that no values give the same snippet as the defaults.
// Together they prove that an unknown option reads as the default.
TEST(ContainersDescriptorsTests, UnknownOptionsAndValuesWithoutTheFieldsReadTheFieldDefaults) {
    // An option id the field does not list ("Top", a stale "medium") is coerced to the default,
    // and values without the fields read every field's default.
    expectSnippets({
        {"sheet with an unknown detent",
         &ContainersDescriptors::sheet,
         "",
         {{"detents", V::choice("medium")}},
         ContainersDescriptors::sheet().snippet({})},
        {"popover with an unknown edge",
         &ContainersDescriptors::popover,
         "",
         {{"arrowEdge", V::choice("Top")}},
         ContainersDescriptors::popover().snippet({})},
    });
    // Goes through the builders the kit itself returns, so a descriptor added to that list is
    // checked without a change here. The id in the message tells which one failed.
    for (const DescriptorBuilder builder : ContainersDescriptors::builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

}  // namespace

}  // namespace containers_descriptors_tests
