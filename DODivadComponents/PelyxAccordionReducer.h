#pragma once

#include <span>
#include <unordered_set>

#include "DODivadComponents/PelyxAccordionMode.h"

// The expansion rules of an accordion as pure functions over sets of section identifiers,
// usable without a view. Each returns a fresh set and changes nothing; any hashable
// identifier type works.
namespace PelyxAccordionReducer {

// The open set after the user wants `id` open (`isExpanded`) or closed. Opening in `single`
// mode leaves `id` alone open; opening in `multiple` mode adds it; closing removes it (in
// `single` mode closing the open section leaves none open).
template <class ID>
std::unordered_set<ID> set(const ID& id, bool isExpanded, const std::unordered_set<ID>& current,
                           PelyxAccordionMode mode) {
    if (isExpanded && mode == PelyxAccordionMode::single) return {id};
    std::unordered_set<ID> next = current;
    if (isExpanded)
        next.insert(id);
    else
        next.erase(id);
    return next;
}

// Opens `id` when `current` lacks it, closes it otherwise (by the rules of `set`).
template <class ID>
std::unordered_set<ID> toggle(const ID& id, const std::unordered_set<ID>& current, PelyxAccordionMode mode) {
    return set(id, !current.contains(id), current, mode);
}

// The sections to show open: the identifiers of `current` that are among `ids` (the display
// order); in `single` mode only the earliest of them.
template <class ID>
std::unordered_set<ID> normalize(const std::unordered_set<ID>& current, std::span<const ID> ids,
                                 PelyxAccordionMode mode) {
    std::unordered_set<ID> open;
    for (const ID& id : ids) {
        if (!current.contains(id)) continue;
        open.insert(id);
        if (mode == PelyxAccordionMode::single) break;
    }
    return open;
}

}  // namespace PelyxAccordionReducer
