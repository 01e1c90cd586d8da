/*
 * Describes the card, panel, sheet and popover to the studio. Each has its keys in a namespace of
 * its own, a function that passes the inspector values to its preview, a function that writes the
 * Swift snippet, and a descriptor that ties these together. The snippets collect their arguments
 * in a list, leaving out several that would merely repeat a default. Panel and sheet previews get
 * an identity made from the values and so restart on a change, while card and popover keep theirs.
 */
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxPopoverAdaptation.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/CardPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/PanelPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/PopoverPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/SheetPreview.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace surface_descriptors {
namespace {

using SwiftLiteral::string;

// --- Fields -----------------------------------------------------------------------------------

TextKey titleKey(std::string default_, int maxLength) {
    // The four components share the id "title" and differ just in default text and length limit:
    // 60 characters for the card, 40 for the others.
    return {"title", StudioKey("Title"), {.default_ = std::move(default_), .maxLength = maxLength}};
}

namespace card {
const TextKey title = titleKey("Loft on the canal", 60);
const ChoiceKey<PelyxCardStyle> style{"style",
                                      StudioKey("Style"),
                                      {{PelyxCardStyle::opaque, "opaque", StudioKey("Opaque")},
                                       {PelyxCardStyle::floating, "floating", StudioKey("Floating")}}};
// The second to fifth spacing steps, titled with their own names.
const ChoiceKey<PelyxSpacingStep> padding{"padding",
                                          StudioKey("Padding"),
                                          {{PelyxSpacingStep::xs, "xs", StudioKey("xs")},
                                           {PelyxSpacingStep::sm, "sm", StudioKey("sm")},
                                           {PelyxSpacingStep::md, "md", StudioKey("md")},
                                           {PelyxSpacingStep::lg, "lg", StudioKey("lg")}},
                                          PelyxSpacingStep::md};
const ToggleKey tappable{"tappable", StudioKey("Tappable")};
}  // namespace card

namespace panel {
const TextKey title = titleKey("Layers", 40);
const ToggleKey closable{"closable", StudioKey("Close button"), true};
const ToggleKey resizable{"resizable", StudioKey("Resizable (macOS)"), true};
// Steps of 20 from 240 reach the default of 300 after three steps and the "wide" preset's 440
// after ten. Keep new defaults and presets on such steps.
const NumberKey width{"width", StudioKey("Width"), {.lower = 240, .upper = 480, .step = 20, .default_ = 300}};
// The default of 240 is four steps above 160, and the "wide" preset's 200 is two.
const NumberKey height{"height", StudioKey("Height"), {.lower = 160, .upper = 360, .step = 20, .default_ = 240}};
}  // namespace panel

namespace sheet {
const TextKey title = titleKey("Filters", 40);
// The default is given at the end because it is not the first option: the sheet starts with medium
// and large, while large alone leads the list.
const ChoiceKey<SheetDetentChoice> detents{
    "detents",
    StudioKey("Detents"),
    {{SheetDetentChoice::large, "large", StudioKey("Large")},
     {SheetDetentChoice::halfAndFull, "halfAndFull", StudioKey("Medium and large")},
     {SheetDetentChoice::fraction, "fraction", StudioKey("40 % and large")}},
    SheetDetentChoice::halfAndFull};
const ToggleKey dragIndicator{"dragIndicator", StudioKey("Drag indicator"), true};
const ToggleKey closeButton{"closeButton", StudioKey("Close button"), true};
const ToggleKey locked{"locked", StudioKey("Disable swipe to dismiss")};
}  // namespace sheet

namespace popover {
const TextKey title = titleKey("Price details", 40);
// The limit of 160 gives room for two or three sentences, which lets the popover be tried with
// text that wraps.
const TextKey message{
    "message",
    StudioKey("Message"),
    {.default_ = "Heating, internet and parking are included. Taxes are added at checkout.", .maxLength = 160}};
// The option ids double as Swift case names: popoverSnippet writes them after a dot. An id that is
// renamed here changes the generated code too.
const ChoiceKey<ArrowEdgeChoice> arrowEdge{"arrowEdge",
                                           StudioKey("Arrow edge"),
                                           {{ArrowEdgeChoice::automatic, "automatic", StudioKey("Automatic")},
                                            {ArrowEdgeChoice::top, "top", StudioKey("Top")},
                                            {ArrowEdgeChoice::bottom, "bottom", StudioKey("Bottom")},
                                            {ArrowEdgeChoice::leading, "leading", StudioKey("Leading")},
                                            {ArrowEdgeChoice::trailing, "trailing", StudioKey("Trailing")}}};
// As with the arrow edge, these ids end up in the snippet as case names, fullScreenCover included.
const ChoiceKey<PelyxPopoverAdaptation> adaptation{
    "adaptation",
    StudioKey("Compact adaptation"),
    {{PelyxPopoverAdaptation::automatic, "automatic", StudioKey("Automatic")},
     {PelyxPopoverAdaptation::popover, "popover", StudioKey("Popover")},
     {PelyxPopoverAdaptation::sheet, "sheet", StudioKey("Sheet")},
     {PelyxPopoverAdaptation::fullScreenCover, "fullScreenCover", StudioKey("Full screen cover")}}};
}  // namespace popover

// The comment line that opens the snippets of the presented containers.
constexpr const char* bindIsPresented = "// Bind isPresented to your own @State and set it from the button.\n";

// "title: <literal>" for a title that is not empty.
void appendTitleArgument(std::vector<std::string>& arguments, const std::string& title) {
    // An empty title adds nothing, so the snippet has no title argument instead of an empty
    // string. The sheet and the popover use this; the card writes its title without a label, and
    // the panel writes it even when empty.
    if (!title.empty()) arguments.push_back("title: " + string(title));
}

// --- pelyx-card ---------------------------------------------------------------------------------

ui::View previewCard(const InspectorValues& values) {
    // The leading :: picks the global function from CardPreview.h. No identity is set here, so the
    // tap count survives a change of the fields.
    return ::cardPreview(values[card::title], values[card::style], values[card::padding], values[card::tappable]);
}

std::string cardSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    const std::string title = values[card::title];
    // The title has no label in the card's call, so it must come before the labelled arguments.
    if (!title.empty()) arguments.push_back(string(title));
    // A default card supplies the values to compare with. Style and padding are written only where
    // they differ from it, so the snippet follows the kit if its defaults change.
    const PelyxCard kitDefaults;
    if (auto form = SnippetText::caseArgument("style", values[card::style], kitDefaults.style))
        arguments.push_back(*form);
    const PelyxSpacingStep padding = values[card::padding];
    // optionID gives the id from the field's option list, so padding xs becomes "padding: .xs".
    // This works as long as the option ids equal the Swift case names.
    if (padding != kitDefaults.padding) arguments.push_back("padding: ." + card::padding.optionID(padding));
    // An empty action is enough to make the card tappable, and without it the snippet shows a
    // plain container. It comes last, after style and padding.
    if (values[card::tappable]) arguments.push_back("action: { }");
    return SnippetText::callText("PelyxCard", arguments) +
           " {\n"
           "    Text(\"1,450 $ per month\").font(.title2)\n"
           "    Text(\"Two bedrooms \u00b7 74 m\u00b2 \u00b7 Balcony\").foregroundStyle(.secondary)\n"
           "}";
}

// --- pelyx-panel --------------------------------------------------------------------------------

ui::View previewPanel(const InspectorValues& values) {
    // Width and height travel together as one size. The identity changes with the values, so the
    // panel drops the state it has gathered, such as a size set by dragging, and takes up the new
    // values.
    return ::panelPreview(values[panel::title], values[panel::closable], values[panel::resizable],
                          {values[panel::width], values[panel::height]})
        .id(previewIdentity(values));
}

std::string panelSnippet(const InspectorValues& values) {
    // This flag decides on two parts of the text: the size argument and the comment line about
    // binding it. Read once, it keeps the two together. With it off, width and height do not
    // appear in the snippet at all.
    const bool resizable = values[panel::resizable];
    std::vector<std::string> arguments{string(values[panel::title])};
    // Size goes before onClose, as Swift expects labelled arguments in the order of their
    // declaration. By default the fields supply a width of 300 and a height of 240.
    if (resizable)
        arguments.push_back("size: .constant(CGSize(width: " + SwiftLiteral::number(values[panel::width]) +
                            ", height: " + SwiftLiteral::number(values[panel::height]) + "))");
    if (values[panel::closable]) arguments.push_back("onClose: { }");
    return std::string(resizable ? "// Bind size to your own @State to let the user resize the panel on macOS.\n"
                                 : "") +
           SnippetText::callText("PelyxPanel", arguments) +
           " {\n"
           "    Toggle(\"Transit\", isOn: .constant(true))\n"
           "    Toggle(\"Traffic\", isOn: .constant(false))\n"
           "}";
}

// --- pelyx-sheet --------------------------------------------------------------------------------

ui::View previewSheet(const InspectorValues& values) {
    // Four of the settings come straight from the fields. Dismissing the keyboard by scrolling is
    // fixed for the preview and has no field.
    const PelyxSheetConfiguration configuration{
        .detents = ContainersDescriptors::sheetDetents(values[sheet::detents]),
        .showsDragIndicator = values[sheet::dragIndicator],
        .showsCloseButton = values[sheet::closeButton],
        .isInteractiveDismissDisabled = values[sheet::locked],
        .scrollDismissesKeyboard = true,
    };
    // A new identity on a change restarts the preview's state, so the sheet is set up again with
    // the new configuration instead of keeping what it had.
    return ::sheetPreview(values[sheet::title], configuration).id(previewIdentity(values));
}

// The configuration argument of the sheet modifier: the kit's preset where it matches.
std::optional<std::string> sheetConfigurationArgument(const InspectorValues& values) {
    // Only departures from the plain large sheet are collected: a drag indicator, a close button
    // and dismissal by swipe count as given. The order of the entries is the order of the
    // arguments in the Swift call.
    std::vector<std::string> arguments;
    const SheetDetentChoice detents = values[sheet::detents];
    // The large choice has no branch because it adds no argument. The 0.4 repeats the value in
    // ContainersDescriptors::sheetDetents, so change both together.
    if (detents == SheetDetentChoice::halfAndFull)
        arguments.push_back("detents: [.medium, .large]");
    else if (detents == SheetDetentChoice::fraction)
        arguments.push_back("detents: [.fraction(0.4), .large]");
    // Mind the opposite directions: indicator and close button are written when they are off, the
    // lock when it is on.
    if (!values[sheet::dragIndicator]) arguments.push_back("showsDragIndicator: false");
    if (!values[sheet::closeButton]) arguments.push_back("showsCloseButton: false");
    if (values[sheet::locked]) arguments.push_back("isInteractiveDismissDisabled: true");
    // The preset fits only if the detents are the sole entry. With the drag indicator off as well,
    // the list has two entries and the full configuration is written. The text compared here has
    // to match the one added above to the letter, or the short form is never chosen.
    if (arguments == std::vector<std::string>{"detents: [.medium, .large]"}) return "configuration: .halfAndFull";
    // Reached with the large detent, indicator and close button on and no lock. The caller then
    // leaves the configuration argument out.
    if (arguments.empty()) return std::nullopt;
    // The "locked" preset ends here with three arguments: the fraction detents, showsCloseButton:
    // false and isInteractiveDismissDisabled: true.
    return "configuration: " + SnippetText::callText("PelyxSheetConfiguration", arguments);
}

std::string sheetSnippet(const InspectorValues& values) {
    // The binding is written first, then the title, then the configuration. Swift does not accept
    // labelled arguments in another order, so new ones have to go in at their declared place.
    std::vector<std::string> arguments{"isPresented: .constant(true)"};
    appendTitleArgument(arguments, values[sheet::title]);
    if (auto configuration = sheetConfigurationArgument(values)) arguments.push_back(*configuration);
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

ui::View previewPopover(const InspectorValues& values) {
    // The arrow edge is converted first, so automatic arrives as an empty optional and the popover
    // places the arrow itself. No identity is set, which lets an open popover stay open while its
    // fields are edited.
    return ::popoverPreview(values[popover::title], values[popover::message],
                            ContainersDescriptors::popoverArrowEdge(values[popover::arrowEdge]),
                            values[popover::adaptation]);
}

std::string popoverSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{"isPresented: .constant(true)"};
    appendTitleArgument(arguments, values[popover::title]);
    const ArrowEdgeChoice arrowEdge = values[popover::arrowEdge];
    // Automatic is left out because it stands for no choice. Any other edge is written by its id,
    // so the "top" preset gives "arrowEdge: .top".
    if (arrowEdge != ArrowEdgeChoice::automatic)
        arguments.push_back("arrowEdge: ." + popover::arrowEdge.optionID(arrowEdge));
    const PelyxPopoverAdaptation adaptation = values[popover::adaptation];
    // The same rule as for the arrow edge: automatic adds no argument. The "sheet" preset gives
    // "compactAdaptation: .sheet".
    if (adaptation != PelyxPopoverAdaptation::automatic)
        arguments.push_back("compactAdaptation: ." + popover::adaptation.optionID(adaptation));
    // The trigger keeps its sample label whatever the popover is called.
    return std::string(bindIsPresented) +
           "PelyxIconButton(systemImage: \"info\", accessibilityLabel: \"Price details\") { }\n"
           "    .pelyxPopover(" +
           SnippetText::joined(arguments, ", ") +
           ") {\n"
           "        Text(verbatim: " +
           string(values[popover::message]) +
           ")\n"
           "            .padding()\n"
           "            .frame(minWidth: 220, alignment: .leading)\n"
           "    }";
}

ComponentDescriptor cardDescriptor() {
    using namespace card;
    // The namespace card is opened inside the function and not for the whole file, because title
    // exists in all four field namespaces and would be ambiguous. Of the four descriptors here,
    // this is the one that sets isComposable.
    return ComponentDescriptor({
        .id = "pelyx-card",
        .fields = {title, style, padding, tappable},
        .variants =
            {
                {.id = "floating", .title = StudioKey("Floating"), .values = {style(PelyxCardStyle::floating)}},
                {.id = "tappable", .title = StudioKey("Tappable"), .values = {tappable(true)}},
                {.id = "compact", .title = StudioKey("Compact"), .values = {padding(PelyxSpacingStep::xs)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = previewCard,
        .snippet = cardSnippet,
    });
}

ComponentDescriptor panelDescriptor() {
    using namespace panel;
    // Turning resizable off in the "content" preset also takes the size out of the snippet, so
    // width and height are left unmentioned. The "wide" preset sets both numbers, 440 by 200.
    return ComponentDescriptor({
        .id = "pelyx-panel",
        .fields = {title, closable, resizable, width, height},
        .variants =
            {
                {.id = "content", .title = StudioKey("Sized to content"), .values = {resizable(false)}},
                {.id = "permanent", .title = StudioKey("Without close button"), .values = {closable(false)}},
                {.id = "wide", .title = StudioKey("Wide"), .values = {width(440), height(200)}},
            },
        .prefersStage = false,
        .preview = previewPanel,
        .snippet = panelSnippet,
    });
}

ComponentDescriptor sheetDescriptor() {
    using namespace sheet;
    // The "locked" preset turns off the close button along with the swipe, so the sheet shows
    // neither of the two usual ways out. It also uses the fraction detents, the option that no
    // other preset covers.
    return ComponentDescriptor({
        .id = "pelyx-sheet",
        .fields = {title, detents, dragIndicator, closeButton, locked},
        .variants =
            {
                // Its id stays "half" (presets are chosen by id, at launch too); it shows the large detent alone.
                {.id = "half", .title = StudioKey("Large"), .values = {detents(SheetDetentChoice::large)}},
                {.id = "locked",
                 .title = StudioKey("Locked"),
                 .values = {detents(SheetDetentChoice::fraction), locked(true), closeButton(false)}},
            },
        .prefersStage = false,
        .preview = previewSheet,
        .snippet = sheetSnippet,
    });
}

ComponentDescriptor popoverDescriptor() {
    using namespace popover;
    // The "sheet" preset replaces title and message too, so the text on screen explains what the
    // reader sees at a compact width. The "top" preset asks for a popover at compact widths, as
    // the arrow would have nothing to show in a sheet.
    return ComponentDescriptor({
        .id = "pelyx-popover",
        .fields = {title, message, arrowEdge, adaptation},
        .variants =
            {
                {.id = "top",
                 .title = StudioKey("Arrow on top"),
                 .values = {arrowEdge(ArrowEdgeChoice::top), adaptation(PelyxPopoverAdaptation::popover)}},
                {.id = "sheet",
                 .title = StudioKey("Sheet on compact widths"),
                 .values = {adaptation(PelyxPopoverAdaptation::sheet), title("Help"),
                            message("On a compact width this popover becomes a sheet with a close button.")}},
            },
        .prefersStage = false,
        .preview = previewPopover,
        .snippet = popoverSnippet,
    });
}

}  // namespace
}  // namespace surface_descriptors

namespace ContainersDescriptors {

// The descriptor functions are local to this file, and these four one-line functions are the names
// the builder list points to.
ComponentDescriptor card() { return surface_descriptors::cardDescriptor(); }

ComponentDescriptor panel() { return surface_descriptors::panelDescriptor(); }

ComponentDescriptor sheet() { return surface_descriptors::sheetDescriptor(); }

ComponentDescriptor popover() { return surface_descriptors::popoverDescriptor(); }

}  // namespace ContainersDescriptors
