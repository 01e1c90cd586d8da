#pragma once

// The sample options of the picker and segmented control previews, and the call the
// selection snippets are written as.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace SelectionSamples {

// Starter, Team, Business, Enterprise, Education, Nonprofit.
const std::vector<std::string>& plans();
// The symbol of a plan; "circle" for a name without one.
std::string planSymbol(const std::string& plan);
// Day, Week, Month, Quarter, Year, Decade, All.
const std::vector<std::string>& periods();

// Boardings and their change (a fraction) for each period, in period order.
const std::vector<long long>& ridershipTotals();
const std::vector<double>& ridershipChanges();

struct Options {
    std::vector<std::string> shown;
    std::string selected;
};
// The first max(1, count) names (the whole list when shorter), and the selected one: the
// option at the 1-based position `selected`, kept within the options.
Options sampleOptions(const std::vector<std::string>& names, double count, double selected);

// name(present arguments joined by ", ")trailingClosure, then ".disabled(true)" on a line of
// its own when disabled.
std::string selectionCall(const std::string& name, const std::vector<std::optional<std::string>>& arguments,
                          const std::string& trailingClosure, bool disabled);

// ["a", "b"]: each element as a string literal.
std::string stringArrayLiteral(const std::vector<std::string>& elements);

}  // namespace SelectionSamples
