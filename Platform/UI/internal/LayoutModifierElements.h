/*
 * Declares the elements behind the layout modifiers, each paired with a data struct that holds the
 * modified content and the modifier's parameters. An element reads those parameters through
 * data(). Modifiers that change size or placement override computeSize and placeChildren, while
 * those that only carry a value override a query such as layoutPriority, or just the name shown in
 * dumps. The safe-area inset arranges two views rather than one, and builds on DataElement with an
 * update of its own.
 */
#pragma once

// Modifiers that change layout: padding, frames, fixed size, priority, aspect ratio,
// position, alignment guides, z-index, named coordinate spaces and safe-area insets.

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/Extension/Modifier.h"

namespace ui::detail {

struct PaddingData {
    View content;
    EdgeInsets insets;
};

class PaddingElement final : public ModifierElement<PaddingElement, PaddingData> {
public:
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    // The optional keeps "no guide set" apart from a guide that lies at 0.
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    std::string dumpName() const override { return "Padding"; }
};

struct FrameData {
    View content;
    FrameLimits limits;
    // When this is set the limits' ideal lengths are read as exact ones, so code that reads limits
    // has to look at this flag first.
    bool isFixed = false;  // fixed frames use idealWidth/idealHeight as the exact lengths
};

class FrameElement final : public ModifierElement<FrameElement, FrameData> {
public:
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    std::string dumpName() const override { return "Frame"; }

private:
    ProposedSize childProposal(const ProposedSize& proposal) const;
};

struct FixedSizeData {
    View content;
    // Both axes are fixed unless the modifier clears one.
    bool horizontal = true;
    bool vertical = true;
};

class FixedSizeElement final : public ModifierElement<FixedSizeElement, FixedSizeData> {
public:
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::string dumpName() const override { return "FixedSize"; }
};

struct PriorityData {
    View content;
    double priority = 0;
};

class LayoutPriorityElement final : public ModifierElement<LayoutPriorityElement, PriorityData> {
public:
    // Read from the data on each call, so a changed priority needs no copy kept in step. The
    // default is 0.
    double layoutPriority() const override { return data().priority; }
    std::string dumpName() const override { return "LayoutPriority"; }
};

struct AspectRatioData {
    View content;
    // Empty means that no ratio was given, which differs from every number, 0 included.
    std::optional<double> ratio;
    ContentMode mode = ContentMode::fit;
};

class AspectRatioElement final : public ModifierElement<AspectRatioElement, AspectRatioData> {
public:
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::string dumpName() const override { return "AspectRatio"; }

private:
    ProposedSize childProposal(const ProposedSize& proposal, LayoutPass& pass);
};

struct PositionData {
    View content;
    Point position;
};

class PositionElement final : public ModifierElement<PositionElement, PositionData> {
public:
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::string dumpName() const override { return "Position"; }
};

struct AlignmentGuideData {
    View content;
    // Not owned: the key has to outlive this data. It is null until the modifier sets it.
    const AlignmentKey* key = nullptr;
    // Works the guide out from the view's dimensions, so its result can differ from one size to
    // another.
    std::function<double(const ViewDimensions&)> value;
};

class AlignmentGuideElement final : public ModifierElement<AlignmentGuideElement, AlignmentGuideData> {
public:
    void update(Evaluation& evaluation) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    std::string dumpName() const override { return "AlignmentGuide"; }
};

struct ZIndexData {
    View content;
    double value = 0;
};

// Overrides neither sizing nor placement: the value only sits in the data to be read from there.
class ZIndexElement final : public ModifierElement<ZIndexElement, ZIndexData> {
public:
    std::string dumpName() const override { return "ZIndex"; }
};

struct CoordinateSpaceData {
    View content;
    std::string name;
};

class CoordinateSpaceElement final : public ModifierElement<CoordinateSpaceElement, CoordinateSpaceData> {
public:
    std::string dumpName() const override { return "CoordinateSpace \"" + data().name + "\""; }
};

struct SafeAreaInsetData {
    View content;
    Edge edge = Edge::bottom;
    // Empty means that no spacing was given, which is not the same as a spacing of 0.
    std::optional<double> spacing;
    View inset;
};

class SafeAreaInsetElement final : public DataElement<SafeAreaInsetElement, SafeAreaInsetData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::string dumpName() const override { return "SafeAreaInset"; }

private:
    // All that one call of arrange works out: the total size, the rectangles of both views and the
    // proposals behind them. It is returned by value, so a result belongs to the proposal it was
    // made for.
    struct Arrangement {
        Size size;
        Rect content;
        Rect inset;
        // What the content and the inset views were proposed.
        ProposedSize contentProposal;
        ProposedSize insetProposal;
    };
    Arrangement arrange(const ProposedSize& proposal, LayoutPass& pass);
};

}  // namespace ui::detail
