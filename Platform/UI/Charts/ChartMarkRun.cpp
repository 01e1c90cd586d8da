/*
 * Stores many marks as parallel columns under one style, or a single mark wholly inside the style.
 * Adding appends to the columns; groups and accessibility texts get theirs only once a mark needs
 * them, and from then on they grow in step with `y_`. Readers fall back to the first group name or
 * to the style while a column is empty.
 */
#include "Platform/UI/Charts/ChartMarkRun.h"

#include "Platform/UI/Charts/ChartValueText.h"

namespace ui {

ChartMarkRun::ChartMarkRun(ChartMark style) : style_(std::move(style)) {}

std::vector<ChartMarkRun> ChartMarkRun::ofEach(std::vector<ChartMark> marks) {
    std::vector<ChartMarkRun> runs;
    runs.reserve(marks.size());
    for (ChartMark& mark : marks) {
        ChartMarkRun& run = runs.emplace_back(std::move(mark));
        run.holdsStyle_ = true;
        // The mark has been moved from, so the name is read from the run's style. Stored as the
        // first group name, it is found without any group column.
        run.groupNames_.front() = run.style_.seriesName();
    }
    return runs;
}

void ChartMarkRun::reserve(std::size_t count) {
    if (holdsStyle_) return;
    x_.reserve(count);
    y_.reserve(count);
}

void ChartMarkRun::add(PlotValue x, double y, std::string_view group) {
    x_.push_back(std::move(x));
    y_.push_back(y);
    // Marks of one group mostly come together: the previous mark's group is tried first.
    std::uint32_t index = groups_.empty() ? 0 : groups_.back();
    if (groupNames_[index] != group) {
        // The map is searched only when the group changes, which keeps long stretches of one
        // series cheap.
        const auto found = groupIndex_.find(std::string(group));
        if (found != groupIndex_.end()) {
            index = found->second;
        } else {
            index = std::uint32_t(groupNames_.size());
            groupNames_.emplace_back(group);
            groupIndex_.emplace(std::string(group), index);
        }
    }
    // The column starts with the first mark outside group 0. Three marks without a group and then
    // "North" give 0, 0, 0, 1; `y_` already counts the new mark, hence the minus one.
    if (index != 0 || !groups_.empty()) {
        groups_.resize(y_.size() - 1, 0);
        groups_.push_back(index);
    }
    if (!labels_.empty()) labels_.emplace_back(), values_.emplace_back();
}

void ChartMarkRun::add(PlotValue x, double y, std::string_view group, std::string accessibilityLabel,
                       std::string accessibilityValue) {
    add(std::move(x), y, group);
    // The first texts create columns as long as `y_`, leaving earlier marks without any. The last
    // slot is this mark's in either case.
    if (labels_.empty()) labels_.resize(y_.size()), values_.resize(y_.size());
    labels_.back() = std::move(accessibilityLabel);
    values_.back() = std::move(accessibilityValue);
}

const std::string& ChartMarkRun::group(std::size_t index) const {
    return groupNames_[groups_.empty() ? 0 : groups_[index]];
}

// The view points into the stored names, so adding a new group can invalidate it.
std::string_view ChartMarkRun::seriesName(std::size_t index) const {
    if (!style_.series) return {};
    return group(index);
}

std::optional<std::string> ChartMarkRun::positionKey(std::size_t index, const fnd::Locale& locale,
                                                     const std::optional<std::string>& timeZone) const {
    if (!style_.position) return std::nullopt;
    // A mark held alone may have a position value unlike its series, so its own value is formatted
    // instead of the group name.
    if (holdsStyle_) return plotValueText(style_.position->value, locale, timeZone);
    return group(index);
}

std::optional<std::string> ChartMarkRun::symbolKey(std::size_t index, const fnd::Locale& locale,
                                                   const std::optional<std::string>& timeZone) const {
    if (!style_.symbolSeries) return std::nullopt;
    if (holdsStyle_) return plotValueText(style_.symbolSeries->value, locale, timeZone);
    return group(index);
}

const std::optional<std::string>& ChartMarkRun::accessibilityLabel(std::size_t index) const {
    // An empty string counts as a text of the mark's own; only an absent one falls back to the
    // style.
    return labels_.empty() || !labels_[index] ? style_.accessibilityLabel : labels_[index];
}

const std::optional<std::string>& ChartMarkRun::accessibilityValue(std::size_t index) const {
    return values_.empty() || !values_[index] ? style_.accessibilityValue : values_[index];
}

}  // namespace ui
