#pragma once

// One adjustable parameter of a component: its identifier (unique within the component and the
// key its value is stored under), the text key of its label, and its kind with range and
// default. The studio shows titles through StudioL10n; the per-category "Fields..." tables
// hold them.

#include <cstddef>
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
            // One user-perceived character can carry any number of combining marks, so a text is
            // bounded in bytes as well: eight a character is room for every character of one
            // scalar (at most four bytes) and for the usual longer ones (an emoji with a skin
            // tone takes eight) wherever they stand. It keeps every playground within the 512 KiB
            // its store reads back, so no change of a run is refused: 59 components (60 nodes, the
            // root a stack) whose texts all hold their most bytes, with a quotation mark to escape
            // in every character, take about 340 KiB written with the fields the descriptors
            // declare (the descriptor catalogue's tests hold the heaviest to the limit). Twelve a
            // character would leave too little room for fields yet to come.
            static constexpr int maximumBytesPerCharacter = 8;

            std::string default_;
            int maxLength = 0;  // in user-perceived characters; never negative
            // The most bytes of UTF-8 the text may hold.
            std::size_t maximumBytes() const {
                return static_cast<std::size_t>(maxLength) * static_cast<std::size_t>(maximumBytesPerCharacter);
            }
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
