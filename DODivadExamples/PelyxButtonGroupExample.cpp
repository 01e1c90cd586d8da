/*
 * Builds a horizontal group of style buttons that switch on and off separately, and a vertical
 * group of two zoom buttons. The names of the active styles form a set kept in state. Each
 * evaluation draws the buttons from that set, and a press writes back a changed copy of it.
 */
#include "DODivadExamples/PelyxButtonGroupExample.h"

#include <array>
#include <cctype>

#include "DODivadComponents/PelyxButtonGroup.h"
#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadExamples/PelyxExample.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxButtonGroupExample>);

namespace {

// Each style is at once its button's symbol name and, capitalised, its spoken name.
constexpr std::array<std::string_view, 3> styleList{"bold", "italic", "underline"};

// The cast matters because std::toupper is undefined for negative values other than EOF, which a
// plain char may hold. An empty name is returned as it is.
std::string capitalised(std::string_view style) {
    std::string name(style);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The action is empty, so zoom buttons show their look without changing anything.
ui::View zoomButton(const char* systemImage, const char* label) {
    return PelyxIconButton{.systemImage = systemImage, .label = ui::Text::localized(label), .action = [] {}};
}

}  // namespace

PelyxButtonGroupExample::PelyxButtonGroupExample() = default;

ui::View PelyxButtonGroupExample::body(ui::Context& cx) const {
    const auto styles = cx.state("styles", styles_);
    // Decides how the buttons look in this evaluation; the action reads the state anew instead.
    const std::set<std::string> switchedOn = styles.get();

    const auto styleButton = [styles, switchedOn](std::string_view style) {
        const std::string name(style);
        return PelyxIconButton{
            .systemImage = name,
            .label = ui::Text(capitalised(style)),
            .variant = switchedOn.contains(name) ? PelyxButtonVariant::prominent : PelyxButtonVariant::regular,
            .action = [styles, name] {
                // Erasing returns how many names it removed, so 0 means the style was off and has
                // to be added. With bold on, pressing bold gives an empty set and pressing italic
                // gives bold and italic.
                std::set<std::string> next = styles.get();
                if (!next.erase(name)) next.insert(name);
                styles.set(next);
            }};
    };
    // The style's name also identifies its button, so the names in the list must differ.
    const ui::View textStyle =
        PelyxButtonGroup{.axis = ui::Axis::horizontal,
                         .spacing = PelyxSpacingStep::xs,
                         .accessibilityLabel = ui::Text::localized("Text style"),
                         .content = ui::ForEach(
                             styleList, [](std::string_view style) { return std::string(style); }, styleButton)};
    const ui::View zoom =
        PelyxButtonGroup{.axis = ui::Axis::vertical,
                         .spacing = PelyxSpacingStep::sm,
                         .accessibilityLabel = ui::Text::localized("Zoom"),
                         .content = ui::Group({zoomButton("plus", "Zoom in"), zoomButton("minus", "Zoom out")})};

    return ui::VStack(24, {textStyle, zoom}).padding();
}
