#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "DODivadNavigation/PelyxBreadcrumbBar.h"
#include "DODivadNavigation/PelyxBreadcrumbItem.h"
#include "Platform/UI/View.h"

// The path from a root to the current location as a row of crumbs on a glass capsule; the
// levels that do not fit collapse into a menu (PelyxBreadcrumbBar describes the look). The
// callback runs on the main thread with the identifier of the crumb or menu entry chosen.
//
//   PelyxBreadcrumb<int>(items, 4, [&](int level) { depth.set(level + 1); })
template <class ID>
class PelyxBreadcrumb : public ui::View {
public:
    PelyxBreadcrumb(std::vector<PelyxBreadcrumbItem<ID>> items, int maxVisibleItems,
                    std::function<void(const ID&)> onSelect)
        : ui::View(makeBar(std::move(items), maxVisibleItems, std::move(onSelect))) {}
    PelyxBreadcrumb(std::vector<PelyxBreadcrumbItem<ID>> items, std::function<void(const ID&)> onSelect)
        : PelyxBreadcrumb(std::move(items), 4, std::move(onSelect)) {}

private:
    static ui::View makeBar(std::vector<PelyxBreadcrumbItem<ID>> items, int maxVisibleItems,
                            std::function<void(const ID&)> onSelect) {
        PelyxBreadcrumbBar bar;
        bar.maxVisibleItems = maxVisibleItems;
        for (const PelyxBreadcrumbItem<ID>& item : items) bar.crumbs.push_back({item.title, item.systemImage});
        auto shared = std::make_shared<const std::vector<PelyxBreadcrumbItem<ID>>>(std::move(items));
        bar.onSelect = [shared, onSelect = std::move(onSelect)](std::size_t position) {
            if (onSelect && position < shared->size()) onSelect((*shared)[position].id());
        };
        return bar;
    }
};
