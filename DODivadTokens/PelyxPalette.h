#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "DODivadTokens/PelyxColorToken.h"
#include "DODivadTokens/PelyxRGBA.h"

// The colours of one appearance (light or dark), by role. A palette need not hold every
// role: a role it lacks is drawn with the system colour of that role, so an empty palette
// means system colours throughout. Each role is held at most once; two palettes are equal
// when they hold the same roles with exactly equal colours.
class PelyxPalette {
public:
    PelyxPalette() = default;
    PelyxPalette(std::initializer_list<std::pair<const PelyxColorToken, PelyxRGBA>> entries) : storage_(entries) {}
    explicit PelyxPalette(std::map<PelyxColorToken, PelyxRGBA> storage) : storage_(std::move(storage)) {}

    // The colour stored for the role, or none.
    std::optional<PelyxRGBA> operator[](PelyxColorToken role) const;
    // Stores or replaces the role's colour; none removes the role.
    void set(PelyxColorToken role, std::optional<PelyxRGBA> color);

    bool isEmpty() const { return storage_.empty(); }
    // The roles held, in role order.
    std::vector<PelyxColorToken> definedTokens() const;
    // This palette's entries with every role that `other` holds replaced by other's colour.
    PelyxPalette merging(const PelyxPalette& other) const;

    // JSON form: an object from role raw value to colour hex text. Reading fails on a key
    // that names no role ("Unknown colour token ...") and on a bad colour.
    static PelyxPalette fromJson(const fnd::JsonDecoder::Node& node);
    fnd::JsonValue toJson() const;

    // The entries by role, in role order.
    const std::map<PelyxColorToken, PelyxRGBA>& storage() const { return storage_; }

    friend bool operator==(const PelyxPalette&, const PelyxPalette&) = default;

private:
    std::map<PelyxColorToken, PelyxRGBA> storage_;
};

template <>
struct std::hash<PelyxPalette> {
    std::size_t operator()(const PelyxPalette& palette) const noexcept;
};
