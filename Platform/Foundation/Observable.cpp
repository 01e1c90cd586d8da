#include "Platform/Foundation/Observable.h"

namespace fnd {

namespace {

void (*changeHandler)() = nullptr;

}  // namespace

void Observable::setChangeHandler(void (*handler)()) { changeHandler = handler; }

void Observable::notifyChanged() {
    ++notificationCount_;
    if (changeHandler) changeHandler();
}

}  // namespace fnd
