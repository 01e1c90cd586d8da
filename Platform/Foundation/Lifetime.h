#pragma once

// fnd::Lifetime: a token that tells weak holders whether its owner still exists.

#include <memory>

namespace fnd {

// A member that an object keeps so that tasks and callbacks can hold it weakly: when the
// object is destroyed, its Lifetime is too, and every token() expires. Copying an owner gives
// the copy a fresh lifetime (tokens follow the original object only).
//
//   class Debouncer { fnd::Lifetime lifetime_; ... };
//   search(text).ownedBy(lifetime_);   // the task stops if the debouncer goes away
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> token() const {
        // Made on first asking: most owners (the elements of a long list) never hand one out.
        if (!alive_) alive_ = std::make_shared<char>(0);
        return alive_;
    }

private:
    mutable std::shared_ptr<char> alive_;
};

}  // namespace fnd
