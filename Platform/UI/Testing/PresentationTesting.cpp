/*
 * Lists the sheets and popovers a window shows by walking its presentation chrome and keeping the
 * entries of one kind. Both functions bring the host up to date first, then copy the options and
 * the frame into plain structs, so a result is a snapshot that later updates leave unchanged.
 */
#include "Platform/UI/Testing/PresentationTesting.h"

#include "Platform/UI/Presentations/internal/PresentationChrome.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

std::vector<PresentedSheet> presentedSheets(TestHost& host) {
    host.update();
    std::vector<PresentedSheet> sheets;
    presentations::forEachChrome(host.window().state(),
                                 [&](const presentations::PresentationRuntime& runtime, Rect frame) {
                                     if (runtime.kind != presentations::PresentationRuntime::Kind::sheet) return;
                                     const auto& options = runtime.options;
                                     // Options the content left unset become the defaults here: no
                                     // detents, an automatic drag indicator and a dismissal that
                                     // is not disabled.
                                     sheets.push_back({options.detents.value_or(std::vector<PresentationDetent>{}),
                                                       options.dragIndicator.value_or(Visibility::automatic),
                                                       options.isInteractiveDismissDisabled.value_or(false), frame});
                                 });
    return sheets;
}

std::vector<PresentedPopover> presentedPopovers(TestHost& host) {
    host.update();
    std::vector<PresentedPopover> popovers;
    presentations::forEachChrome(host.window().state(),
                                 [&](const presentations::PresentationRuntime& runtime, Rect frame) {
                                     // A popover without an arrow edge of its own is reported with
                                     // the bottom edge.
                                     if (runtime.kind == presentations::PresentationRuntime::Kind::popover)
                                         popovers.push_back({runtime.arrowEdge.value_or(Edge::bottom), frame});
                                 });
    return popovers;
}

}  // namespace ui
