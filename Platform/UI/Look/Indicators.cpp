/*
 * Draws the small parts of controls from shapes and system images, sized by the control metrics
 * and coloured by the palette and tint. Switches, checkboxes and radio buttons are components that
 * read the environment when their body runs, so callers pass only the on and pressed states;
 * checkbox and radio share one component that differs in outline and mark. The remaining functions
 * compose views directly, with fixed sizes.
 */
#include "Platform/UI/Look/Indicators.h"

#include "Platform/UI/Animation.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Stacks.h"

namespace ui::controls {

namespace {

struct SwitchIndicator : Component<SwitchIndicator> {
    bool isOn = false;
    bool isPressed = false;

    View body(Context& cx) const {
        const auto& environment = cx.environment();
        const ControlMetrics metrics = controlMetrics(environment);
        const ControlPalette& palette = controlPalette(environment);
        // With the regular indicator of 14, the height is 18, the width round(31.5) = 32 and the
        // knob 14, which leaves a 2-point rim around the knob.
        const double height = metrics.indicatorSide + 4;
        const double width = std::round(height * 1.75);
        const double knob = height - 4;
        const Color tint = controlTint(environment);
        const Color track =
            isOn ? (isPressed ? pressedTint(tint) : tint) : (isPressed ? palette.bezelPressed : palette.track);
        // The knob is centred by the stack, so it moves half the spare width either way: (32 - 18)
        // / 2 = 7 points. The animation is keyed to isOn, so it is a change of state, not a press,
        // that slides the knob.
        const double travel = (width - height) / 2;
        return ZStack({
                          Capsule().fill(track),
                          Circle()
                              .fill(palette.knob)
                              .shadow(Color(0, 0, 0, 0.25), 1, 0, 0.5)
                              .frame(knob, knob)
                              .offset(isOn ? travel : -travel, 0)
                              .animation(Animation::snappy(0.2), isOn),
                      })
            .frame(width, height);
    }
};

struct BoxIndicator : Component<BoxIndicator> {
    bool isOn = false;
    bool isPressed = false;
    bool isRound = false;

    View body(Context& cx) const {
        const auto& environment = cx.environment();
        const ControlMetrics metrics = controlMetrics(environment);
        const ControlPalette& palette = controlPalette(environment);
        const double side = metrics.indicatorSide;
        const Color tint = controlTint(environment);
        const Shape shape =
            isRound ? Shape(Circle()) : Shape(RoundedRectangle(side * 0.25, RoundedCornerStyle::continuous));
        const Color fill =
            isOn ? (isPressed ? pressedTint(tint) : tint) : (isPressed ? palette.bezelPressed : palette.bezel);
        // Chosen from the unpressed tint, so the mark keeps its colour while the box darkens under
        // a press.
        const Color markFill = markColor(tint, environment);
        // Stays an empty view when off, and is still passed to the stack as its third layer.
        View mark;
        if (isOn && isRound) mark = Circle().fill(markFill).frame(side * 0.4, side * 0.4);
        if (isOn && !isRound)
            mark = checkmarkShape()
                       .stroke(markFill,
                               StrokeStyle{
                                   .lineWidth = side * 0.14, .lineCap = LineCap::round, .lineJoin = LineJoin::round})
                       .padding(side * 0.22);
        // The border turns clear when on instead of being left out, so the layers stay the same in
        // both states.
        return ZStack({shape.fill(fill).shadow(palette.bezelShadow, 0.5, 0, 0.5),
                       shape.strokeBorder(isOn ? Color::clear : palette.fieldStroke, 1), mark})
            .frame(side, side);
    }
};

}  // namespace

Shape checkmarkShape() {
    return Shape::custom(
        [](const Rect& r) {
            Path path;
            // The points are fractions of the bounds: in a 10 by 10 rectangle the stroke runs from
            // (0, 5.5) down to (3.8, 9.2) and up to (10, 0.8).
            path.moveTo({r.minX(), r.minY() + r.height() * 0.55});
            path.lineTo({r.minX() + r.width() * 0.38, r.maxY() - r.height() * 0.08});
            path.lineTo({r.maxX(), r.minY() + r.height() * 0.08});
            return path;
        },
        "checkmark");
}

View switchIndicator(bool isOn, bool isPressed) { return SwitchIndicator{.isOn = isOn, .isPressed = isPressed}; }

View checkboxIndicator(bool isOn, bool isPressed) {
    return BoxIndicator{.isOn = isOn, .isPressed = isPressed, .isRound = false};
}

View radioIndicator(bool isOn, bool isPressed) {
    return BoxIndicator{.isOn = isOn, .isPressed = isPressed, .isRound = true};
}

View popUpIndicator() {
    return Image::system("chevron.up.chevron.down")
        .font(Font::system(8, FontWeight::bold))
        .foregroundStyle(Color::white)
        .frame(16, 16)
        .background(ShapeStyle::tint, RoundedRectangle(4, RoundedCornerStyle::continuous))
        .accessibilityHidden(true);
}

View withMenuCheckmark(View label, bool isOn) {
    // Nothing has to be reserved here when off, because the row itself keeps the gutter.
    if (!isOn) return label;
    View mark = Image::system("checkmark")
                    .font(Font::system(10, FontWeight::bold))
                    .frame(12, std::nullopt)
                    .accessibilityHidden(true);
    // An overlay takes no part in the label's layout, so the title does not shift. With the title
    // 24 points in, the offset of -16 starts the 12-point mark 8 points from the row's edge and
    // ends it 4 points before the title.
    return label.overlay(mark.offset(-(menuTitleInset - 8), 0).allowsHitTesting(false), Alignment::leading);
}

// Zero opacity hides the label from sight only; accessibilityHidden would silence it as well.
View spokenOnly(const View& label) { return label.opacity(0).allowsHitTesting(false); }

}  // namespace ui::controls
