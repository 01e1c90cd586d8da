#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/Render/QtTextEngine.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

#include <gtest/gtest.h>

namespace {

ui::TextLayoutRequest requestOf(std::vector<std::string> texts, std::optional<double> width = std::nullopt) {
    ui::TextLayoutRequest request;
    for (std::string& text : texts) {
        request.runs.push_back({.text = std::move(text), .font = ui::ResolvedFont{.pointSize = 16}});
    }
    request.width = width;
    return request;
}

class QtTextEngineTest : public ::testing::Test {
protected:
    std::shared_ptr<ui::TextEngine> engine = render::sharedTextEngine();
};

TEST_F(QtTextEngineTest, ReportsRunsAndCaretsInUtf8ByteOffsets) {
    // "é" takes two bytes, the clef four (a surrogate pair in Qt's UTF-16).
    const auto layout = engine->layout(requestOf({"a\u00E9", "\U0001D11Eb"}));
    ASSERT_EQ(layout->lines.size(), 1u);
    const auto& runs = layout->lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "a\u00E9");
    EXPECT_EQ(runs[0].sourceStart, 0u);
    EXPECT_EQ(runs[0].sourceEnd, 3u);
    EXPECT_EQ(runs[1].runIndex, 1u);
    EXPECT_EQ(runs[1].sourceStart, 3u);
    EXPECT_EQ(runs[1].sourceEnd, 8u);
    EXPECT_LT(runs[0].x + runs[0].width, runs[1].x + 0.5);
    double previous = -1;
    for (const std::size_t offset : {0u, 1u, 3u, 7u, 8u}) {
        SCOPED_TRACE(offset);
        const ui::Rect caret = engine->caretRect(*layout, offset);
        EXPECT_GT(caret.x(), previous);
        EXPECT_NEAR(caret.height(), layout->size.height, 0.5);
        EXPECT_EQ(engine->offsetAt(*layout, {caret.x() + 0.2, caret.midY()}), offset) << "a click at a caret finds it";
        previous = caret.x();
    }
    EXPECT_EQ(engine->offsetAt(*layout, {-50, 0}), 0u);
    EXPECT_EQ(engine->offsetAt(*layout, {500, 0}), 8u);
}

TEST_F(QtTextEngineTest, MeasuresRealGlyphWidthsWrapsAndTruncates) {
    const auto narrow = engine->layout(requestOf({"iiii"}));
    const auto wide = engine->layout(requestOf({"MMMM"}));
    EXPECT_LT(narrow->size.width * 2, wide->size.width);
    EXPECT_EQ(engine->layout(requestOf({"iiii"})), narrow) << "equal requests share one layout";

    const auto wrapped = engine->layout(requestOf({"Glass panels blur what lies beneath them"}, 120));
    EXPECT_GT(wrapped->lineCount(), 2);
    EXPECT_LE(wrapped->size.width, 120.01);
    EXPECT_FALSE(wrapped->isTruncated);
    EXPECT_GT(wrapped->lastBaseline, wrapped->firstBaseline);

    auto limited = requestOf({"Glass panels blur what lies beneath them"}, 120);
    limited.lineLimit = 1;
    const auto truncated = engine->layout(limited);
    EXPECT_TRUE(truncated->isTruncated);
    ASSERT_EQ(truncated->lineCount(), 1);
    EXPECT_NE(truncated->lines[0].runs.back().text.find("\u2026"), std::string::npos) << "an ellipsis ends the line";

    limited.minimumScaleFactor = 0.5;
    limited.width = wide->size.width * 0.8;
    limited.runs = requestOf({"MMMM"}).runs;
    const auto shrunk = engine->layout(limited);
    EXPECT_FALSE(shrunk->isTruncated);
    EXPECT_LT(shrunk->appliedScale, 0.85);
    EXPECT_GT(shrunk->appliedScale, 0.7);
}

TEST_F(QtTextEngineTest, CentresSymbolsOnTheCapitalsAndLaysOutViewsWithRealMetrics) {
    const ui::ResolvedFont font{.pointSize = 20};
    const ui::SymbolMetrics symbol = engine->symbolMetrics(font);
    const ui::FontMetrics metrics = engine->metrics(font);
    EXPECT_EQ(symbol.size, (ui::Size{20, 20}));
    EXPECT_NEAR(symbol.baseline - symbol.size.height / 2, metrics.capHeight / 2, 0.01);
    EXPECT_GT(metrics.capHeight, 20 * 0.6);
    EXPECT_LT(metrics.capHeight, 20 * 0.8);
    EXPECT_GT(metrics.lineHeight(), 20);

    // In a window, a label's frame is as wide as its shaped glyphs, and a symbol beside it sits
    // on the first-baseline of the row.
    ui::TestHost host(ui::HStack(ui::VerticalAlignment::firstTextBaseline, 4,
                                 {ui::Image::system("star.fill"), ui::Text("iiii"), ui::Text("MMMM")}),
                      render::withQtText({.size = {300, 100}}));
    const ui::Rect star = host.find(ui::bySymbol("star.fill")).frame();
    const ui::Rect narrowText = host.find(ui::byText("iiii")).frame();
    EXPECT_LT(narrowText.width() * 2, host.find(ui::byText("MMMM")).frame().width());
    const ui::ResolvedFont bodyFont = ui::Font::body.resolve(ui::DynamicTypeSize::large);
    auto bodyRequest = requestOf({"iiii"});
    bodyRequest.runs[0].font = bodyFont;
    const double textBaseline = narrowText.y() + engine->layout(bodyRequest)->firstBaseline;
    const ui::SymbolMetrics body = engine->symbolMetrics(bodyFont);
    EXPECT_NEAR(star.y() + body.baseline, textBaseline, 1.0);
}

}  // namespace
