#pragma once

// ui::ScrollView: shows a part of content that may be larger than the view. On its scroll
// axes it proposes nothing (the content takes its ideal size); it is as large as offered.
// The pointer's scroll wheel and trackpad scroll it, clamped to the content; an optional
// binding follows and sets the offset. ScrollViewReader scrolls to views by their `.id`.
//
//   ui::ScrollView(ui::VStack({...}))
//   ui::ScrollView({.axes = ui::AxisSet::only(ui::Axis::horizontal), .showsIndicators = false}, row)
//   ui::ScrollViewReader([](const ui::ScrollViewProxy& proxy) {
//       return ui::ScrollView(list).onAppear([proxy] { proxy.scrollTo(lastId, ui::UnitPoint::bottom); });
//   })

#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/UnitPoint.h"
#include "Platform/UI/View.h"

namespace ui {

struct ScrollViewOptions {
    AxisSet axes = AxisSet::only(Axis::vertical);
    bool showsIndicators = true;
    // The content offset in points (x from the leading edge); written as the user scrolls,
    // read to scroll programmatically.
    std::optional<Binding<Point>> offset;
    // Where the content sits when it first appears or is shorter than the view, and which
    // end it stays pinned to when it grows (bottom for chat transcripts).
    UnitPoint defaultAnchor = UnitPoint::topLeading;
};

class ScrollView : public View {
public:
    explicit ScrollView(View content);
    ScrollView(const ScrollViewOptions& options, View content);
};

namespace detail {
struct ScrollRequests;
}

// Scrolls the scroll views inside a ScrollViewReader. Copies may be captured by actions and
// used after the body returns; a request is carried out at the next layout.
class ScrollViewProxy {
public:
    explicit ScrollViewProxy(std::shared_ptr<detail::ScrollRequests> requests) : requests_(std::move(requests)) {}
    // Scrolls so that the view with `.id(id)` shows at `anchor` (nullopt: the least scrolling
    // that makes it visible).
    void scrollTo(const AnyHashable& id, std::optional<UnitPoint> anchor = std::nullopt) const;

private:
    std::shared_ptr<detail::ScrollRequests> requests_;
};

class ScrollViewReader : public View {
public:
    explicit ScrollViewReader(std::function<View(const ScrollViewProxy&)> content);
};

}  // namespace ui
