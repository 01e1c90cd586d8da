/*
 * Provides a small form, its observable model and a menu command for tests to drive through a host
 * window. Input handlers write to the model, and `body` reads it back to build the view. The view
 * also publishes the model under FormModelKey, and the command looks it up there, so the menu acts
 * on the focused form without knowing its window.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UI.h"

namespace host::testing {

// What the sample form edits: a click count, typed text and the text being composed.
class FormModel : public fnd::Observable {
public:
    int count() const { return count_; }
    // Changes go through `setProperty` instead of a plain assignment, so that observers of the
    // model can learn of them.
    void add() { setProperty(count_, count_ + 1); }
    const std::string& text() const { return text_; }
    void type(const std::string& typed) { setProperty(text_, text_ + typed); }
    const std::string& composition() const { return composition_; }
    // Replaces the whole composition, where `type` appends; an empty string ends it.
    void setComposition(std::string composition) { setProperty(composition_, std::move(composition)); }
    int commandRuns() const { return commandRuns_; }
    void runCommand() { setProperty(commandRuns_, commandRuns_ + 1); }

private:
    int count_ = 0;
    std::string text_;
    std::string composition_;
    int commandRuns_ = 0;
};

struct FormModelKey {
    using Value = std::shared_ptr<FormModel>;
    static Value defaultValue() { return nullptr; }
};

// A button that counts, a field that takes typed and composed text, and a button that copies
// the field's text to the clipboard; the model is published for the menu bar's commands.
struct SampleForm : ui::Component<SampleForm> {
    std::shared_ptr<FormModel> model;

    ui::View body(ui::Context& cx) const {
        // The handlers capture this local copy, not `this`, so they share ownership of the model
        // and stay valid after this component value is gone.
        const auto model = this->model;
        // Captured as a plain pointer, which keeps nothing alive: the services must outlive the
        // Copy button's action.
        ui::WindowServices* services = &cx.services();
        // Committed text comes first, then the composition: "Hi!" with "ni" in progress shows
        // "Hi!ni", while Copy takes just "Hi!".
        const std::string shown = model->text() + model->composition();
        return ui::VStack(12,
                          {
                              ui::Button("Add", [model] { model->add(); }).accessibilityIdentifier("add"),
                              ui::Text("Count " + std::to_string(model->count())).accessibilityIdentifier("count"),
                              ui::Text(shown.empty() ? "Type here" : shown)
                                  .frame(220, 28)
                                  .background(ui::Color::white)
                                  .contentShape(ui::Rectangle())
                                  .focusable()
                                  .onTextInput([model](const ui::TextInputEvent& event) {
                                      // One event carries both parts. While composing, the
                                      // committed part is empty and the text stays as it is; on
                                      // commit, the empty composition clears what was in progress.
                                      model->type(event.committed);
                                      model->setComposition(event.composition);
                                      return true;
                                  })
                                  .pointerStyle(ui::PointerStyle::text)
                                  .accessibilityIdentifier("field"),
                              ui::Button("Copy", [model, services] { services->pasteboard().setString(model->text()); })
                                  .accessibilityIdentifier("copy"),
                          })
            .padding(20)
            .focusedSceneValue<FormModelKey>(model);
    }
};

// The form's commands: Form > Run (Ctrl+Shift+K), enabled when a form window has focus.
struct SampleCommands {
    std::vector<ui::CommandMenu> body(const ui::FocusedValues& focused) const {
        const auto* model = focused.get<FormModelKey>();
        // The key may have no value, or its value may be a null pointer. Both give a null target,
        // which disables the item. Copying the shared pointer keeps the model alive for the
        // action.
        const std::shared_ptr<FormModel> target = model ? *model : nullptr;
        return {{"Form",
                 {ui::CommandItem::button(
                      "Run",
                      [target] {
                          if (target) target->runCommand();
                      },
                      ui::KeyboardShortcut{{'k'}, ui::EventModifiers::command | ui::EventModifiers::shift})
                      .enabled(target != nullptr)}}};
    }
};

}  // namespace host::testing
