/*
 * Gives a validator finding its display text, and a hash over the same three fields that its
 * equality compares.
 */
#include "DODivadThemes/PelyxThemeIssue.h"

#include "DODivadCore/PelyxHashing.h"

std::string PelyxThemeIssue::description() const { return std::string(rawValue(severity)) + ": " + message; }

std::size_t std::hash<PelyxThemeIssue>::operator()(const PelyxThemeIssue& issue) const noexcept {
    std::size_t seed = std::hash<PelyxThemeIssue::Severity>{}(issue.severity);
    pelyxHashCombine(seed, issue.code);
    pelyxHashCombine(seed, issue.message);
    return seed;
}
