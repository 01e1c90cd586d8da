/*
 * Draws a label in the link colour as a button that opens a URL. One closure serves both the click
 * and the accessibility action, so both ask the environment's handler first and fall back to the
 * window's services when it returns false.
 */
#include "Platform/UI/Controls/Link.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/WindowServices.h"

namespace ui {

namespace {

struct LinkButtonStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const bool isEnabled = cx.environment().platform().isEnabled;
        return configuration.label.foregroundStyle(Color(SystemColor::link))
            .opacity(!isEnabled                ? controls::disabledOpacity
                     : configuration.isPressed ? 0.6
                                               : 1)
            .pointerStyle(PointerStyle::pointingHand)
            .contentShape(Rectangle());
    }
};

struct LinkBody : Component<LinkBody> {
    View label;
    std::string url;

    View body(Context& cx) const {
        // The closure runs after body has returned, so it keeps its own copies of the handler and
        // the URL. The services are held by pointer and must outlive it.
        auto open = [handler = cx.environment().get<OpenURLKey>(), services = &cx.services(), url = url] {
            if (!handler(url)) services->openURL(url);
        };
        // Combining the children makes a label of several views read as one link.
        return controls::accessibilityControl(Button(label, open).buttonStyle(LinkButtonStyle{}),
                                              AccessibilityRole::link, AccessibilityChildBehavior::combine)
            .accessibilityAddTraits(AccessibilityTraits::isLink)
            .accessibilityAction(open);
    }
};

}  // namespace

Link::Link(std::string title, std::string url) : Link(View(Text(std::move(title))), std::move(url)) {}

Link::Link(View label, std::string url) : View(LinkBody{.label = std::move(label), .url = std::move(url)}) {}

}  // namespace ui
