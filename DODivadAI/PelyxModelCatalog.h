#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DODivadAI/PelyxModelInfo.h"

// The rules beneath the model picker: grouping and ordering models, finding one by id,
// what a pick does to the selection, and the one-line subtitle of a model. Pure functions;
// they read the process's current locale when called.
namespace PelyxModelCatalog {

// The models de-duplicated by id (the first occurrence wins, whatever provider later ones
// name), grouped by exact provider text, and ordered: within a group selectable models
// first, then by name as a file browser sorts names (case-insensitive, numbers by value,
// current locale), then by id; groups by provider in the same order. The result does not
// depend on the input order, only the choice of which duplicate survives does.
std::vector<PelyxModelGroup> grouped(std::span<const PelyxModelInfo> models);

// The first model, in the list's order, whose id equals `id`; none when `id` is absent or
// matches nothing.
std::optional<PelyxModelInfo> model(const std::optional<std::string>& id, std::span<const PelyxModelInfo> models);

// The selection after the user picked `picked`: its id when it is selectable, else the
// current selection unchanged (an unavailable model never becomes the selection).
std::optional<std::string> selectionAfterPicking(const PelyxModelInfo& picked,
                                                 const std::optional<std::string>& current);

// The line under a model's name: the availability word, then " · " and either the trimmed
// reason (unavailable models with a reason) or the capability names joined as a narrow
// conjunctive list in the current locale (other models with capabilities).
//
//   "Remote · Text, Vision, Tools"     "Unavailable · Not downloaded"     "On device"
std::string subtitle(const PelyxModelInfo& model);

}  // namespace PelyxModelCatalog
