/*
 * Resolves chart marks into numbers on two axes, in passes whose order matters. The x axis kind
 * and the position groups are settled over all runs first, because each mark's x and group count
 * depend on them. Marks are then resolved and stacked one by one, stacks are normalised or centred
 * once their totals are complete, and the stops, value domain and drawables are read off the
 * result. Marks that cannot be placed are dropped but still numbered, so a resolved mark leads
 * back to its run. The finished model is handed out as const; an animation frame is an altered
 * copy.
 */
#include "Platform/UI/Charts/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Platform/UI/Charts/ChartValueText.h"

namespace ui {

// The palette is built on the first call and lives until the program ends, so a caller may hold on
// to the reference.
const std::vector<Color>& chartPalette() {
    static const std::vector<Color> palette{Color::blue, Color::green,  Color::orange, Color::purple, Color::red,
                                            Color::cyan, Color::yellow, Color::brown,  Color::pink,   Color::indigo};
    return palette;
}

namespace {

// Distinct symbol keys take these in the order they are first met; the eighth starts again at the
// circle.
constexpr ChartSymbol symbolCycle[] = {ChartSymbol::circle,  ChartSymbol::square,   ChartSymbol::triangle,
                                       ChartSymbol::diamond, ChartSymbol::pentagon, ChartSymbol::plus,
                                       ChartSymbol::cross};

// A ruleY mark has no x and a ruleX mark no y. The missing coordinate stays 0 in the resolved
// mark, so the passes that build the axes ask here first, or that 0 would stretch the range.
bool hasX(const ChartMark& mark) { return mark.kind != ChartMarkKind::ruleY; }
bool hasY(const ChartMark& mark) { return mark.kind != ChartMarkKind::ruleX; }

// Numbers alone give a numeric axis and dates alone a date axis. A single text value, or a mix of
// numbers and dates, makes the whole axis categorical. With no x at all, as with nothing but ruleY
// marks, it is numeric.
ChartAxisKind axisKind(const std::vector<ChartMarkRun>& runs) {
    bool allNumbers = true, allDates = true, any = false;
    for (const ChartMarkRun& run : runs) {
        if (!hasX(run.style())) continue;
        for (std::size_t i = 0; i < run.size(); ++i) {
            any = true;
            allNumbers = allNumbers && std::holds_alternative<double>(run.x(i));
            allDates = allDates && std::holds_alternative<fnd::Date>(run.x(i));
        }
    }
    if (!any || allNumbers) return ChartAxisKind::numeric;
    return allDates ? ChartAxisKind::date : ChartAxisKind::category;
}

// Text gives NaN, which the finiteness test in make() turns into a dropped mark.
double number(const PlotValue& value) {
    if (const auto* n = std::get_if<double>(&value)) return *n;
    if (const auto* d = std::get_if<fnd::Date>(&value)) return d->timeIntervalSinceReferenceDate();
    return std::nan("");
}

// Keys bars and areas of one x (and one position group) for stacking.
struct StackKey {
    double x;
    int group;
    bool operator==(const StackKey&) const = default;
};
struct StackKeyHash {
    std::size_t operator()(const StackKey& key) const {
        return std::hash<double>()(key.x) * 31 + std::size_t(key.group);
    }
};
// Values below zero pile up apart from the others, so each side grows away from zero on its own.
struct StackTotals {
    double positive = 0;
    double negative = 0;
};

bool stacks(const ChartMark& mark) {
    return (mark.kind == ChartMarkKind::bar || mark.kind == ChartMarkKind::area) &&
           mark.stacking != MarkStacking::unstacked;
}

}  // namespace

std::shared_ptr<const ChartModel> ChartModel::make(std::vector<ChartMark> marks, const ChartOptions& options,
                                                   const fnd::Locale& locale, const fnd::Calendar& calendar) {
    return make(std::make_shared<const std::vector<ChartMarkRun>>(ChartMarkRun::ofEach(std::move(marks))), options,
                locale, calendar);
}

ChartMarkSource ChartModel::source(const ResolvedMark& mark) const {
    // The run whose first mark is the last at or before this one.
    const auto after = std::upper_bound(runStarts_.begin(), runStarts_.end(), mark.mark);
    // Stepping back from the first later start also skips empty runs: sizes 3, 0, 2 give starts 0,
    // 3, 3, 5, and mark 3 lands in the third run at index 0.
    const auto run = std::size_t(after - runStarts_.begin()) - 1;
    return {&(*runs_)[run], mark.mark - runStarts_[run]};
}

std::shared_ptr<const ChartModel> ChartModel::make(std::shared_ptr<const std::vector<ChartMarkRun>> shared,
                                                   const ChartOptions& options, const fnd::Locale& locale,
                                                   const fnd::Calendar& calendar) {
    auto model = std::make_shared<ChartModel>();
    ChartModel& m = *model;
    m.runs_ = std::move(shared);
    const std::vector<ChartMarkRun>& runs = *m.runs_;
    m.options_ = options;
    m.locale_ = locale;
    m.calendar_ = calendar;
    m.xKind_ = axisKind(runs);
    // Texts made from values serve as category and group keys, so the same locale and zone must be
    // used wherever such a key is built or looked up.
    const std::optional<std::string> zone = calendar.timeZone();

    // Series: the scale's domain first, then names met in the marks.
    std::unordered_map<std::string, int> seriesIndex;
    std::size_t paletteNext = 0;
    const auto& palette = chartPalette();
    if (options.foregroundScale) {
        const auto& scale = *options.foregroundScale;
        for (std::size_t i = 0; i < scale.domain.size(); ++i) {
            // A repeated name keeps its first colour but still uses up a place, as colours go by
            // position: A, A, B without a range gives A blue and B orange.
            if (seriesIndex.contains(scale.domain[i])) continue;
            const Color color = scale.range.empty() ? palette[i % palette.size()] : scale.range[i % scale.range.size()];
            seriesIndex.emplace(scale.domain[i], int(m.series_.size()));
            m.series_.push_back({scale.domain[i], color, std::nullopt});
        }
        // Without a range the domain has taken colours from the palette's start, so names outside
        // it carry on from there: after two domain names the next is orange. With a range they
        // begin at blue.
        if (scale.range.empty()) paletteNext = scale.domain.size();
    }
    std::unordered_map<std::string, ChartSymbol> symbols;
    std::unordered_map<std::string, int> categoryIndex;
    std::unordered_map<std::string, int> groupIndex;
    std::size_t markCount = 0;
    for (const ChartMarkRun& run : runs) {
        m.runStarts_.push_back(std::uint32_t(markCount));
        markCount += run.size();
        // Groups are numbered before any mark is resolved because groupCount is read from this
        // map's size. Counting along the way would give early marks a smaller count than later
        // ones of the same chart.
        if (!run.style().position) continue;
        for (std::size_t i = 0; i < run.size(); ++i) {
            std::string key = *run.positionKey(i, locale, zone);
            if (!groupIndex.contains(key)) groupIndex.emplace(std::move(key), int(groupIndex.size()));
        }
    }

    m.resolved_.reserve(markCount);
    std::unordered_map<StackKey, StackTotals, StackKeyHash> totals;
    // Points at an element of seriesIndex. Elements of an unordered_map stay where they are when
    // it grows, so the pointer outlives later insertions.
    const std::pair<const std::string, int>* lastSeries = nullptr;
    std::uint32_t next = 0;
    for (const ChartMarkRun& run : runs) {
        const ChartMark& mark = run.style();
        for (std::size_t i = 0; i < run.size(); ++i) {
            ResolvedMark r;
            // Advances for dropped marks too, keeping the number in step with runStarts_, which
            // source() searches.
            r.mark = next++;
            if (hasX(mark)) {
                if (m.xKind_ == ChartAxisKind::category) {
                    std::string text = plotValueText(run.x(i), locale, zone);
                    // Categories are numbered as they are first met, and a repeated text gets its
                    // old index back. The text has been moved into the map, hence the copy from
                    // the map's key.
                    auto [it, inserted] = categoryIndex.emplace(std::move(text), int(m.categories_.size()));
                    if (inserted) m.categories_.push_back(it->first);
                    r.x = it->second;
                } else {
                    r.x = number(run.x(i));
                }
            }
            if (hasY(mark)) r.y1 = number(run.y(i));
            // A mark dropped here adds no series, symbol or stack height. Its category, entered
            // above, stays on the axis, so a missing value leaves an empty place there.
            if (!std::isfinite(r.x) || !std::isfinite(r.y1)) continue;
            if (mark.series) {
                // Marks of one series mostly come together: the previous mark's series is tried first.
                const std::string_view name = run.seriesName(i);
                if (lastSeries && name == lastSeries->first) {
                    r.series = lastSeries->second;
                } else {
                    auto it = seriesIndex.find(std::string(name));
                    if (it == seriesIndex.end()) {
                        it = seriesIndex.emplace(std::string(name), int(m.series_.size())).first;
                        m.series_.push_back({it->first, palette[paletteNext++ % palette.size()], std::nullopt});
                    }
                    r.series = it->second;
                    lastSeries = &*it;
                }
            }
            if (mark.symbolShape) {
                r.hasSymbol = true;
                r.symbol = *mark.symbolShape;
                // A key overrides the fixed shape: equal keys share a symbol, and a new key takes
                // the next one in the cycle.
                if (const std::optional<std::string> key = run.symbolKey(i, locale, zone)) {
                    auto it = symbols.find(*key);
                    if (it == symbols.end())
                        it = symbols.emplace(*key, symbolCycle[symbols.size() % std::size(symbolCycle)]).first;
                    r.symbol = it->second;
                }
                // The series keeps the symbol of its first mark that has one, even if later marks
                // differ.
                if (r.series >= 0 && !m.series_[std::size_t(r.series)].symbol)
                    m.series_[std::size_t(r.series)].symbol = r.symbol;
            }
            if (const std::optional<std::string> key = run.positionKey(i, locale, zone)) {
                // The first pass entered this key already, so the lookup adds no group and the
                // size is final.
                r.group = std::uint16_t(groupIndex[*key]);
                r.groupCount = std::uint16_t(groupIndex.size());
            }
            if (mark.kind == ChartMarkKind::bar) m.hasBars_ = true;
            if (stacks(mark)) {
                // Bars stack per x and group. Areas use a negative number in place of the group,
                // which no bar group can equal, so bars and areas at one x never pile onto each
                // other.
                StackTotals& total =
                    totals[{r.x, mark.kind == ChartMarkKind::bar ? int(r.group) : -1 - int(mark.kind)}];
                // Each mark starts where the last on its side ended: 3, -2, 4 become 0 to 3, 0 to
                // -2 and 3 to 7. A zero counts as positive.
                double& side = r.y1 >= 0 ? total.positive : total.negative;
                r.y0 = side;
                side += r.y1;
                r.y1 = side;
            }
            m.resolved_.push_back(r);
        }
    }
    m.runStarts_.push_back(std::uint32_t(markCount));

    // Normalised and centred stacks need the totals of their x.
    for (ResolvedMark& r : m.resolved_) {
        const ChartMark& mark = m.style(r);
        if (!stacks(mark) || mark.stacking == MarkStacking::standard) continue;
        const StackTotals& total = totals[{r.x, mark.kind == ChartMarkKind::bar ? int(r.group) : -1 - int(mark.kind)}];
        if (mark.stacking == MarkStacking::normalized) {
            // The negative total is subtracted, so this is the sum of the absolute values: 3, -2,
            // 4 give 7 + 2 = 9, and the stack runs from -2/9 to 7/9. If all values are zero the
            // division is skipped and the spans stay at 0.
            const double whole = total.positive - total.negative;
            if (whole > 0) r.y0 /= whole, r.y1 /= whole;
        } else {
            // Moves the middle of the stack to zero: one from -2 to 7 shifts by -2.5 and runs from
            // -4.5 to 4.5.
            const double shift = -(total.positive + total.negative) / 2;
            r.y0 += shift, r.y1 += shift;
        }
    }

    // The x stops and the value domain.
    double yMin = INFINITY, yMax = -INFINITY;
    double xLow = INFINITY, xHigh = -INFINITY;
    bool includesZero = false;
    for (const ResolvedMark& r : m.resolved_) {
        const ChartMark& mark = m.style(r);
        if (hasY(mark)) {
            // Bars and areas span from their base; other marks are points.
            const bool spans = mark.kind == ChartMarkKind::bar || mark.kind == ChartMarkKind::area;
            yMin = std::min({yMin, spans ? r.y0 : r.y1, r.y1});
            yMax = std::max({yMax, spans ? r.y0 : r.y1, r.y1});
            includesZero = includesZero || mark.kind == ChartMarkKind::bar || mark.kind == ChartMarkKind::area;
        }
        // A ruleX widens the x range below but is no stop, so a rule close to a point does not
        // shrink xStep_.
        if (hasX(mark) && mark.kind != ChartMarkKind::ruleX) m.xStops_.push_back(r.x);
        if (hasX(mark)) xLow = std::min(xLow, r.x), xHigh = std::max(xHigh, r.x);
    }
    // Long series mostly come in x order already.
    if (!std::is_sorted(m.xStops_.begin(), m.xStops_.end())) std::sort(m.xStops_.begin(), m.xStops_.end());
    m.xStops_.erase(std::unique(m.xStops_.begin(), m.xStops_.end()), m.xStops_.end());
    if (std::isfinite(xLow)) m.xMinimum_ = xLow, m.xMaximum_ = xHigh;
    for (std::size_t i = 1; i < m.xStops_.size(); ++i) {
        const double gap = m.xStops_[i] - m.xStops_[i - 1];
        // Stops are sorted and distinct, so every gap is above 0 and a step of 0 can stand for
        // "none yet". Stops 1, 2, 4 give 1.
        if (m.xStep_ == 0 || gap < m.xStep_) m.xStep_ = gap;
    }
    // Category positions are indexes, so the range covers all categories, including those whose
    // marks were dropped; max() keeps it at 0 to 0 when there are none.
    if (m.xKind_ == ChartAxisKind::category)
        m.xMinimum_ = 0, m.xMaximum_ = std::max(0.0, double(m.categories_.size()) - 1);
    // No mark has a y, so the axis gets a plain 0 to 1.
    if (!std::isfinite(yMin)) yMin = 0, yMax = 1;
    // A zoomed value axis reads better when the data sit far from zero (1,000 to 1,010).
    const double span = yMax - yMin;
    // The distance from zero to the nearer end, or 0 when the data reach or cross zero. For 10 to
    // 20 it is 10, within twice the span, so the axis starts at 0; for 1,000 to 1,010 it is 1,000
    // against 20, so zero is left out.
    const double nearest = yMin > 0 ? yMin : (yMax < 0 ? -yMax : 0);
    if (includesZero || nearest <= 2 * span) yMin = std::min(yMin, 0.0), yMax = std::max(yMax, 0.0);
    m.yTicks_ = NumericTicks::make(yMin, yMax, options.yAxis.desiredCount.value_or(5));

    // What is drawn together, in the order first met.
    std::unordered_map<std::int64_t, std::size_t> drawableOf;
    std::int64_t lastKey = -1;
    std::size_t lastDrawable = 0;
    for (std::uint32_t i = 0; i < m.resolved_.size(); ++i) {
        const ResolvedMark& r = m.resolved_[i];
        const ChartMark& mark = m.style(r);
        const bool isRule = mark.kind == ChartMarkKind::ruleX || mark.kind == ChartMarkKind::ruleY;
        // The kind sits in the upper half and the series plus one in the lower, so marks without a
        // series get 0 there. Rules get -1, which is never looked up or stored, and so each has a
        // drawable of its own.
        const std::int64_t key = isRule ? -1 : (std::int64_t(mark.kind) << 32) + r.series + 1;
        // Consecutive marks of one kind and series skip the map lookup.
        if (key >= 0 && key == lastKey) {
            m.drawables_[lastDrawable].marks.push_back(i);
            continue;
        }
        auto it = key < 0 ? drawableOf.end() : drawableOf.find(key);
        if (it == drawableOf.end()) {
            m.drawables_.push_back({mark.kind, {}});
            if (key >= 0) it = drawableOf.emplace(key, m.drawables_.size() - 1).first;
        }
        // For a rule the iterator is still at the end, and its drawable is the one just added.
        const std::size_t drawable = it == drawableOf.end() ? m.drawables_.size() - 1 : it->second;
        m.drawables_[drawable].marks.push_back(i);
        lastKey = key;
        lastDrawable = drawable;
    }
    return model;
}

std::optional<double> ChartModel::xCoordinate(const PlotValue& value) const {
    switch (xKind_) {
        case ChartAxisKind::numeric:
            if (const auto* n = std::get_if<double>(&value)) return *n;
            return std::nullopt;
        case ChartAxisKind::date:
            if (const auto* d = std::get_if<fnd::Date>(&value)) return d->timeIntervalSinceReferenceDate();
            return std::nullopt;
        case ChartAxisKind::category: {
            // The text must be formed just as make() formed the categories, or the search finds
            // nothing. Values of any kind are accepted here, while the other axes refuse a kind
            // that is not their own.
            const std::string text = plotValueText(value, locale_, calendar_.timeZone());
            const auto it = std::find(categories_.begin(), categories_.end(), text);
            if (it == categories_.end()) return std::nullopt;
            return double(it - categories_.begin());
        }
    }
    return std::nullopt;
}

PlotValue ChartModel::xValue(double coordinate) const {
    switch (xKind_) {
        case ChartAxisKind::numeric: return coordinate;
        case ChartAxisKind::date: return fnd::Date::fromTimeIntervalSinceReferenceDate(coordinate);
        case ChartAxisKind::category: {
            // Without categories the upper bound below would be -1, under the lower one, which
            // std::clamp does not allow.
            if (categories_.empty()) return std::string();
            // Rounds to the nearest category and holds at the ends: with three categories 1.6
            // gives index 2, -0.7 gives 0 and 9 gives 2.
            const auto index =
                std::size_t(std::clamp(std::llround(coordinate), 0LL, (long long)categories_.size() - 1));
            return categories_[index];
        }
    }
    return coordinate;
}

std::string ChartModel::xLabel(double coordinate) const {
    return plotValueText(xValue(coordinate), locale_, calendar_.timeZone());
}

// Symbols and series names or colours are not compared, so two models may match here and still
// look different. The sizes are checked first because this form of std::equal expects the second
// range to be as long as the first.
bool ChartModel::hasSamePlacement(const ChartModel& other) const {
    const auto samePlace = [](const ResolvedMark& a, const ResolvedMark& b) {
        return a.x == b.x && a.y0 == b.y0 && a.y1 == b.y1 && a.mark == b.mark && a.series == b.series &&
               a.group == b.group && a.groupCount == b.groupCount;
    };
    return xKind_ == other.xKind_ && categories_ == other.categories_ && yTicks_.lower == other.yTicks_.lower &&
           yTicks_.upper == other.yTicks_.upper && resolved_.size() == other.resolved_.size() &&
           std::equal(resolved_.begin(), resolved_.end(), other.resolved_.begin(), samePlace);
}

// Only the marks and the value axis change. The copied drawables hold indexes into the resolved
// marks, which is why count and order must stay the same. The runs are shared, not copied.
std::shared_ptr<const ChartModel> ChartModel::moved(std::vector<ResolvedMark> resolved, double low, double high) const {
    auto frame = std::make_shared<ChartModel>(*this);
    frame->resolved_ = std::move(resolved);
    frame->yTicks_.lower = low;
    frame->yTicks_.upper = high;
    // The small tolerance keeps a tick at the very edge from being lost to rounding, and min and
    // max let the two ends come in either order.
    std::erase_if(frame->yTicks_.values, [&](double value) {
        return value < std::min(low, high) - 1e-9 || value > std::max(low, high) + 1e-9;
    });
    return frame;
}

bool ChartModel::showsLegend() const {
    switch (options_.legend.visibility) {
        case ChartVisibility::visible: return !series_.empty();
        case ChartVisibility::hidden: return false;
        case ChartVisibility::automatic: break;
    }
    // Asks the marks rather than series_, since a scale's domain fills series_ even when no placed
    // mark uses those names.
    return std::any_of(resolved_.begin(), resolved_.end(), [](const ResolvedMark& r) { return r.series >= 0; });
}

}  // namespace ui
