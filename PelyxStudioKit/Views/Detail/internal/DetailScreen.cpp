#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"

#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"

// The screen's values are made from its descriptor's fields and kept coerced by every edit, so
// the preview, the code and the isolation read them as they are.

bool DetailScreen::isIsolated() const { return descriptor.isolatesNavigationWith(session->values()); }

bool DetailScreen::showsInspectorColumn() const {
    return isRegularWidth && showsInspector.get() && session->tab() != DetailTab::documentation;
}

ui::View DetailScreen::preview() const { return componentPreview(descriptor, session->values()); }

std::string DetailScreen::snippet() const { return descriptor.makeSnippet()(session->values()); }

ui::Binding<DetailTab> DetailScreen::tabBinding() const {
    return ui::Binding<DetailTab>([session = session] { return session->tab(); },
                                  [session = session](const DetailTab& tab) { session->setTab(tab); });
}

bool DetailPart::operator==(const DetailPart& other) const {
    // The states are the screen's own and the same for its whole life.
    return make == other.make && screen.session == other.screen.session && screen.model == other.screen.model &&
           screen.descriptor.id() == other.screen.descriptor.id() &&
           screen.isRegularWidth == other.screen.isRegularWidth &&
           screen.isInspectorColumnShown == other.screen.isInspectorColumnShown;
}
