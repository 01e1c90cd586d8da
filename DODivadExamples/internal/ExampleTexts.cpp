/*
 * Turns English keys into localized texts; heading and caption wrap theirs in a view to style it,
 * while the plain key stays a Text for the caller to style.
 */
#include "DODivadExamples/internal/ExampleTexts.h"

#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

namespace example_texts {

ui::Text key(const std::string& english) { return ui::Text(ui::LocalizedStringKey{english}); }

ui::View heading(const std::string& key) {
    return ui::View(ui::Text(ui::LocalizedStringKey{key})).font(ui::Font::headline);
}

ui::View caption(const std::string& key) {
    return ui::View(ui::Text(ui::LocalizedStringKey{key}))
        .font(ui::Font::caption)
        .foregroundStyle(ui::ShapeStyle::secondary);
}

}  // namespace example_texts
