#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "DODivadComponents/PelyxBadgeStyle.h"
#include "DODivadComponents/PelyxBadgeTone.h"
#include "Platform/UI/Component.h"

// How a count badge counts and looks (PelyxBadge::count).
struct PelyxCountBadgeOptions {
    // Counts above it read "<maximum>+" ("99+").
    std::int64_t maximum = 99;
    // Whether a count below 1 shows as "0" rather than hiding the badge.
    bool showsZero = false;
    PelyxBadgeTone tone = PelyxBadgeTone::critical;
    std::optional<PelyxBadgeStyle> style = PelyxBadgeStyle::solid;
};

// How a status badge shows (PelyxBadge::status).
struct PelyxStatusBadgeOptions {
    // Whether the text is shown beside the symbol; assistive technologies read it either way.
    bool showsLabel = true;
    // The capsule's style; none draws the symbol and the text alone.
    std::optional<PelyxBadgeStyle> style;
};

// The kit's small label: a count (3, or 99+ above the maximum), a short text ("New") or a
// status with its tone's symbol ("Online").
//
// Count and text badges are tinted capsules, at least 21 by 21 points (a one-digit count is
// a circle); their style defaults to `solid`. A status badge with a style and a visible
// label is the same capsule with the tone's symbol in front of the text; without a style, or
// with its label hidden, it is just the coloured symbol and the text. A status badge is one
// accessibility element read as its status text, even when the text is not shown. Texts are
// shown verbatim; a count is formatted in the user's current locale when the badge is made.
//
//   PelyxBadge::count(3)
//   PelyxBadge("Beta", PelyxBadgeTone::accent, PelyxBadgeStyle::soft)
//   PelyxBadge::count(120, {.maximum = 999, .tone = PelyxBadgeTone::accent})
//   PelyxBadge::status("Online", PelyxBadgeTone::success)
class PelyxBadge : public ui::Component<PelyxBadge> {
public:
    // The tone of a text badge that names none.
    static constexpr PelyxBadgeTone defaultTextTone = PelyxBadgeTone::neutral;

    // A text badge; hidden when `text` is empty (a text of spaces is not empty).
    explicit PelyxBadge(std::string text, PelyxBadgeTone tone = defaultTextTone,
                        std::optional<PelyxBadgeStyle> style = PelyxBadgeStyle::solid);

    // A count badge (PelyxBadgeFormatter): hidden below 1 unless `options.showsZero`.
    static PelyxBadge count(std::int64_t count, const PelyxCountBadgeOptions& options = {});

    // A status: the tone's symbol and, when `options.showsLabel`, the text; drawn in a capsule
    // only when a style is given.
    static PelyxBadge status(std::string text, PelyxBadgeTone tone, const PelyxStatusBadgeOptions& options = {});

    // Whether the badge draws nothing (a count below 1 without showsZero, an empty text).
    bool isHidden() const { return std::holds_alternative<HiddenKind>(kind_); }

    ui::View body(ui::Context& cx) const;

    bool operator==(const PelyxBadge&) const = default;

private:
    struct TextKind {
        std::string text;
        std::optional<std::string> accessibilityLabel;
        bool operator==(const TextKind&) const = default;
    };
    struct StatusKind {
        std::string text;
        bool showsLabel;
        bool operator==(const StatusKind&) const = default;
    };
    struct HiddenKind {
        bool operator==(const HiddenKind&) const = default;
    };
    using Kind = std::variant<TextKind, StatusKind, HiddenKind>;

    PelyxBadge(Kind kind, PelyxBadgeTone tone, std::optional<PelyxBadgeStyle> style);

    Kind kind_;
    PelyxBadgeTone tone_;
    std::optional<PelyxBadgeStyle> style_;
};

// Pins a count badge to the top trailing corner of the view it modifies, its centre 2 points
// inside that corner, at its ideal size. A hidden count overlays nothing.
//
//   icon.modifier(pelyxBadge(unread))
struct PelyxBadgeOverlayModifier : ui::ViewModifier<PelyxBadgeOverlayModifier> {
    std::int64_t count = 0;
    PelyxCountBadgeOptions options;

    ui::View body(ui::Context& cx, ui::View content) const;
};

PelyxBadgeOverlayModifier pelyxBadge(std::int64_t count, const PelyxCountBadgeOptions& options = {});
