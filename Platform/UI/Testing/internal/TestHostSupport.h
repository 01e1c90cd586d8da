#pragma once

// Walking the element and accessibility trees for TestHost's queries and reads.

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Extension/Element.h"

namespace ui {
class TestHost;
}

namespace ui::detail {

template <class Visit>
void visitElements(Element& element, Visit& visit) {
    visit(element);
    for (auto& child : element.children())
        if (child) visitElements(*child, visit);
}

template <class Visit>
void visitNodes(const AccessibilityNode& node, Visit& visit) {
    visit(node);
    for (const auto& child : node.children) visitNodes(child, visit);
}

inline const AccessibilityNode* findNode(const AccessibilityNode& root, std::uint64_t id) {
    if (root.elementId == id && id != 0) return &root;
    for (const auto& child : root.children)
        if (const auto* found = findNode(child, id)) return found;
    return nullptr;
}

inline bool isWithin(const Element* element, const Element* ancestor) {
    for (const Element* e = element; e; e = e->parent())
        if (e == ancestor) return true;
    return false;
}

// The first element of type T in the subtree (the element itself first).
template <class T>
T* firstOfType(Element& root) {
    T* found = nullptr;
    auto visit = [&](Element& e) {
        if (!found) found = dynamic_cast<T*>(&e);
    };
    visitElements(root, visit);
    return found;
}

// The accessibility node that stands for an element: its own, else its nearest ancestor's.
const AccessibilityNode* nodeFor(TestHost& host, Element* element);

}  // namespace ui::detail
