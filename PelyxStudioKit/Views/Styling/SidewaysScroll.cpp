/*
 * Wraps content in a horizontal scroll view and fixes only its vertical size, so the width still
 * follows the space offered while the height follows the content.
 */
#include "PelyxStudioKit/Views/Styling/SidewaysScroll.h"

#include "Platform/UI/Geometry.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/View.h"

ui::View sidewaysScroll(ui::View content, ScrollIndicators indicators) {
    return ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal),
                           .showsIndicators = indicators == ScrollIndicators::shown},
                          std::move(content))
        .fixedSize(ui::AxisSet::only(ui::Axis::vertical));
}
