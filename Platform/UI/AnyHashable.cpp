/*
 * Hashes, compares and prints an identity value by switching on the kind it holds. Equality
 * demands the same kind and type tag before it looks at the value, and the hash draws on the same
 * fields, so equal values hash alike.
 */
#include "Platform/UI/AnyHashable.h"

namespace ui {

std::size_t AnyHashable::hash() const {
    switch (kind_) {
        case Kind::none: return 0;
        // Plain integers carry no tag, so an int 3 and a 64-bit 3 match, while an enumeration of
        // value 3 stays distinct.
        case Kind::integer: return std::hash<std::int64_t>{}(integer_) ^ reinterpret_cast<std::uintptr_t>(type_);
        case Kind::string: return std::hash<std::string>{}(string_);
        case Kind::boxed: return box_->hash() ^ reinterpret_cast<std::uintptr_t>(type_);
    }
    return 0;
}

bool AnyHashable::isEqual(const AnyHashable& other) const {
    // This must come first: the box's equals() casts the other box to its own type unchecked.
    if (kind_ != other.kind_ || type_ != other.type_) return false;
    switch (kind_) {
        case Kind::none: return true;
        case Kind::integer: return integer_ == other.integer_;
        case Kind::string: return string_ == other.string_;
        case Kind::boxed: return box_.get() == other.box_.get() || box_->equals(*other.box_);
    }
    return false;
}

std::string AnyHashable::description() const {
    switch (kind_) {
        case Kind::none: return "none";
        case Kind::integer:
            if (type_ == &typeTag<bool>) return integer_ ? "true" : "false";
            return type_ ? type_->name() + "(" + std::to_string(integer_) + ")" : std::to_string(integer_);
        case Kind::string: {
            std::string quoted(1, '"');
            quoted += string_;
            quoted += '"';
            return quoted;
        }
        case Kind::boxed: return std::string("<") + type_->name() + ">";
    }
    return {};
}

}  // namespace ui
