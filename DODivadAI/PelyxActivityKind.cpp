/*
 * Holds the five ready-made activity kinds and gives each kind its symbol and hash. The enum's
 * order ties the symbol table to the cases, so both must change together.
 */
#include "DODivadAI/PelyxActivityKind.h"

#include "DODivadCore/PelyxHashing.h"

const PelyxActivityKind PelyxActivityKind::thinking(Case::thinking, {});
const PelyxActivityKind PelyxActivityKind::searching(Case::searching, {});
const PelyxActivityKind PelyxActivityKind::reading(Case::reading, {});
const PelyxActivityKind PelyxActivityKind::writing(Case::writing, {});
const PelyxActivityKind PelyxActivityKind::waiting(Case::waiting, {});

std::span<const PelyxActivityKind> PelyxActivityKind::standard() {
    static const std::array<PelyxActivityKind, 5> kinds{thinking, searching, reading, writing, waiting};
    return kinds;
}

std::string_view PelyxActivityKind::symbolName() const {
    static constexpr std::array<std::string_view, 5> symbols{"sparkles", "magnifyingglass", "doc.text.magnifyingglass",
                                                             "pencil.line", "hourglass"};
    // Custom is the sixth case, index 5, and would fall past the five-entry table, so it is
    // answered first. Its view points into this object's own string and is valid only while that
    // string is.
    return case_ == Case::custom ? std::string_view(systemImage_) : symbols[static_cast<std::size_t>(case_)];
}

std::size_t std::hash<PelyxActivityKind>::operator()(const PelyxActivityKind& kind) const noexcept {
    std::size_t seed = 0;
    pelyxHashCombine(seed, static_cast<int>(kind.kind()));
    if (kind.kind() == PelyxActivityKind::Case::custom) pelyxHashCombine(seed, kind.symbolName());
    return seed;
}
