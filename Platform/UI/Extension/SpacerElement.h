/*
 * Declares two leaf elements for stacks whose update, child placement and accessibility overrides
 * are empty, which leaves their sizing as the main work. The divider also draws; the spacer
 * instead reports a stack role, by which a stack serves it after the other children of its
 * priority.
 */
#pragma once

// Spacer and Divider.

#include <optional>

#include "Platform/UI/Extension/DataNode.h"

namespace ui::detail {

class SpacerElement final : public DataElement<SpacerElement, std::optional<double>> {
public:
    void update(Evaluation& evaluation) override {}
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override {}
    StackRole stackRole() const override;
    void buildAccessibility(AccessibilityBuilder& builder) override {}
    std::string dumpName() const override { return "Spacer"; }
};

// With no fields to compare, two dividers' data are equal.
struct DividerData {
    friend bool operator==(const DividerData&, const DividerData&) = default;
};

class DividerElement final : public DataElement<DividerElement, DividerData> {
public:
    void update(Evaluation& evaluation) override {}
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override {}
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override {}
    std::string dumpName() const override { return "Divider"; }
};

}  // namespace ui::detail
