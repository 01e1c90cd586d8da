// The editor of the selected playground element: direction, spacing and alignment pickers for
// a stack, the parameter inspector for a component, then the move and remove buttons for every
// element but the root. It keeps nothing: a stack's pickers read the node they were built for,
// a component's rows read its values in the playground's session, and every control writes
// through a document edit, which the session follows.

#include <cmath>

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Playground/PlaygroundSession.h"
#include "PelyxStudioKit/Views/Inspector/InspectorView.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundTexts.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ButtonStyles.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/ViewTypes.h"

namespace {

using Stack = PlaygroundNode::Kind::Stack;

// The margin a form keeps around its sections; inside a list row, whose own insets already
// set it apart, the parameter boxes line up with the rows above instead.
constexpr double formMargin = 20;  // points

// A binding to one part of a stack's layout; writing it replaces that part and keeps the
// other two as the node has them.
template <class Value>
ui::Binding<Value> stackBinding(const PlaygroundEdits& edits, const fnd::Uuid& id, const Stack& stack,
                                Value Stack::*part) {
    return ui::Binding<Value>([stack, part] { return stack.*part; },
                              [edits, id, stack, part](const Value& value) {
                                  Stack changed = stack;
                                  changed.*part = value;
                                  edits.updateStack(id, changed.axis, changed.spacing, changed.alignment);
                              });
}

std::string spacingTitle(PelyxSpacingStep step) {
    // The standard scale, whatever the preview theme makes of it on the canvas.
    const auto points = static_cast<long long>(std::llround(PelyxSpacing::standard.value(step)));
    return std::string(rawValue(step)) + " · " + std::to_string(points);
}

// A picker with its title at the leading edge and its menu at the trailing edge, so the three
// pickers line up in the narrow outline column.
template <class Value>
ui::View labeledPicker(const std::string& title, ui::Binding<Value> selection,
                       std::vector<ui::PickerOption<Value>> options) {
    // The picker keeps its title for accessibility; the visible one is only for the eye.
    return ui::HStack({ui::Text(title).accessibilityHidden(true), ui::Spacer(),
                       ui::Picker(title, std::move(selection), std::move(options)).labelsHidden()});
}

ui::View stackEditor(const PlaygroundEdits& edits, const fnd::Uuid& id, const Stack& stack) {
    std::vector<ui::PickerOption<PlaygroundAxis>> directions;
    for (PlaygroundAxis axis : allCases<PlaygroundAxis>)
        directions.emplace_back(axis, PlaygroundTexts::stackTitle(axis));
    std::vector<ui::PickerOption<PelyxSpacingStep>> spacings;
    for (PelyxSpacingStep step : allCases<PelyxSpacingStep>) spacings.emplace_back(step, spacingTitle(step));
    std::vector<ui::PickerOption<PlaygroundAlignment>> alignments;
    for (PlaygroundAlignment alignment : allCases<PlaygroundAlignment>)
        alignments.emplace_back(alignment, PlaygroundTexts::alignmentTitle(alignment));
    return ui::Group({
        labeledPicker(StudioL10n::text("Direction"), stackBinding(edits, id, stack, &Stack::axis),
                      std::move(directions)),
        labeledPicker(StudioL10n::text("Spacing"), stackBinding(edits, id, stack, &Stack::spacing),
                      std::move(spacings)),
        labeledPicker(StudioL10n::text("Alignment"), stackBinding(edits, id, stack, &Stack::alignment),
                      std::move(alignments)),
    });
}

ui::View componentEditor(const PlaygroundEdits& edits, const fnd::Uuid& id, const PlaygroundSession& playground) {
    const std::shared_ptr<InspectorSession> session = playground.component(id);
    if (!session) return ui::EmptyView();
    // Missing or invalid stored values show their defaults; the first edit stores every field.
    // Each row reads its own field of the session, so a step evaluates that row again and not
    // the editor; the session follows the document within the write, so a text field that
    // reads its value back right after a keystroke finds its own text.
    ui::Binding<InspectorValues> binding(
        [session] { return session->values(); },
        [edits, id](const InspectorValues& changed) { edits.updateValues(id, changed.storage()); });
    // With its scrolling off the form takes the height of its rows, so it grows inside the
    // outline instead of scrolling on its own; the outline's background shows through it.
    return InspectorView{.values = binding, .session = session}
        .scrollDisabled(true)
        .scrollContentBackground(ui::Visibility::hidden)
        .padding(-formMargin);
}

ui::View actionRow(const PlaygroundEdits& edits, const fnd::Uuid& id) {
    return ui::HStack(
               {ui::Button(ui::Label(StudioL10n::text("Move up"), "arrow.up"), [edits, id] { edits.move(id, -1); }),
                ui::Button(ui::Label(StudioL10n::text("Move down"), "arrow.down"), [edits, id] { edits.move(id, 1); }),
                ui::Spacer(),
                ui::Button(
                    ui::Label(StudioL10n::text("Remove"), "trash"), [edits, id] { edits.remove(id); },
                    ui::ButtonRole::destructive)})
        .buttonStyle(ui::BorderlessButtonStyle{})
        .labelStyle(ui::LabelStyle::iconOnly)
        .imageScale(ui::ImageScale::large);
}

}  // namespace

ui::View PlaygroundParts::elementEditor(const PlaygroundScreen& screen, const PlaygroundNode& node) {
    const PlaygroundEdits edits = screen.edits();
    const PlaygroundSession& session = screen.model->playgroundSession();
    const bool isRoot = node.id == session.structure().id;
    ui::View kindEditor =
        node.isStack() ? stackEditor(edits, node.id, *node.kind.asStack()) : componentEditor(edits, node.id, session);
    return ui::Group({kindEditor, ui::when(!isRoot, [&] { return actionRow(edits, node.id); })});
}
