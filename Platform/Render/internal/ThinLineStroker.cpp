#include "Platform/Render/internal/ThinLineStroker.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Arcs are cut into chords that stray from them by about this much (pixels), and their inner
// points pushed out so that the chords enclose the area the arc does.
constexpr double arcTolerance = 0.08;
constexpr double maxArcStep = M_PI / 2;
// The area (pixels) a mitred bend may add outside a round one: under a blend's step.
constexpr double miterExcess = 1.0 / 128;

// How far out the inner points of `steps` chords of `step` each must lie for them to enclose
// what the arc does, the ends staying on it.
double chordScale(int steps, double step) {
    const double ratio = std::abs(step) / std::abs(std::sin(step));  // sector over triangle
    if (steps == 2) return ratio;
    return (-1 + std::sqrt(1 + double(steps - 2) * steps * ratio)) / (steps - 2);
}

double distanceSquared(const CapsuleSampler::Segment& s, const CapsuleSampler::Segment& t) {
    using Segment = CapsuleSampler::Segment;
    const auto toSegment = [](QPointF point, const Segment& on) {
        const QPointF e = point - on.a;
        const double along = std::clamp(QPointF::dotProduct(e, on.d), 0.0, on.length);
        const QPointF off = e - on.d * along;
        return QPointF::dotProduct(off, off);
    };
    // Crossing segments: each one's ends lie on either side of the other.
    const auto side = [](QPointF point, const Segment& on) {
        const QPointF e = point - on.a;
        return e.x() * on.d.y() - e.y() * on.d.x();
    };
    if (side(s.a, t) * side(s.b(), t) < 0 && side(t.a, s) * side(t.b(), s) < 0) return 0;
    return std::min({toSegment(s.a, t), toSegment(s.b(), t), toSegment(t.a, s), toSegment(t.b(), s)});
}

// Whether a line parts the two convex quadrilaterals.
bool isApart(const std::array<QPointF, 4>& a, const std::array<QPointF, 4>& b) {
    for (const auto* shape : {&a, &b}) {
        for (int k = 0; k < 4; ++k) {
            const QPointF edge = (*shape)[(k + 1) % 4] - (*shape)[k];
            const QPointF axis(-edge.y(), edge.x());
            double lowA = INFINITY, highA = -INFINITY, lowB = INFINITY, highB = -INFINITY;
            for (const QPointF& p : a) {
                const double v = QPointF::dotProduct(p, axis);
                lowA = std::min(lowA, v);
                highA = std::max(highA, v);
            }
            for (const QPointF& p : b) {
                const double v = QPointF::dotProduct(p, axis);
                lowB = std::min(lowB, v);
                highB = std::max(highB, v);
            }
            const double slack = 1e-9 * std::sqrt(QPointF::dotProduct(axis, axis));
            if (highA <= lowB + slack || highB <= lowA + slack) return true;
        }
    }
    return false;
}

}  // namespace

ThinLineStroker::ThinLineStroker(CoverageCells& cells, double half) : half(half), outline(cells), sampler(cells, half) {
    arcStep = half > arcTolerance ? std::min(maxArcStep, 2 * std::acos(1 - arcTolerance / half)) : maxArcStep;
    arcCosine = std::cos(arcStep);
    endSteps = int(std::ceil(M_PI / arcStep));
    const double step = M_PI / endSteps;
    endCosine = std::cos(step);
    endSine = std::sin(step);
    endScale = chordScale(endSteps, step);
}

void ThinLineStroker::stroke(const std::vector<QPointF>& points) {
    segments.clear();
    const bool isClosed = points.size() > 2 && points.front() == points.back();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i], b = points[i + 1];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0)) continue;
        segments.push_back({a, {dx / length, dy / length}, length});
    }
    if (segments.empty()) return;
    const std::size_t count = segments.size();
    if (!classify(isClosed)) {
        // Where the line comes back across itself its parts would overlap: its capsules are
        // sampled instead. A line that turns by less than a right angle in all runs on.
        if (turning >= M_PI / 4 && isCrossed(isClosed)) return sample(0, count, nullptr, nullptr);
        if (isClosed && count > 1)
            addRing();
        else
            addStretch(0, count, true, true);
        return;
    }
    std::size_t start = 0;
    if (isClosed) {
        while (start < count && isSampled[start]) ++start;
        if (start == count) return sample(0, count, nullptr, nullptr);
    }
    settleStretches(start, isClosed);
    if (std::all_of(isSampled.begin(), isSampled.end(), [](char b) { return b != 0; }) || isCrossed(isClosed))
        return sample(0, count, nullptr, nullptr);
    // Sampled stretches and parts, in turn.
    const auto at = [&](std::size_t k) { return (start + k) % count; };
    for (std::size_t k = 0; k < count;) {
        std::size_t end = k;
        const bool isStretchSampled = isSampled[at(k)];
        while (end < count && bool(isSampled[at(end)]) == isStretchSampled) ++end;
        if (isStretchSampled) {
            const Cut before = cutAt(at(k)), after = cutAt(at(end) % count);
            sample(at(k), end - k, k > 0 || isClosed ? &before : nullptr, end < count || isClosed ? &after : nullptr);
        } else {
            addStretch(at(k), end - k, !isClosed && k == 0, !isClosed && end == count);
        }
        k = end;
    }
}

ThinLineStroker::Join ThinLineStroker::joinOf(const Segment& in, const Segment& out) const {
    const double cross = in.d.x() * out.d.y() - in.d.y() * out.d.x();
    const double dot = in.d.x() * out.d.x() + in.d.y() * out.d.y();
    const double tangent = 1 + dot > 1e-9 ? std::abs(cross) / (1 + dot) : INFINITY;
    // A mitre reaches past the round corner by half² (tan x - x) for half the bend x, which
    // stays under x³/3 + x⁵/7 where it matters.
    const double cube = tangent * tangent * tangent;
    return {cross, dot, tangent, half * half * cube * (1.0 / 3 + tangent * tangent / 7) > miterExcess};
}

// Finds each bend's join and marks for sampling the segments too short to share the inside of
// the bends at their ends along the bisectors, as the parts do; whether there are any.
bool ThinLineStroker::classify(bool isClosed) {
    const std::size_t count = segments.size();
    joins.assign(count, Join{0, 1, 0, false});
    isSampled.assign(count, false);
    turning = 0;
    if (count == 1) return false;
    used.assign(2 * count, 0.0);  // the length each side of a segment gives to its bends
    const std::size_t joinCount = isClosed ? count : count - 1;
    bool isAny = false;
    for (std::size_t i = 0; i < joinCount; ++i) {
        const std::size_t j = (i + 1) % count;
        const Join join = joinOf(segments[i], segments[j]);
        joins[j] = join;
        if (!std::isfinite(join.tangent)) {
            isSampled[i] = isSampled[j] = isAny = true;
            continue;
        }
        // tan x ≥ x: the sum of the tangents of half the bends is at least half the turning.
        turning += join.tangent;
        const double taken = half * join.tangent;
        const int side = join.cross > 0 ? 0 : 1;
        used[2 * i + side] += taken;
        used[2 * j + side] += taken;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (used[2 * i] > segments[i].length || used[2 * i + 1] > segments[i].length) isSampled[i] = isAny = true;
    }
    return isAny;
}

// Widens each sampled stretch (counted from `start`) until its capsules keep out of the parts
// beside it.
void ThinLineStroker::settleStretches(std::size_t start, bool isClosed) {
    const std::size_t count = segments.size();
    const auto at = [&](std::size_t k) { return (start + k) % count; };
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        for (std::size_t k = 0; k < count;) {
            if (!isSampled[at(k)]) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < count && isSampled[at(end)]) ++end;
            if (k > 0 && !isClear(at(k), end - k, true)) {
                isSampled[at(k - 1)] = true;
                isSettled = false;
            }
            if ((end < count || isClosed) && !isClear(at(k), end - k, false)) {
                isSampled[at(end % count)] = true;
                isSettled = false;
            }
            k = end;
        }
    }
}

// The bisector of the bend where segment `i` starts, which parts a sampled stretch from the
// part beside it: the side it faces is the segment's.
ThinLineStroker::Cut ThinLineStroker::cutAt(std::size_t i) const {
    const std::size_t count = segments.size();
    const QPointF sum = segments[(i + count - 1) % count].d + segments[i].d;
    return {segments[i].a, sum / std::sqrt(QPointF::dotProduct(sum, sum))};
}

// Whether the `length` segments from `first` keep out of the part beside them, beyond the
// bisector before them (`isStart`) or short of the one after them by their half width, but for
// the point they share with it. Only there may a part and a sampled stretch meet.
bool ThinLineStroker::isClear(std::size_t first, std::size_t length, bool isStart) const {
    const std::size_t count = segments.size();
    const Cut cut = cutAt(isStart ? first : (first + length) % count);
    const double sign = isStart ? 1 : -1;
    for (std::size_t k = 0; k < length; ++k) {
        const Segment& s = segments[(first + k) % count];
        for (const QPointF point : {s.a, s.b()}) {
            if (point == cut.at) continue;
            if (sign * QPointF::dotProduct(point - cut.at, cut.toward) < half) return false;
        }
    }
    return true;
}

// Whether the parts or sampled stretches of two segments that are not neighbours may overlap:
// where the line comes back across itself, or a fold comes near a part. Each part lies within
// the quadrilateral of its segment cut along the bisectors at its ends (mitred), a line's end
// within a square, and a sampled segment's capsule within its box.
bool ThinLineStroker::isCrossed(bool isClosed) {
    const std::size_t count = segments.size();
    if (count < 3) return false;
    const double reach = 2 * half;
    boxes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF a = segments[i].a, b = segments[i].b();
        boxes[i] = {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    }
    // Whether segments `i` and `j`, whose boxes are within reach along x, come near each other.
    const auto isNear = [&](std::size_t i, std::size_t j) {
        if (boxes[j].bottom < boxes[i].top - reach || boxes[j].top > boxes[i].bottom + reach) return false;
        const std::size_t gap = i < j ? j - i : i - j;
        if (gap < 2 || (isClosed && gap + 1 >= count)) return false;
        if (isSampled[i] && isSampled[j] && isOneStretch(std::min(i, j), std::max(i, j), isClosed)) return false;
        if (distanceSquared(segments[i], segments[j]) >= reach * reach) return false;
        return !isApart(hullOf(i, isClosed), hullOf(j, isClosed));
    };
    // Most lines have a handful of segments: every pair, sooner than sorted.
    if (count <= 16) {
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 2; j < count; ++j)
                if (boxes[j].left <= boxes[i].right + reach && boxes[i].left <= boxes[j].right + reach && isNear(i, j))
                    return true;
        return false;
    }
    order.resize(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].left < boxes[b].left; });
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = order[k];
        for (std::size_t l = k + 1; l < count && boxes[order[l]].left <= boxes[i].right + reach; ++l)
            if (isNear(i, order[l])) return true;
    }
    return false;
}

std::array<QPointF, 4> ThinLineStroker::hullOf(std::size_t i, bool isClosed) const {
    const std::size_t count = segments.size();
    const Segment& s = segments[i];
    const bool isBox = isSampled[i];
    const bool isFirst = isBox || (!isClosed && i == 0), isLast = isBox || (!isClosed && i + 1 == count);
    const QPointF n = s.n() * half, along = s.d * half;
    const auto miter = [&](std::size_t j) {
        const Segment& before = segments[(j + count - 1) % count];
        return (before.n() + segments[j].n()) * (half / (1 + joins[j].dot));
    };
    const QPointF start = isFirst ? n : miter(i);
    const QPointF end = isLast ? n : miter((i + 1) % count);
    const QPointF back = isFirst ? -along : QPointF();
    const QPointF ahead = isLast ? along : QPointF();
    return {s.a + back - start, s.a + back + start, s.b() + ahead + end, s.b() + ahead - end};
}

// Whether the segments from `from` to `to` are all sampled together, one way round or (on a
// closed line) the other.
bool ThinLineStroker::isOneStretch(std::size_t from, std::size_t to, bool isClosed) const {
    const std::size_t count = isSampled.size();
    const auto isAllSampled = [&](std::size_t a, std::size_t b) {
        for (std::size_t k = a; k <= b; ++k)
            if (!isSampled[k % count]) return false;
        return true;
    };
    return isAllSampled(from, to) || (isClosed && isAllSampled(to, from + count));
}

// The `length` segments from `first` as one outline: the corners of their bends along the left
// side and back along the right, closed at the line's ends by half discs where asked, and
// otherwise by cuts along the bisectors of the bends around, which share the round corner
// outside a bend half and half with what lies beyond.
void ThinLineStroker::addStretch(std::size_t first, std::size_t length, bool startsLine, bool endsLine) {
    const std::size_t count = segments.size();
    const auto at = [&](std::size_t k) -> const Segment& { return segments[(first + k) % count]; };
    const Segment& head = at(0);
    const Segment& tail = at(length - 1);
    if (startsLine)
        addEnd(head.a, head.n() * -half);
    else
        addCut(segments[(first + count - 1) % count], head, joins[first], false);
    for (std::size_t k = 1; k < length; ++k) addCorner(at(k - 1), at(k), joins[(first + k) % count], 1);
    const std::size_t after = (first + length) % count;
    if (endsLine)
        addEnd(tail.b(), tail.n() * half);
    else
        addCut(tail, segments[after], joins[after], true);
    for (std::size_t k = length - 1; k > 0; --k) addCorner(at(k - 1), at(k), joins[(first + k) % count], -1);
    outline.close();
}

// A closed line: the ring between its left side, walked forwards, and its right, walked back.
void ThinLineStroker::addRing() {
    const std::size_t count = segments.size();
    const auto corner = [&](std::size_t k, double side) {
        addCorner(segments[(k + count - 1) % count], segments[k], joins[k], side);
    };
    for (std::size_t k = 0; k < count; ++k) corner(k, 1);
    outline.close();
    for (std::size_t k = count; k > 0; --k) corner(k - 1, -1);
    outline.close();
}

void ThinLineStroker::sample(std::size_t first, std::size_t length, const Cut* before, const Cut* after) {
    const std::size_t count = segments.size();
    stretch.clear();
    for (std::size_t k = 0; k < length; ++k) stretch.push_back(segments[(first + k) % count]);
    sampler.sample(stretch, before, after);
}

// The corner of the left side (`side` 1) or the right (-1) where `in` meets `out`, walked
// forwards along the left and backwards along the right: where the two sides' edges meet, or
// round outside the bend.
void ThinLineStroker::addCorner(const Segment& in, const Segment& out, const Join& join, double side) {
    const QPointF at = out.a;
    if (!join.isRound || join.cross * side > 0) {
        outline.add(at + (in.n() + out.n()) * (side * half / (1 + join.dot)));
        return;
    }
    if (side > 0)
        addArc(at, in.n() * half, join.dot, join.cross);
    else
        addArc(at, out.n() * -half, join.dot, -join.cross);
}

// The cut where `in` meets `next`: the inner side's edges meet on the bisector, which runs on
// through the corner to the round corner outside. Walked across the start of `next` from its
// right side to its left, or across the end of `in` (`isEnd`) from its left to its right.
void ThinLineStroker::addCut(const Segment& in, const Segment& next, const Join& join, bool isEnd) {
    const QPointF at = next.a;
    const QPointF miter = (in.n() + next.n()) * (half / (1 + join.dot));
    if (!join.isRound) {
        outline.add(isEnd ? at + miter : at - miter);
        outline.add(isEnd ? at - miter : at + miter);
        return;
    }
    // Half the bend, turning the way it turns.
    const double cosine = std::sqrt(0.5 * (1 + join.dot));
    const double sine = std::copysign(std::sqrt(0.5 * (1 - join.dot)), join.cross);
    const QPointF bisector = (in.n() + next.n()) * (half / std::sqrt(2 * (1 + join.dot)));
    if (join.cross > 0) {
        // Inside on the left: the right side turns round from its square end to the bisector.
        if (isEnd) {
            outline.add(at + miter);
            addArc(at, -bisector, cosine, -sine);
        } else {
            addArc(at, next.n() * -half, cosine, -sine);
            outline.add(at + miter);
        }
    } else if (isEnd) {
        addArc(at, in.n() * half, cosine, sine);
        outline.add(at - miter);
    } else {
        outline.add(at - miter);
        addArc(at, bisector, cosine, sine);
    }
}

// The arc around `centre` from `centre + from`, turning by the angle whose cosine and sine are
// given.
void ThinLineStroker::addArc(QPointF centre, QPointF from, double cosine, double sine) {
    outline.add(centre + from);
    if (cosine < arcCosine) {
        const double angle = std::atan2(sine, cosine);
        const int steps = int(std::ceil(std::abs(angle) / arcStep));
        const double step = angle / steps;
        const double c = std::cos(step), s = std::sin(step);
        const double scale = chordScale(steps, step);
        QPointF r = from;
        for (int k = 1; k < steps; ++k) {
            r = {r.x() * c - r.y() * s, r.x() * s + r.y() * c};
            outline.add(centre + r * scale);
        }
    }
    outline.add(centre + QPointF(from.x() * cosine - from.y() * sine, from.x() * sine + from.y() * cosine));
}

// Half a turn around `centre`, clockwise from `centre + from`: a line's round end.
void ThinLineStroker::addEnd(QPointF centre, QPointF from) {
    outline.add(centre + from);
    QPointF r = from;
    for (int k = 1; k < endSteps; ++k) {
        r = {r.x() * endCosine + r.y() * endSine, -r.x() * endSine + r.y() * endCosine};
        outline.add(centre + r * endScale);
    }
    outline.add(centre - from);
}

}  // namespace render
