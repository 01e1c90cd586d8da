/*
 * Turns a Text and its environment into styled runs, has the text engine lay them out, then draws
 * the result and describes it for accessibility. update() builds the request that the later steps
 * read. Measuring, guides and placement all go through layoutFor(), which shares kept layouts by
 * width and line limit. placeChildren() stores the layout for the final frame and draw() paints
 * that one, so placement has to come before drawing.
 */
#include "Platform/UI/Extension/TextElement.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Markdown.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"

namespace ui::detail {

namespace {

// Markdown presentation becomes run attributes.
void appendMarkdownRuns(const std::string& markdown, const TextAttributes& base, std::vector<TextSegment>& out) {
    const fnd::AttributedString parsed =
        fnd::parseMarkdown(markdown, fnd::MarkdownSyntax::inlineOnlyPreservingWhitespace);
    for (const auto& run : parsed.runs()) {
        TextSegment segment{TextSegment::Source::verbatim, run.text, base};
        // A weight set on the segment wins over Markdown's bold. The bold set here in turn wins
        // over the environment's weight, since resolveRuns() asks the segment first.
        if (fnd::contains(run.presentation, fnd::InlinePresentation::stronglyEmphasized) && !segment.attributes.weight)
            segment.attributes.weight = FontWeight::bold;
        // Tests whether a value is set, not whether it is true: a segment with an explicit false
        // stays upright inside emphasis.
        if (fnd::contains(run.presentation, fnd::InlinePresentation::emphasized) && !segment.attributes.isItalic)
            segment.attributes.isItalic = true;
        if (fnd::contains(run.presentation, fnd::InlinePresentation::code)) segment.attributes.isCode = true;
        // Without a link of its own, the run keeps the one copied from the base attributes.
        if (run.link) segment.attributes.link = run.link;
        out.push_back(std::move(segment));
    }
}

// The segments with keys looked up and Markdown split into styled pieces.
std::vector<TextSegment> expandedSegments(const Text& text) {
    std::vector<TextSegment> out;
    for (const auto& segment : text.segments()) {
        switch (segment.source) {
            case TextSegment::Source::verbatim: out.push_back(segment); break;
            // The looked-up string is parsed as Markdown too, so a translation can carry its own
            // emphasis and links.
            case TextSegment::Source::localizedKey:
                appendMarkdownRuns(fnd::localized(segment.text), segment.attributes, out);
                break;
            case TextSegment::Source::markdown: appendMarkdownRuns(segment.text, segment.attributes, out); break;
        }
    }
    return out;
}

}  // namespace

// Gives the characters without Markdown markers. Verbatim text is returned untouched, so its
// asterisks stay, and the environment's text case is not applied here.
std::string segmentText(const TextSegment& segment) {
    switch (segment.source) {
        case TextSegment::Source::verbatim: return segment.text;
        case TextSegment::Source::localizedKey:
            return fnd::parseMarkdown(fnd::localized(segment.text), fnd::MarkdownSyntax::inlineOnlyPreservingWhitespace)
                .characters();
        case TextSegment::Source::markdown:
            return fnd::parseMarkdown(segment.text, fnd::MarkdownSyntax::inlineOnlyPreservingWhitespace).characters();
    }
    return {};
}

// Makes one run per expanded segment. For font, weight and tracking, the segment's value comes
// first, then the environment's, then a default.
std::vector<StyledRun> resolveRuns(const Text& text, const EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    std::vector<StyledRun> runs;
    const auto& given = text.segments();
    // Verbatim segments need neither lookup nor parsing, so the loop below reads them in place and
    // copies no vector. A text without segments counts as plain and gives no runs.
    const bool isPlain = std::all_of(given.begin(), given.end(),
                                     [](const TextSegment& s) { return s.source == TextSegment::Source::verbatim; });
    std::vector<TextSegment> expanded;
    if (!isPlain) expanded = expandedSegments(text);
    runs.reserve(isPlain ? given.size() : expanded.size());
    for (const TextSegment& segment : isPlain ? given : expanded) {
        const TextAttributes& a = segment.attributes;
        StyledRun run;
        run.text = segment.text;
        if (platform.textCase == TextCase::uppercase) run.text = fnd::uppercased(run.text, platform.locale);
        if (platform.textCase == TextCase::lowercase) run.text = fnd::lowercased(run.text, platform.locale);
        const Font& font = a.font ? *a.font : platform.font ? *platform.font : Font::body;
        ResolvedFont resolved = font.resolve(platform.dynamicTypeSize);
        if (a.weight)
            resolved.weight = numericWeight(*a.weight);
        else if (platform.fontWeight)
            resolved.weight = numericWeight(*platform.fontWeight);
        // An explicit false on the segment overrides the environment's italic, but a font that
        // already resolved as italic stays italic.
        if (a.isItalic ? *a.isItalic : platform.isItalic) resolved.isItalic = true;
        if (a.hasMonospacedDigits.value_or(false) || platform.hasMonospacedDigits) resolved.hasMonospacedDigits = true;
        // The environment's design fills in just where the font has the default one. Code comes
        // afterwards, so it is monospaced whatever was chosen before.
        if (platform.fontDesign && resolved.design == FontDesign::default_) resolved.design = *platform.fontDesign;
        if (a.isCode) resolved.design = FontDesign::monospaced;
        run.font = resolved;
        Paint paint;
        if (a.foregroundStyle)
            paint = a.foregroundStyle->resolve(environment, {});
        else if (a.link)
            paint = ShapeStyle::tint.resolve(environment, {});
        else
            paint = ShapeStyle().resolve(environment, {});
        // A run has a single colour: a paint that is not solid is reduced to its first stop, or to
        // its plain colour when it has no stops.
        run.color = paint.kind == Paint::Kind::solid || paint.stops.empty() ? paint.color : paint.stops.front().color;
        run.tracking = a.tracking.value_or(platform.tracking);
        run.baselineOffset = a.baselineOffset.value_or(0);
        run.isUnderlined = a.isUnderlined || a.link.has_value();
        run.isStruckThrough = a.isStruckThrough;
        run.link = a.link;
        runs.push_back(std::move(run));
    }
    return runs;
}

// Leaves the width unset; layoutWith() fills it in on a copy for each layout.
TextLayoutRequest makeRequest(const Text& text, const EnvironmentValues& environment) {
    const auto& platform = environment.platform();
    TextLayoutRequest request;
    request.runs = resolveRuns(text, environment);
    // Zero means no limit, which is how layoutFor() reads it.
    request.lineLimit = platform.lineLimit.maximum.value_or(0);
    request.truncation = platform.truncationMode;
    request.alignment = platform.multilineTextAlignment;
    request.direction = platform.layoutDirection;
    request.lineSpacing = platform.lineSpacing;
    // Keeps the factor above zero and at most full size: 0 becomes 0.01 and 1.5 becomes 1.
    request.minimumScaleFactor = std::clamp(platform.minimumScaleFactor, 0.01, 1.0);
    return request;
}

void TextElement::update(Evaluation& evaluation) {
    TextLayoutRequest request = makeRequest(data(), environment());
    const LineLimit& limit = environment().platform().lineLimit;
    // Kept outside the request because it changes the reported height, not the layout: with a
    // minimum of 3, a one-line text is measured three lines tall.
    reservedLines_ = limit.reservesSpace || limit.minimum ? limit.minimum.value_or(0) : 0;
    // An equal request keeps its layouts, so an update that leaves the text and style alone costs
    // no new layout.
    if (!(request == request_)) {
        request_ = std::move(request);
        cache_.clear();
        unwrapped_.reset();
    }
}

// The returned reference points into the cache and holds until a later call adds or clears
// entries. Callers that need the layout for longer copy the shared pointer.
const std::shared_ptr<const TextLayout>& TextElement::layoutWith(std::optional<double> width, int lineLimit,
                                                                 TextEngine& engine) {
    // Kept layouts belong to the engine that made them, so another engine starts with none.
    if (engine_ != &engine) {
        cache_.clear();
        unwrapped_.reset();
        engine_ = &engine;
    }
    for (const auto& entry : cache_)
        if (entry.width == width && entry.lineLimit == lineLimit) return entry.layout;
    TextLayoutRequest request = request_;
    request.width = width;
    request.lineLimit = lineLimit;
    // Holds six layouts at most and drops the one added first, however recently it was used. A
    // dropped layout lives on while placed_ or unwrapped_ still shares it.
    if (cache_.size() >= 6) cache_.erase(cache_.begin());
    cache_.push_back({width, lineLimit, engine.layout(request)});
    return cache_.back().layout;
}

// Holds its own pointer to the layout without a width, so it outlasts that entry's removal from
// the cache.
const std::shared_ptr<const TextLayout>& TextElement::unwrapped(TextEngine& engine) {
    if (!unwrapped_ || engine_ != &engine) unwrapped_ = layoutWith(std::nullopt, request_.lineLimit, engine);
    return unwrapped_;
}

// A missing or infinite width means no wrapping, and a negative one counts as zero. Text 80 points
// wide unwrapped gets the same layout for proposals of 100 and 200, which spares the engine a
// layout for each width.
const std::shared_ptr<const TextLayout>& TextElement::layoutFor(const ProposedSize& proposal, TextEngine& engine) {
    std::optional<double> width;
    if (proposal.width && std::isfinite(*proposal.width)) width = std::max(0.0, *proposal.width);
    // A width the unwrapped text fits in lays it out as it is unwrapped.
    if (width && unwrapped(engine)->size.width <= *width && !unwrapped_->isTruncated) width.reset();
    // The engine is compared because unwrapped_ may still come from another one; layoutWith() then
    // discards it.
    const std::shared_ptr<const TextLayout>* layout =
        !width && unwrapped_ && engine_ == &engine ? &unwrapped_ : &layoutWith(width, request_.lineLimit, engine);
    // A height too small for all lines cuts the text to the lines that fit (at least one).
    if (proposal.height && std::isfinite(*proposal.height) && (*layout)->size.height > *proposal.height + 0.001 &&
        (*layout)->lineCount() > 1) {
        const double lineHeight = (*layout)->size.height / (*layout)->lineCount();
        const int fitting = std::max(1, int(std::floor((*proposal.height + 0.001) / lineHeight)));
        // A height can tighten the line limit but not loosen it.
        if (request_.lineLimit == 0 || fitting < request_.lineLimit) layout = &layoutWith(width, fitting, engine);
    }
    return *layout;
}

Size TextElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    if (proposal.width && *proposal.width <= 0) {
        // No width at all: nothing of the text fits; it keeps one line's height. Stacks
        // measure this to learn how flexible the text is.
        // A text of one line unwrapped has the line height of its first line already.
        const TextLayout* layout = unwrapped(pass.textEngine).get();
        if (layout->lineCount() > 1) layout = layoutWith(std::nullopt, 1, pass.textEngine).get();
        const double lineHeight = layout->lineCount() ? layout->size.height / layout->lineCount() : 0;
        return {0, std::max(lineHeight, 0.0) * std::max(1, reservedLines_)};
    }
    const TextLayout* layout = layoutFor(proposal, pass.textEngine).get();
    Size size = layout->size;
    if (reservedLines_ > layout->lineCount() && layout->lineCount() > 0) {
        const double lineHeight = layout->size.height / layout->lineCount();
        size.height = lineHeight * reservedLines_;
    } else if (reservedLines_ > 0 && layout->lineCount() == 0) {
        // With no lines to measure, the line height comes from the first run's font, or from a
        // default font when there are no runs.
        size.height =
            pass.textEngine.metrics(request_.runs.empty() ? ResolvedFont{} : request_.runs.front().font).lineHeight() *
            reservedLines_;
    }
    return size;
}

void TextElement::placeChildren(LayoutPass& pass) {
    // Chosen again from the final frame, which may differ from the size measured. Sharing
    // ownership keeps this layout valid for drawing after the cache is cleared.
    placed_ = layoutFor(ProposedSize::fixed(frame().size), pass.textEngine);
}

std::optional<double> TextElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    // Guide keys are told apart by address, so a copy of a key would not match.
    const bool isFirst = &key == &VerticalAlignment::firstTextBaseline.key();
    const bool isLast = &key == &VerticalAlignment::lastTextBaseline.key();
    if (!isFirst && !isLast) return std::nullopt;
    // Takes the baselines from the layout for the given size, so that they agree with the lines
    // placed at that size.
    const TextLayout& layout = *layoutFor(ProposedSize::fixed(size), pass.textEngine);
    return isFirst ? layout.firstBaseline : layout.lastBaseline;
}

void TextElement::draw(RenderContext& context) {
    if (!placed_) return;
    if (environment().platform().isRedacted) {
        // A placeholder: each line as a soft bar in the text's colour.
        for (const TextLine& line : placed_->lines) {
            Path bar;
            // A fifth of the line's height is the vertical inset, 4 points for a line of 20, which
            // leaves gaps between the bars of neighbouring lines.
            const double inset = line.frame.height() * 0.2;
            // Line frames are relative to the text's own origin, so they are moved to where the
            // text is presented.
            bar.addRoundedRect(line.frame.offsetBy(presentedFrame().x(), presentedFrame().y()).insetBy(0, inset), 3);
            ResolvedColor color = request_.runs.empty() ? ResolvedColor{} : request_.runs.front().color;
            // Multiplies rather than sets, so text that is already translucent gets a fainter bar:
            // 0.5 becomes 0.08.
            color.opacity *= 0.16f;
            context.draw(display::FillPath{bar, Paint::solid(color), {}});
        }
        // The whole frame takes hits, gaps between the bars included, as it does for text drawn
        // normally.
        context.addHitLeaf(*this, Path(presentedFrame()));
        return;
    }
    context.draw(display::DrawText{placed_, presentedFrame().origin});
    context.addHitLeaf(*this, Path(presentedFrame()));
}

// Reads the resolved runs, so keys are looked up, Markdown markers are gone and the text case is
// applied.
std::string TextElement::plainText() const {
    std::string text;
    for (const auto& run : request_.runs) text += run.text;
    return text;
}

void TextElement::buildAccessibility(AccessibilityBuilder& builder) {
    AccessibilityNode node;
    node.role = AccessibilityRole::staticText;
    // The label comes from the runs and not from the placed layout, so text cut short on screen is
    // still given in full.
    node.label = plainText();
    node.traits = AccessibilityTraits::isStaticText;
    builder.addLeaf(*this, std::move(node));
}

std::string TextElement::dumpName() const { return "Text \"" + plainText() + "\""; }

}  // namespace ui::detail
