#include "PelyxStudioKit/Views/Detail/ComponentDetailView.h"

#include "PelyxStudioKit/Views/Detail/DetailState.h"
#include "PelyxStudioKit/Views/Detail/internal/DetailScreen.h"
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
    ui::View stack =
        ui::VStack(ui::HorizontalAlignment::leading, 22,
                   {DetailParts::previewArea(screen), DetailParts::variantStrip(screen), DetailParts::header(screen),
                    DetailParts::tabPicker(screen), DetailParts::tabContent(screen)});
    return ui::ScrollView(stack.padding(ui::EdgeInsets{8, DetailState::pageMargin, 32, DetailState::pageMargin})
                              .frame({.maxWidth = DetailState::pageMaximumWidth, .alignment = ui::Alignment::leading})
                              .frame({.maxWidth = ui::infinity}))
        .background(ui::Color::windowBackground);
}

ui::Binding<PreviewConfiguration> previewBinding(const std::shared_ptr<StudioModel>& model) {
    return ui::Binding<PreviewConfiguration>(
        [model] { return model->preview(); },
        [model](const PreviewConfiguration& preview) { model->setPreview(preview); });
}

ui::View toolbarItems(const DetailScreen& screen) {
    return ui::ToolbarItemGroup(ui::ToolbarItemPlacement::primaryAction,
                                ui::Group({DetailParts::favoriteButton(screen),
                                           PreviewOptionsMenu{.configuration = previewBinding(screen.model),
                                                              .themes = screen.model->themes().allThemes()},
                                           DetailParts::parametersButton(screen)}));
}

// Reads the screen's width at its first layout and folds the inspector into the Adjust tab
// when the preview would not keep its least width beside it. Decided once, so resizing the
// window or dragging the column never takes the inspector away from under the pointer. The
// width is kept for when the user brings the inspector out.
ui::View inspectorFit(const ui::State<bool>& showsInspector, const ui::State<bool>& isFitted,
                      const ui::State<double>& width) {
    return ui::GeometryReader([showsInspector, isFitted, width](const ui::GeometryProxy& proxy) {
        if (proxy.size.width > 0 && width.get() != proxy.size.width) width.set(proxy.size.width);
        if (!isFitted.get() && proxy.size.width > 0) {
            isFitted.set(true);
            if (!DetailState::previewFitsBesideInspector(proxy.size.width)) showsInspector.set(false);
        }
        return ui::View(ui::Color::clear);
    });
}

}  // namespace

ui::View ComponentDetailView::body(ui::Context& cx) const {
    auto start = cx.lazyState<DetailState>("start", [&] { return DetailState::initial(descriptor, model->launch()); });
    const DetailScreen screen{
        .model = model,
        .descriptor = descriptor,
        .values = cx.state<InspectorValues>("values", start->values),
        .variantID = cx.state<std::optional<std::string>>("variant", start->variantID),
        .tab = cx.state<DetailTab>("tab", start->tab),
        .showsInspector = cx.state<bool>("showsInspector", true),
        .showsLivePreview = cx.state<bool>("showsLivePreview", false),
        .isRegularWidth = cx.environment().get<ui::HorizontalSizeClassKey>() == ui::UserInterfaceSizeClass::regular,
    };
    // The inspector stands beside the screen only in regular width and outside the
    // documentation; when the platform closes or opens it, that becomes the wish.
    const auto showsInspector = screen.showsInspector;
    const bool isColumnShown = screen.showsInspectorColumn();
    ui::Binding<bool> isInspectorPresented([isColumnShown] { return isColumnShown; },
                                           [showsInspector](const bool& shown) { showsInspector.set(shown); });
    const ui::View livePreview = DetailParts::livePreview(screen);
    // The inspector the user brings out where the preview would not keep its width beside it
    // takes the sidebar's room instead, so what the user chose never leaves the preview unreadable.
    const auto width = cx.state<double>("width", 0.0);
    const FoldSidebarAction foldSidebar = cx.environment().get<FoldSidebarKey>();
    const auto makeRoom = [width, foldSidebar](const bool&, const bool& isShown) {
        if (isShown && !DetailState::previewFitsBesideInspector(width.get())) foldSidebar();
    };
    return page(screen)
        .inspector(isInspectorPresented, InspectorView{.values = screen.values.binding()}.inspectorColumnWidth(
                                             DetailState::inspectorMinimumWidth, DetailState::inspectorIdealWidth,
                                             DetailState::inspectorMaximumWidth))
        .background(inspectorFit(showsInspector, cx.state<bool>("isInspectorFitted", false), width))
        .onChange(isColumnShown, makeRoom)
        .navigationTitle(ui::Text(descriptor.info().name))
        .toolbar(toolbarItems(screen))
        .sheet(screen.showsLivePreview.binding(), [livePreview] { return livePreview; });
}
