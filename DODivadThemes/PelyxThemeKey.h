#pragma once

#include <memory>

#include "DODivadThemes/PelyxTheme.h"

// The theme as the environment holds it: shared, so that every component reading it (many
// times a frame) copies a pointer rather than the palettes. Converts implicitly from a
// PelyxTheme; two entries are equal when their themes are.
class PelyxThemeEntry {
public:
    PelyxThemeEntry(PelyxTheme theme) : theme_(std::make_shared<const PelyxTheme>(std::move(theme))) {}
    explicit PelyxThemeEntry(std::shared_ptr<const PelyxTheme> theme) : theme_(std::move(theme)) {}

    const PelyxTheme& theme() const { return *theme_; }
    const std::shared_ptr<const PelyxTheme>& shared() const { return theme_; }

    friend bool operator==(const PelyxThemeEntry& a, const PelyxThemeEntry& b) {
        return a.theme_ == b.theme_ || *a.theme_ == *b.theme_;
    }

private:
    std::shared_ptr<const PelyxTheme> theme_;
};

// The environment entry of the kit's theme: the built-in System theme unless an ancestor
// places another one with pelyxTheme(...). Components read it resolved, through PelyxThemed.
struct PelyxThemeKey {
    using Value = PelyxThemeEntry;
    static Value defaultValue();
};
