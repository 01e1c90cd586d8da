/*
 * Wraps content in an element that skips its children while isShown is false, both when drawing
 * and when building accessibility. No layout method is overridden here, so content that is not
 * shown still goes through layout as usual.
 */
#include "Platform/UI/Extension/ShownWhen.h"

#include "Platform/UI/Extension/Modifier.h"

namespace ui::detail {

namespace {

struct ShownData {
    View content;
    bool isShown = true;
};

class ShownWhenElement final : public ModifierElement<ShownWhenElement, ShownData> {
public:
    void draw(RenderContext& context) override {
        if (data().isShown) renderChildren(context);
    }
    void buildAccessibility(AccessibilityBuilder& builder) override {
        if (data().isShown) buildChildrenAccessibility(builder);
    }
    std::string dumpName() const override { return data().isShown ? "Shown" : "NotShown"; }
};

}  // namespace

View shownWhen(const View& content, bool isShown) { return wrap<ShownWhenElement>(content, ShownData{{}, isShown}); }

}  // namespace ui::detail
