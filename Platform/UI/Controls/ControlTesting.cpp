/*
 * Finds the button that a test query matches and names the style in force there. The match leads
 * to a button element by a walk up and then down the element tree. That element's environment
 * supplies the style, whose dynamic type is compared with the known styles.
 */
#include "Platform/UI/Controls/ControlTesting.h"

#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/internal/ControlEnvironment.h"
#include "Platform/UI/internal/ButtonElement.h"

namespace ui {

namespace {

// The element and its ancestors come first, so a match on a label inside a button finds that
// button. A null element gives null.
detail::ButtonElement* buttonAt(detail::Element* element) {
    for (detail::Element* e = element; e; e = e->parent)
        if (auto* button = dynamic_cast<detail::ButtonElement*>(e)) return button;
    // A modifier around the button: look inside.
    for (detail::Element* e = element; e;) {
        if (auto* button = dynamic_cast<detail::ButtonElement*>(e)) return button;
        // Descends through single children; at a leaf or a fork the search ends, since no one
        // child is clearly meant.
        e = e->children.size() == 1 ? e->children.front().get() : nullptr;
    }
    return nullptr;
}

template <class Style>
bool isStyle(const std::shared_ptr<const ButtonStyle>& style) {
    // A null style gives false, and a class derived from Style counts as Style.
    return dynamic_cast<const Style*>(style.get()) != nullptr;
}

}  // namespace

std::string buttonStyleName(TestHost& host, const Query& query) {
    const TestHost::Match match = host.match(query, 0);
    detail::ButtonElement* button = buttonAt(match.element);
    if (!button) throw TestHostError("TestHost: no button for " + query.description());
    const auto& style = button->environment.platform().buttonStyle;
    // With no explicit style the look depends on where the button sits, so the placement decides
    // the name.
    if (!style || isStyle<AutomaticButtonStyle>(style)) {
        switch (button->environment.get<controls::ControlPlacementKey>()) {
        case controls::ControlPlacement::menu: return "menuItem";
        case controls::ControlPlacement::toolbar: return "toolbar";
        case controls::ControlPlacement::content:
        case controls::ControlPlacement::form: return "bordered";
        }
    }
    if (isStyle<BorderedButtonStyle>(style)) return "bordered";
    if (isStyle<BorderedProminentButtonStyle>(style)) return "borderedProminent";
    if (isStyle<BorderlessButtonStyle>(style)) return "borderless";
    if (isStyle<GlassButtonStyle>(style)) return "glass";
    if (isStyle<GlassProminentButtonStyle>(style)) return "glassProminent";
    if (isStyle<PlainButtonStyle>(style)) return "plain";
    return "custom";
}

}  // namespace ui
