#include "PelyxStudioKit/Views/Playground/PlaygroundRenderer.h"

#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/StrokeStyle.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

ui::HorizontalAlignment horizontal(PlaygroundAlignment alignment) {
    switch (alignment) {
        case PlaygroundAlignment::leading: return ui::HorizontalAlignment::leading;
        case PlaygroundAlignment::center: return ui::HorizontalAlignment::center;
        case PlaygroundAlignment::trailing: return ui::HorizontalAlignment::trailing;
    }
    return ui::HorizontalAlignment::center;
}

ui::Alignment layered(PlaygroundAlignment alignment) {
    switch (alignment) {
        case PlaygroundAlignment::leading: return ui::Alignment::leading;
        case PlaygroundAlignment::center: return ui::Alignment::center;
        case PlaygroundAlignment::trailing: return ui::Alignment::trailing;
    }
    return ui::Alignment::center;
}

// A subtree is told of the selection only when it holds the selected node, so selecting
// another element draws again the two paths down to the elements and not the whole canvas.
std::optional<fnd::Uuid> selectionWithin(const PlaygroundNode& node, const std::optional<fnd::Uuid>& selection) {
    return selection && node.contains(*selection) ? selection : std::nullopt;
}

ui::View component(const PlaygroundNode& node, const PlaygroundSession& session) {
    const std::optional<ComponentDescriptor> descriptor = session.catalog().descriptor(node.kind.asComponent()->id);
    const std::shared_ptr<InspectorSession> values = session.component(node.id);
    if (!descriptor || !values) return ui::EmptyView();
    return componentPreview(*descriptor, values->values()).environment<StudioPreviewIsBareKey>(true);
}

// A faint dashed square where an empty stack stands, so it can be found before anything is put
// in it.
ui::View emptyStackMark(const ui::Color& color) {
    return ui::RoundedRectangle(6, ui::RoundedCornerStyle::continuous)
        .strokeBorder(color, ui::StrokeStyle{.lineWidth = 1, .dash = {3, 3}})
        .accessibilityHidden(true)
        .allowsHitTesting(false);
}

}  // namespace

ui::View PlaygroundRenderer::body(ui::Context& cx) const {
    ui::View content;
    if (const auto* stack = node.kind.asStack()) {
        std::vector<ui::View> children;
        children.reserve(node.children.size());
        for (const PlaygroundNode& child : node.children)
            children.push_back(
                PlaygroundRenderer{.node = child, .session = session, .selection = selectionWithin(child, selection)}
                    .id(ui::AnyHashable(child.id)));
        const double spacing = PelyxThemed::resolve(cx).spacing().value(stack->spacing);
        switch (stack->axis) {
            case PlaygroundAxis::vertical:
                content = ui::VStack(horizontal(stack->alignment), spacing, std::move(children));
                break;
            case PlaygroundAxis::horizontal:
                content = ui::HStack(ui::VerticalAlignment::center, spacing, std::move(children));
                break;
            case PlaygroundAxis::depth: content = ui::ZStack(layered(stack->alignment), std::move(children)); break;
        }
        content = content.frame(
            {.minWidth = minimumStackSide, .minHeight = minimumStackSide, .alignment = ui::Alignment::center});
        if (node.children.empty())
            content = content.overlay(emptyStackMark(PelyxThemed::resolve(cx).color(PelyxColorToken::separator)));
    } else {
        content = component(node, *session);
    }
    if (selection != node.id) return content;
    // The outline runs around the element, clear of it, so it never covers the element's text
    // or edges; it takes no room, so selecting moves nothing.
    const ui::RoundedRectangle outline(6 + outlineOffset, ui::RoundedCornerStyle::continuous);
    return content.overlay(outline.strokeBorder(PelyxThemed::resolve(cx).color(PelyxColorToken::focusRing), 2)
                               .padding(-outlineOffset)
                               .accessibilityHidden(true)
                               .allowsHitTesting(false));
}
