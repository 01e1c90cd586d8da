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

void Observable::notifyChanged() {
    ++notificationCount_;
    if (changeHandler) changeHandler();
}

void Observable::notifyChanged(int property) {
    ++notificationCount_;
    if (propertyChangeHandler)
        propertyChangeHandler(*this, property);
    else if (changeHandler)
        changeHandler();
}

void Observable::noteRead(int property) const {
    if (readHandler) readHandler(*this, property);
}

}  // namespace fnd
