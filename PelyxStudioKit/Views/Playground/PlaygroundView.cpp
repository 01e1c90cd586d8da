/*
 * Builds the playground screen in one of three forms: the outline alone, the workspace alone, or
 * everything together. `body` gathers the model, the part and the view's state into a
 * PlaygroundScreen, which the helpers take to choose panes, tabs and toolbar items. The tab, the
 * message and the export flag are shared state: whoever holds the screen can set them, and `body`
 * answers with another pane, an alert or the save dialog. Two further functions serve the controls
 * around it, one wording refused edits and one turning the node tree into outline rows.
 */
#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Playground/PlaygroundSession.h"
#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundRenderer.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundTab.h"
#include "PelyxStudioKit/Views/Playground/SwiftSourceFile.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"
#include "PelyxStudioKit/Views/Playground/internal/PlaygroundTexts.h"
#include "PelyxStudioKit/Views/Preview/PreviewCanvas.h"
#include "PelyxStudioKit/Views/Preview/PreviewOptionsMenu.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Alert.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace {

constexpr double canvasMinimumHeight = 360;     // points
constexpr double everythingOutlineWidth = 300;  // points

// Passes on the function that makes a pane instead of calling it, so that building the layout here
// does not itself read what the pane shows.
ui::View part(const PlaygroundScreen& screen, ui::View (*make)(const PlaygroundScreen&)) {
    return PlaygroundPart{.screen = screen, .make = make};
}

// Offers three tabs in the narrow form of everything, and two otherwise. The choice is kept in the
// screen's state, so it can hold a tab that the current form does not offer; `content` has to give
// such a value a pane as well.
ui::View tabPicker(const PlaygroundScreen& screen) {
    std::vector<ui::PickerOption<PlaygroundTab>> tabs;
    // The structure has a tab only where the outline has no place of its own.
    if (screen.part == PlaygroundView::Part::everything && !screen.isRegularWidth())
        tabs.emplace_back(PlaygroundTab::outline, title(PlaygroundTab::outline));
    for (PlaygroundTab tab : {PlaygroundTab::canvas, PlaygroundTab::code}) tabs.emplace_back(tab, title(tab));
    return ui::Picker(StudioL10n::text("View"), screen.tab.binding(), std::move(tabs))
        .pickerStyle(ui::PickerStyle::segmented)
        .labelsHidden();
}

// Chooses the layout by part first and by width second. Nothing here resets the stored tab, so
// each layout maps every tab value to some pane, including one left over from another layout.
ui::View content(const PlaygroundScreen& screen) {
    const PlaygroundTab tab = screen.tab.get();
    switch (screen.part) {
        case PlaygroundView::Part::outline: return part(screen, PlaygroundParts::outlineList);
        case PlaygroundView::Part::workspace:
            // Only Code is tested for, so a stored outline tab shows the canvas here, while the
            // wide layout further down tests for the canvas and treats the same value differently.
            return ui::VStack(
                ui::HorizontalAlignment::center, 0,
                {tabPicker(screen).padding(), tab == PlaygroundTab::code ? part(screen, PlaygroundParts::codePane)
                                                                         : part(screen, PlaygroundParts::canvasPane)});
        case PlaygroundView::Part::everything: break;
    }
    if (screen.isRegularWidth()) {
        // Beside the outline the picker has no Structure tab; any other tag reads as Code.
        return ui::HStack(
            ui::VerticalAlignment::center, 0,
            {part(screen, PlaygroundParts::outlineList).frame(everythingOutlineWidth, std::nullopt), ui::Divider(),
             ui::VStack(ui::HorizontalAlignment::center, 0,
                        {tabPicker(screen).padding(), tab == PlaygroundTab::canvas
                                                          ? part(screen, PlaygroundParts::canvasPane)
                                                          : part(screen, PlaygroundParts::codePane)})});
    }
    // The narrow layout is the one where all three tabs are on offer, so each has its own pane;
    // the canvas takes whatever is neither of the other two.
    ui::View pane = tab == PlaygroundTab::outline ? part(screen, PlaygroundParts::outlineList)
                    : tab == PlaygroundTab::code  ? part(screen, PlaygroundParts::codePane)
                                                  : part(screen, PlaygroundParts::canvasPane);
    return ui::VStack(ui::HorizontalAlignment::center, 0,
                      {tabPicker(screen).padding(ui::EdgeSet::horizontal).padding(ui::EdgeSet::top), pane});
}

ui::View toolbarItems(const PlaygroundScreen& screen) {
    // The outline alone adds no toolbar items; shown next to a separate workspace, it would
    // otherwise repeat the same menus.
    if (screen.part == PlaygroundView::Part::outline) return ui::EmptyView();
    const auto& model = screen.model;
    return ui::ToolbarItemGroup(ui::ToolbarItemPlacement::primaryAction,
                                ui::Group({PlaygroundParts::templatesMenu(screen),
                                           PreviewOptionsMenu{.configuration = StudioModelBindings::preview(model),
                                                              .themes = model->themes().allThemes()},
                                           part(screen, PlaygroundParts::exportMenu)}));
}

}  // namespace

ui::View PlaygroundParts::canvasPane(const PlaygroundScreen& screen) {
    const auto& model = screen.model;
    // Kept as a reference because the renderer stores the session's address; the address of a
    // local copy would dangle as soon as this function returned.
    const PlaygroundSession& session = model->playgroundSession();
    return ui::ScrollView(PreviewCanvas{
        .configuration = model->preview(),
        .theme = model->resolvedTheme(),
        .minHeight = canvasMinimumHeight,
        .prefersStage = false,
        .content =
            PlaygroundRenderer{.node = session.structure(), .session = &session, .selection = model->selectedNodeID()}}
                              .padding());
}

ui::View PlaygroundView::body(ui::Context& cx) const {
    // State is looked up by its key, and the second argument is the starting value: the canvas
    // tab, no message and no export under way.
    const PlaygroundScreen screen{
        .model = model,
        .part = part,
        .tab = cx.state<PlaygroundTab>("tab", PlaygroundTab::canvas),
        .message = cx.state<std::optional<std::string>>("message", std::nullopt),
        .exportsSwift = cx.state<bool>("exportsSwift", false),
        .sizeClass = cx.environment().get<ui::HorizontalSizeClassKey>(),
    };
    // The file is generated only while it is being saved: the screen itself reads nothing of
    // the document, which its parts show.
    const PlaygroundExport generated = screen.exportsSwift.get() ? screen.currentExport() : PlaygroundExport{};
    const auto message = screen.message;
    // Whether the alert shows is derived from the message, so the two cannot disagree. Closing the
    // alert clears the text; a request to show it is ignored, since there would be no text to go
    // with it.
    ui::Binding<bool> showsMessage([message] { return message.get().has_value(); },
                                   [message](const bool& shown) {
                                       if (!shown) message.set(std::nullopt);
                                   });
    // Read once for this pass and copied into the alert's closure; without a message it is empty,
    // and the binding above then keeps the alert closed.
    const std::string shownMessage = message.get().value_or("");
    return content(screen)
        .navigationTitle(ui::Text(StudioL10n::text("Playground")))
        .toolbar(toolbarItems(screen))
        // A save that failed is said, so the user does not take the file for written; a saved
        // file and a cancelled dialog need no word.
        .fileExporter(screen.exportsSwift.binding(),
                      SwiftSourceFile{.source = generated.source}.exported(generated.fileName),
                      [message](const fnd::Result<std::string, fnd::FileError>& saved) {
                          // A failed save uses the same message state as the alert, so it replaces
                          // any text still waiting there.
                          if (!saved.ok()) message.set(StudioL10n::text("The Swift file could not be saved."));
                      })
        .alert(
            ui::Text(StudioL10n::text("Playground")), showsMessage,
            [message] { return ui::Button(StudioL10n::text("OK"), [message] { message.set(std::nullopt); }); },
            [shownMessage] { return ui::Text(shownMessage); })
        .accessibilityLabel(StudioL10n::text("Playground"))
        .accessibilityIdentifier("playground");
}

// Turns a refusal into the sentence shown to the user. Only the two size errors use the limit: if
// the nesting limit were 5, the English text would read "Stacks can be nested 5 levels deep at
// most."
std::string PlaygroundView::message(const PlaygroundError& error) {
    const auto limit = static_cast<std::uint64_t>(error.limit());
    switch (error.kind()) {
        case PlaygroundError::Case::tooManyNodes:
            return PlaygroundTexts::withNumber(StudioL10n::text("A composition holds at most %lld elements."), "%lld",
                                               limit);
        case PlaygroundError::Case::tooDeep:
            return PlaygroundTexts::withNumber(StudioL10n::text("Stacks can be nested %lld levels deep at most."),
                                               "%lld", limit);
        case PlaygroundError::Case::cannotMoveIntoItself:
            return StudioL10n::text("A stack cannot be moved into itself.");
        case PlaygroundError::Case::cannotRemoveRoot: return StudioL10n::text("The root stack cannot be removed.");
        // These kinds share the general sentence after the switch. They are listed by name,
        // without a default, so a compiler that checks enum switches can point out a newly added
        // kind.
        case PlaygroundError::Case::unknownComponent:
        case PlaygroundError::Case::notAStack:
        case PlaygroundError::Case::unknownNode:
        case PlaygroundError::Case::malformed: break;
    }
    return StudioL10n::text("This change is not possible.");
}

// Walks the tree depth first and puts each node ahead of its children, which is the order an
// outline is read in. For a root holding a stack S with A inside, followed by B, a call with level
// 0 gives root 0, S 1, A 2, B 1. Rows are appended, so the caller must pass an empty list to get
// this tree alone.
void PlaygroundView::flatten(const PlaygroundNode& node, std::size_t level, std::vector<PlaygroundOutlineRow>& rows) {
    // The row keeps a copy of the node with its whole subtree, so it stays usable after the
    // document changes but does not follow that change.
    rows.push_back(PlaygroundOutlineRow{.id = node.id, .node = node, .level = level});
    for (const PlaygroundNode& child : node.children) flatten(child, level + 1, rows);
}
