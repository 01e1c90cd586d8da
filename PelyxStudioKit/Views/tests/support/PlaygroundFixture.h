#pragma once

// The playground as a person meets it in tests: a window's model on a fresh data folder with a
// small catalogue (a button, a search field and a badge that can be composed, a tab bar that
// cannot), a composition the test lays out, and the playground view in a window of the width
// class asked for. `shape` writes a tree compactly ("V(button H() badge)": V, H and Z for
// vertical, horizontal and layered stacks, components by their id without "pelyx-"), so a
// test reads the whole document in one comparison.

#include <memory>
#include <string>
#include <vector>

#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"
#include "Platform/UI/Testing/TestHost.h"
#include "support/StudioModelFixture.h"

namespace PlaygroundSamples {

// The button and the search field show their values as text ("sample-preview"); the badge
// shows "badge bare" or "badge in scene" ("badge-preview"), as its preview is asked for, and
// has one text parameter, its label ("New").
ComponentCatalog catalog();

PlaygroundNode vertical(std::vector<PlaygroundNode> children = {}, PelyxSpacingStep spacing = PelyxSpacingStep::md,
                        PlaygroundAlignment alignment = PlaygroundAlignment::center);
PlaygroundNode horizontal(std::vector<PlaygroundNode> children = {});
PlaygroundNode layered(std::vector<PlaygroundNode> children = {},
                       PlaygroundAlignment alignment = PlaygroundAlignment::center);
PlaygroundNode component(const std::string& shortID);

std::string shape(const PlaygroundNode& node);

}  // namespace PlaygroundSamples

class PlaygroundFixture : public StudioModelFixture {
protected:
    PlaygroundFixture() { catalog = PlaygroundSamples::catalog(); }

    // The playground of a new model holding a document of `root` (nothing selected), in a
    // navigation stack so that its toolbar shows. Tall enough to show every row.
    ui::TestHost& open(PlaygroundNode root, PlaygroundView::Part part = PlaygroundView::Part::everything,
                       ui::UserInterfaceSizeClass sizeClass = ui::UserInterfaceSizeClass::regular);
    // Taps the outline row of the `index`th node with this label (rows are labelled by their
    // stack kind or component name).
    void selectRow(const std::string& label, std::size_t index = 0);
    // Whether the "Playground" alert is open (with its OK button).
    bool showsAlert() { return host->find(ui::byLabel("OK")).exists(); }
    std::string documentShape() const { return PlaygroundSamples::shape(model->playground().root); }
    bool showsElementEditor() { return host->find(ui::byText("Selected element")).exists(); }

    std::shared_ptr<StudioModel> model;
    std::unique_ptr<ui::TestHost> host;
};
