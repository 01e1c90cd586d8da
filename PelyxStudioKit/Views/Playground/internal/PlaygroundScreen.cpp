#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"

PlaygroundEdits PlaygroundScreen::edits() const {
    return PlaygroundEdits(model, [message = message](std::string text) { message.set(std::move(text)); });
}

PlaygroundExport PlaygroundScreen::currentExport() const {
    return PlaygroundCodeGenerator::export_(model->playground(), model->catalog());
}

bool PlaygroundPart::operator==(const PlaygroundPart& other) const {
    // The states are the screen's own and the same for its whole life.
    return make == other.make && screen.model == other.screen.model && screen.part == other.screen.part &&
           screen.sizeClass == other.screen.sizeClass;
}
