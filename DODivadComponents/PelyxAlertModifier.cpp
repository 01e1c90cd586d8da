/*
 * Connects one optional alert binding to two platform presentations, the alert and the
 * confirmation dialog. The body reads the current alert for the title and contents, while a
 * derived boolean binding per style decides which presentation is shown.
 */
#include "DODivadComponents/PelyxAlertModifier.h"

#include "DODivadComponents/internal/PelyxAlertButtons.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Text.h"

namespace {

// Shown while the binding holds an alert of `style`; closing writes none, but only over an
// alert of that style.
ui::Binding<bool> presentedAs(const ui::Binding<std::optional<PelyxAlert>>& alert, PelyxAlertStyle style) {
    const auto holdsStyle = [alert, style] {
        // Reading the binding once makes the presence check and the style check look at the same
        // value.
        const std::optional<PelyxAlert> current = alert.get();
        return current && current->style() == style;
    };
    return ui::Binding<bool>(holdsStyle, [alert, holdsStyle](bool isPresented) {
        // The style is checked again at closing time: if a confirmation has meanwhile replaced an
        // alert, the alert's closing leaves it in place.
        if (!isPresented && holdsStyle()) alert.set(std::nullopt);
    });
}

ui::View actions(const PelyxAlert& alert) {
    return pelyx_components::PelyxAlertButtons{.buttons = alert.normalizedButtons()};
}

ui::View message(const PelyxAlert& alert) {
    return alert.message() ? ui::View(ui::Text(*alert.message())) : ui::View();
}

}  // namespace

ui::View PelyxAlertModifier::body(ui::Context&, ui::View content) const {
    const std::optional<PelyxAlert> current = alert.get();
    const ui::Text title(current ? current->title() : std::string());
    // Both presentations stay attached, but an alert has one style, so at most one boolean binding
    // is true.
    return content.alert(title, presentedAs(alert, PelyxAlertStyle::alert), current, actions, message)
        .confirmationDialog(title, presentedAs(alert, PelyxAlertStyle::confirmation), ui::Visibility::visible, current,
                            actions, message);
}

PelyxAlertModifier pelyxAlert(ui::Binding<std::optional<PelyxAlert>> alert) { return {.alert = std::move(alert)}; }
