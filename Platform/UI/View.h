#pragma once

// ui::View: an immutable, cheaply copied value describing part of a user interface. Every
// primitive (`ui::Text`, `ui::HStack`, shapes, colours) and every component converts to it,
// and every modifier returns a new one.
//
//   ui::View title = ui::Text("Layers").font(ui::Font::headline);
//   ui::View row = ui::HStack({title, ui::Spacer(), closeButton}).padding(8);
//
// A default-constructed View is empty: it draws nothing, takes no space and adds no spacing
// in stacks. Keep the positions of children stable between evaluations (use an empty view
// where a child is absent, or `.id(...)`): identity, and with it state, follows position and
// type.

#include <memory>
#include <utility>
#include <vector>

#include "Platform/UI/ViewModifiers.h"

namespace ui {

namespace detail {
class ViewNode;
}

class View : public ViewModifiers<View> {
public:
    // The empty view.
    View() noexcept = default;
    explicit View(std::shared_ptr<const detail::ViewNode> node) noexcept : node_(std::move(node)) {}

    bool isEmpty() const noexcept { return node_ == nullptr; }
    const std::shared_ptr<const detail::ViewNode>& node() const noexcept { return node_; }

private:
    std::shared_ptr<const detail::ViewNode> node_;
};

// The view that shows nothing and takes no space.
class EmptyView : public View {
public:
    EmptyView() noexcept = default;
};

// Several views as siblings: in a stack each becomes a child of the stack; a modifier on the
// group applies to each of them.
class Group : public View {
public:
    Group(std::vector<View> children);
};

// The view `make()` returns when `condition` holds, else the empty view (which keeps the
// sibling positions stable).
template <class Make>
View when(bool condition, Make&& make) {
    return condition ? View(std::forward<Make>(make)()) : View();
}

}  // namespace ui
