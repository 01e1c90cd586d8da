#pragma once

// ui::EnvironmentValues: the values a view inherits from its ancestors (colour scheme,
// fonts, locale, the kit's theme, ...), each under a typed key with a default.
//
//   struct PelyxThemeKey {
//       using Value = PelyxTheme;
//       static Value defaultValue() { return PelyxTheme::system(); }
//   };
//   const PelyxTheme& theme = cx.environment().get<PelyxThemeKey>();   // in a body
//   view.environment<PelyxThemeKey>(ocean)                            // for a subtree
//   view.transformEnvironment<ui::FontKey>([](auto& f) { f = ui::Font::caption; })
//
// The platform's keys are in EnvironmentKeys.h. A write affects only the modified view and
// its subtree; an inner write wins over an outer one. Copies are cheap (two shared
// pointers); values are immutable once written.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/UI/TypeTag.h"
#include "Platform/UI/View.h"
#include "Platform/UI/detail/PlatformEnvironment.h"

namespace ui {

namespace detail {
// One custom value in the persistent list of writes (newest first).
struct EnvironmentEntry {
    std::shared_ptr<const EnvironmentEntry> next;
    const TypeTag* key;
    std::shared_ptr<const void> value;
};
template <class Key>
concept PlatformKey = requires {
    Key::member;
};
}  // namespace detail

class EnvironmentValues {
public:
    EnvironmentValues();

    // Key's value: the nearest write above, else Key::defaultValue(). The reference stays
    // valid while this EnvironmentValues (or a copy) exists.
    template <class Key>
    const typename Key::Value& get() const {
        if constexpr (detail::PlatformKey<Key>) {
            return (*platform_).*(Key::member);
        } else {
            if (const void* value = find(&typeTag<Key>)) return *static_cast<const typename Key::Value*>(value);
            static const typename Key::Value fallback = Key::defaultValue();
            return fallback;
        }
    }

    template <class Key>
    void set(typename Key::Value value) {
        if constexpr (detail::PlatformKey<Key>) {
            mutablePlatform().*(Key::member) = std::move(value);
        } else {
            push(&typeTag<Key>, std::make_shared<const typename Key::Value>(std::move(value)));
        }
    }

    // The object of type T made reachable with `.environmentObject(...)`, or null.
    template <class T>
    std::shared_ptr<T> object() const {
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(findShared(&objectTag<T>)));
    }
    template <class T>
    void setObject(std::shared_ptr<T> object) {
        push(&objectTag<T>, std::shared_ptr<const void>(std::move(object)));
    }

    // The platform's values in one record (for the layer's own fast reads).
    const detail::PlatformEnvironment& platform() const { return *platform_; }
    detail::PlatformEnvironment& mutablePlatform();

    // Whether both refer to the same stored values (no write happened between them).
    bool isIdentical(const EnvironmentValues& other) const {
        return platform_ == other.platform_ && custom_ == other.custom_;
    }

private:
    template <class T>
    struct ObjectKey {};
    template <class T>
    static constexpr const TypeTag& objectTag = typeTag<ObjectKey<T>>;

    const void* find(const TypeTag* key) const;
    std::shared_ptr<const void> findShared(const TypeTag* key) const;
    void push(const TypeTag* key, std::shared_ptr<const void> value);

    std::shared_ptr<const detail::PlatformEnvironment> platform_;
    std::shared_ptr<const detail::EnvironmentEntry> custom_;
};

namespace detail {
template <class T>
bool equalValues(const void* a, const void* b) {
    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}
template <class T>
constexpr EqualsFunction equalsFunction() {
    if constexpr (std::equality_comparable<T>)
        return &equalValues<T>;
    else
        return nullptr;
}
}  // namespace detail

template <class Self>
template <class Key>
auto ViewModifiers<Self>::environment(typename Key::Value value) const -> View {
    using Value = typename Key::Value;
    auto shared = std::make_shared<const Value>(std::move(value));
    return detail::environmentWriter(
        view(), &typeTag<Key>, [shared](EnvironmentValues& environment) { environment.set<Key>(*shared); }, shared,
        detail::equalsFunction<Value>());
}

template <class Self>
template <class Key>
auto ViewModifiers<Self>::transformEnvironment(std::function<void(typename Key::Value&)> transform) const -> View {
    return detail::environmentWriter(
        view(), &typeTag<Key>,
        [transform = std::move(transform)](EnvironmentValues& environment) {
            typename Key::Value value = environment.get<Key>();
            transform(value);
            environment.set<Key>(std::move(value));
        },
        nullptr, nullptr);
}

template <class Self>
template <class T>
auto ViewModifiers<Self>::environmentObject(std::shared_ptr<T> object) const -> View {
    auto shared = std::make_shared<const std::shared_ptr<T>>(object);
    return detail::environmentWriter(
        view(), &typeTag<T>,
        [object = std::move(object)](EnvironmentValues& environment) { environment.setObject<T>(object); }, shared,
        &detail::equalValues<std::shared_ptr<T>>);
}

}  // namespace ui

#include "Platform/UI/EnvironmentKeys.h"
