#pragma once

// The one way the chaining formatters make a changed copy of themselves.

#include <utility>

namespace fnd::internal {

// A copy of `object` with one member replaced: format.locale(fr) is copyWith(*this, &T::locale_, fr).
template <class Type, class Member, class Value>
Type copyWith(const Type& object, Member Type::*member, Value&& value) {
    Type copy = object;
    copy.*member = std::forward<Value>(value);
    return copy;
}

}  // namespace fnd::internal
