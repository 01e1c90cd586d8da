#pragma once

// The node of a primitive or modifier: its data, and the element type that evaluates it
// (which is also its identity type).

#include <memory>
#include <utility>

#include "Platform/UI/View.h"
#include "Platform/UI/internal/Element.h"

namespace ui::detail {

template <class ElementType, class Data>
class DataNode final : public ViewNode {
public:
    explicit DataNode(Data value) : data(std::move(value)) {}
    const TypeTag& type() const override { return typeTag<ElementType>; }
    std::unique_ptr<Element> makeElement() const override { return std::make_unique<ElementType>(); }
    Data data;
};

// Base of elements whose node is a DataNode<Self, Data>.
template <class Self, class Data, class Base = Element>
class DataElement : public Base {
public:
    using NodeType = DataNode<Self, Data>;
    const Data& data() const { return static_cast<const NodeType&>(*this->node).data; }
    static View make(Data data) { return View(std::make_shared<const NodeType>(std::move(data))); }
};

}  // namespace ui::detail
