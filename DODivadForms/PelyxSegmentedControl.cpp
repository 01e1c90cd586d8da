/*
 * Draws a picker as segments or as a menu, both styled from the same picker and so sharing its
 * selection. The menu is the starting choice, and segments are tried only when
 * PelyxSegmentedLayout permits them.
 */
#include "DODivadForms/PelyxSegmentedControl.h"

#include "DODivadForms/PelyxSegmentedLayout.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ViewThatFits.h"

ui::View pelyxSegmentedBody(ui::Context& cx, ui::View picker, int optionCount, int maximumSegments) {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool isAccessibilitySize =
        cx.environment().get<ui::DynamicTypeSizeKey>() >= ui::DynamicTypeSize::accessibility1;
    const ui::View menu = picker.pickerStyle(ui::PickerStyle::menu);
    ui::View shown = menu;
    if (PelyxSegmentedLayout::presentation(optionCount, isAccessibilitySize, maximumSegments) ==
        PelyxSegmentedLayout::Presentation::segmentedIfFits) {
        // Takes the first view that fits the width. fixedSize holds the segments at their natural
        // width; without it they could be squeezed and still count as fitting.
        shown = ui::ViewThatFits(
            ui::AxisSet::only(ui::Axis::horizontal),
            {picker.pickerStyle(ui::PickerStyle::segmented).fixedSize(ui::AxisSet::only(ui::Axis::horizontal)), menu});
    }
    return ui::Group({shown}).tint(theme.color(PelyxColorToken::primary));
}
