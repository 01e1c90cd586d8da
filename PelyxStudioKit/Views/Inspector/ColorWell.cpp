/*
 * Edits one colour through a binding, from a swatch button that opens a popover. The popover
 * offers two routes to the same binding: a grid, where a click sets the colour and closes the
 * popover, and a hex field, which applies text as it is typed and leaves the popover open. Colours
 * are resolved against the environment only to produce hex text; a grid choice is written
 * unresolved.
 */
#include "PelyxStudioKit/Views/Inspector/ColorWell.h"

#include <array>

#include "DODivadTokens/PelyxRGBA.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Presentations/Popover.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// choiceGrid() cuts this list into rows of six without checking the end, so the number of entries
// must stay a multiple of six. The order here is the order on screen, row by row: 18 entries give
// three rows.
const std::array<ui::Color, 18> choices{ui::Color::red,
                                        ui::Color::orange,
                                        ui::Color::yellow,
                                        ui::Color::green,
                                        ui::Color::mint,
                                        ui::Color::teal,
                                        ui::Color::cyan,
                                        ui::Color::blue,
                                        ui::Color::indigo,
                                        ui::Color::purple,
                                        ui::Color::pink,
                                        ui::Color::brown,
                                        ui::Color::white,
                                        ui::Color::fromWhite(0.75),
                                        ui::Color::gray,
                                        ui::Color::fromWhite(0.3),
                                        ui::Color::fromWhite(0.12),
                                        ui::Color::black};

PelyxRGBA rgba(const ui::ResolvedColor& color) { return PelyxRGBA(color.red, color.green, color.blue, color.opacity); }

// The thin translucent border keeps a swatch visible when its colour matches the background, such
// as white on white. It ignores hit testing so that it does not take clicks meant for the button.
ui::View swatch(const ui::Color& color, double width, double height) {
    const ui::RoundedRectangle shape(5, ui::RoundedCornerStyle::continuous);
    return shape.fill(color)
        .frame(width, height)
        .overlay(shape.strokeBorder(ui::ShapeStyle::primary.opacity(0.2), 1).allowsHitTesting(false));
}

// The button closures copy both bindings and the colour, because they run after this function has
// returned. The environment is used during the call alone, for the labels.
ui::View choiceGrid(const ui::Binding<ui::Color>& color, const ui::Binding<bool>& isOpen,
                    const ui::EnvironmentValues& environment) {
    std::vector<ui::View> rows;
    for (std::size_t start = 0; start < choices.size(); start += 6) {
        std::vector<ui::View> row;
        for (std::size_t index = start; index < start + 6; ++index) {
            const ui::Color choice = choices[index];
            // The swatch has no text, so its hex value in the current environment becomes the
            // spoken label.
            row.push_back(ui::Button(swatch(choice, 26, 26),
                                     [color, isOpen, choice] {
                                         color.set(choice);
                                         // Closing comes after the write, so the new colour is
                                         // already in place when the popover goes away.
                                         isOpen.set(false);
                                     })
                              .buttonStyle(ui::PlainButtonStyle{})
                              .accessibilityLabel(rgba(choice.resolve(environment)).hexString()));
        }
        rows.push_back(ui::HStack(ui::VerticalAlignment::center, 6, std::move(row)));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, 6, std::move(rows));
}

// The hex text being typed stays as typed; each text that reads as a whole colour is applied.
struct HexColorField : ui::Component<HexColorField> {
    ui::Binding<ui::Color> color;

    ui::View body(ui::Context& cx) const {
        // Empty until something is typed; until then the field shows the hex text of the current
        // colour.
        auto draft = cx.state<std::optional<std::string>>("draft", std::nullopt);
        // Read live: the field reads the text back right after each write.
        const std::string colorHex = rgba(color.get().resolve(cx.environment())).hexString();
        ui::Binding<std::string> text(
            [draft, colorHex] { return draft.get().value_or(colorHex); },
            [draft, color = color](const std::string& typed) {
                // Stored before parsing, so unfinished text stays in the field. Were the field to
                // show the colour's own hex text instead, a half-typed value would be overwritten
                // at the next keystroke.
                draft.set(typed);
                const auto parsed = PelyxRGBA::fromHex(typed);
                // Text that does not parse leaves the colour as it was. A parsed colour is written
                // with opacity 1, whatever opacity the text may carry.
                if (parsed.ok())
                    color.set(ui::Color(parsed.value().red(), parsed.value().green(), parsed.value().blue(), 1));
            });
        return ui::TextField(StudioL10n::text("Hex colour"), text)
            .font(ui::Font::body.monospaced())
            .frame(150, std::nullopt);
    }
};

}  // namespace

ui::View ColorWell::body(ui::Context& cx) const {
    const ui::EnvironmentValues& environment = cx.environment();
    auto isOpen = cx.state<bool>("open", false);
    // A copy for the popover's closure, which then does not depend on this component still
    // existing. The closure copies the environment for the same reason.
    const auto binding = color;
    const std::string hex = rgba(color.get().resolve(environment)).hexString();
    ui::View well =
        ui::Button(swatch(color.get(), 44, 22), [isOpen] { isOpen.set(true); })
            .buttonStyle(ui::PlainButtonStyle{})
            .accessibilityLabel(title)
            .accessibilityValue(hex)
            .popover(isOpen.binding(), [binding, isOpen, environment] {
                return ui::VStack(ui::HorizontalAlignment::leading, 10,
                                  {choiceGrid(binding, isOpen.binding(), environment), HexColorField{.color = binding}})
                    .padding(12);
            });
    // The visible title is hidden from accessibility because the button already carries it as its
    // label; otherwise it would be read twice.
    return ui::HStack(ui::VerticalAlignment::center, {ui::Text(title).accessibilityHidden(true), ui::Spacer(), well});
}
