#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"

#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"

// The screen's values are made from its descriptor's fields and kept coerced by every edit, so
// the preview, the code and the isolation read them as they are.

bool DetailScreen::isIsolated() const { return descriptor.isolatesNavigationWith(*values); }

bool DetailScreen::showsInspectorColumn() const {
    return isRegularWidth && showsInspector.get() && tab.get() != DetailTab::documentation;
}

ui::View DetailScreen::preview() const { return componentPreview(descriptor, *values); }

std::string DetailScreen::snippet() const { return descriptor.makeSnippet()(*values); }
