#pragma once

// The playground: the window's composition of stacks and kit components (the model's
// PlaygroundDocument and its selected element), edited in an outline, drawn live on a preview
// canvas, and exported as a Swift file with its dependency manifest and install command.
//
// One view serves every layout through its part: `outline` is the outline list alone (the
// split layout's content column), `workspace` the Canvas and Code tabs with the toolbar (its
// detail column), `everything` both (beside each other in regular width, as a Structure tab in
// compact width). Instances of one window share the model, so a selection made in the outline
// is drawn on the canvas at once; each keeps its own tab, alert and file exporter.
//
// Every edit runs on a copy of the document and is handed back to the model only when the
// document accepts it (the model then saves "playground.json"); a refusal is shown in the
// "Playground" alert and changes nothing. Identifiers: "playground" (the whole view),
// "playground-outline" (the list), "add-stack", "add-component", "playground-templates",
// "playground-export".
//
//   PlaygroundView{.model = model, .part = PlaygroundView::Part::workspace}

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Playground/PlaygroundError.h"
#include "PelyxStudioKit/Playground/PlaygroundNode.h"
#include "Platform/UI/Component.h"

// One line of the outline: a node with its depth (the root is level 0).
struct PlaygroundOutlineRow {
    fnd::Uuid id;
    PlaygroundNode node;
    std::size_t level = 0;
};

struct PlaygroundView : ui::Component<PlaygroundView> {
    enum class Part { everything, outline, workspace };

    std::shared_ptr<StudioModel> model;
    Part part = Part::everything;

    ui::View body(ui::Context& cx) const;

    // The text the alert shows for a refused edit, in the interface language, with the
    // document's limit written in where the text has one.
    static std::string message(const PlaygroundError& error);
    // Appends the row of `node` at `level`, then its children's rows one level deeper, in
    // child order.
    static void flatten(const PlaygroundNode& node, std::size_t level, std::vector<PlaygroundOutlineRow>& rows);
};
