/*
 * Holds one of three kinds of pin content in a variant. The constructor is private, so values are
 * made through the static factories, and readers find the kind by testing which accessor returns a
 * non-null pointer.
 */
#pragma once

#include <string>
#include <variant>

// What a map pin carries: a system symbol, a very short text, or a cluster count shown up
// to a cap.
//
//   PelyxMapPinContent::symbol("cup.and.saucer.fill")
//   PelyxMapPinContent::text("$$")
//   PelyxMapPinContent::cluster(120, 99)      // shows 99+
class PelyxMapPinContent {
public:
    struct Symbol {
        std::string name;
        friend bool operator==(const Symbol&, const Symbol&) = default;
    };
    struct Text {
        std::string text;
        friend bool operator==(const Text&, const Text&) = default;
    };
    // Count and cap are kept as given; they are clamped only when formatted, so -5 shows as 0.
    // Equality compares the raw numbers: 120 and 130 with cap 99 differ although both show 99+.
    struct Cluster {
        int count = 0;
        int cap = 99;
        friend bool operator==(const Cluster&, const Cluster&) = default;
    };

    static PelyxMapPinContent symbol(std::string name) { return PelyxMapPinContent(Symbol{std::move(name)}); }
    static PelyxMapPinContent text(std::string text) { return PelyxMapPinContent(Text{std::move(text)}); }
    static PelyxMapPinContent cluster(int count, int cap) { return PelyxMapPinContent(Cluster{count, cap}); }

    // The accessors return pointers into this object, so they must not outlive it or an assignment
    // to it.
    const Symbol* asSymbol() const { return std::get_if<Symbol>(&value_); }
    const Text* asText() const { return std::get_if<Text>(&value_); }
    const Cluster* asCluster() const { return std::get_if<Cluster>(&value_); }

    friend bool operator==(const PelyxMapPinContent&, const PelyxMapPinContent&) = default;

private:
    explicit PelyxMapPinContent(std::variant<Symbol, Text, Cluster> value) : value_(std::move(value)) {}
    std::variant<Symbol, Text, Cluster> value_;
};
