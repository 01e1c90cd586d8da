#pragma once

// HStack, VStack and ZStack.

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/Stacks.h"

namespace ui::detail {

struct StackData {
    Axis axis = Axis::vertical;
    const AlignmentKey* alignment = nullptr;
    std::optional<double> spacing;
    std::vector<View> children;
};

class StackElement final : public DataElement<StackElement, StackData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    std::string dumpName() const override { return data().axis == Axis::horizontal ? "HStack" : "VStack"; }
    // The axis along which the subviews follow one another without overlapping (no negative
    // spacing pulls one back over the one before).
    std::optional<Axis> orderedAxis() const;

private:
    StackParameters parameters() const;
    void forgetEarlierPasses(LayoutPass& pass);
    // Drops the oldest half of the arrangements kept once they pile up.
    void keepRoomForAnotherArrangement();
    // The arrangement that gives the stack `size`: one measured since its layout last changed,
    // else a new one.
    const StackArrangement& arrangementFor(Size size, LayoutPass& pass);
    // The arrangements measured since the stack's layout last changed: placing reuses the one
    // whose size the stack got, instead of probing its children again.
    std::vector<StackArrangement> arrangements_;
    std::uint64_t arrangementsPass_ = 0;
};

struct LayeredData {
    Alignment alignment = Alignment::center;
    std::vector<View> children;
};

class ZStackElement final : public DataElement<ZStackElement, LayeredData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "ZStack"; }
};

}  // namespace ui::detail
