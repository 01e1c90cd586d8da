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
// Copies share the getter and setter. Main actor only.

#include <functional>
#include <memory>
#include <utility>

namespace ui {

class Animation;

template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    // A binding that always reads `value` and ignores writes.
    static Binding constant(T value) {
        auto shared = std::make_shared<const T>(std::move(value));
        return Binding([shared] { return *shared; }, [](const T&) {});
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
                          });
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

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
};

}  // namespace ui
