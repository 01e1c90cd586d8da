#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxFloatingButton.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadComponents/PelyxSplitButton.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Buttons/internal/ButtonScenes.h"
#include "PelyxStudioKit/Descriptors/SampleCount.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewScreen.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ForEach.h"

#include <array>

namespace {

using SwiftLiteral::string;

// --- Fields -----------------------------------------------------------------------------------

ChoiceKey<PelyxButtonVariant> variantKey(PelyxButtonVariant default_) {
    return {"variant",
            StudioKey("Variant"),
            {{PelyxButtonVariant::regular, "regular", StudioKey("Regular")},
             {PelyxButtonVariant::prominent, "prominent", StudioKey("Prominent")}},
            default_};
}

TextKey symbolKey(std::string default_) {
    return {"symbol", StudioKey("Symbol"), {.default_ = std::move(default_), .maxLength = 40}};
}

const SizeKey size{"size", StudioKey("Size")};
const ToggleKey destructive{"destructive", StudioKey("Destructive")};

namespace button {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Save changes", .maxLength = 60}};
const TextKey symbol = symbolKey("checkmark");
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::regular);
const ToggleKey loading{"loading", StudioKey("Loading")};
const ToggleKey disabled{"disabled", StudioKey("Disabled")};
}  // namespace button

namespace icon {
const TextKey symbol = symbolKey("square.and.arrow.up");
const TextKey label{"label", StudioKey("Accessibility label"), {.default_ = "Share", .maxLength = 60}};
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::regular);
}  // namespace icon

namespace floating {
const TextKey title{"title", StudioKey("Title"), {.default_ = "New note", .maxLength = 40}};
const TextKey symbol = symbolKey("plus");
const ChoiceKey<PelyxFloatingPosition> position{
    "position", StudioKey("Position"), rawValueOptions<PelyxFloatingPosition>(), PelyxFloatingPosition::bottomTrailing};
const ToggleKey extended{"extended", StudioKey("Show title")};
const ToggleKey presented{"presented", StudioKey("Visible"), true};
}  // namespace floating

namespace split {
const TextKey title{"title", StudioKey("Title"), {.default_ = "Send", .maxLength = 40}};
const TextKey symbol = symbolKey("paperplane");
const ChoiceKey<PelyxButtonVariant> variant = variantKey(PelyxButtonVariant::prominent);
const NumberKey items{"items", StudioKey("Menu items"), {.lower = 1, .upper = 4, .step = 1, .default_ = 2}};
}  // namespace split

namespace group {
const ChoiceKey<ui::Axis> axis{"axis",
                               StudioKey("Axis"),
                               {{ui::Axis::horizontal, "horizontal", StudioKey("Horizontal")},
                                {ui::Axis::vertical, "vertical", StudioKey("Vertical")}}};
// The first five steps, xxs to lg.
const ChoiceKey<PelyxSpacingStep> spacing{"spacing", StudioKey("Spacing"), rawValueOptions<PelyxSpacingStep>(5),
                                          PelyxSpacingStep::xs};
const NumberKey count{"count", StudioKey("Buttons"), {.lower = 2, .upper = 5, .step = 1, .default_ = 3}};
}  // namespace group

// --- Reading the values -----------------------------------------------------------------------

std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// The symbol, or a placeholder where the component needs one.
std::string symbolOr(const std::string& symbol, const std::string& placeholder) {
    return symbol.empty() ? placeholder : symbol;
}

std::optional<ui::ButtonRole> role(bool isDestructive) {
    if (isDestructive) return ui::ButtonRole::destructive;
    return std::nullopt;
}

// The arguments every button family snippet writes the same way, in the kit's parameter order:
// variant, role and size, each only when it differs from the kit's default.
void appendStyleArguments(std::vector<std::string>& arguments, PelyxButtonVariant variant, bool isDestructive,
                          PelyxControlSize controlSize) {
    if (variant == PelyxButtonVariant::prominent) arguments.push_back("variant: .prominent");
    if (isDestructive) arguments.push_back("role: .destructive");
    if (auto sizeArgument = SnippetText::sizeArgument(controlSize)) arguments.push_back(*sizeArgument);
}

// --- Sample items -----------------------------------------------------------------------------

// The split button's menu: "Send later…" ends with the single ellipsis character.
constexpr std::array<const char*, 4> menuItemTitles{"Send later\u2026", "Save as draft", "Send without formatting",
                                                    "Print"};

struct GroupMember {
    std::string symbol;
    std::string label;
};
const std::array<GroupMember, 5> groupMembers{{{.symbol = "bold", .label = "Bold"},
                                               {.symbol = "italic", .label = "Italic"},
                                               {.symbol = "underline", .label = "Underline"},
                                               {.symbol = "strikethrough", .label = "Strikethrough"},
                                               {.symbol = "textformat.size", .label = "Text size"}}};

// --- pelyx-button -------------------------------------------------------------------------------

ui::View buttonPreview(const InspectorValues& values) {
    const PelyxButtonVariant variant = values[button::variant];
    const ui::View hero = ui::View(PelyxButton(values[button::title], [] {},
                                               {.systemImage = nonEmpty(values[button::symbol]),
                                                .variant = variant,
                                                .role = role(values[destructive]),
                                                .size = values[size],
                                                .isLoading = values[button::loading]}))
                              .disabled(values[button::disabled]);
    return InScene{.component = hero,
                   .scene = [variant](const ui::View& shown) { return buttonFamilyScene(variant, shown); }};
}

std::string buttonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{string(values[button::title])};
    if (auto symbol = nonEmpty(values[button::symbol])) arguments.push_back("systemImage: " + string(*symbol));
    appendStyleArguments(arguments, values[button::variant], values[destructive], values[size]);
    if (values[button::loading]) arguments.push_back("isLoading: true");
    std::string snippet =
        "PelyxButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
    if (values[button::disabled]) snippet += "\n.disabled(true)";
    return snippet;
}

// --- pelyx-icon-button --------------------------------------------------------------------------

ui::View iconButtonPreview(const InspectorValues& values) {
    const PelyxButtonVariant variant = values[icon::variant];
    const ui::View hero = PelyxIconButton{.systemImage = symbolOr(values[icon::symbol], "questionmark"),
                                          .label = ui::Text(values[icon::label]),
                                          .variant = variant,
                                          .role = role(values[destructive]),
                                          .size = values[size],
                                          .action = [] {}};
    return InScene{.component = hero,
                   .scene = [variant](const ui::View& shown) { return iconButtonFamilyScene(variant, shown); }};
}

std::string iconButtonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{"systemImage: " + string(symbolOr(values[icon::symbol], "questionmark")),
                                       "accessibilityLabel: " + string(values[icon::label])};
    appendStyleArguments(arguments, values[icon::variant], values[destructive], values[size]);
    return "PelyxIconButton(" + SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

// --- pelyx-floating-button ----------------------------------------------------------------------

// Framed as a sample screen everywhere, gallery thumbnails included.
ui::View floatingButtonPreview(const InspectorValues& values) {
    const ui::View board = sketchbookBoard().modifier(pelyxFloatingButton(
        ui::Text::localized(values[floating::title]), symbolOr(values[floating::symbol], "plus"), [] {},
        values[floating::position], values[floating::extended], values[floating::presented]));
    return PreviewScreen{.height = 520, .content = board};
}

std::string floatingButtonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{string(values[floating::title]),
                                       "systemImage: " + string(symbolOr(values[floating::symbol], "plus"))};
    const PelyxFloatingPosition position = values[floating::position];
    if (position != floating::position.defaultValue())
        arguments.push_back("position: ." + floating::position.optionID(position));
    if (values[floating::extended]) arguments.push_back("isExtended: true");
    if (!values[floating::presented]) arguments.push_back("isPresented: false");
    return "List([\"Harbour\", \"North pier\", \"Stairwells\"], id: \\.self) { board in\n"
           "    Text(board)\n"
           "}\n"
           ".pelyxFloatingButton(" +
           SnippetText::joined(arguments, ", ") + std::string(SnippetText::actionClosure);
}

// --- pelyx-split-button -------------------------------------------------------------------------

ui::View splitButtonPreview(const InspectorValues& values) {
    const std::vector<const char*> items = firstSampleItems(menuItemTitles, values[split::items]);
    const ui::View hero = PelyxSplitButton{
        .title = ui::Text::localized(values[split::title]),
        .systemImage = nonEmpty(values[split::symbol]),
        .variant = values[split::variant],
        .size = values[size],
        .action = [] {},
        .menu = ui::ForEach::indices(
            static_cast<int>(items.size()),
            [items](int index) { return ui::Button(std::string(items[static_cast<std::size_t>(index)]), [] {}); }),
    };
    return InScene{.component = hero, .scene = [](const ui::View& shown) { return splitButtonScene(shown); }};
}

std::string splitButtonSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments{string(values[split::title])};
    if (auto symbol = nonEmpty(values[split::symbol])) arguments.push_back("systemImage: " + string(*symbol));
    appendStyleArguments(arguments, values[split::variant], false, values[size]);
    std::vector<std::string> lines;
    for (const char* title : firstSampleItems(menuItemTitles, values[split::items]))
        lines.push_back("Button(" + string(title) + ") { }");
    return "PelyxSplitButton(" + SnippetText::joined(arguments, ", ") + ") {\n    // primary action\n} menu: {\n" +
           SnippetText::closureLines(lines) + "\n}";
}

// --- pelyx-button-group -------------------------------------------------------------------------

ui::View buttonGroupPreview(const InspectorValues& values) {
    const bool isVertical = values[group::axis] == ui::Axis::vertical;
    const ui::View hero = PelyxButtonGroup{
        .axis = values[group::axis],
        .spacing = values[group::spacing],
        .accessibilityLabel = ui::Text(StudioL10n::text("Text style")),
        .content = ui::ForEach(firstSampleItems(groupMembers, values[group::count]), &GroupMember::symbol,
                               [](const GroupMember& member) {
                                   return PelyxIconButton{
                                       .systemImage = member.symbol, .label = ui::Text(member.label), .action = [] {}};
                               }),
    };
    return InScene{.component = hero,
                   .scene = [isVertical](const ui::View& shown) { return buttonGroupScene(isVertical, shown); }};
}

std::string buttonGroupSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    if (values[group::axis] == ui::Axis::vertical) arguments.push_back("axis: .vertical");
    const PelyxSpacingStep spacing = values[group::spacing];
    if (spacing != group::spacing.defaultValue()) arguments.push_back("spacing: ." + group::spacing.optionID(spacing));
    arguments.push_back("accessibilityLabel: \"Text style\"");
    std::vector<std::string> lines;
    for (const GroupMember& member : firstSampleItems(groupMembers, values[group::count]))
        lines.push_back("PelyxIconButton(systemImage: " + string(member.symbol) +
                        ", accessibilityLabel: " + string(member.label) + ") { }");
    return "PelyxButtonGroup(" + SnippetText::joined(arguments, ", ") + ") {\n" + SnippetText::closureLines(lines) +
           "\n}";
}

}  // namespace

namespace ButtonDescriptors {

ComponentDescriptor button() {
    using namespace ::button;
    return ComponentDescriptor({
        .id = "pelyx-button",
        .fields = {title, symbol, variant, size, destructive, loading, disabled},
        .variants =
            {
                {.id = "prominent",
                 .title = StudioKey("Prominent"),
                 .values = {variant(PelyxButtonVariant::prominent)}},
                {.id = "destructive",
                 .title = StudioKey("Destructive"),
                 .values = {destructive(true), title("Delete"), symbol("trash")}},
                {.id = "loading",
                 .title = StudioKey("Loading"),
                 .values = {variant(PelyxButtonVariant::prominent), loading(true)}},
                {.id = "large", .title = StudioKey("Large"), .values = {size(PelyxControlSize::large)}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = buttonPreview,
        .snippet = buttonSnippet,
    });
}

ComponentDescriptor iconButton() {
    using namespace icon;
    return ComponentDescriptor({
        .id = "pelyx-icon-button",
        .fields = {symbol, label, variant, size, destructive},
        .variants =
            {
                {.id = "prominent",
                 .title = StudioKey("Prominent"),
                 .values = {variant(PelyxButtonVariant::prominent), symbol("star.fill"), label("Favourite")}},
                {.id = "destructive",
                 .title = StudioKey("Destructive"),
                 .values = {destructive(true), symbol("trash"), label("Delete")}},
            },
        .isComposable = true,
        .prefersStage = true,
        .preview = iconButtonPreview,
        .snippet = iconButtonSnippet,
    });
}

ComponentDescriptor floatingButton() {
    using namespace floating;
    return ComponentDescriptor({
        .id = "pelyx-floating-button",
        .fields = {title, symbol, position, extended, presented},
        .variants =
            {
                {.id = "extended", .title = StudioKey("Extended"), .values = {extended(true)}},
                {.id = "leading",
                 .title = StudioKey("Bottom leading"),
                 .values = {position(PelyxFloatingPosition::bottomLeading)}},
            },
        .prefersStage = false,
        .preview = floatingButtonPreview,
        .snippet = floatingButtonSnippet,
    });
}

ComponentDescriptor splitButton() {
    using namespace split;
    return ComponentDescriptor({
        .id = "pelyx-split-button",
        .fields = {title, symbol, variant, size, items},
        .variants = {{.id = "regular",
                      .title = StudioKey("Regular"),
                      .values = {variant(PelyxButtonVariant::regular)}}},
        .isComposable = true,
        .prefersStage = true,
        .preview = splitButtonPreview,
        .snippet = splitButtonSnippet,
    });
}

ComponentDescriptor buttonGroup() {
    using namespace group;
    return ComponentDescriptor({
        .id = "pelyx-button-group",
        .fields = {axis, spacing, count},
        .variants = {{.id = "vertical",
                      .title = StudioKey("Vertical"),
                      .values = {axis(ui::Axis::vertical), count(2)}}},
        .isComposable = true,
        .prefersStage = true,
        .preview = buttonGroupPreview,
        .snippet = buttonGroupSnippet,
    });
}

std::vector<DescriptorBuilder> builders() { return {button, iconButton, floatingButton, splitButton, buttonGroup}; }

}  // namespace ButtonDescriptors
