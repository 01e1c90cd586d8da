#pragma once

// The node behind a ui::View: an immutable description of one primitive, modifier or
// component. Nodes are shared between copies of a view; the window's element tree keeps the
// state, layout and lifecycle that outlive a single evaluation. Implementation detail of the
// view layer: application code never uses nodes directly.

#include <memory>

#include "Platform/UI/TypeTag.h"

namespace ui::detail {

class Element;

class ViewNode {
public:
    virtual ~ViewNode() = default;
    // The type that makes up the node's identity at its position.
    virtual const TypeTag& type() const = 0;
    // A fresh element that will evaluate and lay out this node (and its successors of the
    // same identity).
    virtual std::unique_ptr<Element> makeElement() const = 0;
    // Whether `other` (of the same type) describes the same view, so an element may skip
    // re-evaluating its subtree. Conservative: unknown means different.
    virtual bool isEquivalent(const ViewNode& other) const { return this == &other; }
};

}  // namespace ui::detail
