#pragma once

// Storage of one state slot of a view: lives with the view's identity and is shared with the
// State handles and bindings made from it. Implementation detail of State and FocusState.

#include <memory>

#include "Platform/UI/TypeTag.h"

namespace ui::detail {

class Element;

class StateBox {
public:
    explicit StateBox(const TypeTag& type) : type_(type) {}
    virtual ~StateBox() = default;
    const TypeTag& type() const { return type_; }
    // False once the owning view is gone; writes then change nothing on screen.
    bool isAlive() const { return owner_ != nullptr; }
    Element* owner() const { return owner_; }
    void setOwner(Element* owner) { owner_ = owner; }

private:
    const TypeTag& type_;
    Element* owner_ = nullptr;
};

template <class T>
class TypedStateBox final : public StateBox {
public:
    explicit TypedStateBox(T initial) : StateBox(typeTag<T>), value(std::move(initial)) {}
    T value;
};

// Called after a state value changed: schedules the windows to re-evaluate (in the current
// transaction, for animations).
void stateDidChange(StateBox& box);

}  // namespace ui::detail
