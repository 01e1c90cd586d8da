/*
 * Attaches the kit's sheet or popover to a given view as a modifier. Both functions pass the
 * caller's binding on, turn an empty title into no title, and wrap the ready-made content in a
 * builder.
 */
#include "PelyxStudioKit/Descriptors/Containers/internal/ContainerPresentations.h"

#include "DODivadComponents/PelyxPopover.h"
#include "DODivadComponents/PelyxSheet.h"

namespace container_presentations {
namespace {

// Titles are text keys of the application; an empty title means none.
std::optional<std::string> titleKey(const std::string& title) {
    // An empty string would still count as a title that is present, so it has to become nullopt.
    if (title.empty()) return std::nullopt;
    return title;
}

}  // namespace
}  // namespace container_presentations

ui::View presentingSheet(const ui::View& view, const ui::Binding<bool>& isPresented, const std::string& title,
                         const PelyxSheetConfiguration& configuration, const ui::View& content) {
    using namespace container_presentations;
    // The content is captured by value, since the builder can outlive the reference parameter.
    return view.modifier(pelyxSheet(isPresented, {.title = titleKey(title), .configuration = configuration},
                                    [content] { return content; }));
}

ui::View presentingPopover(const ui::View& view, const ui::Binding<bool>& isPresented, const std::string& title,
                           std::optional<ui::Edge> arrowEdge, PelyxPopoverAdaptation adaptation,
                           const ui::View& content) {
    using namespace container_presentations;
    // An absent arrow edge is handed on as absent; no default is chosen here.
    return view.modifier(
        pelyxPopover(isPresented, {.title = titleKey(title), .arrowEdge = arrowEdge, .compactAdaptation = adaptation},
                     [content] { return content; }));
}
