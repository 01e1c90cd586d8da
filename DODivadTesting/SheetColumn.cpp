/*
 * Builds one column of a sheet by putting a styled heading in front of the given items and
 * stacking them all.
 */
#include "DODivadTesting/SheetColumn.h"

#include "Platform/UI/Color.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace kit_test {

ui::View sheetColumn(std::string title, std::vector<ui::View> items, double width, double spacing) {
    // As the first item of the stack, the heading gets the same spacing as the rest.
    items.insert(items.begin(), ui::Text(std::move(title))
                                    .font(ui::Font::title3.bold())
                                    .foregroundStyle(ui::Color::white)
                                    .shadow(ui::Color(0, 0, 0, 0.25), 3, 0, 1));
    // Only the width is fixed; the height follows the content.
    return ui::VStack(ui::HorizontalAlignment::leading, spacing, std::move(items))
        .frame(width, std::nullopt, ui::Alignment::topLeading);
}

}  // namespace kit_test
