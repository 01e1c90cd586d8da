/*
 * Passes reads and changes reported by observable objects to process-wide handlers, and counts
 * each change on its object. Until a handler is installed, reports to it are dropped.
 */
#include "Platform/Foundation/Observable.h"

namespace fnd {

namespace {

void (*changeHandler)() = nullptr;
Observable::PropertyHandler readHandler = nullptr;
Observable::PropertyHandler propertyChangeHandler = nullptr;

}  // namespace

void Observable::setChangeHandler(void (*handler)()) { changeHandler = handler; }

void Observable::setPropertyHandlers(PropertyHandler read, PropertyHandler change) {
    readHandler = read;
    propertyChangeHandler = change;
}

// Incrementing first makes 1 the first identity, so 0 is never handed out.
ObservedID Observable::makeObservedID() {
    static ObservedID last = 0;
    return ++last;
}

void Observable::notifyChanged() {
    ++notificationCount_;
    if (changeHandler) changeHandler();
}

void Observable::notifyChanged(ObservedID property) {
    ++notificationCount_;
    // Only one handler runs; the whole-object one is the fallback.
    if (propertyChangeHandler)
        propertyChangeHandler(property);
    else if (changeHandler)
        changeHandler();
}

void Observable::noteRead(ObservedID property) const {
    if (readHandler) readHandler(property);
}

}  // namespace fnd
