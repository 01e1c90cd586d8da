#pragma once

// fnd::Result: the value of an operation that can fail, or its typed error. Failures are
// values in this system: services return a Result instead of throwing.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace fnd {

namespace detail {
// Stops the program: a Result was read the wrong way round (value of a failure or error of
// a success). That is a programming error, never a runtime condition.
[[noreturn]] void resultAccessFailed(const char* what);
}  // namespace detail

// Either a value of type T or an error of type E.
//
//   fnd::Result<int, ParseError> r = parse(text);
//   if (!r) return r.error();
//   use(r.value());
//
// Constructs implicitly from a T or an E (the two types must differ). Reading value() of a
// failure or error() of a success stops the program; test ok() first.
template <class T, class E>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::decay_t<T>, std::decay_t<E>>, "value and error types must differ");

public:
    using ValueType = T;
    using ErrorType = E;

    Result(const T& value) : storage_(std::in_place_index<0>, value) {}
    Result(T&& value) : storage_(std::in_place_index<0>, std::move(value)) {}
    Result(const E& error) : storage_(std::in_place_index<1>, error) {}
    Result(E&& error) : storage_(std::in_place_index<1>, std::move(error)) {}

    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(E error) { return Result(std::move(error)); }

    bool ok() const noexcept { return storage_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & {
        check(true);
        return std::get<0>(storage_);
    }
    const T& value() const& {
        check(true);
        return std::get<0>(storage_);
    }
    T&& value() && {
        check(true);
        return std::get<0>(std::move(storage_));
    }

    const E& error() const& {
        check(false);
        return std::get<1>(storage_);
    }
    E&& error() && {
        check(false);
        return std::get<1>(std::move(storage_));
    }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // The value, or `fallback` when this is a failure.
    template <class U>
    T valueOr(U&& fallback) const& {
        return ok() ? std::get<0>(storage_) : static_cast<T>(std::forward<U>(fallback));
    }
    template <class U>
    T valueOr(U&& fallback) && {
        return ok() ? std::get<0>(std::move(storage_)) : static_cast<T>(std::forward<U>(fallback));
    }

private:
    void check(bool wantsValue) const {
        if (ok() != wantsValue)
            detail::resultAccessFailed(wantsValue ? "value() of a failed Result" : "error() of a successful Result");
    }
    std::variant<T, E> storage_;
};

// The result of an operation that gives nothing back when it succeeds. Default-constructs as
// a success.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    using ValueType = void;
    using ErrorType = E;

    Result() = default;
    Result(const E& error) : error_(error) {}
    Result(E&& error) : error_(std::move(error)) {}

    static Result success() { return Result(); }
    static Result failure(E error) { return Result(std::move(error)); }

    bool ok() const noexcept { return !error_.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    const E& error() const& {
        if (!error_) detail::resultAccessFailed("error() of a successful Result");
        return *error_;
    }

private:
    std::optional<E> error_;
};

}  // namespace fnd
