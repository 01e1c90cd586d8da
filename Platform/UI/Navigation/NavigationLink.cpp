/*
 * Turns a label into a button that pushes onto the enclosing navigation stack. Each way of making
 * a link fills the same LinkBody, with either a value or a view to push. When drawn, LinkBody
 * looks up the stack's context in the environment and picks the button's look there too.
 */
#include "Platform/UI/Navigation/NavigationLink.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Navigation/internal/NavigationContext.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

// The label with a chevron, dimmed while pressed.
struct LinkRowStyle : ButtonStyle {
    // Disabled wins over pressed, so a disabled row stays at 0.4. The spacer pushes the chevron to
    // the trailing edge, and the rectangular content shape lets the empty gap between them take
    // clicks. The chevron is hidden from accessibility as mere decoration.
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const bool isEnabled = cx.environment().platform().isEnabled;
        View chevron = Image::system("chevron.right")
                           .font(Font::system(10, FontWeight::semibold))
                           .foregroundStyle(ShapeStyle::tertiary)
                           .accessibilityHidden(true);
        return HStack(VerticalAlignment::center, 6, {configuration.label, Spacer(0), chevron})
            .opacity(!isEnabled                ? 0.4
                     : configuration.isPressed ? 0.6
                                               : 1)
            .contentShape(Rectangle());
    }
};

// If a value is set it is pushed and the destination is ignored; the destination counts only when
// there is no value.
struct LinkBody : Component<LinkBody> {
    View label;
    std::optional<AnyHashable> value;
    View destination;

    View body(Context& cx) const {
        auto context = cx.environment().get<navigation::NavigationContextKey>();
        // Captures copies, because the button runs this after body has returned. The context is
        // empty outside a stack, hence the check.
        auto push = [context, value = value, destination = destination] {
            if (!context) return;
            if (value)
                context->push(*value);
            else
                context->pushView(destination);
        };
        // A button style set around the link draws it (plain: the label alone); else it is a row
        // with a chevron.
        Button button(label, push);
        // Returning the button unchanged lets the style from the environment apply; setting
        // LinkRowStyle here would override it.
        if (cx.environment().platform().buttonStyle) return button;
        return button.buttonStyle(LinkRowStyle{});
    }
};

}  // namespace

NavigationLink::NavigationLink(std::string title, AnyHashable value)
    : NavigationLink(View(Text(std::move(title))), std::move(value)) {}

NavigationLink::NavigationLink(View label, AnyHashable value)
    : View(LinkBody{.label = std::move(label), .value = std::move(value), .destination = View()}) {}

// Leaving the value unset is what makes LinkBody push the view.
NavigationLink NavigationLink::to(View label, View destination) {
    return NavigationLink(
        View(LinkBody{.label = std::move(label), .value = std::nullopt, .destination = std::move(destination)}));
}

}  // namespace ui
