/*
 * Turns arbitrary content into a scrolling column of rounded boxes. formParts sorts the content
 * into sections and loose views, and each becomes a component that reads the palette from its
 * environment when evaluated. Both end in box(), which pads the rows, separates them and draws the
 * background and border. FormBody wraps the column in a scroll view and marks everything inside as
 * placed in a form.
 */
#include "Platform/UI/Containers/Form.h"

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Containers/internal/RowInsets.h"
#include "Platform/UI/Containers/internal/SeparatedRows.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

struct FormStyleKey {
    using Value = FormStyle;
    static Value defaultValue() { return FormStyle::automatic; }
};

constexpr double rowInset = 12;

// Each row padded to the box's inside, as wide as the box.
View formRows(const View& content) {
    // Empty content is returned as it is, since padding and the minimum height would otherwise
    // turn it into a visible blank row.
    if (content.isEmpty()) return content;
    if (detail::isDistributable(content))
        return detail::distribute(content, [](const View& member) { return formRows(member); });
    // The minimum height applies after the insets: 10 points of content plus 7 above and below
    // make 24 and are raised to 30, while 20 points make 34 and stay.
    return containers::rowWithInsets(content, {7, rowInset, 7, rowInset})
        .frame({.maxWidth = infinity, .minHeight = 30, .alignment = Alignment::leading});
}

// The order of modifiers matters: the rows are clipped first, then the fill goes behind them and
// the border on top, so row content cannot cover the border. The border ignores hit testing so
// that clicks reach the rows beneath it.
View box(View rows, const controls::ControlPalette& palette) {
    const RoundedRectangle shape(10, RoundedCornerStyle::continuous);
    // Rows that reach the box's edges (`.listRowInsets`) keep within its rounded corners.
    return containers::separatedRows(formRows(rows), rowInset)
        .clipShape(shape)
        .background(shape.fill(Color::controlBackground))
        .overlay(shape.strokeBorder(palette.separator, 1).allowsHitTesting(false));
}

struct FormSectionBody : Component<FormSectionBody> {
    detail::SectionParts parts;

    // The header and footer get 4 points of horizontal padding only when present; absent ones stay
    // plain empty views.
    View body(Context& cx) const {
        const controls::ControlPalette& palette = controls::controlPalette(cx.environment());
        View header = parts.header.isEmpty() ? View()
                                             : parts.header.font(Font::headline)
                                                   .accessibilityAddTraits(AccessibilityTraits::isHeader)
                                                   .padding(EdgeSet::horizontal, 4);
        View footer = parts.footer.isEmpty() ? View()
                                             : parts.footer.font(Font::footnote)
                                                   .foregroundStyle(ShapeStyle::secondary)
                                                   .padding(EdgeSet::horizontal, 4);
        return VStack(HorizontalAlignment::leading, 6, {header, box(parts.content, palette), footer});
    }
};

// A component rather than a direct call to box(), because the palette needs the environment.
struct LooseRowBody : Component<LooseRowBody> {
    View row;
    View body(Context& cx) const { return box(row, controls::controlPalette(cx.environment())); }
};

// Sections become boxed sections; other views a box of their own.
View formParts(const View& content) {
    if (content.isEmpty()) return content;
    // Tested before distribution so that a section stays whole, with its header, rows and footer
    // handled together.
    if (const auto* section = detail::sectionParts(content)) return FormSectionBody{.parts = *section};
    // Members are classified one by one, so a group of one section and two loose rows yields three
    // boxes.
    if (detail::isDistributable(content))
        return detail::distribute(content, [](const View& member) { return formParts(member); });
    return LooseRowBody{.row = content};
}

struct FormBody : Component<FormBody> {
    View content;

    View body(Context& cx) const {
        View column = VStack(HorizontalAlignment::leading, 18, {formParts(content)})
                          .padding(20)
                          .frame({.maxWidth = infinity, .alignment = Alignment::topLeading});
        View scrolling = ScrollView(column);
        // The window background is drawn unless the environment hides scroll content backgrounds,
        // which lets whatever lies behind the form show through.
        if (cx.environment().get<controls::ScrollContentBackgroundKey>() != Visibility::hidden)
            scrolling = scrolling.background(Color::windowBackground);
        // Set outside the scroll view so that every control in the form inherits the placement.
        return scrolling.environment<controls::ControlPlacementKey>(controls::ControlPlacement::form);
    }
};

}  // namespace

Form::Form(View content) : View(FormBody{.content = std::move(content)}) {}

View applyFormStyle(const View& content, FormStyle style) { return content.environment<FormStyleKey>(style); }

}  // namespace ui
