#pragma once

// What every part of the theme editor shares: the window's model, the edit history and the
// editor's view state (handles that outlive one evaluation, so actions may keep them), the
// editor's environment for resolving picked colours, and the close action. Every change to
// the theme goes through edit(): a change that alters nothing records nothing; any other is
// one undo step (the history keeps the 100 most recent), except that the changes of one run
// (the values a colour picker writes while one colour is chosen) make one step together.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Themes/ThemeEditHistory.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/State.h"

struct ThemeEditorContext {
    std::shared_ptr<StudioModel> model;
    ui::State<ThemeEditHistory> history;
    ui::State<bool> editsDark;    // the Colours section edits the dark palette; samples draw dark
    ui::State<bool> compares;     // the sample of the theme as opened is shown too
    ui::State<bool> exportsJSON;  // the save dialog of the JSON file is open
    ui::State<bool> showsSwift;   // the Swift code section is shown
    // The text of the editor's alert, shown while set: why a save or an export failed.
    ui::State<std::optional<std::string>> message;
    ui::EnvironmentValues environment;
    std::function<void()> onClose;

    const PelyxTheme& current() const { return history->current(); }

    void edit(const std::function<void(PelyxTheme&)>& change, const std::string& run = {}) const {
        history.update([&](ThemeEditHistory& edits) { edits.apply(change, run); });
    }

    // A binding to a field of the edited theme (`&PelyxTheme::name`) or of one of its token
    // groups (`&PelyxTheme::radii, &PelyxRadii::small`); writes are edits.
    template <class T>
    ui::Binding<T> binding(T PelyxTheme::*field) const {
        return ui::Binding<T>([history = history, field] { return history->current().*field; },
                              [context = *this, field](const T& value) {
                                  context.edit([&](PelyxTheme& theme) { theme.*field = value; });
                              });
    }
    template <class Group, class T>
    ui::Binding<T> binding(Group PelyxTheme::*group, T Group::*field) const {
        return ui::Binding<T>([history = history, group, field] { return history->current().*group.*field; },
                              [context = *this, group, field](const T& value) {
                                  context.edit([&](PelyxTheme& theme) { theme.*group.*field = value; });
                              });
    }

    // The palette the Colours section edits, of the edited theme.
    const PelyxPalette& editedPalette() const { return editsDark.get() ? current().dark : current().light; }
};
