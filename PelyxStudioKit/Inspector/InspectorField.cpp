/*
 * Builds fields of the six kinds and turns a kind's declared default into an InspectorValue. The
 * factories keep what they are given, except that choice() fills in a missing default and text()
 * raises a negative length to 0; a default is not checked against the options, range or length.
 * InspectorValues calls Kind::defaultValue() for fields without a given value, on reset and to
 * tell whether its values are at their defaults.
 */
#include "PelyxStudioKit/Inspector/InspectorField.h"

InspectorValue InspectorField::Kind::defaultValue() const {
    struct Visitor {
        InspectorValue operator()(const Toggle& kind) const { return InspectorValue::bool_(kind.default_); }
        InspectorValue operator()(const Choice& kind) const { return InspectorValue::choice(kind.default_); }
        InspectorValue operator()(const Number& kind) const { return InspectorValue::number(kind.default_); }
        InspectorValue operator()(const Text& kind) const { return InspectorValue::text(kind.default_); }
        InspectorValue operator()(const Color& kind) const { return InspectorValue::color(kind.default_); }
        InspectorValue operator()(const Size& kind) const { return InspectorValue::size(kind.default_); }
    };
    // An alternative added to Variant needs an overload above, or this visit does not compile.
    return std::visit(Visitor{}, variant);
}

InspectorField InspectorField::toggle(std::string id, std::string title, bool default_) {
    return {std::move(id), std::move(title), Kind(Kind::Toggle{default_})};
}

InspectorField InspectorField::choice(std::string id, std::string title, std::vector<Option> options,
                                      std::optional<std::string> default_) {
    // Worked out before the options are moved away on the next line. Options "a" and "b" without a
    // default give "a".
    std::string chosen = default_ ? std::move(*default_) : (options.empty() ? std::string() : options.front().id);
    return {std::move(id), std::move(title), Kind(Kind::Choice{std::move(options), std::move(chosen)})};
}

InspectorField InspectorField::number(std::string id, std::string title, double lower, double upper, double step,
                                      double default_) {
    return {std::move(id), std::move(title), Kind(Kind::Number{lower, upper, step, default_})};
}

InspectorField InspectorField::text(std::string id, std::string title, std::string default_, int maxLength) {
    // maximumBytes() casts the length to an unsigned type, where -1 would turn into an enormous
    // limit instead of none.
    return {std::move(id), std::move(title), Kind(Kind::Text{std::move(default_), maxLength < 0 ? 0 : maxLength})};
}

InspectorField InspectorField::color(std::string id, std::string title, PelyxRGBA default_) {
    return {std::move(id), std::move(title), Kind(Kind::Color{default_})};
}

InspectorField InspectorField::size(std::string id, std::string title, PelyxControlSize default_) {
    return {std::move(id), std::move(title), Kind(Kind::Size{default_})};
}
