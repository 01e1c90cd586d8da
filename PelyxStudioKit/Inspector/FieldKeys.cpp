/*
 * Each key hands its arguments to the InspectorField factory of its own kind and keeps the
 * finished field in the FieldKey base, where defaultValue() looks the default up again, so it is
 * held in one place. The read() methods take a stored value of the matching case as it stands and
 * fall back to defaultValue() for a null pointer or another case. Ranges and lengths are not
 * applied here, but by InspectorValues when it takes a value in.
 */
#include "PelyxStudioKit/Inspector/FieldKeys.h"

#include <variant>

namespace {

using Kind = InspectorField::Kind;

template <class KindCase>
const KindCase& kindOf(const FieldKey& key) {
    // std::get throws when the field holds another alternative, so a key's constructor and its
    // defaultValue() must name the same kind.
    return std::get<KindCase>(key.field().kind.value());
}

}  // namespace

ToggleKey::ToggleKey(std::string id, std::string title, bool default_)
    : FieldKey(InspectorField::toggle(std::move(id), std::move(title), default_)) {}

bool ToggleKey::defaultValue() const { return kindOf<Kind::Toggle>(*this).default_; }

bool ToggleKey::read(const InspectorValue* stored) const {
    // The optional keeps "no flag" apart from false: with a default of true, a stored false reads
    // as false, while a stored text reads as true.
    const auto value = stored ? stored->boolValue() : std::nullopt;
    return value.value_or(defaultValue());
}

NumberKey::NumberKey(std::string id, std::string title, InspectorField::Kind::Number range)
    : FieldKey(InspectorField::number(std::move(id), std::move(title), range.lower, range.upper, range.step,
                                      range.default_)) {}

double NumberKey::defaultValue() const { return kindOf<Kind::Number>(*this).default_; }

double NumberKey::read(const InspectorValue* stored) const {
    const auto value = stored ? stored->numberValue() : std::nullopt;
    return value.value_or(defaultValue());
}

TextKey::TextKey(std::string id, std::string title, InspectorField::Kind::Text text)
    : FieldKey(InspectorField::text(std::move(id), std::move(title), std::move(text.default_), text.maxLength)) {}

std::string TextKey::defaultValue() const { return kindOf<Kind::Text>(*this).default_; }

std::string TextKey::read(const InspectorValue* stored) const {
    // Not const, so that the string, already a copy of the stored one, can be moved out below.
    auto value = stored ? stored->textValue() : std::nullopt;
    return value ? std::move(*value) : defaultValue();
}

ColorKey::ColorKey(std::string id, std::string title, PelyxRGBA default_)
    : FieldKey(InspectorField::color(std::move(id), std::move(title), default_)) {}

PelyxRGBA ColorKey::defaultValue() const { return kindOf<Kind::Color>(*this).default_; }

PelyxRGBA ColorKey::read(const InspectorValue* stored) const {
    const auto value = stored ? stored->colorValue() : std::nullopt;
    return value.value_or(defaultValue());
}

SizeKey::SizeKey(std::string id, std::string title, PelyxControlSize default_)
    : FieldKey(InspectorField::size(std::move(id), std::move(title), default_)) {}

PelyxControlSize SizeKey::defaultValue() const { return kindOf<Kind::Size>(*this).default_; }

PelyxControlSize SizeKey::read(const InspectorValue* stored) const {
    const auto value = stored ? stored->sizeValue() : std::nullopt;
    return value.value_or(defaultValue());
}
