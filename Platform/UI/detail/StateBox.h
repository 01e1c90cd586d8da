#pragma once

// Storage of one state slot of a view: lives with the view's identity and is shared with the
// State handles and bindings made from it. Implementation detail of State and FocusState.

#include <memory>

#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/TypeTag.h"

namespace ui::detail {

class Element;

// The source of the slot's bindings: two bindings of one slot are the same, and the views that
// read the slot through one are evaluated again when it changes.
class StateBox : public BindingSource {
public:
    explicit StateBox(const TypeTag& type) : type_(type) {}
    virtual ~StateBox() = default;
    const TypeTag& type() const { return type_; }
    // False once the owning view is gone; writes then change nothing on screen.
    bool isAlive() const { return owner_ != nullptr; }
    Element* owner() const { return owner_; }
    void setOwner(Element* owner) { owner_ = owner; }
    // The identity under which reads through the slot's bindings are observed.
    fnd::ObservedID readID() const { return readID_; }

private:
    const TypeTag& type_;
    Element* owner_ = nullptr;
    fnd::ObservedID readID_ = fnd::Observable::makeObservedID();
};

template <class T>
class TypedStateBox final : public StateBox {
public:
    explicit TypedStateBox(T initial) : StateBox(typeTag<T>), value(std::move(initial)) {}
    T value;
};

// Called after a state value changed: schedules the owner and the views that read it through a
// binding to evaluate again (in the current transaction, for animations).
void stateDidChange(StateBox& box);

// Called when a binding reads the state: the view at work now reads it.
void stateWasRead(const StateBox& box);

}  // namespace ui::detail
