#pragma once

// The presentation primitive: the presenting view lays out and draws in place; while
// presented, the presentation's content is evaluated as this element's second child but laid
// out, drawn, hit and read in its own layer above the window's content.

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Presentation.h"

namespace ui::detail {

struct PresentationData {
    View content;
    bool isPresented = false;
    std::function<Presentation()> make;
};

class PresentationElement final : public DataElement<PresentationElement, PresentationData> {
public:
    ~PresentationElement() override;
    void update(Evaluation& evaluation) override;
    bool isTransparent() const override { return true; }
    void appendSubviews(std::vector<Element*>& out) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    void willRemove(Evaluation& evaluation) override;
    std::string dumpName() const override { return "Presentation"; }

    // --- The layer ---
    Element* layerRoot() const { return children().size() > 1 ? children()[1].get() : nullptr; }
    bool isLayer(const Element* child) const { return child && child == layerRoot(); }
    bool isModalLayer() const { return isShown() && isModal(); }
    bool isShown() const { return layerRoot() != nullptr; }
    void layoutLayer(LayoutPass& pass);
    void renderLayer(RenderContext& context);
    void buildLayerAccessibility(AccessibilityBuilder& builder);
    // A click at `location` outside the layer of a presentation dismissed by outside clicks:
    // asks it to dismiss and swallows the click.
    bool dismissesOnClickAt(Point location);
    bool requestDismissByEscape();
    Rect layerFrame() const;

private:
    bool isModal() const;
    void unregister();
    Presentation presentation_;
    bool isRegistered_ = false;
    std::optional<Edge> reportedEdge_;
};

}  // namespace ui::detail
