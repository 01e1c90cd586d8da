/*
 * Shows an inspector beside a view or, in a compact window, as a sheet over it. Both forms follow
 * the same binding, so a change of size class while the inspector is open moves it from one form
 * to the other.
 */
#include "Platform/UI/Navigation/Inspector.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/Navigation/internal/Columns.h"
#include "Platform/UI/Navigation/internal/NavigationScreen.h"
#include "Platform/UI/Presentations/Sheet.h"

namespace ui {

namespace {

struct InspectorModifier : ViewModifier<InspectorModifier> {
    Binding<bool> isPresented;
    View inspector;

    View body(Context& cx, View content) const {
        if (cx.environment().platform().horizontalSizeClass == UserInterfaceSizeClass::compact)
            return applySheet(content, isPresented, [inspector = inspector] { return inspector; });
        // Holds its own copy of the binding, since the columns call it after body has returned.
        auto close = [isPresented = isPresented] { isPresented.set(false); };
        // The content takes the width that is left. The inspector's divider is on its leading
        // side, so it must grow in that direction.
        return navigation::columns({
            {.content = content, .isFlexible = true},
            {.content = navigation::navigationScreen({.content = inspector, .isColumn = true}),
             .defaults = {200, 260, 400},
             .isShown = isPresented.get(),
             .growsLeading = true,
             .onCollapse = close},
        });
    }
};

}  // namespace

View applyInspector(const View& content, Binding<bool> isPresented, View inspector) {
    return content.modifier(
        InspectorModifier{.isPresented = std::move(isPresented), .inspector = std::move(inspector)});
}

}  // namespace ui
