#pragma once

// A scroll view: proposes nothing on its scroll axes, shows its content moved by the offset,
// clipped to its bounds, with indicators; the scroll wheel and ScrollViewProxy move it.

#include <optional>
#include <vector>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/ScrollView.h"

namespace ui::detail {

struct ScrollViewData {
    View content;
    ScrollViewOptions options;
};

class ScrollViewElement final : public DataElement<ScrollViewElement, ScrollViewData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override { return "ScrollView"; }

    // Scrolls by a wheel delta (points); true when the offset changed.
    bool scrollBy(double deltaX, double deltaY);
    // Scrolls so that `target` (a descendant) shows at `anchor` (nullopt: just visible, with
    // `margin` points around it where the content reaches that far, as for a focus ring).
    void scrollTo(const Element& target, std::optional<UnitPoint> anchor, double margin = 0);
    Point offset() const { return offset_; }
    Size contentSize() const { return contentSize_; }

private:
    ProposedSize contentProposal(const ProposedSize& proposal) const;
    Point clamped(Point offset) const;
    void setOffset(Point offset);

    Point offset_;  // from the content's top-leading corner
    Size contentSize_;
    bool hasLaidOut_ = false;
    bool isPinnedToEnd_ = false;
};

// Scrolls every scroll view around `element` the least that shows it whole, with `margin`
// points around it where the content reaches that far.
void scrollIntoView(Element& element, double margin);

// Pending scroll requests of a ScrollViewReader.
struct ScrollRequests {
    struct Request {
        AnyHashable id;
        std::optional<UnitPoint> anchor;
    };
    std::vector<Request> pending;
    WindowState* window = nullptr;
    Element* reader = nullptr;  // the reader whose subtree the ids are looked up in
};

// Carries out the pending requests of a reader (after layout); true when something scrolled.
bool applyScrollRequests(ScrollRequests& requests);

struct ScrollReaderData {
    std::function<View(const ScrollViewProxy&)> content;
};

class ScrollReaderElement final : public DataElement<ScrollReaderElement, ScrollReaderData> {
public:
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "ScrollViewReader"; }
    ~ScrollReaderElement() override { requests_->reader = nullptr; }

private:
    std::shared_ptr<ScrollRequests> requests_ = std::make_shared<ScrollRequests>();
};

}  // namespace ui::detail
