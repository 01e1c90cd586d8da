#pragma once

// Typed keys for a component's adjustable parameters. A descriptor declares each of its fields
// once, as a key holding the field's id, the text key of its label, its range and its default;
// the descriptor's field list is made of those keys, its preview and snippet read `values[key]`
// as the key's C++ type, and its presets write `key(value)`. A misspelt key does not compile,
// nor does reading a toggle as a text or presetting a number with a text.
//
//   const TextKey title{"title", StudioKey("Title"), {.default_ = "Save", .maxLength = 60}};
//   const ToggleKey loading{"loading", StudioKey("Loading"), false};
//   enum class Style { opaque, floating };
//   const ChoiceKey<Style> style{"style", StudioKey("Style"),
//                                {{Style::opaque, "opaque", StudioKey("Opaque")},
//                                 {Style::floating, "floating", StudioKey("Floating")}}};
//
//   .fields = {title, loading, style}
//   .variants = {{.id = "floating", .title = StudioKey("Floating"), .values = {style(Style::floating)}}}
//   values[title] is a std::string, values[loading] a bool, values[style] a Style.
//
// Values stay stored under the field id (playground files hold ids), so a key reads whatever
// InspectorValues holds for its id: values of the key's own descriptor are always complete and
// coerced; values without the field, or holding another kind there, read as the key's default.
// Keys are immutable once declared; declare them as constants beside the descriptor.

#include <concepts>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "DODivadCore/PelyxRawEnum.h"
#include "PelyxStudioKit/Inspector/InspectorField.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"

// One entry of a preset: a field id with the value the preset gives it.
using FieldSetting = InspectorValueMap::value_type;

// What every key shares: the field it declares. A key converts to its field, so a descriptor's
// field list is written as a list of keys.
class FieldKey {
public:
    const std::string& id() const { return declared.id; }
    const InspectorField& field() const { return declared; }
    operator const InspectorField&() const { return declared; }

protected:
    explicit FieldKey(InspectorField field) : declared(std::move(field)) {}
    FieldSetting setting(InspectorValue value) const { return {declared.id, std::move(value)}; }

private:
    InspectorField declared;
};

class ToggleKey : public FieldKey {
public:
    using Value = bool;
    ToggleKey(std::string id, std::string title, bool default_ = false);

    bool defaultValue() const;
    bool read(const InspectorValue* stored) const;
    // Only a bool: a text or a number does not quietly become a flag.
    FieldSetting operator()(std::same_as<bool> auto isOn) const { return setting(InspectorValue::bool_(isOn)); }
};

// A number in [lower, upper], snapped to the step grid when the step is positive.
class NumberKey : public FieldKey {
public:
    using Value = double;
    NumberKey(std::string id, std::string title, InspectorField::Kind::Number range);

    double defaultValue() const;
    double read(const InspectorValue* stored) const;
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) FieldSetting operator()(Number value) const {
        return setting(InspectorValue::number(static_cast<double>(value)));
    }
};

// A text of at most maxLength user-perceived characters.
class TextKey : public FieldKey {
public:
    using Value = std::string;
    TextKey(std::string id, std::string title, InspectorField::Kind::Text text);

    std::string defaultValue() const;
    std::string read(const InspectorValue* stored) const;
    FieldSetting operator()(std::string value) const { return setting(InspectorValue::text(std::move(value))); }
};

class ColorKey : public FieldKey {
public:
    using Value = PelyxRGBA;
    ColorKey(std::string id, std::string title, PelyxRGBA default_);

    PelyxRGBA defaultValue() const;
    PelyxRGBA read(const InspectorValue* stored) const;
    FieldSetting operator()(PelyxRGBA value) const { return setting(InspectorValue::color(value)); }
};

class SizeKey : public FieldKey {
public:
    using Value = PelyxControlSize;
    SizeKey(std::string id, std::string title, PelyxControlSize default_ = PelyxControlSize::regular);

    PelyxControlSize defaultValue() const;
    PelyxControlSize read(const InspectorValue* stored) const;
    FieldSetting operator()(PelyxControlSize value) const { return setting(InspectorValue::size(value)); }
};

// One option of a choice: the C++ value a preview reads, the id stored for it and the text key
// of its label.
template <class Value>
struct ChoiceOption {
    Value value;
    std::string id;
    std::string title;
};

// A choice among options, read as the option's C++ value (usually an enumeration). The options
// are never empty and their values are distinct; without a default the first option is the
// default. Naming a value that is not among the options (in a preset, or asking its id) is a
// defect of the program and stops it, like a descriptor naming a component the kit lacks.
template <class T>
class ChoiceKey : public FieldKey {
public:
    using Value = T;

    ChoiceKey(std::string id, std::string title, std::vector<ChoiceOption<T>> options,
              std::optional<T> default_ = std::nullopt)
        : FieldKey(declaredField(std::move(id), std::move(title), options, default_)), options(std::move(options)) {
        defaultIndex = default_ ? indexOf(*default_) : 0;
    }

    const T& defaultValue() const { return options[defaultIndex].value; }

    // The option whose id is stored, else the default.
    const T& read(const InspectorValue* stored) const {
        if (stored) {
            if (const auto chosen = stored->choiceValue()) {
                for (const ChoiceOption<T>& option : options) {
                    if (option.id == *chosen) return option.value;
                }
            }
        }
        return defaultValue();
    }

    // The id stored for the option of that value (what a snippet writes).
    const std::string& optionID(const T& value) const { return options[indexOf(value)].id; }

    FieldSetting operator()(const T& value) const { return setting(InspectorValue::choice(optionID(value))); }

private:
    static InspectorField declaredField(std::string id, std::string title, const std::vector<ChoiceOption<T>>& options,
                                        const std::optional<T>& default_) {
        if (options.empty()) std::abort();
        std::vector<InspectorField::Option> fieldOptions;
        fieldOptions.reserve(options.size());
        const std::string* defaultID = &options.front().id;
        for (const ChoiceOption<T>& option : options) {
            fieldOptions.push_back({option.id, option.title});
            if (default_ && option.value == *default_) defaultID = &option.id;
        }
        return InspectorField::choice(std::move(id), std::move(title), std::move(fieldOptions), *defaultID);
    }

    std::size_t indexOf(const T& value) const {
        for (std::size_t index = 0; index < options.size(); ++index) {
            if (options[index].value == value) return index;
        }
        std::abort();
    }

    std::vector<ChoiceOption<T>> options;
    std::size_t defaultIndex = 0;
};

// The options of a choice among the first `count` cases of a kit enumeration, each stored and
// titled by its raw value ("bottomTrailing", "xs").
template <PelyxRawEnum Enum>
std::vector<ChoiceOption<Enum>> rawValueOptions(std::size_t count = allCases<Enum>.size()) {
    std::vector<ChoiceOption<Enum>> options;
    for (std::size_t index = 0; index < count && index < allCases<Enum>.size(); ++index) {
        const std::string raw(rawValue(allCases<Enum>[index]));
        options.push_back({allCases<Enum>[index], raw, raw});
    }
    return options;
}
