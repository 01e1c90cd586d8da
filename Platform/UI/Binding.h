#pragma once

// ui::Binding<T>: read and write access to a value owned elsewhere (a view's state, a
// model's property). Controls take bindings, write them only in response to the user, and
// always show what the binding reads afterwards, so a binding that sanitises or refuses a
// write is shown correctly.
//
//   ui::Binding<double> volume{[m] { return m->volume(); }, [m](double v) { m->setVolume(v); }};
//   auto size = state.binding();                          // from ui::State
//   auto width = size.member(&ui::Size::width);           // projection
//   auto clamped = volume.sanitized([](double v) { return std::clamp(v, 0.0, 1.0); });
//   auto readOnly = volume.refusing([](double) { return false; });
//   ui::Binding<bool>::constant(true)                     // previews
//
// Copies share the getter and setter. Two bindings are equal when both are known to read and
// write the same thing: the same view state, through the same members, or equal constants. A
// binding made from closures equals no binding, not even its own copy, so a view holding one
// is evaluated whenever its parent is. Main actor only.

#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace ui {

class Animation;

namespace detail {

// What a binding reads and writes, when that is known: a view's state, a member of another
// source, a constant. Reads of a source are observed by the view layer, so a view holding a
// binding equal to its last one still evaluates again when the value it read changes.
class BindingSource {
public:
    virtual ~BindingSource() = default;
    virtual bool isSame(const BindingSource& other) const { return this == &other; }
};

// A constant: the same as another constant of equal value.
template <class T>
class ConstantSource final : public BindingSource {
public:
    explicit ConstantSource(T value) : value(std::move(value)) {}
    bool isSame(const BindingSource& other) const override {
        if (this == &other) return true;
        if constexpr (std::equality_comparable<T>) {
            if (typeid(other) != typeid(ConstantSource)) return false;
            return value == static_cast<const ConstantSource&>(other).value;
        } else {
            return false;
        }
    }
    const T value;
};

// One member of the whole that another source holds.
template <class Whole, class M>
class MemberSource final : public BindingSource {
public:
    MemberSource(std::shared_ptr<const BindingSource> whole, M Whole::*field)
        : whole_(std::move(whole)), field_(field) {}
    bool isSame(const BindingSource& other) const override {
        if (typeid(other) != typeid(MemberSource)) return false;
        const auto& member = static_cast<const MemberSource&>(other);
        return field_ == member.field_ && whole_->isSame(*member.whole_);
    }

private:
    std::shared_ptr<const BindingSource> whole_;
    M Whole::*field_;
};

}  // namespace detail

template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    // A binding of `source`, equal to every other binding of it. Only for sources whose reads
    // through `get` the view layer observes (see detail::BindingSource).
    Binding(std::function<T()> get, std::function<void(const T&)> set,
            std::shared_ptr<const detail::BindingSource> source)
        : get_(std::move(get)), set_(std::move(set)), source_(std::move(source)) {}

    // A binding that always reads `value` and ignores writes.
    static Binding constant(T value) {
        auto shared = std::make_shared<const detail::ConstantSource<T>>(std::move(value));
        return Binding([shared] { return shared->value; }, [](const T&) {}, shared);
    }

    T get() const { return get_(); }
    void set(const T& value) const { set_(value); }

    // A binding to one member of the value; writing it writes the whole value back.
    template <class M, class Whole = T>
    Binding<M> member(M Whole::*field) const {
        return Binding<M>([get = get_, field] { return get().*field; },
                          [get = get_, set = set_, field](const M& value) {
                              T whole = get();
                              whole.*field = value;
                              set(whole);
                          },
                          source_ ? std::make_shared<const detail::MemberSource<Whole, M>>(source_, field) : nullptr);
    }

    // A binding of another type: reads through `toOther`, writes through `fromOther`.
    template <class U>
    Binding<U> transformed(std::function<U(const T&)> toOther, std::function<T(const U&)> fromOther) const {
        return Binding<U>([get = get_, toOther = std::move(toOther)] { return toOther(get()); },
                          [set = set_, fromOther = std::move(fromOther)](const U& value) { set(fromOther(value)); });
    }

    // Writes pass through `sanitize` first (e.g. clamping into a range).
    Binding sanitized(std::function<T(const T&)> sanitize) const {
        return Binding(get_, [set = set_, sanitize = std::move(sanitize)](const T& value) { set(sanitize(value)); });
    }

    // Writes that `accepts` rejects are dropped; the binding keeps reading the old value.
    Binding refusing(std::function<bool(const T&)> accepts) const {
        return Binding(get_, [set = set_, accepts = std::move(accepts)](const T& value) {
            if (accepts(value)) set(value);
        });
    }

    // Writes through this binding are animated (defined in Animation.h).
    Binding animation(const Animation& animation) const;

    friend bool operator==(const Binding& a, const Binding& b) {
        return a.source_ && b.source_ && a.source_->isSame(*b.source_);
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    // Null for bindings made from closures, which are never known to be the same.
    std::shared_ptr<const detail::BindingSource> source_;
};

}  // namespace ui
