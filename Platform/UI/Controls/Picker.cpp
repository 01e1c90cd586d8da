/*
 * Draws a picker from a type-erased model of labels, titles, a way to read the selected index and
 * a way to choose one. makePicker wraps the model in PickerBody, whose body reads placement, style
 * and label visibility from the environment, resolves the selected index and builds either menu
 * rows or a standalone control from it. The button styles only draw an option, while the buttons
 * they dress send its index back through model.select. Nothing here stores the choice: the only
 * state kept is whether a pop-up is open, so what is drawn as chosen follows from the model at
 * each build.
 */
#include "Platform/UI/Controls/Picker.h"

#include <algorithm>
#include <vector>

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/MenuPanel.h"
#include "Platform/UI/Controls/internal/StyleKeys.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using controls::ControlPlacement;
using detail::PickerModel;

// The narrowest a form row's title wraps to while the pop-up beside it still has room.
constexpr double formTitleMinimumWidth = 80;

// Its one subview as it is, except that it gives way to no less than `minimumWidth` (or its
// ideal width, when narrower): the least a stack can squeeze it to.
struct ShrinksDownTo : Layout {
    double minimumWidth = 0;

    explicit ShrinksDownTo(double minimumWidth) : minimumWidth(minimumWidth) {}

    // The ideal width caps the floor, so a short title is not padded out: with a minimum of 80, a
    // title 50 wide has a floor of 50 and one 200 wide a floor of 80.
    double floorWidth(const LayoutSubview& subview) const {
        return std::min(minimumWidth, subview.sizeThatFits(ProposedSize::unspecified()).width);
    }
    // Raises a narrow offer to the floor before asking the subview, so the answer can be wider
    // than what was offered: an offer of 30 to a title 200 wide is asked as 80. An offer without a
    // width passes unchanged and yields the ideal size. It needs one subview, as front() on an
    // empty list is undefined.
    Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews& subviews) const override {
        ProposedSize offered = proposal;
        if (offered.width) offered.width = std::max(*offered.width, floorWidth(subviews.front()));
        return subviews.front().sizeThatFits(offered);
    }
    // Proposes the final bounds as a fixed size, so the subview wraps to the width the stack
    // settled on rather than to its ideal one.
    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        subviews.front().place(bounds.origin, UnitPoint::topLeading, ProposedSize::fixed(bounds.size));
    }
};

// Segments side by side, each as wide as the widest. Offered less, each keeps its own width and
// they share what is left alike, so no label is cut while all of them fit; offered less still,
// each gives up a like part of its width.
struct EqualWidthsLayout : Layout {
    // Asks for the widest segment's width times the count, and takes less when less is offered but
    // does not grow into a larger offer. Segments of 40, 60 and 50 ask for 180, and report 160
    // when offered 160. The height is the tallest ideal height, whatever height was proposed.
    Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews& subviews) const override {
        double widest = 0, tallest = 0;
        for (const auto& subview : subviews) {
            const Size size = subview.sizeThatFits(ProposedSize::unspecified());
            widest = std::max(widest, size.width);
            tallest = std::max(tallest, size.height);
        }
        double width = widest * double(subviews.size());
        if (proposal.width && *proposal.width < width) width = *proposal.width;
        return {width, tallest};
    }
    // Measures the ideal widths again, since the bounds may differ from the size asked for, then
    // fits them to the bounds in a second pass that needs the widest and the total from the first.
    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        if (subviews.empty()) return;
        const double count = double(subviews.size());
        std::vector<double> widths;
        double widest = 0, total = 0;
        for (const auto& subview : subviews) {
            widths.push_back(subview.sizeThatFits(ProposedSize::unspecified()).width);
            widest = std::max(widest, widths.back());
            total += widths.back();
        }
        for (double& width : widths) {
            // For widths 40, 60 and 50 (widest 60, total 150): bounds of 180 give 60 each; 165
            // shares the spare 15 as 45, 65 and 55; 120 scales by 0.8 to 32, 48 and 40. In each
            // case the widths add up to the bounds. A total of zero takes the equal split, which
            // keeps it out of the division in the last branch.
            if (bounds.width() >= widest * count || total <= 0)
                width = bounds.width() / count;
            else if (bounds.width() >= total)
                width += (bounds.width() - total) / count;
            else
                width *= bounds.width() / total;
        }
        double x = bounds.minX();
        for (std::size_t i = 0; i < subviews.size(); ++i) {
            subviews[i].place({x, bounds.minY()}, UnitPoint::topLeading, ProposedSize{widths[i], bounds.height()});
            x += widths[i];
        }
    }
};

// A segment: the selected one raised on a knob, the others darkened while pressed.
struct SegmentStyle : ButtonStyle {
    explicit SegmentStyle(bool isSelected) : isSelected(isSelected) {}
    bool isSelected;

    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const auto& environment = cx.environment();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        // The track drawn by segments() has the full corner radius and lies 2 outside the knob, so
        // taking 2 off keeps the two curves parallel.
        const RoundedRectangle shape(metrics.cornerRadius - 2, RoundedCornerStyle::continuous);
        // The selected segment looks the same when pressed, and an idle unselected one gets a
        // clear fill, so a knob shape is there in all cases.
        View knob = isSelected ? View(shape.fill(palette.selectedSegment).shadow(palette.bezelShadow, 1, 0, 0.5))
                               : View(shape.fill(configuration.isPressed ? palette.track : Color::clear));
        View label = configuration.label;
        // A font set in the environment wins; the control font for the current size is only the
        // fallback.
        if (!environment.platform().font) label = label.font(controls::controlFont(environment.platform().controlSize));
        // The height is 4 less than the control's because segments() pads the row by 2 above and
        // below: a metric height of 24 gives a segment of 20 and a track of 24. Changing either
        // number alone changes the picker's height. The rectangular content shape makes the whole
        // segment clickable, not just its text. Fading when disabled is left to segments(), so
        // adding it here would fade twice.
        return label.foregroundStyle(palette.label)
            .lineLimit(1)
            .padding(EdgeSet::horizontal, metrics.horizontalPadding)
            .frame({.maxWidth = infinity, .minHeight = metrics.height - 4, .maxHeight = metrics.height - 4})
            .background(knob)
            .contentShape(Rectangle());
    }
};

// A row of a radio group: the round button before the label, darkened while pressed.
struct RadioRowStyle : ButtonStyle {
    explicit RadioRowStyle(bool isSelected) : isSelected(isSelected) {}
    bool isSelected;

    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const auto& environment = cx.environment();
        View label = configuration.label;
        if (!environment.platform().font) label = label.font(controls::controlFont(environment.platform().controlSize));
        // Each row fades itself when disabled, because radioGroup() adds no opacity of its own.
        // The content shape covers the gap of 6 between the indicator and the label, so a click
        // there counts too.
        return HStack(VerticalAlignment::center, 6,
                      {controls::radioIndicator(isSelected, configuration.isPressed), label})
            .foregroundStyle(controls::controlPalette(environment).label)
            .opacity(environment.platform().isEnabled ? 1 : controls::disabledOpacity)
            .contentShape(Rectangle());
    }
};

// A palette choice: the label, ringed with the tint when chosen.
struct PaletteStyle : ButtonStyle {
    explicit PaletteStyle(bool isSelected) : isSelected(isSelected) {}
    bool isSelected;

    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const controls::ControlMetrics metrics = controls::controlMetrics(cx.environment());
        const RoundedRectangle shape(metrics.cornerRadius, RoundedCornerStyle::continuous);
        // The minimum width equals the minimum height, so a small icon still gets a square target
        // while a wider label can grow. The ring is an overlay, so choosing an option does not
        // shift its neighbours, and it ignores hits so that clicks reach the button below.
        return configuration.label.frame({.minWidth = metrics.height, .minHeight = metrics.height})
            .background(
                shape.fill(configuration.isPressed ? controls::controlPalette(cx.environment()).track : Color::clear))
            .overlay(
                shape.strokeBorder(isSelected ? ShapeStyle::tint : ShapeStyle(Color::clear), 2).allowsHitTesting(false))
            .opacity(cx.environment().platform().isEnabled ? 1 : controls::disabledOpacity)
            .contentShape(shape);
    }
};

// The face of a pop-up picker: the chosen option and the chevrons on a bezel.
struct PopUpStyle : ButtonStyle {
    View makeBody(Context& cx, const ButtonStyleConfiguration& configuration) const override {
        const auto& environment = cx.environment();
        const auto& platform = environment.platform();
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        const RoundedRectangle shape(metrics.cornerRadius, RoundedCornerStyle::continuous);
        View label = configuration.label;
        if (!platform.font) label = label.font(controls::controlFont(platform.controlSize));
        // The minimum width of 60 keeps the bezel from shrinking around a short face, or around
        // the empty one popUp() passes when nothing is selected. A long value is held to one line,
        // and the border ignores hits so it does not cover the button.
        return HStack(VerticalAlignment::center, metrics.spacing, {label.lineLimit(1), controls::popUpIndicator()})
            .foregroundStyle(palette.label)
            .padding(EdgeSet::leading, metrics.horizontalPadding)
            .padding(EdgeSet::trailing, 4)
            .frame({.minWidth = 60, .minHeight = metrics.height, .alignment = Alignment::leading})
            .background(shape.fill(configuration.isPressed ? palette.bezelPressed : palette.bezel)
                            .shadow(palette.bezelShadow, 0.5, 0, 0.5))
            .overlay(shape.strokeBorder(palette.bezelStroke, 1).allowsHitTesting(false))
            .opacity(platform.isEnabled ? 1 : controls::disabledOpacity)
            .contentShape(shape);
    }
};

// Only the chosen option gets the trait; the others are returned unchanged. Menu items and option
// buttons both go through here, so they announce the choice alike.
View optionTraits(View option, bool isSelected) {
    return isSelected ? option.accessibilityAddTraits(AccessibilityTraits::isSelected) : option;
}

// The options as check items of a menu.
View checkItems(const PickerModel& model, std::optional<std::size_t> selected) {
    std::vector<View> items;
    // Each action holds its own copy of the select function and its index, because it runs later,
    // when the model reference may no longer be valid. Comparing an empty `selected` with an index
    // is false, so with no matching value no row is checked.
    for (std::size_t i = 0; i < model.labels.size(); ++i)
        items.push_back(optionTraits(Button(controls::withMenuCheckmark(model.labels[i], selected == i),
                                            [select = model.select, i] { select(i); }),
                                     selected == i));
    return Group(std::move(items));
}

// Moves the choice to the previous or next option with the arrow keys.
View arrowKeysMoveTheChoice(View content, const PickerModel& model, std::optional<std::size_t> selected,
                            bool isRightToLeft) {
    // The handler captures the count and the selected index as they were when this view was built,
    // so a move is relative to the choice then shown.
    const std::size_t count = model.labels.size();
    return content.onMoveCommand(
        [select = model.select, selected, count, isRightToLeft](MoveCommandDirection direction) {
            // Without options there is nothing to choose, and count - 1 below would wrap round to
            // a huge index.
            if (count == 0) return;
            const bool isForward =
                direction == MoveCommandDirection::down || (direction == MoveCommandDirection::right) != isRightToLeft;
            // With nothing chosen yet, a forward move starts at the first option and a backward
            // one at the last: with four options, index 0 or 3.
            if (!selected) return select(isForward ? 0 : count - 1);
            // Moves stop at the ends instead of wrapping: with three options and index 2 chosen, 2
            // + 1 < 3 fails and nothing is selected. The test for a backward move likewise comes
            // before the subtraction, as the index is unsigned.
            if (isForward && *selected + 1 < count) select(*selected + 1);
            if (!isForward && *selected > 0) select(*selected - 1);
        });
}

// The view behind every picker. `label` is what is shown and `spokenTitle` what accessibility
// reads; they are separate because a label may be any view, with no text to take from it.
struct PickerBody : Component<PickerBody> {
    View label;
    std::string spokenTitle;
    PickerModel model;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const ControlPlacement placement = environment.get<controls::ControlPlacementKey>();
        const PickerStyle style = environment.get<controls::PickerStyleKey>();
        const bool isLabelHidden = environment.get<controls::LabelsHiddenKey>();
        // Read once per build and handed to every helper, so the checkmarks, the pop-up's face and
        // the arrow keys agree on the same choice.
        const std::optional<std::size_t> selected = model.selectedIndex();
        const bool isRightToLeft = environment.platform().layoutDirection == LayoutDirection::rightToLeft;

        // Inside a menu the picker returns here as rows, without the title layout, pop-up state or
        // arrow-key handling of a standalone control. Styles that show all their options outside a
        // menu show them directly here as well; the pop-up styles become a submenu.
        if (placement == ControlPlacement::menu) {
            if (style == PickerStyle::palette) return palette(selected);
            if (style == PickerStyle::inline_ || style == PickerStyle::radioGroup || style == PickerStyle::segmented) {
                View header = isLabelHidden ? View() : menuHeader(label, environment);
                return Group({header, checkItems(model, selected)});
            }
            return controls::submenu(label, checkItems(model, selected));
        }

        View control;
        // Set for styles made of several option buttons, which need a spoken group around them. A
        // pop-up is one element that popUp() has already given its role, title and value.
        bool isGroup = false;
        switch (style) {
            case PickerStyle::segmented:
                control = arrowKeysMoveTheChoice(segments(environment, selected), model, selected, isRightToLeft);
                isGroup = true;
                break;
            case PickerStyle::inline_:
            case PickerStyle::radioGroup:
                control = arrowKeysMoveTheChoice(radioGroup(selected), model, selected, isRightToLeft);
                isGroup = true;
                break;
            case PickerStyle::palette:
                control = palette(selected);
                isGroup = true;
                break;
            case PickerStyle::automatic:
            case PickerStyle::menu:
            case PickerStyle::wheel: control = popUp(cx, selected); break;
        }
        const bool isColumn = style == PickerStyle::inline_ || style == PickerStyle::radioGroup;
        View labelled = withLabel(control, environment, isLabelHidden, isColumn);
        // A click on the title (or the room between it and the pop-up in a form row) opens it.
        if (!isGroup) return labelled.contentShape(Rectangle());
        // `contain` keeps the options as separate elements inside the group, so each can still be
        // reached and chosen, while the group itself carries the picker's title.
        return controls::accessibilityControl(labelled, AccessibilityRole::group, AccessibilityChildBehavior::contain)
            .accessibilityLabel(spokenTitle);
    }

    // Titles a section of check items. It is plain text and not a button, so it cannot be chosen,
    // and the header trait tells assistive technology that it heads the items below.
    static View menuHeader(const View& label, const EnvironmentValues& environment) {
        return label.font(Font::subheadline)
            .foregroundStyle(controls::controlPalette(environment).secondaryLabel)
            .padding(EdgeSet::leading, controls::menuTitleInset)
            .padding(EdgeSet::trailing, 12)
            .padding(EdgeSet::vertical, 3)
            .frame({.maxWidth = infinity, .alignment = Alignment::leading})
            .accessibilityAddTraits(AccessibilityTraits::isHeader);
    }

    // The title beside the control: level with a single-row control, with the first row of a
    // column of choices (whose rows are as high as a line of the title).
    View withLabel(View control, const EnvironmentValues& environment, bool isLabelHidden, bool isColumn) const {
        // With no visible title the control keeps the whole width, since a background takes no
        // part in its size. The label there is hidden from accessibility because the control or
        // its group already speaks `spokenTitle`.
        if (isLabelHidden || label.isEmpty())
            return control.background(controls::spokenOnly(label).accessibilityHidden(true));
        View title = controls::controlTitle(label, environment);
        const bool isInForm = environment.get<controls::ControlPlacementKey>() == ControlPlacement::form;
        if (isInForm && !isColumn) {
            // A form row too narrow for both on one line wraps the title before it cuts the
            // pop-up's value: the pop-up is laid out first, and the title keeps a few words'
            // width (a long value is cut only below that).
            title = CustomLayout(ShrinksDownTo{formTitleMinimumWidth}, {title});
            control = control.layoutPriority(1);
        }
        // In a form the spacer takes up the spare width and pushes the control to the trailing
        // edge; elsewhere title and control sit next to each other.
        return HStack(isColumn ? VerticalAlignment::top : VerticalAlignment::center,
                      controls::controlMetrics(environment).spacing,
                      {title, isInForm ? View(Spacer()) : View(), control});
    }

    View popUp(Context& cx, std::optional<std::size_t> selected) const {
        // The button's click and its accessibility action both set this to true. Nothing here sets
        // it back: closing goes through the binding passed to presentingMenu.
        auto isOpen = cx.state<bool>("open", false);
        auto open = [isOpen] { isOpen.set(true); };
        // The optional is tested before it is used as an index, here and for the spoken value, so
        // a selection that matches no option shows and speaks an empty value.
        View face = selected ? model.labels[*selected] : View(Text(""));
        View button =
            controls::accessibilityControl(Button(face, open).buttonStyle(PopUpStyle{}), AccessibilityRole::popUpButton)
                .accessibilityLabel(spokenTitle)
                .accessibilityValue(selected ? model.titles[*selected] : std::string())
                .accessibilityAction(open);
        return controls::presentingMenu(button, isOpen.binding(), checkItems(model, selected),
                                        PresentationPlacement::anchored(Edge::bottom, HorizontalAlignment::leading));
    }

    View segments(const EnvironmentValues& environment, std::optional<std::size_t> selected) const {
        const controls::ControlMetrics metrics = controls::controlMetrics(environment);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        // The padding of 2 leaves the rim of track around the knobs that SegmentStyle's height and
        // corner radius count on. Opacity is applied to the finished control so that track, knob
        // and labels fade together.
        return CustomLayout(EqualWidthsLayout{}, optionButtons<SegmentStyle>(selected))
            .padding(2)
            .background(RoundedRectangle(metrics.cornerRadius, RoundedCornerStyle::continuous).fill(palette.track))
            .opacity(environment.platform().isEnabled ? 1 : controls::disabledOpacity);
    }

    View radioGroup(std::optional<std::size_t> selected) const {
        return VStack(HorizontalAlignment::leading, 6, optionButtons<RadioRowStyle>(selected));
    }

    View palette(std::optional<std::size_t> selected) const {
        return HStack(VerticalAlignment::center, 4, optionButtons<PaletteStyle>(selected));
    }

    // A button for each option in `Style` (told whether it is the chosen one), spoken by the
    // option's title.
    template <class Style>
    std::vector<View> optionButtons(std::optional<std::size_t> selected) const {
        // Builds the buttons in option order, so a button's position is the index it passes to
        // select. `Style` must be constructible from a bool. The spoken label is the option's
        // title and not its view, so a choice drawn as a bare icon still has a name.
        std::vector<View> buttons;
        for (std::size_t i = 0; i < model.labels.size(); ++i)
            buttons.push_back(optionTraits(Button(model.labels[i], [select = model.select, i] { select(i); })
                                               .buttonStyle(Style(selected == i))
                                               .accessibilityLabel(model.titles[i]),
                                           selected == i));
        return buttons;
    }
};

}  // namespace

namespace detail {

// The aggregate becomes a View through Component, and the body runs later with a context, which is
// why no style or placement is looked at here.
View makePicker(View label, std::string title, PickerModel model) {
    return PickerBody{.label = std::move(label), .spokenTitle = std::move(title), .model = std::move(model)};
}

}  // namespace detail

}  // namespace ui
