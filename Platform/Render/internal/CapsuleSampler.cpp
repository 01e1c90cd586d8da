#include "Platform/Render/internal/CapsuleSampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace render {
namespace {

// Narrows from…to to where the line at height `y` lies on the side of `cut` that `sign` says
// (1: the side it faces).
void narrow(const CapsuleSampler::Cut& cut, double y, double sign, double& from, double& to) {
    const double ux = cut.toward.x() * sign, uy = cut.toward.y() * sign;
    const double rest = (y - cut.at.y()) * uy;
    if (std::abs(ux) < 1e-12) {
        if (rest < 0) from = INFINITY;
        return;
    }
    const double x = cut.at.x() - rest / ux;
    if (ux > 0)
        from = std::max(from, x);
    else
        to = std::min(to, x);
}

}  // namespace

void CapsuleSampler::sample(const std::vector<Segment>& segments, const Cut* before, const Cut* after) {
    double top = INFINITY, bottom = -INFINITY;
    for (const Segment& s : segments) {
        top = std::min({top, s.a.y(), s.b().y()});
        bottom = std::max({bottom, s.a.y(), s.b().y()});
    }
    const int firstRow = std::max(0, int(std::floor(top - half)));
    const int endRow = std::min(cells.height, int(std::floor(bottom + half)) + 1);
    if (firstRow >= endRow) return;
    const int lines = (endRow - firstRow) * sublines;
    const auto lineRange = [&](const Segment& s) {
        const double low = std::min(s.a.y(), s.b().y()) - half, high = std::max(s.a.y(), s.b().y()) + half;
        const int from = std::max(0, int(std::ceil((low - firstRow) * sublines - 0.5)));
        const int to = std::min(lines - 1, int(std::floor((high - firstRow) * sublines - 0.5)));
        return std::pair(from, to);
    };
    // The spans of each line, gathered line by line in one array: each segment's band, and the
    // disc around each point, once for the two segments that share it.
    const auto discRange = [&](QPointF at) {
        const int from = std::max(0, int(std::ceil((at.y() - half - firstRow) * sublines - 0.5)));
        const int to = std::min(lines - 1, int(std::floor((at.y() + half - firstRow) * sublines - 0.5)));
        return std::pair(from, to);
    };
    const auto forEachPoint = [&](auto&& action) {
        for (std::size_t k = 0; k < segments.size(); ++k) {
            if (k == 0 || segments[k].a != segments[k - 1].b()) action(segments[k].a);
            action(segments[k].b());
        }
    };
    offsets.assign(std::size_t(lines) + 1, 0);
    const auto count = [&](std::pair<int, int> range) {
        for (int line = range.first; line <= range.second; ++line) ++offsets[std::size_t(line) + 1];
    };
    for (const Segment& s : segments) count(lineRange(s));
    forEachPoint([&](QPointF at) { count(discRange(at)); });
    for (int line = 0; line < lines; ++line) offsets[std::size_t(line) + 1] += offsets[std::size_t(line)];
    spans.resize(std::size_t(offsets.back()));
    filled.assign(offsets.begin(), offsets.end() - 1);
    const auto add = [&](int line, double left, double right) {
        if (left <= right) spans[std::size_t(filled[std::size_t(line)]++)] = {float(left), float(right)};
    };
    for (const Segment& s : segments) {
        const auto [from, to] = lineRange(s);
        for (int line = from; line <= to; ++line) {
            double left = INFINITY, right = -INFINITY;
            addAcross(s, firstRow + (line + 0.5) / sublines, left, right);
            add(line, left, right);
        }
    }
    const double squared = half * half;
    forEachPoint([&](QPointF at) {
        const auto [from, to] = discRange(at);
        for (int line = from; line <= to; ++line) {
            const double dy = firstRow + (line + 0.5) / sublines - at.y();
            if (dy * dy >= squared) continue;
            const double r = std::sqrt(squared - dy * dy);
            add(line, at.x() - r, at.x() + r);
        }
    });
    // Row by row, each line's spans merged where they overlap, then clipped to the cuts, go to
    // the cells as differences from cell to cell, as an outline's edges do.
    const float weight = 1.0f / sublines;
    for (int y = firstRow; y < endRow; ++y) {
        float* cell = cells.row(y);
        int low = cells.width + 1, high = -1;
        const auto lay = [&](double left, double right) {
            left = std::clamp(left, 0.0, double(cells.width));
            right = std::clamp(right, 0.0, double(cells.width));
            if (!(right > left)) return;
            const int a = int(left), b = int(right);
            const float fa = float(left - a), fb = float(right - b);
            cell[a] += weight * (1 - fa);
            cell[a + 1] += weight * fa;
            cell[b] -= weight * (1 - fb);
            cell[b + 1] -= weight * fb;
            low = std::min(low, a);
            high = std::max(high, b + 1);
        };
        for (int line = (y - firstRow) * sublines, end = line + sublines; line < end; ++line) {
            Span* begin = spans.data() + offsets[std::size_t(line)];
            Span* last = spans.data() + filled[std::size_t(line)];
            if (begin == last) continue;
            // Few spans a line, mostly in order already.
            for (Span* span = begin + 1; span < last; ++span)
                for (Span* at = span; at > begin && at->left < (at - 1)->left; --at) std::swap(*at, *(at - 1));
            const double height = firstRow + (line + 0.5) / sublines;
            double from = -INFINITY, to = INFINITY;
            if (before) narrow(*before, height, 1, from, to);
            if (after) narrow(*after, height, -1, from, to);
            double left = begin->left, right = begin->right;
            for (const Span* span = begin + 1; span != last; ++span) {
                if (span->left > right) {
                    lay(std::max(left, from), std::min(right, to));
                    left = span->left;
                }
                right = std::max(right, double(span->right));
            }
            lay(std::max(left, from), std::min(right, to));
        }
        if (high >= 0) cells.mark(y, low, high);
    }
}

// Widens left…right to where the line at height `y` crosses the band of `s` (its capsule but
// for the discs at its ends): along it from its start and across it, each a range of x.
void CapsuleSampler::addAcross(const Segment& s, double y, double& left, double& right) const {
    double low = -INFINITY, high = INFINITY;
    const auto within = [&](double slope, double at, double from, double to) {
        if (std::abs(slope) < 1e-12) {
            if (at < from || at > to) low = INFINITY;
            return;
        }
        const double inverse = 1 / slope;
        double a = (from - at) * inverse, b = (to - at) * inverse;
        if (a > b) std::swap(a, b);
        low = std::max(low, a);
        high = std::min(high, b);
    };
    const double ey = y - s.a.y();
    within(s.d.x(), ey * s.d.y(), 0, s.length);
    within(-s.d.y(), ey * s.d.x(), -half, half);
    if (low <= high) {
        left = std::min(left, s.a.x() + low);
        right = std::max(right, s.a.x() + high);
    }
}

}  // namespace render
