#pragma once

// What the parts of the playground share while one evaluation builds them: the model, which
// part of the playground is shown, the view's own state (tab, alert message, exporter), the
// width class, and the edits that report their refusals in this view's alert. The parts that
// show the document are views of their own (PlaygroundPart), so an edit evaluates them again
// and not the screen around them.

#include <memory>
#include <optional>
#include <string>

#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundEdits.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundTab.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/State.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

struct PlaygroundScreen {
    std::shared_ptr<StudioModel> model;
    PlaygroundView::Part part = PlaygroundView::Part::everything;
    // Each layout shows the tabs it has no other place for; one it lacks reads as the canvas
    // or the code, as the layout says.
    ui::State<PlaygroundTab> tab;
    ui::State<std::optional<std::string>> message;
    ui::State<bool> exportsSwift;
    std::optional<ui::UserInterfaceSizeClass> sizeClass;

    bool isRegularWidth() const { return sizeClass == ui::UserInterfaceSizeClass::regular; }
    PlaygroundEdits edits() const;
    // The generated files of the document as it is now.
    PlaygroundExport currentExport() const;
};

// One part of the playground as a view of its own: evaluated again when what `make` reads
// changes, not whenever the screen is.
struct PlaygroundPart : ui::Component<PlaygroundPart> {
    PlaygroundScreen screen;
    ui::View (*make)(const PlaygroundScreen&) = nullptr;

    ui::View body(ui::Context&) const { return make(screen); }
    bool operator==(const PlaygroundPart& other) const;
};

namespace PlaygroundParts {

// The outline list: the structure, the add menus and the selected element's editor.
ui::View outlineList(const PlaygroundScreen& screen);
// The editor of the selected element (a stack's layout or a component's parameters, then the
// move and remove buttons unless it is the root).
ui::View elementEditor(const PlaygroundScreen& screen, const PlaygroundNode& node);
// The composition drawn live on the preview canvas, in a scroll view.
ui::View canvasPane(const PlaygroundScreen& screen);
// The generated Swift file, install command and manifest, in a scroll view.
ui::View codePane(const PlaygroundScreen& screen);
ui::View templatesMenu(const PlaygroundScreen& screen);
ui::View exportMenu(const PlaygroundScreen& screen);

}  // namespace PlaygroundParts
