/*
 * Stacks controls in a leading-aligned, padded column inside a scroll view; the two pages differ
 * only in the frame that widens the second.
 */
#include "DODivadExamples/internal/ExampleColumn.h"

#include <utility>

#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"

namespace {

ui::View scrolling(ui::View column) { return ui::ScrollView({.showsIndicators = true}, std::move(column)); }

}  // namespace

ui::View exampleColumn(double spacing, std::vector<ui::View> controls) {
    return scrolling(ui::VStack(ui::HorizontalAlignment::leading, spacing, std::move(controls)).padding());
}

ui::View exampleFullWidthColumn(double spacing, std::vector<ui::View> controls) {
    // The frame precedes the padding, so the margins stay outside the stretched column.
    return scrolling(ui::VStack(ui::HorizontalAlignment::leading, spacing, std::move(controls))
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                         .padding());
}
