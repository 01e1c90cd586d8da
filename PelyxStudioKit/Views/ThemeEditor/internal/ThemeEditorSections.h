#pragma once

// The sections of the theme editor's form, in the order the form shows them.

#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeEditorContext.h"
#include "Platform/UI/View.h"

namespace ThemeEditorSections {

ui::View compare(const ThemeEditorContext& editor);
ui::View identity(const ThemeEditorContext& editor);
ui::View colours(const ThemeEditorContext& editor);
ui::View contrast(const ThemeEditorContext& editor);
ui::View typography(const ThemeEditorContext& editor);
ui::View spacingAndShape(const ThemeEditorContext& editor);
ui::View motion(const ThemeEditorContext& editor);
ui::View liquidGlass(const ThemeEditorContext& editor);
ui::View swiftCode(const ThemeEditorContext& editor);

}  // namespace ThemeEditorSections

namespace ThemeEditorToolbar {

// Close as the cancellation action; Undo, Redo, More and Save as the primary actions.
ui::View items(const ThemeEditorContext& editor);
// Saves the edited theme; on success it becomes the preview theme and the editor closes.
void save(const ThemeEditorContext& editor);

}  // namespace ThemeEditorToolbar
