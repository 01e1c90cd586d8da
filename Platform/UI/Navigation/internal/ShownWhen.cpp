/*
 * Wraps content in an element that forwards drawing and accessibility building to its children
 * only while isShown is true. Nothing else is held back here, so the children stay in the tree
 * while not shown, and dumps name the current state.
 */
#include "Platform/UI/Navigation/internal/ShownWhen.h"

#include "Platform/UI/internal/Modifier.h"

namespace ui::navigation {

namespace {

struct ShownData {
    View content;
    bool isShown = true;
};

class ShownWhenElement final : public detail::ModifierElement<ShownWhenElement, ShownData> {
public:
    void draw(detail::RenderContext& context) override {
        if (data().isShown) renderChildren(context);
    }
    void buildAccessibility(detail::AccessibilityBuilder& builder) override {
        if (data().isShown) buildChildrenAccessibility(builder);
    }
    std::string dumpName() const override { return data().isShown ? "Shown" : "NotShown"; }
};

}  // namespace

View shownWhen(const View& content, bool isShown) {
    return detail::wrap<ShownWhenElement>(content, ShownData{{}, isShown});
}

}  // namespace ui::navigation
