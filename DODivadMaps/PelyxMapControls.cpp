/*
 * Builds a two-button zoom pill, with optional content before it, from flags and callbacks held as
 * plain values. The bound factories read an engine once, for the flags and for the compass's
 * heading, then hand over callbacks that call back into it. The body turns the stored values into
 * views with the theme resolved at that moment, and never rereads the engine itself.
 */
#include "DODivadMaps/PelyxMapControls.h"

#include "DODivadComponents/PelyxIconButtonMetrics.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadMaps/PelyxCompass.h"
#include "DODivadMaps/PelyxMapEngine.h"
#include "DODivadMaps/PelyxMapPressStyle.h"
#include "DODivadThemes/PelyxThemed.h"
#include "DODivadTokens/PelyxControlMetrics.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Stacks.h"

namespace {

// The alignment types differ by axis, so each branch needs its own.
ui::View stack(ui::Axis axis, double spacing, std::vector<ui::View> children) {
    if (axis == ui::Axis::vertical) return ui::VStack(ui::HorizontalAlignment::center, spacing, std::move(children));
    return ui::HStack(ui::VerticalAlignment::center, spacing, std::move(children));
}

struct ZoomButton {
    const char* symbol;
    PelyxL10n::Key key;
    bool isEnabled;
    std::function<void()> action;
};

// A disabled button is both dimmed by colour and blocked from acting; the same text serves as
// spoken label and as help.
ui::View zoomButton(const ZoomButton& button, const ResolvedPelyxTheme& theme, double side, double glyph) {
    const ui::Color color = button.isEnabled ? theme.color(PelyxColorToken::textPrimary)
                                             : theme.color(PelyxColorToken::textSecondary).opacity(0.45);
    // The frame comes before the content shape, so the whole square of `side` takes the tap, not
    // just the glyph's strokes.
    const ui::View label = ui::Image::system(button.symbol)
                               .font(ui::Font::system(glyph, ui::FontWeight::medium))
                               .foregroundStyle(color)
                               .frame(side, side)
                               .contentShape(ui::Rectangle());
    const std::string text = PelyxL10n::string(button.key);
    // An empty callback is replaced by one that does nothing, since calling an empty std::function
    // throws.
    return ui::Button(
               label, button.action ? button.action : [] {})
        .buttonStyle(PelyxMapPressStyle{})
        .disabled(!button.isEnabled)
        .accessibilityLabel(text)
        .help(text);
}

}  // namespace

PelyxMapControls::PelyxMapControls(bool canZoomIn, bool canZoomOut, ui::Axis axis, PelyxControlSize size,
                                   std::function<void()> onZoomIn, std::function<void()> onZoomOut, ui::View extra)
    : canZoomIn_(canZoomIn),
      canZoomOut_(canZoomOut),
      axis_(axis),
      size_(size),
      onZoomIn_(std::move(onZoomIn)),
      onZoomOut_(std::move(onZoomOut)),
      extra_(std::move(extra)) {}

// The engine must not be null: its flags are read at once. Each callback holds its own shared
// pointer.
PelyxMapControls PelyxMapControls::bound(std::shared_ptr<PelyxMapEngine> engine, ui::Axis axis, PelyxControlSize size,
                                         ui::View extra) {
    return PelyxMapControls(
        engine->canZoomIn(), engine->canZoomOut(), axis, size, [engine] { engine->zoomIn(); },
        [engine] { engine->zoomOut(); }, std::move(extra));
}

PelyxMapControls PelyxMapControls::bound(std::shared_ptr<PelyxMapEngine> engine, ui::Axis axis, PelyxControlSize size) {
    const PelyxCompass compass(engine->heading(), size, [engine] { engine->resetNorth(); });
    return bound(engine, axis, size, compass);
}

ui::View PelyxMapControls::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const double side = PelyxIconButtonMetrics::size(size_, theme.platform());
    const double glyph = PelyxControlMetrics(theme.platform()).iconSize(size_);
    const double spacing = theme.spacing().xs;
    const bool isVertical = axis_ == ui::Axis::vertical;
    // The line runs across the stacking direction: with a side of 44, a vertical pill gets one 22
    // wide and 1 high, a horizontal pill one 1 wide and 22 high.
    const ui::View separator = ui::Rectangle()
                                   .fill(theme.color(PelyxColorToken::separator))
                                   .frame(isVertical ? side / 2 : 1, isVertical ? 1 : side / 2)
                                   .accessibilityHidden(true);
    // Zero spacing lets the buttons touch the separator. A radius of half the side rounds the
    // short ends fully: a vertical pill 44 wide gets corners of 22.
    const ui::View pill =
        stack(axis_, 0,
              {zoomButton({"plus", PelyxL10n::Key::zoomIn, canZoomIn_, onZoomIn_}, theme, side, glyph), separator,
               zoomButton({"minus", PelyxL10n::Key::zoomOut, canZoomOut_, onZoomOut_}, theme, side, glyph)})
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(),
                                   ui::RoundedRectangle(side / 2, ui::RoundedCornerStyle::continuous)));
    return ui::View(PelyxGroup(spacing, stack(axis_, spacing, {extra_, pill})))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::mapControls));
}
