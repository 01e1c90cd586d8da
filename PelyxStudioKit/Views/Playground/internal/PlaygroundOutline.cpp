// The playground's outline list: one row per node indented by depth (selectable, draggable onto
// other rows), the count of elements, the menus that add stacks and components, and the
// editor of the selected element.

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Playground/PlaygroundSession.h"
#include "PelyxStudioKit/Views/Catalog/CatalogPresentation.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundTexts.h"
#include "PelyxStudioKit/Views/Styling/StudioTint.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/List.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

// The root, at level 0, starts at the edge; a node at level 2 starts 2 × 16 = 32 points in.
constexpr double indentPerLevel = 16;  // points
constexpr double iconWidth = 18;       // points

// Stacks draw their icon in the secondary style, components in their category's tint; a fixed
// width keeps the names of one level in line whatever the symbol's shape.
ui::View rowIcon(std::string symbol, ui::ShapeStyle style) {
    // The symbol is hidden from accessibility because the row is read as one combined element, in
    // which the name already says what the icon shows.
    return ui::Image::system(std::move(symbol))
        .foregroundStyle(std::move(style))
        .frame(iconWidth, std::nullopt)
        .accessibilityHidden(true);
}

// The number at the trailing edge counts direct children only: a stack holding one stack of five
// components shows 1. The spacer pushes it there, and it is hidden from accessibility so that the
// combined row does not read out a bare number.
ui::View stackRowContent(const PlaygroundNode& node, const PlaygroundNode::Kind::Stack& stack) {
    return ui::Group({rowIcon(std::string(PlaygroundTexts::stackSymbol(stack.axis)), ui::ShapeStyle::secondary),
                      ui::Text(PlaygroundTexts::stackTitle(stack.axis)), ui::Spacer(0),
                      ui::Text(std::to_string(node.children.size()))
                          .font(ui::Font::caption)
                          .foregroundStyle(ui::ShapeStyle::secondary)
                          .accessibilityHidden(true)});
}

ui::View componentRowContent(const PlaygroundNode::Kind::Component& component, const ComponentCatalog& catalog) {
    const std::optional<ComponentDescriptor> descriptor = catalog.descriptor(component.id);
    // A component id the catalog does not know still gets a row, with its raw id as the name. The
    // node can then still be selected, moved or removed, and the dereferences below are reached
    // only with a descriptor.
    if (!descriptor)
        return ui::Group({rowIcon("questionmark.square", ui::ShapeStyle::secondary), ui::Text(component.id)});
    const PelyxComponentCategory category = descriptor->info().category;
    return ui::Group(
        {rowIcon(std::string(studioSymbol(category)), studioTint(category)), ui::Text(descriptor->info().name)});
}

// A row that takes dropped rows, showing where a row dragged over it will land: a stack takes it
// inside (the row is ringed), a component takes it just before itself (a line along its top).
struct OutlineDropTarget : ui::Component<OutlineDropTarget> {
    ui::View content;
    // Selects both the indicator's shape and its alignment in the overlay, so the two always
    // agree.
    bool isStack = false;
    // Receives the dragged payloads; its result is handed back unchanged as the answer of the drop
    // destination.
    std::function<bool(const std::vector<std::string>&)> drop;

    ui::View body(ui::Context& cx) const {
        // Each row holds its own flag, set while a drag is over it, so one row's indicator does
        // not depend on another's.
        auto isTargeted = cx.state<bool>("targeted", false);
        // The line is 2 points high and aligned to the row's top, covering 0 to 2; the offset of
        // -1 moves it to -1 to 1, so it straddles the edge between this row and the one above.
        const ui::View indicator =
            isStack ? ui::View(ui::RoundedRectangle(5, ui::RoundedCornerStyle::continuous)
                                   .strokeBorder(ui::Color::accentColor, 2))
                    : ui::View(ui::Capsule().fill(ui::Color::accentColor).frame(std::nullopt, 2).offset(0, -1));
        // The indicator lies over the row but takes no hits, so clicks and drags still reach the
        // content beneath it.
        return content
            .overlay(
                ui::when(isTargeted.get(), [&] { return indicator.allowsHitTesting(false).accessibilityHidden(true); }),
                isStack ? ui::Alignment::center : ui::Alignment::top)
            .dropDestination(
                [drop = drop](const std::vector<std::string>& payloads, ui::Point) { return drop(payloads); },
                [isTargeted](bool targeted) { isTargeted.set(targeted); });
    }
};

ui::View row(const PlaygroundOutlineRow& row, const PlaygroundEdits& edits, const ComponentCatalog& catalog) {
    // A null stack pointer means the node is a component, and the code below dereferences
    // asComponent() on that basis. A further kind of node would need its own branch here.
    const auto* stack = row.node.kind.asStack();
    ui::View content =
        stack ? stackRowContent(row.node, *stack) : componentRowContent(*row.node.kind.asComponent(), catalog);
    // The whole width of the row takes clicks, drags and drops, not only its icon and text.
    const ui::View draggableRow =
        ui::HStack(ui::VerticalAlignment::center, 8, {content})
            .padding(ui::EdgeSet::leading, static_cast<double>(row.level) * indentPerLevel)
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
            .contentShape(ui::Rectangle())
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityValue(PlaygroundTexts::withNumber(StudioL10n::text("Level %lld"), "%lld", row.level + 1))
            .tag(ui::AnyHashable(row.id))
            .draggable(row.id.string());
    // The payload of a drag is the id string given to draggable above, and the drop closure pairs
    // it with its own copy of the row it landed on. Both ends must keep to the same form of id, or
    // edits.drop could not tell which node was dragged.
    return OutlineDropTarget{
        .content = draggableRow,
        .isStack = stack != nullptr,
        .drop = [edits, row](const std::vector<std::string>& payloads) { return edits.drop(payloads, row); }};
}

ui::View countFooter(const PlaygroundNode& root) {
    std::string text =
        StudioL10n::text("%1$lld of %2$lld elements. Drag rows to rearrange on iPad and Mac, or use the move buttons.");
    // The numbered placeholders are filled one after the other, so a translation may put them in
    // either order. With 7 nodes the text first becomes "7 of %2$lld elements…", and the digits
    // put in cannot be mistaken for the second placeholder.
    text = PlaygroundTexts::withNumber(text, "%1$lld", root.nodeCount());
    return ui::Text(PlaygroundTexts::withNumber(text, "%2$lld", PlaygroundDocument::maximumNodes));
}

ui::View structureSection(const PlaygroundScreen& screen, const PlaygroundEdits& edits) {
    std::vector<PlaygroundOutlineRow> rows;
    const PlaygroundNode& root = screen.model->playgroundSession().structure();
    // The tree becomes a flat list in which each node comes before its children: a root with stack
    // A (holding B) and component C gives root 0, A 1, B 2, C 1.
    PlaygroundView::flatten(root, 0, rows);
    // The row builder captures this address rather than a copy of the catalog, so the catalog has
    // to stay in place for as long as rows are built from it. The rows are identified by node id,
    // so a node that moves is still the same row to the list.
    const ComponentCatalog* catalog = &screen.model->catalog();
    return ui::Section(
        ui::Text(StudioL10n::text("Structure")),
        ui::ForEach(rows, &PlaygroundOutlineRow::id,
                    [edits, catalog](const PlaygroundOutlineRow& each) { return row(each, edits, *catalog); }),
        countFooter(root));
}

ui::View addStackMenu(const PlaygroundEdits& edits) {
    std::vector<ui::View> buttons;
    // Each action copies the edits and the axis, since the loop variable is gone when the button
    // is pressed.
    for (PlaygroundAxis axis : allCases<PlaygroundAxis>)
        buttons.push_back(ui::Button(PlaygroundTexts::stackTitle(axis), [edits, axis] { edits.addStack(axis); }));
    return ui::Menu(ui::Label(StudioL10n::text("Add a stack"), "square.stack.3d.up"), ui::Group(std::move(buttons)))
        .accessibilityIdentifier("add-stack");
}

ui::View addComponentMenu(const PlaygroundEdits& edits, const ComponentCatalog& catalog) {
    const std::vector<ComponentDescriptor> composable = catalog.composableDescriptors();
    std::vector<ui::View> categories;
    // Submenus follow the order of allCases and, inside each, components keep the order the
    // catalog gives them. The inner loop scans every composable descriptor for each category.
    for (PelyxComponentCategory category : allCases<PelyxComponentCategory>) {
        std::vector<ui::View> buttons;
        for (const ComponentDescriptor& descriptor : composable)
            if (descriptor.info().category == category)
                buttons.push_back(
                    ui::Button(descriptor.info().name, [edits, descriptor] { edits.addComponent(descriptor); }));
        // A category with no composable component is left out, so no submenu opens empty.
        if (!buttons.empty()) categories.push_back(ui::Menu(studioTitle(category), ui::Group(std::move(buttons))));
    }
    return ui::Menu(ui::Label(StudioL10n::text("Add a component"), "plus.square"), ui::Group(std::move(categories)))
        .accessibilityIdentifier("add-component");
}

}  // namespace

ui::View PlaygroundParts::outlineList(const PlaygroundScreen& screen) {
    const auto& model = screen.model;
    const PlaygroundEdits edits = screen.edits();
    // The shape alone: a step of a parameter evaluates the row that shows it, not the list.
    const std::optional<fnd::Uuid>& selectedID = model->selectedNodeID();
    // Null when nothing is selected or when the selected id is not in the structure; the editor
    // section is then left out. The pointer leads into the session's structure and is used only
    // while this view is built: the editor's controls copy the id and the stack they need.
    const PlaygroundNode* selected =
        selectedID ? model->playgroundSession().structure().findNode(*selectedID) : nullptr;
    // Both directions go through the model, not through a value captured here, so a selection made
    // elsewhere is read back by the list. Clearing the selection passes an empty optional to the
    // model.
    ui::Binding<std::optional<fnd::Uuid>> selection(
        [model] { return model->selectedNodeID(); },
        [model](const std::optional<fnd::Uuid>& id) { model->setSelectedNodeID(id); });
    return ui::List(selection,
                    ui::Group({structureSection(screen, edits),
                               ui::Section(StudioL10n::text("Add"),
                                           ui::Group({addStackMenu(edits), addComponentMenu(edits, model->catalog())})),
                               ui::when(selected != nullptr,
                                        [&] {
                                            // The dereference relies on the condition above: this
                                            // closure is meant to run only with a node that was
                                            // found.
                                            return ui::Section(StudioL10n::text("Selected element"),
                                                               elementEditor(screen, *selected));
                                        })}))
        .accessibilityIdentifier("playground-outline");
}
