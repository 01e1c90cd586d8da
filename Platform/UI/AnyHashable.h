#pragma once

// A type-erased, hashable identity value: ForEach ids, `.id(...)` values, glass effect ids,
// tags. Integers (and enumerations) and strings are held inline; other types that are
// equality comparable and have std::hash are boxed. Values of different types never compare
// equal, except that all integer types count as one.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Platform/UI/TypeTag.h"

namespace ui {

namespace detail {
// A boxed identity value (outside AnyHashable so that comparing boxes never considers
// AnyHashable's own operators).
struct HashableBox {
    virtual ~HashableBox() = default;
    virtual std::size_t hash() const = 0;
    virtual bool equals(const HashableBox& other) const = 0;
};
template <class T>
struct TypedHashableBox final : HashableBox {
    explicit TypedHashableBox(const T& v) : value(v) {}
    std::size_t hash() const override { return std::hash<T>{}(value); }
    bool equals(const HashableBox& other) const override {
        return value == static_cast<const TypedHashableBox&>(other).value;
    }
    T value;
};
}  // namespace detail

class AnyHashable {
public:
    // The empty identity (no value).
    AnyHashable() = default;

    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)AnyHashable(T value)
        : kind_(Kind::integer), integer_(static_cast<std::int64_t>(value)) {}
    AnyHashable(bool value) : kind_(Kind::integer), type_(&typeTag<bool>), integer_(value ? 1 : 0) {}

    template <class T>
    requires std::is_enum_v<T> AnyHashable(T value)
        : kind_(Kind::integer), type_(&typeTag<T>), integer_(static_cast<std::int64_t>(value)) {}

    AnyHashable(std::string value) : kind_(Kind::string), string_(std::move(value)) {}
    AnyHashable(std::string_view value) : kind_(Kind::string), string_(value) {}
    AnyHashable(const char* value) : kind_(Kind::string), string_(value) {}

    template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<T, std::string_view> &&
             !std::is_same_v<T, AnyHashable> && std::equality_comparable<T> &&
             requires(const T& v) { std::hash<T>{}(v); }) AnyHashable(const T& value)
        : kind_(Kind::boxed), type_(&typeTag<T>), box_(std::make_shared<detail::TypedHashableBox<T>>(value)) {}

    // A moved-from identity is empty (never a boxed kind without its box).
    AnyHashable(const AnyHashable&) = default;
    AnyHashable& operator=(const AnyHashable&) = default;
    AnyHashable(AnyHashable&& other) noexcept
        : kind_(std::exchange(other.kind_, Kind::none)),
          type_(std::exchange(other.type_, nullptr)),
          integer_(std::exchange(other.integer_, 0)),
          string_(std::move(other.string_)),
          box_(std::move(other.box_)) {}
    AnyHashable& operator=(AnyHashable&& other) noexcept {
        kind_ = std::exchange(other.kind_, Kind::none);
        type_ = std::exchange(other.type_, nullptr);
        integer_ = std::exchange(other.integer_, 0);
        string_ = std::move(other.string_);
        other.string_.clear();
        box_ = std::move(other.box_);
        return *this;
    }

    bool isEmpty() const { return kind_ == Kind::none; }
    std::size_t hash() const;
    bool operator==(const AnyHashable& other) const { return isEqual(other); }

    bool isEqual(const AnyHashable& other) const;

    // The value as text for dumps: integers and strings as written, other types by type name.
    std::string description() const;

    // The held value when it has type T (integers: any integer type of the same value).
    template <class T>
    const T* as() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return kind_ == Kind::string ? &string_ : nullptr;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return nullptr;  // integers are read with integerValue()
        } else {
            if (kind_ != Kind::boxed || type_ != &typeTag<T>) return nullptr;
            return &static_cast<const detail::TypedHashableBox<T>*>(box_.get())->value;
        }
    }
    // The integer or enumeration value, when the identity holds one.
    bool integerValue(std::int64_t& out) const {
        if (kind_ != Kind::integer) return false;
        out = integer_;
        return true;
    }

private:
    enum class Kind : std::uint8_t { none, integer, string, boxed };

    Kind kind_ = Kind::none;
    const TypeTag* type_ = nullptr;  // enumerations, booleans and boxed values
    std::int64_t integer_ = 0;
    std::string string_;
    std::shared_ptr<const detail::HashableBox> box_;
};

}  // namespace ui

template <>
struct std::hash<ui::AnyHashable> {
    std::size_t operator()(const ui::AnyHashable& value) const { return value.hash(); }
};
