#pragma once

// The element at the top of a window: it holds the application's root view, proposes the
// window's size to it and centres it when it is smaller.

#include "Platform/UI/Extension/Element.h"

namespace ui::detail {

class RootNode final : public ViewNode {
public:
    const TypeTag& type() const override;
    std::unique_ptr<Element> makeElement() const override;
};

class RootElement final : public Element {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    std::string dumpName() const override { return "Window"; }
};

}  // namespace ui::detail
