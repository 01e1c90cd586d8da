#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"

bool DetailScreen::isIsolated() const { return descriptor.isolatesNavigationWith(values->storage()); }

bool DetailScreen::showsInspectorColumn() const
{
    return isRegularWidth && showsInspector.get() && tab.get() != DetailTab::documentation;
}

ui::View DetailScreen::preview() const { return descriptor.preview(values->storage()); }

std::string DetailScreen::snippet() const { return descriptor.snippet(values->storage()); }
