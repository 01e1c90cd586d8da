#include "PelyxStudioKit/Views/Playground/internal/PlaygroundScreen.h"

PlaygroundEdits PlaygroundScreen::edits() const {
    return PlaygroundEdits(model, [message = message](std::string text) { message.set(std::move(text)); });
}

PlaygroundExport PlaygroundScreen::currentExport() const {
    return PlaygroundCodeGenerator::export_(model->playground(), model->catalog());
}
