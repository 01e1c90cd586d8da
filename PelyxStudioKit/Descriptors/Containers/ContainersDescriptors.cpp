#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"

#include "DODivadComponents/PelyxPopoverAdaptation.h"
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/CardPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/PanelPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/PopoverPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/SheetPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace {

using SwiftLiteral::string;

constexpr const char* defaultPadding = "md";

// The comment line that opens the snippets of the presented containers.
constexpr const char* bindIsPresented = "// Bind isPresented to your own @State and set it from the button.\n";

std::vector<std::string> sheetConfigurationArguments(const InspectorValues& values)
{
    std::vector<std::string> arguments;
    const std::string detents = values.choice("detents");
    if (detents == "halfAndFull")
        arguments.push_back("detents: [.medium, .large]");
    else if (detents == "fraction")
        arguments.push_back("detents: [.fraction(0.4), .large]");
    if (!values.bool_("dragIndicator"))
        arguments.push_back("showsDragIndicator: false");
    if (!values.bool_("closeButton"))
        arguments.push_back("showsCloseButton: false");
    if (values.bool_("locked"))
        arguments.push_back("isInteractiveDismissDisabled: true");
    return arguments;
}

// The configuration argument of the sheet modifier: the kit's preset where it matches.
std::optional<std::string> sheetConfigurationArgument(const InspectorValues& values)
{
    const std::vector<std::string> arguments = sheetConfigurationArguments(values);
    if (arguments == std::vector<std::string>{"detents: [.medium, .large]"})
        return "configuration: .halfAndFull";
    if (arguments.empty())
        return std::nullopt;
    return "configuration: " + SnippetText::callText("PelyxSheetConfiguration", arguments);
}

// "title: <literal>" for a title that is not empty.
void appendTitleArgument(std::vector<std::string>& arguments, const InspectorValues& values)
{
    const std::string title = values.text("title");
    if (!title.empty())
        arguments.push_back("title: " + string(title));
}

} // namespace

namespace ContainersDescriptors {

// --- pelyx-card ---------------------------------------------------------------------------------

ui::View cardPreview(const InspectorValues& values)
{
    return ::cardPreview(values.text("title"), values.choice("style") == "floating" ? PelyxCardStyle::floating : PelyxCardStyle::opaque,
                         fromRawValue<PelyxSpacingStep>(values.choice("padding")).value_or(PelyxSpacingStep::md), values.bool_("tappable"));
}

std::string cardSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments;
    const std::string title = values.text("title");
    if (!title.empty())
        arguments.push_back(string(title));
    if (values.choice("style") == "floating")
        arguments.push_back("style: .floating");
    const std::string padding = values.choice("padding");
    if (padding != defaultPadding)
        arguments.push_back("padding: " + SwiftLiteral::enumCase(padding, defaultPadding));
    if (values.bool_("tappable"))
        arguments.push_back("action: { }");
    return SnippetText::callText("PelyxCard", arguments) +
           " {\n"
           "    Text(\"1,450 $ per month\").font(.title2)\n"
           "    Text(\"Two bedrooms \u00b7 74 m\u00b2 \u00b7 Balcony\").foregroundStyle(.secondary)\n"
           "}";
}

// --- pelyx-panel --------------------------------------------------------------------------------

ui::View panelPreview(const InspectorValues& values)
{
    return ::panelPreview(values.text("title"), values.bool_("closable"), values.bool_("resizable"),
                          {values.number("width"), values.number("height")})
        .id(previewIdentity(values));
}

std::string panelSnippet(const InspectorValues& values)
{
    const bool resizable = values.bool_("resizable");
    std::vector<std::string> arguments{string(values.text("title"))};
    if (resizable)
        arguments.push_back("size: .constant(CGSize(width: " + SwiftLiteral::number(values.number("width")) +
                            ", height: " + SwiftLiteral::number(values.number("height")) + "))");
    if (values.bool_("closable"))
        arguments.push_back("onClose: { }");
    return std::string(resizable ? "// Bind size to your own @State to let the user resize the panel on macOS.\n" : "") +
           SnippetText::callText("PelyxPanel", arguments) +
           " {\n"
           "    Toggle(\"Transit\", isOn: .constant(true))\n"
           "    Toggle(\"Traffic\", isOn: .constant(false))\n"
           "}";
}

// --- pelyx-sheet --------------------------------------------------------------------------------

ui::View sheetPreview(const InspectorValues& values)
{
    const PelyxSheetConfiguration configuration{
        .detents = sheetDetents(values),
        .showsDragIndicator = values.bool_("dragIndicator"),
        .showsCloseButton = values.bool_("closeButton"),
        .isInteractiveDismissDisabled = values.bool_("locked"),
        .scrollDismissesKeyboard = true,
    };
    return ::sheetPreview(values.text("title"), configuration).id(previewIdentity(values));
}

std::string sheetSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{"isPresented: .constant(true)"};
    appendTitleArgument(arguments, values);
    if (auto configuration = sheetConfigurationArgument(values))
        arguments.push_back(*configuration);
    // The trigger keeps its sample title whatever the sheet is called.
    return std::string(bindIsPresented) +
           "PelyxButton(\"Filters\", systemImage: \"line.3.horizontal.decrease\") { }\n"
           "    .pelyxSheet(" +
           SnippetText::joined(arguments, ", ") +
           ") {\n"
           "        VStack(alignment: .leading, spacing: 16) {\n"
           "            Toggle(\"Pets allowed\", isOn: .constant(true))\n"
           "            Toggle(\"Parking\", isOn: .constant(false))\n"
           "        }\n"
           "        .padding()\n"
           "    }";
}

// --- pelyx-popover ------------------------------------------------------------------------------

ui::View popoverPreview(const InspectorValues& values)
{
    return ::popoverPreview(values.text("title"), values.text("message"), popoverArrowEdge(values),
                            fromRawValue<PelyxPopoverAdaptation>(values.choice("adaptation")).value_or(PelyxPopoverAdaptation::automatic));
}

std::string popoverSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{"isPresented: .constant(true)"};
    appendTitleArgument(arguments, values);
    const std::string arrowEdge = values.choice("arrowEdge");
    if (arrowEdge != "automatic")
        arguments.push_back("arrowEdge: " + SwiftLiteral::enumCase(arrowEdge, "top"));
    const std::string adaptation = values.choice("adaptation");
    if (adaptation != "automatic")
        arguments.push_back("compactAdaptation: " + SwiftLiteral::enumCase(adaptation, "automatic"));
    // The trigger keeps its sample label whatever the popover is called.
    return std::string(bindIsPresented) +
           "PelyxIconButton(systemImage: \"info\", accessibilityLabel: \"Price details\") { }\n"
           "    .pelyxPopover(" +
           SnippetText::joined(arguments, ", ") +
           ") {\n"
           "        Text(verbatim: " +
           string(values.text("message")) +
           ")\n"
           "            .padding()\n"
           "            .frame(minWidth: 220, alignment: .leading)\n"
           "    }";
}

} // namespace ContainersDescriptors

// --- Builders ---------------------------------------------------------------------------------

ComponentDescriptor ComponentCatalog::cardDescriptor()
{
    return ComponentDescriptor(
        "pelyx-card",
        {
            InspectorField::text("title", StudioKey("Title"), "Loft on the canal", 60),
            InspectorField::choice("style", StudioKey("Style"), {{"opaque", StudioKey("Opaque")}, {"floating", StudioKey("Floating")}},
                                   "opaque"),
            // The second to fifth spacing steps, titled with their own names.
            InspectorField::choice("padding", StudioKey("Padding"),
                                   {{"xs", StudioKey("xs")}, {"sm", StudioKey("sm")}, {"md", StudioKey("md")}, {"lg", StudioKey("lg")}},
                                   defaultPadding),
            InspectorField::toggle("tappable", StudioKey("Tappable"), false),
        },
        {
            {"floating", StudioKey("Floating"), {{"style", InspectorValue::choice("floating")}}},
            {"tappable", StudioKey("Tappable"), {{"tappable", InspectorValue::bool_(true)}}},
            {"compact", StudioKey("Compact"), {{"padding", InspectorValue::choice("xs")}}},
        },
        true, false, std::nullopt, ContainersDescriptors::cardPreview, ContainersDescriptors::cardSnippet);
}

ComponentDescriptor ComponentCatalog::panelDescriptor()
{
    return ComponentDescriptor(
        "pelyx-panel",
        {
            InspectorField::text("title", StudioKey("Title"), "Layers", 40),
            InspectorField::toggle("closable", StudioKey("Close button"), true),
            InspectorField::toggle("resizable", StudioKey("Resizable (macOS)"), true),
            InspectorField::number("width", StudioKey("Width"), 240, 480, 20, 300),
            InspectorField::number("height", StudioKey("Height"), 160, 360, 20, 240),
        },
        {
            {"content", StudioKey("Sized to content"), {{"resizable", InspectorValue::bool_(false)}}},
            {"permanent", StudioKey("Without close button"), {{"closable", InspectorValue::bool_(false)}}},
            {"wide", StudioKey("Wide"), {{"width", InspectorValue::number(440)}, {"height", InspectorValue::number(200)}}},
        },
        false, false, std::nullopt, ContainersDescriptors::panelPreview, ContainersDescriptors::panelSnippet);
}

ComponentDescriptor ComponentCatalog::sheetDescriptor()
{
    return ComponentDescriptor(
        "pelyx-sheet",
        {
            InspectorField::text("title", StudioKey("Title"), "Filters", 40),
            InspectorField::choice("detents", StudioKey("Detents"),
                                   {{"large", StudioKey("Large")},
                                    {"halfAndFull", StudioKey("Medium and large")},
                                    {"fraction", StudioKey("40 % and large")}},
                                   "halfAndFull"),
            InspectorField::toggle("dragIndicator", StudioKey("Drag indicator"), true),
            InspectorField::toggle("closeButton", StudioKey("Close button"), true),
            InspectorField::toggle("locked", StudioKey("Disable swipe to dismiss"), false),
        },
        {
            // Its id stays "half" (presets are chosen by id, at launch too); it shows the large detent alone.
            {"half", StudioKey("Large"), {{"detents", InspectorValue::choice("large")}}},
            {"locked", StudioKey("Locked"),
             {{"detents", InspectorValue::choice("fraction")},
              {"locked", InspectorValue::bool_(true)},
              {"closeButton", InspectorValue::bool_(false)}}},
        },
        false, false, std::nullopt, ContainersDescriptors::sheetPreview, ContainersDescriptors::sheetSnippet);
}

ComponentDescriptor ComponentCatalog::popoverDescriptor()
{
    return ComponentDescriptor(
        "pelyx-popover",
        {
            InspectorField::text("title", StudioKey("Title"), "Price details", 40),
            InspectorField::text("message", StudioKey("Message"),
                                 "Heating, internet and parking are included. Taxes are added at checkout.", 160),
            InspectorField::choice("arrowEdge", StudioKey("Arrow edge"),
                                   {{"automatic", StudioKey("Automatic")},
                                    {"top", StudioKey("Top")},
                                    {"bottom", StudioKey("Bottom")},
                                    {"leading", StudioKey("Leading")},
                                    {"trailing", StudioKey("Trailing")}},
                                   "automatic"),
            InspectorField::choice("adaptation", StudioKey("Compact adaptation"),
                                   {{"automatic", StudioKey("Automatic")},
                                    {"popover", StudioKey("Popover")},
                                    {"sheet", StudioKey("Sheet")},
                                    {"fullScreenCover", StudioKey("Full screen cover")}},
                                   "automatic"),
        },
        {
            {"top", StudioKey("Arrow on top"), {{"arrowEdge", InspectorValue::choice("top")}, {"adaptation", InspectorValue::choice("popover")}}},
            {"sheet", StudioKey("Sheet on compact widths"),
             {{"adaptation", InspectorValue::choice("sheet")},
              {"title", InspectorValue::text("Help")},
              {"message", InspectorValue::text("On a compact width this popover becomes a sheet with a close button.")}}},
        },
        false, false, std::nullopt, ContainersDescriptors::popoverPreview, ContainersDescriptors::popoverSnippet);
}

ComponentDescriptor ComponentCatalog::accordionDescriptor()
{
    return ComponentDescriptor(
        "pelyx-accordion",
        {
            InspectorField::choice("mode", StudioKey("Mode"),
                                   {{"multiple", StudioKey("Several sections at once")}, {"single", StudioKey("One section at a time")}},
                                   "multiple"),
            InspectorField::choice("style", StudioKey("Style"), {{"grouped", StudioKey("Grouped")}, {"plain", StudioKey("Plain")}}, "grouped"),
            InspectorField::number("sections", StudioKey("Sections"), 2, 4, 1, 4),
            InspectorField::toggle("expanded", StudioKey("First section open"), true),
        },
        {
            {"single", StudioKey("One section at a time"), {{"mode", InspectorValue::choice("single")}}},
            {"collapsed", StudioKey("All collapsed"), {{"expanded", InspectorValue::bool_(false)}}},
        },
        true, false, std::nullopt, ContainersDescriptors::accordionPreview, ContainersDescriptors::accordionSnippet);
}
