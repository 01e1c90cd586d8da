#pragma once

// One value of an adjustable component parameter: a flag, the id of a chosen option, a number,
// a text, a colour or a control size. Equality compares the case and the payload (numbers with
// ordinary double equality). Plain data, freely copied.
//
// JSON form (inside playground files): an object with one member named after the case whose
// value is an object holding the payload under "_0", e.g. {"bool": {"_0": true}}.

#include <optional>
#include <string>
#include <variant>

#include "DODivadCore/PelyxControlSize.h"
#include "DODivadTokens/PelyxRGBA.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "Platform/Foundation/Result.h"

class InspectorValue {
public:
    enum class Case { bool_, choice, number, text, color, size };

    static InspectorValue bool_(bool value);
    static InspectorValue choice(std::string optionID);
    static InspectorValue number(double value);
    static InspectorValue text(std::string value);
    static InspectorValue color(PelyxRGBA value);
    static InspectorValue size(PelyxControlSize value);

    Case kind() const;

    // The payload when the value is of that case, none otherwise.
    std::optional<bool> boolValue() const;
    std::optional<std::string> choiceValue() const;
    std::optional<double> numberValue() const;
    std::optional<std::string> textValue() const;
    std::optional<PelyxRGBA> colorValue() const;
    std::optional<PelyxControlSize> sizeValue() const;

    friend bool operator==(const InspectorValue&, const InspectorValue&) = default;

    fnd::JsonValue toJson() const;
    // Records a type mismatch "Invalid number of keys found, expected one." in the node's decoder
    // unless exactly one of the six case names is a key of the object (other keys are ignored),
    // and the decoder's own failure when "_0" is missing or of the wrong type; the value
    // returned after a failure is meaningless.
    static InspectorValue fromJson(const fnd::JsonDecoder::Node& node);

private:
    struct Choice {
        std::string optionID;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    struct Text {
        std::string value;
        friend bool operator==(const Text&, const Text&) = default;
    };
    using Payload = std::variant<bool, Choice, double, Text, PelyxRGBA, PelyxControlSize>;

    explicit InspectorValue(Payload payload) : payload(std::move(payload)) {}

    template <std::size_t Index>
    std::optional<std::variant_alternative_t<Index, Payload>> payloadAs() const {
        if (const auto* value = std::get_if<Index>(&payload)) return *value;
        return std::nullopt;
    }

    Payload payload;
};
