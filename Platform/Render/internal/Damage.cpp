#include "Platform/Render/internal/Damage.h"

#include <QMarginsF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Platform/Render/internal/DisplayListSurvey.h"
#include "Platform/Render/internal/QtConversions.h"
#include "Platform/UI/Glass.h"

namespace render {
namespace {

using namespace ui::display;

// Glass reads its backdrop three blur deviations beyond its shape (27 points for the regular
// variant, the widest) plus a block of its reduced blur; a material fill three deviations of
// its own blur.
constexpr double glassSampleReach = 32;
double materialSampleReach(ui::Material material) { return 3 * (4 + 2.5 * double(int(material))) + 2; }

}  // namespace

struct Damage::Reading {
    // The pushes around an operation, as a chain: equal chains draw alike.
    struct Context {
        std::size_t parent = 0;  // 0: the frame itself
        std::size_t push = 0;    // index of the push operation
    };
    struct Entry {
        std::size_t context = 0;
        QRectF bounds;           // frame pixels the operation may touch (empty for pushes and pops)
        double sampleReach = 0;  // how far around its bounds it reads what lies beneath (pixels)
    };
    std::vector<Entry> entries;     // one per operation
    std::vector<Context> contexts;  // [0] is the frame
};

namespace {

using Flattened = Damage::Reading;
using Context = Damage::Reading::Context;
using Entry = Damage::Reading::Entry;

Flattened flatten(const ui::DisplayList& list, double scale) {
    Flattened flat;
    flat.entries.reserve(list.operations.size());
    flat.contexts.push_back({});
    // One level per open push: the transform inside it, and how it changes what its content
    // reaches (a clip cuts it, a layer's blur and shadow spread it).
    struct Level {
        std::size_t context = 0;
        QTransform transform;
        std::optional<QRectF> clip;
        QMarginsF spread;
    };
    std::vector<Level> levels = {{0, QTransform::fromScale(scale, scale), std::nullopt, {}}};
    const auto reached = [&levels](QRectF bounds) {
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            bounds = bounds.marginsAdded(level->spread);
            if (level->clip) {
                bounds = bounds.intersected(*level->clip);
            }
        }
        return bounds;
    };
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const Operation& operation = list.operations[index];
        Entry entry{levels.back().context, {}, 0};
        if (std::holds_alternative<Pop>(operation)) {
            if (levels.size() > 1) {
                levels.pop_back();
            }
            entry.context = levels.back().context;
        } else if (std::holds_alternative<PushTransform>(operation) || std::holds_alternative<PushClip>(operation) ||
                   std::holds_alternative<PushLayer>(operation)) {
            flat.contexts.push_back({levels.back().context, index});
            Level level{flat.contexts.size() - 1, levels.back().transform, std::nullopt, {}};
            if (const auto* push = std::get_if<PushTransform>(&operation)) {
                level.transform = toQt(push->transform) * level.transform;
            } else if (const auto* clip = std::get_if<PushClip>(&operation)) {
                level.clip = level.transform.mapRect(toQt(clip->path.boundingRect()));
            } else {
                level.spread = DisplayListSurvey::effectSpread(std::get<PushLayer>(operation), scale);
            }
            levels.push_back(level);
        } else {
            entry.bounds = reached(DisplayListSurvey::deviceBounds(operation, levels.back().transform));
            if (const auto* glass = std::get_if<GlassRegion>(&operation);
                glass && glass->variant != ui::GlassVariant::identity) {
                entry.sampleReach = glassSampleReach * scale;
            } else if (const auto* fill = std::get_if<FillPath>(&operation);
                       fill && fill->paint.kind == ui::Paint::Kind::material) {
                entry.sampleReach = materialSampleReach(fill->paint.material) * scale;
            }
        }
        flat.entries.push_back(entry);
    }
    return flat;
}

// Compares operations of two lists with the pushes around them.
class Comparison {
public:
    Comparison(const ui::DisplayList& before, const Flattened& was, const ui::DisplayList& after, const Flattened& is)
        : before(before), was(was), after(after), is(is) {}

    bool isSame(std::size_t old, std::size_t now) {
        return isSameContext(was.entries[old].context, is.entries[now].context) &&
               before.operations[old] == after.operations[now];
    }

private:
    bool isSameContext(std::size_t old, std::size_t now) {
        if (old == 0 || now == 0) {
            return old == now;
        }
        const auto key = std::make_pair(old, now);
        if (const auto known = memo.find(key); known != memo.end()) {
            return known->second;
        }
        const Context& a = was.contexts[old];
        const Context& b = is.contexts[now];
        const bool same = before.operations[a.push] == after.operations[b.push] && isSameContext(a.parent, b.parent);
        memo.emplace(key, same);
        return same;
    }

    const ui::DisplayList& before;
    const Flattened& was;
    const ui::DisplayList& after;
    const Flattened& is;
    std::map<std::pair<std::size_t, std::size_t>, bool> memo;
};

QRect pixelsOf(const QRectF& bounds) { return bounds.toAlignedRect().adjusted(-1, -1, 1, 1); }

void add(std::vector<QRect>& damage, const Entry& entry) {
    if (!entry.bounds.isEmpty()) {
        damage.push_back(pixelsOf(entry.bounds));
    }
}

// Glass (and material) shows what lies beneath it blurred: when what changed lies within its
// reach, it is drawn again whole with what it reads, which may reach other glass in turn.
void widenForBackdrops(std::vector<QRect>& damage, const Flattened& flat) {
    std::vector<QRect> readers;
    for (const Entry& entry : flat.entries) {
        if (entry.sampleReach > 0 && !entry.bounds.isEmpty()) {
            const double reach = entry.sampleReach;
            readers.push_back(pixelsOf(entry.bounds.adjusted(-reach, -reach, reach, reach)));
        }
    }
    std::vector<bool> isAdded(readers.size(), false);
    for (bool isWidened = true; isWidened;) {
        isWidened = false;
        for (std::size_t i = 0; i < readers.size(); ++i) {
            if (isAdded[i]) {
                continue;
            }
            const bool isTouched = std::any_of(damage.begin(), damage.end(),
                                               [&](const QRect& rect) { return rect.intersects(readers[i]); });
            if (isTouched) {
                damage.push_back(readers[i]);
                isAdded[i] = true;
                isWidened = true;
            }
        }
    }
}

std::int64_t areaOf(const QRect& rect) { return std::int64_t(rect.width()) * rect.height(); }

}  // namespace

std::vector<QRect> Damage::between(const ui::DisplayList& before, const ui::DisplayList& after, double scale) {
    return between(before, flatten(before, scale), after, flatten(after, scale));
}

std::shared_ptr<const Damage::Reading> Damage::read(const ui::DisplayList& list, double scale) {
    return std::make_shared<const Reading>(flatten(list, scale));
}

std::vector<QRect> Damage::between(const ui::DisplayList& before, const Reading& was, const ui::DisplayList& after,
                                   const Reading& is) {
    Comparison comparison(before, was, after, is);
    const std::size_t oldCount = before.operations.size();
    const std::size_t newCount = after.operations.size();
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && comparison.isSame(prefix, prefix)) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           comparison.isSame(oldCount - 1 - suffix, newCount - 1 - suffix)) {
        ++suffix;
    }
    std::vector<QRect> damage;
    const std::size_t oldMiddle = oldCount - prefix - suffix;
    const std::size_t newMiddle = newCount - prefix - suffix;
    if (oldMiddle == newMiddle) {
        // The same number of operations between: most often the same ones, a few changed.
        for (std::size_t k = prefix; k < prefix + oldMiddle; ++k) {
            if (!comparison.isSame(k, k)) {
                add(damage, was.entries[k]);
                add(damage, is.entries[k]);
            }
        }
    } else {
        for (std::size_t k = prefix; k < prefix + oldMiddle; ++k) {
            add(damage, was.entries[k]);
        }
        for (std::size_t k = prefix; k < prefix + newMiddle; ++k) {
            add(damage, is.entries[k]);
        }
    }
    if (damage.empty()) {
        return {};
    }
    widenForBackdrops(damage, was);
    widenForBackdrops(damage, is);
    return merged(std::move(damage));
}

std::vector<QRect> Damage::merged(std::vector<QRect> rects) {
    // Past a few dozen, the frame is drawn once over what holds them all.
    constexpr std::size_t mostToJoin = 64;
    constexpr std::size_t mostKept = 6;
    const auto unite = [](const std::vector<QRect>& all) {
        QRect united;
        for (const QRect& rect : all) {
            united |= rect;
        }
        return std::vector<QRect>{united};
    };
    if (rects.size() > mostToJoin) {
        return unite(rects);
    }
    // Two rectangles join when they overlap or their union is little more than the two: a
    // frame drawn once more costs a walk over the display list, worth about this many pixels.
    constexpr std::int64_t passCost = 64 * 64;
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (std::size_t i = 0; i < rects.size() && !isJoined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !isJoined; ++j) {
                const QRect united = rects[i] | rects[j];
                if (rects[i].intersects(rects[j]) || areaOf(united) <= areaOf(rects[i]) + areaOf(rects[j]) + passCost) {
                    rects[i] = united;
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    isJoined = true;
                }
            }
        }
    }
    return rects.size() > mostKept ? unite(rects) : rects;
}

}  // namespace render
