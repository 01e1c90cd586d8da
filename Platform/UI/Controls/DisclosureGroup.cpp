/*
 * Builds a disclosure group as a header button above content that is included while the group is
 * expanded. The constructors all end in a DisclosureBody, whose body picks the binding that holds
 * the expansion and gives it to the click and arrow key handlers.
 */
#include "Platform/UI/Controls/DisclosureGroup.h"

#include <optional>

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace {

// The configuration tells whether the button is pressed, not whether the group is open, so the
// expansion comes in through the constructor.
struct DisclosureHeaderStyle : ButtonStyle {
    bool isExpanded = false;
    explicit DisclosureHeaderStyle(bool isExpanded) : isExpanded(isExpanded) {}

    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const bool isEnabled = cx.environment().platform().isEnabled;
        // The fixed 12 by 12 frame keeps the label in place when the symbol changes. The chevron
        // is hidden from accessibility because the button's value already tells the state.
        View chevron = Image::system(isExpanded ? "chevron.down" : "chevron.right")
                           .font(Font::system(9, FontWeight::bold))
                           .foregroundStyle(ShapeStyle::tint)
                           .frame(12, 12)
                           .accessibilityHidden(true);
        // The spacer stretches the row and the rectangular content shape lets its empty part take
        // clicks. Disabled wins over pressed.
        return HStack(VerticalAlignment::center, 6, {chevron, configuration.label, Spacer(0)})
            .opacity(!isEnabled                ? controls::disabledOpacity
                     : configuration.isPressed ? 0.7
                                               : 1)
            .contentShape(Rectangle());
    }
};

struct DisclosureBody : Component<DisclosureBody> {
    View label;
    std::optional<Binding<bool>> isExpanded;
    View content;

    View body(Context& cx) const {
        auto own = cx.state<bool>("expanded", false);
        // The caller's binding takes precedence; the group's own state serves when none was given.
        const Binding<bool> expansion = isExpanded ? *isExpanded : own.binding();
        const bool expanded = expansion.get();
        // Reads the binding at click time, not the value drawn, so a change made since then is
        // toggled correctly.
        View header = Button(label, [expansion] { expansion.set(!expansion.get()); })
                          .buttonStyle(DisclosureHeaderStyle(expanded))
                          .accessibilityValue(expanded ? "expanded" : "collapsed")
                          .onMoveCommand([expansion](MoveCommandDirection direction) {
                              // The arrows set a fixed value instead of toggling, so pressing
                              // right on an open group leaves it open.
                              if (direction == MoveCommandDirection::right) expansion.set(true);
                              if (direction == MoveCommandDirection::left) expansion.set(false);
                          });
        // The indent of 18 is the chevron's 12 plus the row spacing of 6, which lines the content
        // up with the label.
        return VStack(HorizontalAlignment::leading, 6,
                      {header, when(expanded, [&] { return content.padding(EdgeSet::leading, 18); })});
    }
};

}  // namespace

DisclosureGroup::DisclosureGroup(std::string title, View content)
    : DisclosureGroup(View(Text(std::move(title))), std::move(content)) {}

DisclosureGroup::DisclosureGroup(std::string title, Binding<bool> isExpanded, View content)
    : DisclosureGroup(View(Text(std::move(title))), std::move(isExpanded), std::move(content)) {}

DisclosureGroup::DisclosureGroup(View label, View content)
    : View(DisclosureBody{.label = std::move(label), .isExpanded = std::nullopt, .content = std::move(content)}) {}

DisclosureGroup::DisclosureGroup(View label, Binding<bool> isExpanded, View content)
    : View(DisclosureBody{
          .label = std::move(label), .isExpanded = std::move(isExpanded), .content = std::move(content)}) {}

}  // namespace ui
