/*
 * Decides whether two display-list operations match by flattening each into one string of words
 * and one list of numbers, then comparing the words exactly and the numbers through isClose.
 * isSameOperation settles equal operations and differing kinds first; otherwise it visits each
 * side with a Flat of its own, whose call operators choose the fields and append them through the
 * helpers. A field counts only if it is appended there, and both sides must append in the same
 * order, since a value's position is all that tells where it came from.
 */
#include "Platform/UI/Testing/internal/OperationComparison.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ui::detail {

bool isClose(double a, double b) {
    // NaN is unequal even to itself, so it is settled before the arithmetic.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Equal infinities need the first test, since their difference is NaN and would fail the
    // second. With the tolerance of 1e-4, 10 and 10.00005 are close, 10 and 10.001 are not.
    return a == b || std::abs(a - b) <= comparisonTolerance;
}

namespace {

// An operation flattened for comparison: its words compared exactly, its numbers within the
// tolerance.
class Flat {
public:
    Flat& word(std::string_view text) {
        words_.append(text);
        // The separator keeps neighbouring words apart: "ab", "c" gives "ab|c|", while "a", "bc"
        // gives "a|bc|".
        words_ += '|';
        return *this;
    }
    Flat& number(double value) {
        numbers_.push_back(value);
        return *this;
    }
    Flat& flag(bool value) { return word(value ? "1" : "0"); }
    Flat& point(Point p) { return number(p.x).number(p.y); }
    Flat& rect(const Rect& r) { return number(r.x()).number(r.y()).number(r.width()).number(r.height()); }
    Flat& color(const ResolvedColor& c) { return number(c.red).number(c.green).number(c.blue).number(c.opacity); }
    // Enumerators such as the design go in as numbers: two different ones lie at least 1 apart,
    // far beyond the tolerance.
    Flat& font(const ResolvedFont& f) {
        return number(f.pointSize)
            .number(f.weight)
            .number(double(f.design))
            .flag(f.isItalic)
            .flag(f.hasMonospacedDigits)
            .word(f.familyName);
    }
    Flat& transform(const AffineTransform& t) {
        return number(t.a).number(t.b).number(t.c).number(t.d).number(t.tx).number(t.ty);
    }
    Flat& path(const Path& p) {
        number(double(p.primitive()));
        // A primitive path is told by its rectangle, radii and corner style alone; its elements
        // are not appended.
        if (p.primitive() != Path::Primitive::none) {
            rect(p.primitiveRect());
            for (int corner = 0; corner < 4; ++corner) number(p.primitiveRadii()[corner]);
            return number(double(p.primitiveCornerStyle()));
        }
        number(double(p.elements().size()));
        for (const Path::Element& e : p.elements()) {
            number(double(e.kind));
            for (const Point& each : e.points) point(each);
        }
        return *this;
    }
    // The kind selects nothing here: each listed field is appended for every paint, so a
    // difference in one of them counts whatever the kind.
    Flat& paint(const Paint& p) {
        number(double(p.kind)).color(p.color).number(double(p.stops.size()));
        for (const Paint::Stop& stop : p.stops) color(stop.color).number(stop.location);
        return point(p.start)
            .point(p.end)
            .number(p.startRadius)
            .number(p.endRadius)
            .number(p.startAngle.radians)
            .number(p.endAngle.radians)
            .number(double(p.material));
    }
    // Bitmaps are compared by size, layout and pixels, not by address, so two separate copies of
    // one image match.
    Flat& bitmap(const std::shared_ptr<const Bitmap>& b) {
        if (!b) return word("none");
        number(b->width).number(b->height).number(double(b->layout));
        // The view carries its length, so zero bytes among the pixels do not end the word.
        return word(std::string_view(reinterpret_cast<const char*>(b->pixels.data()), b->pixels.size()));
    }
    // Takes in both what was asked for (the request) and what came of it (size, baselines, lines),
    // so equal requests laid out differently do not match.
    Flat& text(const TextLayout& layout) {
        const TextLayoutRequest& r = layout.request;
        for (const StyledRun& run : r.runs) {
            word(run.text).font(run.font).color(run.color).number(run.tracking).number(run.baselineOffset);
            flag(run.isUnderlined).flag(run.isStruckThrough).word(run.link.value_or("")).flag(run.link.has_value());
        }
        // The flag tells a missing width from a width of 0: both append the number 0, but the flag
        // is 0 for the first and 1 for the second.
        flag(r.width.has_value()).number(r.width.value_or(0)).number(r.lineLimit).number(double(r.truncation));
        number(double(r.alignment)).number(double(r.direction)).number(r.lineSpacing).number(r.minimumScaleFactor);
        number(layout.size.width).number(layout.size.height).number(layout.firstBaseline).number(layout.lastBaseline);
        number(layout.appliedScale).flag(layout.isTruncated).number(double(layout.direction));
        for (const TextLine& line : layout.lines) {
            rect(line.frame).number(line.baseline).number(double(line.sourceStart)).number(double(line.sourceEnd));
            for (const TextLineRun& run : line.runs)
                word(run.text).number(run.x).number(run.width).number(double(run.runIndex));
        }
        return *this;
    }

    bool matches(const Flat& other) const {
        // The counts must agree before the loop, which reads both lists at the same index.
        if (words_ != other.words_ || numbers_.size() != other.numbers_.size()) return false;
        for (std::size_t i = 0; i < numbers_.size(); ++i)
            if (!isClose(numbers_[i], other.numbers_[i])) return false;
        return true;
    }

    // std::visit picks the overload for the operation's kind, so a kind added to the variant needs
    // one here. Each begins with a word of its own.
    void operator()(const display::PushTransform& op) { word("transform").transform(op.transform); }
    void operator()(const display::PushClip& op) {
        word("clip").path(op.path).flag(op.isEvenOdd).flag(op.isAntialiased);
    }
    void operator()(const display::PushLayer& op) {
        word("layer").number(op.opacity).number(op.blurRadius).number(op.saturation).number(op.brightness);
        // Presence goes in ahead of the optional fields, so a layer with a shadow and one without
        // already differ in their words.
        flag(op.shadow.has_value());
        if (op.shadow) color(op.shadow->color).number(op.shadow->radius).number(op.shadow->x).number(op.shadow->y);
    }
    void operator()(const display::Pop&) { word("pop"); }
    void operator()(const display::FillPath& op) {
        word("fill").path(op.path).paint(op.paint).flag(op.style.isEvenOdd).flag(op.style.isAntialiased);
    }
    void operator()(const display::StrokePath& op) {
        word("stroke").path(op.path).paint(op.paint);
        const StrokeStyle& s = op.style;
        number(s.lineWidth).number(double(s.lineCap)).number(double(s.lineJoin)).number(s.miterLimit);
        number(s.dashPhase).number(double(s.dash.size()));
        for (double length : s.dash) number(length);
    }
    void operator()(const display::DrawText& op) {
        // The layout is flattened by its contents, so one made anew can match the old one; a null
        // layout leaves only the flag 0.
        word("text").point(op.origin).flag(op.layout != nullptr);
        if (op.layout) text(*op.layout);
    }
    void operator()(const display::DrawSymbol& op) {
        word("symbol").word(op.name).rect(op.frame).font(op.font).paint(op.primary).flag(op.secondary.has_value());
        if (op.secondary) paint(*op.secondary);
        number(double(op.renderingMode)).flag(op.isMirrored).flag(op.variableValue.has_value());
        number(op.variableValue.value_or(0)).flag(op.effect.has_value());
        // A missing effect appends 0, as an enumerator may too; the flag before it tells them
        // apart.
        number(op.effect ? double(*op.effect) : 0).number(op.effectPhase);
    }
    void operator()(const display::DrawBitmap& op) {
        word("bitmap").bitmap(op.bitmap).rect(op.frame).flag(op.tint.has_value());
        if (op.tint) paint(*op.tint);
    }
    void operator()(const display::GlassRegion& op) {
        word("glass").path(op.shape).number(double(op.variant)).flag(op.tint.has_value());
        if (op.tint) color(*op.tint);
        flag(op.isInteractive).flag(op.isHovered).flag(op.isPressed).number(double(op.colorScheme));
        number(double(op.containerId)).number(op.containerSpacing).word(op.glassId).number(double(op.transition));
    }
    void operator()(const display::FocusRing& op) { word("focusRing").path(op.shape).color(op.color).number(op.width); }

private:
    std::string words_;
    std::vector<double> numbers_;
};

}  // namespace

bool isSameOperation(const display::Operation& a, const display::Operation& b) {
    // Equal operations need no flattening; those that are unequal here may still match within the
    // tolerance.
    if (a == b) return true;
    if (a.index() != b.index()) return false;
    Flat flatA;
    Flat flatB;
    // The visitors are passed as lvalues, so what the operators append stays in flatA and flatB
    // for matches.
    std::visit(flatA, a);
    std::visit(flatB, b);
    return flatA.matches(flatB);
}

}  // namespace ui::detail
