#pragma once

// The node of a primitive or modifier: its data, and the element type that evaluates it
// (which is also its identity type).

#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/View.h"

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
    const Data& data() const { return static_cast<const NodeType&>(*this->node()).data; }
    static View make(Data data) { return View(std::make_shared<const NodeType>(std::move(data))); }
};

// The element as `ElementType` (const or not), or null when it is of another type: a
// comparison of type tags, not a dynamic_cast walking the class hierarchy, for the walks over
// elements that every frame makes. Only for final element types made by their own DataNode.
template <class ElementType, class Found = std::remove_const_t<ElementType>>
requires std::is_final_v<Found> && std::is_base_of_v<Element, Found> ElementType* elementAs(
    std::conditional_t<std::is_const_v<ElementType>, const Element*, Element*> element) {
    return element != nullptr && element->node() && &element->type() == &typeTag<Found>
               ? static_cast<ElementType*>(element)
               : nullptr;
}

// The node as the DataNode of `ElementType`, or null.
template <class ElementType>
const typename ElementType::NodeType* nodeAs(const ViewNode* node) {
    return node != nullptr && &node->type() == &typeTag<ElementType>
               ? static_cast<const typename ElementType::NodeType*>(node)
               : nullptr;
}

}  // namespace ui::detail
