#pragma once

// Text as a view: its segments resolved with the environment into styled runs, laid out by
// the window's text engine for the width offered (with the environment's line limit,
// truncation, alignment and shrinking), drawn as one text operation.

#include <memory>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextEngine.h"

namespace ui::detail {

// The plain text of a segment (keys looked up, Markdown read).
std::string segmentText(const TextSegment& segment);
// The styled runs of a text in an environment.
std::vector<StyledRun> resolveRuns(const Text& text, const EnvironmentValues& environment);
// The layout request of a text in an environment, without a width.
TextLayoutRequest makeRequest(const Text& text, const EnvironmentValues& environment);

class TextElement final : public DataElement<TextElement, Text> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override;

    const std::shared_ptr<const TextLayout>& placedLayout() const { return placed_; }
    const TextLayoutRequest& request() const { return request_; }
    std::string plainText() const;

private:
    // The layout for a proposal (cached by width and line limit). The layouts handed back stay
    // valid until the next is asked for: measuring reads them without sharing them.
    const std::shared_ptr<const TextLayout>& layoutFor(const ProposedSize& proposal, TextEngine& engine);
    const std::shared_ptr<const TextLayout>& layoutWith(std::optional<double> width, int lineLimit, TextEngine& engine);
    // The layout without a width, at the environment's line limit.
    const std::shared_ptr<const TextLayout>& unwrapped(TextEngine& engine);

    TextLayoutRequest request_;
    int reservedLines_ = 0;
    struct CachedLayout {
        std::optional<double> width;
        int lineLimit = 0;
        std::shared_ptr<const TextLayout> layout;
    };
    std::vector<CachedLayout> cache_;
    std::shared_ptr<const TextLayout> unwrapped_;  // at the line limit, without a width
    std::shared_ptr<const TextLayout> placed_;
    TextEngine* engine_ = nullptr;
};

}  // namespace ui::detail
