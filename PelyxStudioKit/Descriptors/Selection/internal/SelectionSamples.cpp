/*
 * Supplies the fixed lists and figures the selection previews draw on, cuts a list down to the
 * shown options with one selected, and writes Swift text for them. The lists are function-local
 * statics, built on first use and handed out by const reference. sampleOptions returns copies,
 * which do not depend on the list passed in.
 */
#include "PelyxStudioKit/Descriptors/Selection/internal/SelectionSamples.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"

namespace selection_samples {
namespace {

// NaN and infinities give 0, since casting them to int would be undefined, and the clamp to a
// million either way keeps the cast in range. The fraction is dropped toward zero: 2.9 gives 2 and
// -2.9 gives -2.
int wholeNumber(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -1e6, 1e6));
}

}  // namespace
}  // namespace selection_samples

const std::vector<std::string>& SelectionSamples::plans() {
    static const std::vector<std::string> names{"Starter", "Team", "Business", "Enterprise", "Education", "Nonprofit"};
    return names;
}

std::string SelectionSamples::planSymbol(const std::string& plan) {
    static const std::map<std::string, std::string> symbols{
        {"Starter", "leaf"},          {"Team", "person.3"},           {"Business", "briefcase"},
        {"Enterprise", "building.2"}, {"Education", "graduationcap"}, {"Nonprofit", "heart"},
    };
    const auto found = symbols.find(plan);
    return found == symbols.end() ? "circle" : found->second;
}

const std::vector<std::string>& SelectionSamples::periods() {
    static const std::vector<std::string> names{"Day", "Week", "Month", "Quarter", "Year", "Decade", "All"};
    return names;
}

const std::vector<long long>& SelectionSamples::ridershipTotals() {
    // Matched by position with periods() and ridershipChanges(): Month, the third name, has 38212
    // boardings and a change of -0.006. Adding or moving a period means changing all three lists
    // alike.
    static const std::vector<long long> totals{1284, 8930, 38212, 112400, 451900, 4380000, 9120000};
    return totals;
}

const std::vector<double>& SelectionSamples::ridershipChanges() {
    static const std::vector<double> changes{0.042, 0.018, -0.006, 0.031, 0.027, 0.064, 0.058};
    return changes;
}

SelectionSamples::Options SelectionSamples::sampleOptions(const std::vector<std::string>& names, double count,
                                                          double selected) {
    using namespace selection_samples;
    // The lower bound of 1 comes before the cast to size_t, where a negative number would wrap to
    // a huge one. A count of 0 or NaN thus shows one name.
    const auto shownCount = std::min(names.size(), static_cast<std::size_t>(std::max(1, wholeNumber(count))));
    Options options{
        .shown = std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shownCount)),
        .selected = {}};
    if (!options.shown.empty()) {
        // Of three shown options, a selected of 5 gives position 3, the last one, and 0 gives the
        // first. With no options position would be 0 and position - 1 would wrap, hence the check
        // above.
        const auto position =
            std::min(options.shown.size(), static_cast<std::size_t>(std::max(1, wholeNumber(selected))));
        options.selected = options.shown[position - 1];
    }
    return options;
}

std::string SelectionSamples::selectionCall(const std::string& name,
                                            const std::vector<std::optional<std::string>>& arguments,
                                            const std::string& trailingClosure, bool disabled) {
    return SnippetText::controlCall(name, arguments, trailingClosure, disabled);
}

std::string SelectionSamples::stringArrayLiteral(const std::vector<std::string>& elements) {
    std::string literal = "[";
    for (std::size_t index = 0; index < elements.size(); ++index)
        literal += (index == 0 ? "" : ", ") + SwiftLiteral::string(elements[index]);
    return literal + "]";
}
