#pragma once

// One adjustable parameter of a component: its identifier (unique within the component and the
// key its value is stored under), the text key of its label, and its kind with range and
// default. The studio shows titles through StudioL10n; the per-category "Fields..." tables
// hold them.

#include <string>
#include <variant>
#include <vector>

#include "PelyxStudioKit/Inspector/InspectorValue.h"

class InspectorField {
public:
    struct Option {
        std::string id;     // the value stored when this option is chosen
        std::string title;  // text key of the option's label
        friend bool operator==(const Option&, const Option&) = default;
    };

    // What values a parameter takes and its default. A number with a positive step is a stepped
    // range whose grid starts at the lower bound; a step of zero or less is continuous.
    class Kind {
    public:
        struct Toggle {
            bool default_ = false;
            friend bool operator==(const Toggle&, const Toggle&) = default;
        };
        struct Choice {
            std::vector<Option> options;
            std::string default_;
            friend bool operator==(const Choice&, const Choice&) = default;
        };
        struct Number {
            double lower = 0;
            double upper = 1;
            double step = 0;
            double default_ = 0;
            friend bool operator==(const Number&, const Number&) = default;
        };
        struct Text {
            std::string default_;
            int maxLength = 0;  // in user-perceived characters; never negative
            friend bool operator==(const Text&, const Text&) = default;
        };
        struct Color {
            PelyxRGBA default_;
            friend bool operator==(const Color&, const Color&) = default;
        };
        struct Size {
            PelyxControlSize default_;
            friend bool operator==(const Size&, const Size&) = default;
        };
        using Variant = std::variant<Toggle, Choice, Number, Text, Color, Size>;

        Kind(Variant variant) : variant(std::move(variant)) {}

        const Variant& value() const { return variant; }
        // The InspectorValue case of the same position holding the kind's default.
        InspectorValue defaultValue() const;

        friend bool operator==(const Kind&, const Kind&) = default;

    private:
        Variant variant;
    };

    std::string id;
    std::string title;
    Kind kind;

    static InspectorField toggle(std::string id, std::string title, bool default_);
    // Without a default the first option's id is the default, or "" when there are no options.
    static InspectorField choice(std::string id, std::string title, std::vector<Option> options,
                                 std::optional<std::string> default_ = std::nullopt);
    static InspectorField number(std::string id, std::string title, double lower, double upper, double step,
                                 double default_);
    static InspectorField text(std::string id, std::string title, std::string default_, int maxLength);
    static InspectorField color(std::string id, std::string title, PelyxRGBA default_);
    static InspectorField size(std::string id, std::string title, PelyxControlSize default_);

    friend bool operator==(const InspectorField&, const InspectorField&) = default;
};
