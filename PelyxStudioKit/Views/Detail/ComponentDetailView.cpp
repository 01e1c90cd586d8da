#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"

#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"
#include "PelyxStudioKit/Views/Detail/DetailSession.h"
#include "PelyxStudioKit/Views/Detail/DetailState.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
#include "PelyxStudioKit/Views/Inspector/InspectorSessionBindings.h"
#include "PelyxStudioKit/Views/Inspector/InspectorView.h"
#include "PelyxStudioKit/Views/Preview/PreviewOptionsMenu.h"
#include "PelyxStudioKit/Views/Root/FoldSidebarKey.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Navigation/Inspector.h"
#include "Platform/UI/Navigation/NavigationSplitView.h"
#include "Platform/UI/Navigation/Toolbar.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace {

ui::View page(const DetailScreen& screen) {
    const auto part = [&screen](ui::View (*make)(const DetailScreen&)) {
        return ui::View(DetailPart{.screen = screen, .make = make});
    };
    ui::View stack =
        ui::VStack(ui::HorizontalAlignment::leading, 22,
                   {part(DetailParts::previewArea), part(DetailParts::variantStrip), part(DetailParts::header),
                    part(DetailParts::tabPicker), part(DetailParts::tabContent)});
    return ui::ScrollView(stack.padding(ui::EdgeInsets{8, DetailState::pageMargin, 32, DetailState::pageMargin})
                              .frame({.maxWidth = DetailState::pageMaximumWidth, .alignment = ui::Alignment::leading})
                              .frame({.maxWidth = ui::infinity}))
        .background(ui::Color::windowBackground);
}

ui::View toolbarItems(const DetailScreen& screen) {
    return ui::ToolbarItemGroup(
        ui::ToolbarItemPlacement::primaryAction,
        ui::Group({DetailParts::favoriteButton(screen),
                   PreviewOptionsMenu{.configuration = StudioModelBindings::preview(screen.model),
                                      .themes = screen.model->themes().allThemes()},
                   DetailParts::parametersButton(screen)}));
}

// Reads the screen's width at its first layout and folds the inspector into the Adjust tab
// when the preview would not keep its least width beside it. Decided once, so resizing the
// window or dragging the column never takes the inspector away from under the pointer: a window
// narrowed until the preview no longer fits beside the inspector folds the sidebar instead, and
// a sidebar brought back where the preview then would not fit folds the inspector. The
// width is kept for when the user brings the inspector out. None of it is shown, so it is kept
// apart from the view's state: noting it evaluates nothing again.
struct InspectorFit {
    double width = 0;
    bool isFitted = false;
    bool wasSidebarShown = false;
};

ui::View inspectorFit(const ui::State<bool>& showsInspector, const std::shared_ptr<InspectorFit>& fit,
                      bool isInspectorShown, const FoldSidebarAction& foldSidebar) {
    return ui::GeometryReader([showsInspector, fit, isInspectorShown, foldSidebar](const ui::GeometryProxy& proxy) {
        const double width = proxy.size.width;
        if (width <= 0) return ui::View(ui::Color::clear);
        const bool isSidebarShown = foldSidebar.isSidebarShown();
        if (!fit->isFitted) {
            fit->isFitted = true;
            if (!DetailState::previewFitsBesideInspector(width)) showsInspector.set(false);
        } else if (isInspectorShown && isSidebarShown && !DetailState::previewFitsBesideInspector(width)) {
            // The latest choice wins: a sidebar the user brings back folds the inspector into the
            // Adjust tab; a window the user narrows folds the sidebar.
            if (!fit->wasSidebarShown)
                showsInspector.set(false);
            else if (DetailState::previewFitsBesideInspector(fit->width))
                foldSidebar();
        }
        fit->width = width;
        fit->wasSidebarShown = isSidebarShown;
        return ui::View(ui::Color::clear);
    });
}

}  // namespace

ui::View ComponentDetailView::body(ui::Context& cx) const {
    const auto session = cx.lazyState<std::shared_ptr<DetailSession>>(
        "session", [&] { return std::make_shared<DetailSession>(DetailState::initial(descriptor, model->launch())); });
    DetailScreen screen{
        .model = model,
        .descriptor = descriptor,
        .session = session.get(),
        .showsInspector = cx.state<bool>("showsInspector", true),
        .showsLivePreview = cx.state<bool>("showsLivePreview", false),
        .isRegularWidth = cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::regular,
    };
    // The inspector stands beside the screen only in regular width and outside the
    // documentation; when the platform closes or opens it, that becomes the wish.
    const auto showsInspector = screen.showsInspector;
    const bool isColumnShown = screen.showsInspectorColumn();
    screen.isInspectorColumnShown = isColumnShown;
    ui::Binding<bool> isInspectorPresented([isColumnShown] { return isColumnShown; },
                                           [showsInspector](const bool& shown) { showsInspector.set(shown); });
    // The inspector the user brings out where the preview would not keep its width beside it
    // takes the sidebar's room instead, so what the user chose never leaves the preview unreadable.
    const std::shared_ptr<InspectorFit> fit =
        cx.lazyState<std::shared_ptr<InspectorFit>>("fit", [] { return std::make_shared<InspectorFit>(); }).get();
    const FoldSidebarAction foldSidebar = cx.environment().get<FoldSidebarKey>();
    const auto makeRoom = [fit, foldSidebar](const bool&, const bool& isShown) {
        if (isShown && !DetailState::previewFitsBesideInspector(fit->width)) foldSidebar();
    };
    return page(screen)
        .inspector(isInspectorPresented,
                   InspectorView{.values = InspectorSessionBindings::values(screen.session), .session = screen.session}
                       .inspectorColumnWidth(DetailState::inspectorMinimumWidth, DetailState::inspectorIdealWidth,
                                             DetailState::inspectorMaximumWidth))
        .background(inspectorFit(showsInspector, fit, isColumnShown, foldSidebar))
        .onChange(isColumnShown, makeRoom)
        .navigationTitle(ui::Text(descriptor.info().name))
        .toolbar(toolbarItems(screen))
        .sheet(screen.showsLivePreview.binding(),
               [screen] { return ui::View(DetailPart{.screen = screen, .make = DetailParts::livePreview}); });
}
