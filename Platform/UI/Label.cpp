/*
 * Builds a label as a View around a small component that chooses its arrangement when its body is
 * evaluated. The constructors reduce their arguments to a title view, an icon view and a spoken
 * title, and the body reads the label style from the environment.
 */
#include "Platform/UI/Label.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

// The label's arrangement for the label style of the environment.
struct LabelBody : Component<LabelBody> {
    View title;
    View icon;
    std::string accessibilityTitle;

    View body(Context& cx) const {
        switch (cx.environment().get<LabelStyleKey>()) {
            case LabelStyle::titleOnly: return title;
            // With the title off screen, the spoken title has to be attached to the icon.
            case LabelStyle::iconOnly: return icon.accessibilityLabel(accessibilityTitle);
            case LabelStyle::automatic:
            case LabelStyle::titleAndIcon: break;
        }
        return HStack(VerticalAlignment::center, 6, {icon, title})
            .accessibilityElement(AccessibilityChildBehavior::combine)
            .accessibilityLabel(accessibilityTitle);
    }
};

}  // namespace

// The title is copied, not moved, because it serves as both text and spoken title.
Label::Label(std::string title, std::string systemImage)
    : View(LabelBody{
          .title = Text(title), .icon = Image::system(std::move(systemImage)), .accessibilityTitle = title}) {}

Label::Label(const Text& title, const Image& icon)
    : View(LabelBody{.title = title, .icon = icon, .accessibilityTitle = title.plainText()}) {}

Label::Label(View title, View icon, std::string accessibilityTitle)
    : View(LabelBody{
          .title = std::move(title), .icon = std::move(icon), .accessibilityTitle = std::move(accessibilityTitle)}) {}

}  // namespace ui
