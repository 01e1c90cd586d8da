#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxFloatingButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ForEach.h"

#include <array>

namespace {

using SwiftLiteral::string;

// --- Reading the values -----------------------------------------------------------------------

std::optional<std::string> optionalSymbol(const InspectorValues& values)
{
    std::string symbol = values.text("symbol");
    if (symbol.empty())
        return std::nullopt;
    return symbol;
}

// The symbol, or a placeholder where the component needs one.
std::string symbolOr(const InspectorValues& values, const std::string& placeholder)
{
    return optionalSymbol(values).value_or(placeholder);
}

std::optional<ui::ButtonRole> role(const InspectorValues& values)
{
    if (values.bool_("destructive"))
        return ui::ButtonRole::destructive;
    return std::nullopt;
}

// --- Shared field and argument pieces ---------------------------------------------------------

InspectorField variantField(const std::string& defaultVariant)
{
    return InspectorField::choice("variant", StudioKey("Variant"),
                                  {{"regular", StudioKey("Regular")}, {"prominent", StudioKey("Prominent")}}, defaultVariant);
}

// The arguments every button family snippet writes the same way, in the kit's parameter order:
// variant, role and size, each only when it differs from the kit's default.
void appendStyleArguments(std::vector<std::string>& arguments, const InspectorValues& values, bool hasRole)
{
    if (ButtonDescriptors::buttonVariant(values) == PelyxButtonVariant::prominent)
        arguments.push_back("variant: .prominent");
    if (hasRole && values.bool_("destructive"))
        arguments.push_back("role: .destructive");
    if (auto size = SnippetText::sizeArgument(values.size("size")))
        arguments.push_back(*size);
}

// Options of a choice made from the cases of a kit enumeration: id and title are the raw value.
template <class Enum, std::size_t Count = allCases<Enum>.size()>
std::vector<InspectorField::Option> caseOptions()
{
    std::vector<InspectorField::Option> options;
    for (std::size_t index = 0; index < Count; ++index) {
        const std::string raw(rawValue(allCases<Enum>[index]));
        options.push_back({raw, raw});
    }
    return options;
}

// --- Sample items -----------------------------------------------------------------------------

// The split button's menu: "Send later…" ends with the single ellipsis character.
constexpr std::array<const char*, 4> menuItemTitles{"Send later\u2026", "Save as draft", "Send without formatting", "Print"};

struct GroupMember {
    std::string symbol;
    std::string label;
};
const std::array<GroupMember, 5> groupMembers{{{.symbol = "bold", .label = "Bold"},
                                               {.symbol = "italic", .label = "Italic"},
                                               {.symbol = "underline", .label = "Underline"},
                                               {.symbol = "strikethrough", .label = "Strikethrough"},
                                               {.symbol = "textformat.size", .label = "Text size"}}};

constexpr const char* defaultPosition = "bottomTrailing";
constexpr const char* defaultSpacing = "xs";

bool isVertical(const InspectorValues& values)
{
    return values.choice("axis") == "vertical";
}

} // namespace

namespace ButtonDescriptors {

PelyxButtonVariant buttonVariant(const InspectorValues& values)
{
    return values.choice("variant") == "prominent" ? PelyxButtonVariant::prominent : PelyxButtonVariant::regular;
}

// --- pelyx-button -------------------------------------------------------------------------------

ui::View buttonPreview(const InspectorValues& values)
{
    const PelyxButtonVariant variant = buttonVariant(values);
    const ui::View button = ui::View(PelyxButton(values.text("title"), [] {},
                                                 {.systemImage = optionalSymbol(values),
                                                  .variant = variant,
                                                  .role = role(values),
                                                  .size = values.size("size"),
                                                  .isLoading = values.bool_("loading")}))
                                .disabled(values.bool_("disabled"));
    return InScene{.component = button, .scene = [variant](const ui::View& hero) { return buttonFamilyScene(variant, hero); }};
}

std::string buttonSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{string(values.text("title"))};
    if (auto symbol = optionalSymbol(values))
        arguments.push_back("systemImage: " + string(*symbol));
    appendStyleArguments(arguments, values, true);
    if (values.bool_("loading"))
        arguments.push_back("isLoading: true");
    std::string snippet = "PelyxButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
    if (values.bool_("disabled"))
        snippet += "\n.disabled(true)";
    return snippet;
}

// --- pelyx-icon-button --------------------------------------------------------------------------

ui::View iconButtonPreview(const InspectorValues& values)
{
    const PelyxButtonVariant variant = buttonVariant(values);
    const ui::View button = PelyxIconButton{.systemImage = symbolOr(values, "questionmark"),
                                            .label = ui::Text(values.text("label")),
                                            .variant = variant,
                                            .role = role(values),
                                            .size = values.size("size"),
                                            .action = [] {}};
    return InScene{.component = button, .scene = [variant](const ui::View& hero) { return iconButtonFamilyScene(variant, hero); }};
}

std::string iconButtonSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{"systemImage: " + string(symbolOr(values, "questionmark")),
                                       "accessibilityLabel: " + string(values.text("label"))};
    appendStyleArguments(arguments, values, true);
    return "PelyxIconButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

// --- pelyx-floating-button ----------------------------------------------------------------------

ui::View floatingButtonPreview(const InspectorValues& values)
{
    const PelyxFloatingPosition position =
        fromRawValue<PelyxFloatingPosition>(values.choice("position")).value_or(PelyxFloatingPosition::bottomTrailing);
    return sketchbookBoard().modifier(pelyxFloatingButton(ui::Text::localized(values.text("title")), symbolOr(values, "plus"),
                                                          [] {}, position, values.bool_("extended"),
                                                          values.bool_("presented")));
}

std::string floatingButtonSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{string(values.text("title")), "systemImage: " + string(symbolOr(values, "plus"))};
    const std::string position = values.choice("position");
    if (position != defaultPosition)
        arguments.push_back("position: " + SwiftLiteral::enumCase(position, defaultPosition));
    if (values.bool_("extended"))
        arguments.push_back("isExtended: true");
    if (!values.bool_("presented"))
        arguments.push_back("isPresented: false");
    return "List([\"Harbour\", \"North pier\", \"Stairwells\"], id: \\.self) { board in\n"
           "    Text(board)\n"
           "}\n"
           ".pelyxFloatingButton(" +
           SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

// --- pelyx-split-button -------------------------------------------------------------------------

ui::View splitButtonPreview(const InspectorValues& values)
{
    const std::vector<const char*> items = firstSampleItems(menuItemTitles, values.number("items"));
    const ui::View button = PelyxSplitButton{
        .title = ui::Text::localized(values.text("title")),
        .systemImage = optionalSymbol(values),
        .variant = buttonVariant(values),
        .size = values.size("size"),
        .action = [] {},
        .menu = ui::ForEach::indices(static_cast<int>(items.size()),
                                     [items](int index) { return ui::Button(std::string(items[static_cast<std::size_t>(index)]), [] {}); }),
    };
    return InScene{.component = button, .scene = [](const ui::View& hero) { return splitButtonScene(hero); }};
}

std::string splitButtonSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments{string(values.text("title"))};
    if (auto symbol = optionalSymbol(values))
        arguments.push_back("systemImage: " + string(*symbol));
    appendStyleArguments(arguments, values, false);
    std::vector<std::string> lines;
    for (const char* title : firstSampleItems(menuItemTitles, values.number("items")))
        lines.push_back("Button(" + string(title) + ") { }");
    return "PelyxSplitButton(" + SnippetText::joined(arguments, ", ") + ") {\n    // primary action\n} menu: {\n" +
           SnippetText::closureLines(lines) + "\n}";
}

// --- pelyx-button-group -------------------------------------------------------------------------

ui::View buttonGroupPreview(const InspectorValues& values)
{
    const bool vertical = isVertical(values);
    const ui::View group = PelyxButtonGroup{
        .axis = vertical ? ui::Axis::vertical : ui::Axis::horizontal,
        .spacing = fromRawValue<PelyxSpacingStep>(values.choice("spacing")).value_or(PelyxSpacingStep::xs),
        .accessibilityLabel = ui::Text::localized("Text style"),
        .content = ui::ForEach(firstSampleItems(groupMembers, values.number("count")), &GroupMember::symbol,
                               [](const GroupMember& member) {
                                   return PelyxIconButton{.systemImage = member.symbol, .label = ui::Text(member.label), .action = [] {}};
                               }),
    };
    return InScene{.component = group, .scene = [vertical](const ui::View& hero) { return buttonGroupScene(vertical, hero); }};
}

std::string buttonGroupSnippet(const InspectorValues& values)
{
    std::vector<std::string> arguments;
    if (isVertical(values))
        arguments.push_back("axis: .vertical");
    const std::string spacing = values.choice("spacing");
    if (spacing != defaultSpacing)
        arguments.push_back("spacing: " + SwiftLiteral::enumCase(spacing, defaultSpacing));
    arguments.push_back("accessibilityLabel: \"Text style\"");
    std::vector<std::string> lines;
    for (const GroupMember& member : firstSampleItems(groupMembers, values.number("count")))
        lines.push_back("PelyxIconButton(systemImage: " + string(member.symbol) + ", accessibilityLabel: " + string(member.label) + ") { }");
    return "PelyxButtonGroup(" + SnippetText::joined(arguments, ", ") + ") {\n" + SnippetText::closureLines(lines) + "\n}";
}

} // namespace ButtonDescriptors

// --- Builders ---------------------------------------------------------------------------------

ComponentDescriptor ComponentCatalog::buttonDescriptor()
{
    return ComponentDescriptor(
        "pelyx-button",
        {
            InspectorField::text("title", StudioKey("Title"), "Save changes", 60),
            InspectorField::text("symbol", StudioKey("Symbol"), "checkmark", 40),
            variantField("regular"),
            InspectorField::size("size", StudioKey("Size"), PelyxControlSize::regular),
            InspectorField::toggle("destructive", StudioKey("Destructive"), false),
            InspectorField::toggle("loading", StudioKey("Loading"), false),
            InspectorField::toggle("disabled", StudioKey("Disabled"), false),
        },
        {
            {"prominent", StudioKey("Prominent"), {{"variant", InspectorValue::choice("prominent")}}},
            {"destructive", StudioKey("Destructive"),
             {{"destructive", InspectorValue::bool_(true)},
              {"title", InspectorValue::text("Delete")},
              {"symbol", InspectorValue::text("trash")}}},
            {"loading", StudioKey("Loading"),
             {{"variant", InspectorValue::choice("prominent")}, {"loading", InspectorValue::bool_(true)}}},
            {"large", StudioKey("Large"), {{"size", InspectorValue::size(PelyxControlSize::large)}}},
        },
        true, true, std::nullopt, ButtonDescriptors::buttonPreview, ButtonDescriptors::buttonSnippet);
}

ComponentDescriptor ComponentCatalog::iconButtonDescriptor()
{
    return ComponentDescriptor(
        "pelyx-icon-button",
        {
            InspectorField::text("symbol", StudioKey("Symbol"), "square.and.arrow.up", 40),
            InspectorField::text("label", StudioKey("Accessibility label"), "Share", 60),
            variantField("regular"),
            InspectorField::size("size", StudioKey("Size"), PelyxControlSize::regular),
            InspectorField::toggle("destructive", StudioKey("Destructive"), false),
        },
        {
            {"prominent", StudioKey("Prominent"),
             {{"variant", InspectorValue::choice("prominent")},
              {"symbol", InspectorValue::text("star.fill")},
              {"label", InspectorValue::text("Favourite")}}},
            {"destructive", StudioKey("Destructive"),
             {{"destructive", InspectorValue::bool_(true)},
              {"symbol", InspectorValue::text("trash")},
              {"label", InspectorValue::text("Delete")}}},
        },
        true, true, std::nullopt, ButtonDescriptors::iconButtonPreview, ButtonDescriptors::iconButtonSnippet);
}

ComponentDescriptor ComponentCatalog::floatingButtonDescriptor()
{
    return ComponentDescriptor(
        "pelyx-floating-button",
        {
            InspectorField::text("title", StudioKey("Title"), "New note", 40),
            InspectorField::text("symbol", StudioKey("Symbol"), "plus", 40),
            InspectorField::choice("position", StudioKey("Position"), caseOptions<PelyxFloatingPosition>(), defaultPosition),
            InspectorField::toggle("extended", StudioKey("Show title"), false),
            InspectorField::toggle("presented", StudioKey("Visible"), true),
        },
        {
            {"extended", StudioKey("Extended"), {{"extended", InspectorValue::bool_(true)}}},
            {"leading", StudioKey("Bottom leading"), {{"position", InspectorValue::choice("bottomLeading")}}},
        },
        false, false, std::nullopt,
        // Framed as a sample screen everywhere, gallery thumbnails included.
        [](const InspectorValues& values) {
            return ui::View(PreviewScreen{.height = 520, .content = ButtonDescriptors::floatingButtonPreview(values)});
        },
        ButtonDescriptors::floatingButtonSnippet);
}

ComponentDescriptor ComponentCatalog::splitButtonDescriptor()
{
    return ComponentDescriptor(
        "pelyx-split-button",
        {
            InspectorField::text("title", StudioKey("Title"), "Send", 40),
            InspectorField::text("symbol", StudioKey("Symbol"), "paperplane", 40),
            variantField("prominent"),
            InspectorField::size("size", StudioKey("Size"), PelyxControlSize::regular),
            InspectorField::number("items", StudioKey("Menu items"), 1, 4, 1, 2),
        },
        {
            {"regular", StudioKey("Regular"), {{"variant", InspectorValue::choice("regular")}}},
        },
        true, true, std::nullopt, ButtonDescriptors::splitButtonPreview, ButtonDescriptors::splitButtonSnippet);
}

ComponentDescriptor ComponentCatalog::buttonGroupDescriptor()
{
    return ComponentDescriptor(
        "pelyx-button-group",
        {
            InspectorField::choice("axis", StudioKey("Axis"), {{"horizontal", StudioKey("Horizontal")}, {"vertical", StudioKey("Vertical")}},
                                   "horizontal"),
            // The first five steps, xxs to lg.
            InspectorField::choice("spacing", StudioKey("Spacing"), caseOptions<PelyxSpacingStep, 5>(), defaultSpacing),
            InspectorField::number("count", StudioKey("Buttons"), 2, 5, 1, 3),
        },
        {
            {"vertical", StudioKey("Vertical"), {{"axis", InspectorValue::choice("vertical")}, {"count", InspectorValue::number(2)}}},
        },
        true, true, std::nullopt, ButtonDescriptors::buttonGroupPreview, ButtonDescriptors::buttonGroupSnippet);
}
