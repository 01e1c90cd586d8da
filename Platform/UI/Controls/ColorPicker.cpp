/*
 * Shows a colour as a small well that opens a panel for editing it by hue, saturation, brightness,
 * opacity or hex text. The well's button sets an open flag, and the flag presents PickerPanel.
 * Every control of the panel builds a changed HSB and sends it through one write function, which
 * stores the HSB and then sets the selection binding. The stored HSB is kept beside the selection
 * because a grey or black colour cannot give back its hue; a selection changed elsewhere replaces
 * it when the two no longer match.
 */
#include "Platform/UI/Controls/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/internal/ValueText.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/HexColor.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

namespace controls {

std::string hexText(const ResolvedColor& color, bool withOpacity) {
    // With opacity, the alpha digits are written even for an opaque colour, so the text has a
    // fixed form for comparison in isNear.
    const HexColor bytes{hexByte(color.red), hexByte(color.green), hexByte(color.blue), hexByte(color.opacity)};
    return writeHexColor(bytes, withOpacity ? HexAlpha::always : HexAlpha::never);
}

// Returns nothing for text that does not read as a colour, which is how the panel's hex field
// recognises unfinished typing. Bytes map to 0...1 by dividing by 255, so 128 becomes about 0.502.
std::optional<ResolvedColor> colorFromHex(const std::string& text) {
    const auto bytes = readHexColor(text);
    if (!bytes) return std::nullopt;
    auto component = [](std::uint8_t byte) { return float(byte) / 255.0f; };
    return ResolvedColor{component(bytes->red), component(bytes->green), component(bytes->blue),
                         component(bytes->alpha)};
}

}  // namespace controls

namespace {

// Hue, saturation and brightness, each 0...1, with opacity.
struct HSB {
    // A full turn of the colour wheel: 0 and 1 are both red, 1/3 is green and 2/3 is blue.
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
    double opacity = 1;
    friend bool operator==(const HSB&, const HSB&) = default;
};

// Greys and black have no hue of their own: they keep `hue`.
HSB toHSB(const ResolvedColor& c, double hue) {
    // Resolved components outside 0...1 are clamped first, as the formulas below assume that
    // range.
    const double r = std::clamp(double(c.red), 0.0, 1.0), g = std::clamp(double(c.green), 0.0, 1.0),
                 b = std::clamp(double(c.blue), 0.0, 1.0);
    const double maximum = std::max({r, g, b}), minimum = std::min({r, g, b}), delta = maximum - minimum;
    // Black has a maximum of 0, so its saturation is set to 0 instead of dividing by it.
    HSB result{hue, maximum > 0 ? delta / maximum : 0, maximum, std::clamp(double(c.opacity), 0.0, 1.0)};
    // With no difference between the components the hue is undefined, and the division below would
    // be by zero; the hue passed in then stays.
    if (delta > 1e-9) {
        // The largest component picks the third of the wheel, and the other two place the hue
        // within it. For (1, 0, 0.5) red is largest: (0 - 0.5) / 1 = -0.5, then / 6 = -0.083,
        // which wraps to 0.917.
        double h = maximum == r ? (g - b) / delta : maximum == g ? 2 + (b - r) / delta : 4 + (r - g) / delta;
        h /= 6;
        result.hue = h < 0 ? h + 1 : h;
    }
    return result;
}

ResolvedColor fromHSB(const HSB& hsb) {
    // The remainder turns hue 1 into 0, so the sector below stays within 0...5.
    const double h = std::fmod(std::clamp(hsb.hue, 0.0, 1.0) * 6, 6.0), s = std::clamp(hsb.saturation, 0.0, 1.0),
                 v = std::clamp(hsb.brightness, 0.0, 1.0);
    const int sector = int(std::floor(h));
    // The fraction f is the position within the sector; p is the lowest component, q falls and t
    // rises across it. Hue 0.917 at full saturation and brightness gives h = 5.5, sector 5, f =
    // 0.5, so p = 0, q = 0.5 and the colour (1, 0, 0.5), the reverse of the example in toHSB.
    const double f = h - sector, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // These starting values are the result for sector 0, which the switch leaves to its default.
    double r = v, g = t, b = p;
    switch (sector) {
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        case 5: r = v, g = p, b = q; break;
        default: break;
    }
    return {float(r), float(g), float(b), float(std::clamp(hsb.opacity, 0.0, 1.0))};
}

// Compares at the precision of hex text, opacity included, so the small float error of a trip
// through HSB does not count as a different colour.
bool isNear(const ResolvedColor& a, const ResolvedColor& b) {
    return controls::hexText(a, true) == controls::hexText(b, true);
}

// The knob takes no hits, so a press on it reaches the strip or square beneath.
View knob() {
    return Circle().strokeBorder(Color::white, 2).shadow(Color(0, 0, 0, 0.4), 1).frame(12, 12).allowsHitTesting(false);
}

// A strip or square that sets values from where it is clicked or dragged.
View touchable(View drawn, std::function<void(Point, Size)> pick, Size size) {
    // The frame is fixed to the same size that is passed to `pick`, so a point divided by that
    // size gives a fraction. The drag has a minimum distance of 0 and reports points as the
    // pointer moves; `pick` has to clamp them, since a drag can leave the area.
    return drawn.frame(size.width, size.height)
        .contentShape(Rectangle())
        .onTapGesture(1, [pick, size](Point at) { pick(at, size); })
        .gesture(DragGesture(0).onChanged([pick, size](const DragValue& drag) { pick(drag.location, size); }));
}

// Makes a drawn control a slider for assistive technology, moving in steps of 0.05. The step
// starts from the value of this evaluation and is clamped before `set`: 0.98 goes up to 1, not
// 1.03.
View adjustable(View view, std::string label, double value, std::function<void(double)> set) {
    return controls::accessibilityControl(view, AccessibilityRole::slider)
        .accessibilityLabel(label)
        .accessibilityValue(controls::spokenPercent(value))
        .accessibilityAdjustableAction([value, set](AccessibilityAdjustmentDirection direction) {
            set(std::clamp(value + (direction == AccessibilityAdjustmentDirection::increment ? 0.05 : -0.05), 0.0,
                           1.0));
        });
}

// A strip over `gradient` whose knob sets one component of the colour, by pointer and by the
// adjustable action.
View componentStrip(const Gradient& gradient, std::string name, double HSB::*component, const HSB& hsb,
                    const std::function<void(HSB)>& write, Size size) {
    // Changes one component of the HSB captured in this evaluation and leaves the others as they
    // are. The clamp covers drags beyond the ends of the strip.
    auto set = [hsb, component, write](double value) {
        HSB next = hsb;
        next.*component = std::clamp(value, 0.0, 1.0);
        write(next);
    };
    // The knob is 12 points wide, so it travels the width less 12: on a strip of 180, a value of
    // 0.5 offsets it by 84 and a value of 1 by 168, which keeps it inside.
    View strip = touchable(
        ZStack(Alignment::leading, {Capsule().fill(LinearGradient{gradient, UnitPoint::leading, UnitPoint::trailing}),
                                    knob().offset(hsb.*component * (size.width - 12), 0)}),
        [set](Point at, Size area) { set(at.x / area.width); }, size);
    return adjustable(strip, std::move(name), hsb.*component, set);
}

// The panel's content. Its state slots hold the HSB last written and the hex text last typed,
// neither of which can be recovered from the selection alone.
struct PickerPanel : Component<PickerPanel> {
    Binding<Color> selection;
    bool supportsOpacity = true;

    View body(Context& cx) const {
        const ResolvedColor current = selection.get().resolve(cx.environment());
        // Used only when the slot is created; a first colour without a hue starts at hue 0.
        auto stored = cx.state<HSB>("hsb", toHSB(current, 0));
        auto draft = cx.state<std::string>("hex", controls::hexText(current, supportsOpacity));
        // A colour changed elsewhere is adopted, keeping the hue of greys.
        HSB hsb = stored.get();
        // The stored HSB is trusted as long as it still gives the selected colour. After
        // brightness is dragged to 0 the selection is black, yet the stored hue and saturation
        // still match it, so raising the brightness brings the old colour back. A replacement made
        // here is local until the next write.
        if (!isNear(fromHSB(hsb), current)) hsb = toHSB(current, hsb.hue);
        // Set after the comparison, so that whatever the panel writes is opaque when opacity is
        // not offered.
        if (!supportsOpacity) hsb.opacity = 1;
        // The single way out of the pointer and adjustable controls and the hex field. Both values
        // are set together, so that the next evaluation finds them matching and keeps the hue.
        auto write = [stored, selection = selection](HSB next) {
            stored.set(next);
            selection.set(Color(fromHSB(next)));
        };
        const Size square{180, 120};
        const Size strip{180, 14};
        // The hue at full strength is the base that the square's white and black layers are laid
        // over.
        const Color pure(fromHSB({hsb.hue, 1, 1, 1}));

        // White fades out to the right for saturation, and black fades in downwards for
        // brightness. The knob reverses the mapping of `pick`: saturation 0.25 and brightness 0.75
        // put it at (45, 30) in the 180 by 120 square.
        View field = touchable(
            ZStack({Rectangle().fill(pure),
                    Rectangle().fill(LinearGradient{Gradient::evenlySpaced({Color::white, Color(1, 1, 1, 0)}),
                                                    UnitPoint::leading, UnitPoint::trailing}),
                    Rectangle().fill(LinearGradient{Gradient::evenlySpaced({Color(0, 0, 0, 0), Color::black}),
                                                    UnitPoint::top, UnitPoint::bottom}),
                    knob().position(hsb.saturation * square.width, (1 - hsb.brightness) * square.height)})
                .clipShape(RoundedRectangle(6, RoundedCornerStyle::continuous)),
            [hsb, write](Point at, Size size) {
                HSB next = hsb;
                // A drag to x = 200 gives 200 / 180, clamped to 1. Brightness is turned over
                // because y grows downwards.
                next.saturation = std::clamp(at.x / size.width, 0.0, 1.0);
                next.brightness = std::clamp(1 - at.y / size.height, 0.0, 1.0);
                write(next);
            },
            square);
        const EnvironmentValues& environment = cx.environment();
        // The adjustable action has one axis only, so it drives saturation, and brightness gets
        // two named actions with the same step of 0.05. The value arrives clamped from
        // `adjustable`.
        field = adjustable(field, controls::platformText("Saturation", environment), hsb.saturation,
                           [hsb, write](double value) {
                               HSB next = hsb;
                               next.saturation = value;
                               write(next);
                           })
                    .accessibilityAction(controls::platformText("Brighter", environment),
                                         [hsb, write] {
                                             HSB next = hsb;
                                             next.brightness = std::min(1.0, hsb.brightness + 0.05);
                                             write(next);
                                         })
                    .accessibilityAction(controls::platformText("Darker", environment), [hsb, write] {
                        HSB next = hsb;
                        next.brightness = std::max(0.0, hsb.brightness - 0.05);
                        write(next);
                    });

        std::vector<Color> hues;
        // Seven stops from red round to red again. Neighbouring stops differ in one component
        // only, so six even sections are enough to show the whole wheel.
        for (int i = 0; i <= 6; ++i) hues.push_back(Color(fromHSB({i / 6.0, 1, 1, 1})));
        View hueStrip = componentStrip(Gradient::evenlySpaced(hues), controls::platformText("Hue", environment),
                                       &HSB::hue, hsb, write, strip);
        // Stays an empty view in the column when opacity is not offered.
        View opacityStrip;
        if (supportsOpacity) {
            const Color opaque(fromHSB({hsb.hue, hsb.saturation, hsb.brightness, 1}));
            opacityStrip =
                componentStrip(Gradient::evenlySpaced({opaque.opacity(0), opaque}),
                               controls::platformText("Opacity", environment), &HSB::opacity, hsb, write, strip);
        }

        // The hex text keeps what is being typed until it is a colour; then the colour's. Read
        // when asked, as a text field reads its binding right after writing it.
        const bool withOpacity = supportsOpacity;
        Binding<std::string> hex(
            [draft, selection = selection, environment = cx.environment(), withOpacity] {
                // Resolves the selection at the time of the read, not the `current` of this
                // evaluation, which is out of date right after a write.
                const ResolvedColor shown = selection.get().resolve(environment);
                const auto typed = controls::colorFromHex(draft.get());
                if (!typed) return draft.get();
                ResolvedColor comparable = *typed;
                // Without opacity, alpha digits in the typed text must not make it count as a
                // different colour, so the shown opacity is used for the comparison.
                if (!withOpacity) comparable.opacity = shown.opacity;
                // Text that already means the shown colour stays as typed, instead of being
                // rewritten under the cursor. After a strip or the square changes the colour, the
                // old draft no longer matches and the colour's own text is shown.
                return isNear(comparable, shown) ? draft.get() : controls::hexText(shown, withOpacity);
            },
            [draft, write, hsb, withOpacity](const std::string& text) {
                // The draft is stored even when it is not a colour, or the field would drop
                // half-typed text. Only readable text goes on to the selection, and a typed grey
                // keeps the present hue.
                draft.set(text);
                if (auto color = controls::colorFromHex(text)) {
                    if (!withOpacity) color->opacity = 1;
                    write(toHSB(*color, hsb.hue));
                }
            });
        const std::string hexTitle = controls::platformText("Hex", environment);
        View hexRow = HStack(
            VerticalAlignment::center, 6,
            {Text(hexTitle).font(Font::callout).accessibilityHidden(true), TextField(hexTitle, hex).labelsHidden()});
        // The width of 204 is the 180 of the square and strips with 12 points of padding on each
        // side.
        return VStack(HorizontalAlignment::leading, 10, {field, hueStrip, opacityStrip, hexRow})
            .padding(12)
            .frame(204, std::nullopt);
    }
};

// The well: the colour in a small bezel.
struct WellStyle : ButtonStyle {
    explicit WellStyle(Color color) : color(std::move(color)) {}
    Color color;
    // Draws the colour field and ignores the configuration's label, which the picker leaves empty.
    // A disabled well is dimmed here, as this style does not go through the shared button chrome.
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const controls::ControlPalette& palette = controls::controlPalette(cx.environment());
        const RoundedRectangle shape(5, RoundedCornerStyle::continuous);
        return RoundedRectangle(3, RoundedCornerStyle::continuous)
            .fill(color)
            .overlay(RoundedRectangle(3, RoundedCornerStyle::continuous).strokeBorder(palette.separator, 1))
            .padding(4)
            .frame(44, 24)
            .background(shape.fill(configuration.isPressed ? palette.bezelPressed : palette.bezel)
                            .shadow(palette.bezelShadow, 0.5, 0, 0.5))
            .overlay(shape.strokeBorder(palette.bezelStroke, 1).allowsHitTesting(false))
            .opacity(cx.environment().platform().isEnabled ? 1 : controls::disabledOpacity)
            .contentShape(shape);
    }
};

struct ColorPickerBody : Component<ColorPickerBody> {
    std::string title;
    Binding<Color> selection;
    bool supportsOpacity = true;

    // Builds the well and, while `open` is true, the panel presented from it.
    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        auto isOpen = cx.state<bool>("open", false);
        const ResolvedColor current = selection.get().resolve(environment);
        // The button has no label of its own, so the title and the hex text are given to assistive
        // technology here. The default action sets the same flag as a click.
        View well = controls::accessibilityControl(
                        Button(View(), [isOpen] { isOpen.set(true); }).buttonStyle(WellStyle(Color(current))),
                        AccessibilityRole::popUpButton)
                        .accessibilityLabel(title)
                        .accessibilityValue(controls::hexText(current, supportsOpacity))
                        .accessibilityAction([isOpen] { isOpen.set(true); });
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        // The closure holds copies, the palette included, so it does not depend on this body's
        // locals after the body returns.
        well = well.presentation(
            isOpen.get(), [isOpen, palette, selection = selection, supportsOpacity = supportsOpacity] {
                // The panel hangs below the well, as a menu hangs below its button.
                const RoundedRectangle shape(10, RoundedCornerStyle::continuous);
                // Dismissal only clears the flag; the panel goes when the body is evaluated again
                // with it false.
                auto close = [isOpen] { isOpen.set(false); };
                return Presentation{
                    .content = View(PickerPanel{.selection = selection, .supportsOpacity = supportsOpacity})
                                   .background(shape.fill(palette.panel).shadow(palette.scrim, 12, 0, 4))
                                   .overlay(shape.strokeBorder(palette.panelStroke, 0.5).allowsHitTesting(false)),
                    .placement = PresentationPlacement::anchored(Edge::bottom),
                    .isModal = true,
                    .dimming = 0,
                    .dismissesOnOutsideClick = true,
                    .dismissesOnEscape = true,
                    .onDismissRequest = close};
            });
        // The title is not drawn then, but the well still carries it as its accessibility label.
        if (environment.get<controls::LabelsHiddenKey>()) return well;
        // In a form row the spacer pushes the well to the far edge; elsewhere the well follows the
        // title at the stack's spacing.
        const bool isInForm = environment.get<controls::ControlPlacementKey>() == controls::ControlPlacement::form;
        // A click on the title (or the room before the well in a form row) opens the picker.
        return HStack(VerticalAlignment::center, 8,
                      {controls::controlTitle(Text(title), environment), isInForm ? View(Spacer()) : View(), well})
            .contentShape(Rectangle());
    }
};

}  // namespace

// The picker adds nothing to View: it is constructed as a view of its body component, which holds
// the arguments.
ColorPicker::ColorPicker(std::string title, Binding<Color> selection, bool supportsOpacity)
    : View(ColorPickerBody{
          .title = std::move(title), .selection = std::move(selection), .supportsOpacity = supportsOpacity}) {}

}  // namespace ui
