#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

// What an assistant is doing right now, which picks the thinking indicator's symbol:
// thinking "sparkles", searching "magnifyingglass", reading "doc.text.magnifyingglass",
// writing "pencil.line", waiting "hourglass", or a custom activity with a symbol of the
// caller's (passed on unchanged). Equal when the cases are equal and, for custom activities,
// the symbol names too.
class PelyxActivityKind {
public:
    enum class Case { thinking, searching, reading, writing, waiting, custom };

    static const PelyxActivityKind thinking, searching, reading, writing, waiting;
    static PelyxActivityKind custom(std::string systemImage) {
        return PelyxActivityKind(Case::custom, std::move(systemImage));
    }

    // The five built-in kinds in the order above.
    static std::span<const PelyxActivityKind> standard();

    Case kind() const { return case_; }
    std::string_view symbolName() const;

    friend bool operator==(const PelyxActivityKind&, const PelyxActivityKind&) = default;

private:
    PelyxActivityKind(Case kind, std::string systemImage) : case_(kind), systemImage_(std::move(systemImage)) {}

    Case case_;
    std::string systemImage_;
};

template <>
struct std::hash<PelyxActivityKind> {
    std::size_t operator()(const PelyxActivityKind& kind) const noexcept;
};
