/*
 * Composes the placeholder as a centred column of symbol, title, description and actions, then
 * presents it to accessibility as one element. The general constructor builds that view tree at
 * once from the strings it is given. The search variant defers to a component, because its wording
 * depends on the environment, which is known only when a body is evaluated.
 */
#include "Platform/UI/Containers/ContentUnavailableView.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace ui {

// A missing description leaves an empty view in the column and an empty accessibility value. The
// unbounded maximum frame lets the column take the space offered and sit in its middle.
ContentUnavailableView::ContentUnavailableView(std::string title, std::string systemImage,
                                               std::optional<std::string> description, View actions)
    : View(VStack(HorizontalAlignment::center, 8,
                  {Image::system(systemImage)
                       .font(Font::system(40, FontWeight::light))
                       .foregroundStyle(ShapeStyle::secondary)
                       .accessibilityHidden(true),
                   Text(title).font(Font::title2.bold()).multilineTextAlignment(TextAlignment::center),
                   description ? View(Text(*description)
                                          .font(Font::callout)
                                          .foregroundStyle(ShapeStyle::secondary)
                                          .multilineTextAlignment(TextAlignment::center))
                               : View(),
                   actions.padding(EdgeSet::top, 6)})
               .padding(20)
               .frame({.maxWidth = infinity, .maxHeight = infinity})
               .accessibilityElement(AccessibilityChildBehavior::ignore)
               .accessibilityLabel(title)
               .accessibilityValue(description.value_or(""))) {}

namespace {

struct SearchUnavailableBody : Component<SearchUnavailableBody> {
    std::string query;
    // Comparing the query lets an unchanged search view be skipped when its environment is
    // unchanged too.
    bool operator==(const SearchUnavailableBody&) const = default;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        // ContentUnavailableView adds no fields to View, so returning it as a plain View loses
        // nothing.
        return ContentUnavailableView(controls::noResultsText(query, environment), "magnifyingglass",
                                      controls::platformText("Check the spelling or try a new search.", environment));
    }
};

}  // namespace

// The explicit conversion to View selects the private wrapping constructor, so no second column is
// built around the component.
ContentUnavailableView ContentUnavailableView::search(const std::string& text) {
    return ContentUnavailableView(View(SearchUnavailableBody{.query = text}));
}

}  // namespace ui
