#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "DODivadMedia/PelyxGalleryItem.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

// The gallery's items one at a time, full size on the theme's background: the position
// counter and the item's description at the top with a close button (Escape), previous and
// next buttons at the bottom (the left and right arrows), and the picture, which zooms up to
// four times (pinching scales the zoom the pinch began with; the wheel with Ctrl held zooms a
// step per notch; double-click toggles 2.5×; with
// focus "+" and "−" zoom by 1.5× and "0" resets; the accessibility actions "pelyx.zoom_in"
// and "pelyx.zoom_out" likewise) and pans while zoomed by dragging, within the part that
// exceeds the page. Changing pages, by the buttons, the keys or the caller's index, resets
// zoom and pan. The index is the caller's; the viewer writes it only from its previous and
// next buttons. An index beyond the items shows the last one.
//
//   PelyxGalleryViewer(items, cache, index.binding(), [=] { isPresented.set(false); })
class PelyxGalleryViewer : public ui::Component<PelyxGalleryViewer> {
public:
    PelyxGalleryViewer(std::vector<PelyxGalleryItem> items, std::shared_ptr<PelyxImageCache> cache,
                       ui::Binding<int> index, std::function<void()> onClose);

    ui::View body(ui::Context& cx) const;

private:
    std::shared_ptr<const std::vector<PelyxGalleryItem>> items_;
    std::shared_ptr<PelyxImageCache> cache_;
    ui::Binding<int> index_;
    std::function<void()> onClose_;
};
