#include "Platform/UI/internal/SymbolEffectDrawing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/detail/PlatformEnvironment.h"

namespace ui::detail {

namespace {

using Timing = SymbolEffectTiming;

constexpr double pulseFrameInterval = 1.0 / 30;
constexpr double bounceFrameInterval = 1.0 / 60;
// Where the variable colour's bands meet, as fractions of the symbol's width: halfway between
// the dots of an ellipsis, which sit at about 0.29, 0.5 and 0.71 of its box.
constexpr std::array<double, 4> bandEdges{0, 0.4, 0.6, 1};
constexpr int bandCount = int(bandEdges.size()) - 1;

// Draws `symbol` at `opacity`: through its colours when they are solid (the cheap path the
// renderer keeps glyphs on), else in a layer.
void drawFaded(RenderContext& context, display::DrawSymbol symbol, double opacity) {
    const bool isSolid = symbol.primary.kind == Paint::Kind::solid &&
                         (!symbol.secondary || symbol.secondary->kind == Paint::Kind::solid);
    if (!isSolid) {
        context.pushLayer(display::PushLayer{.opacity = opacity});
        context.draw(std::move(symbol));
        context.pop();
        return;
    }
    symbol.primary.color.opacity = float(symbol.primary.color.opacity * opacity);
    if (symbol.secondary) symbol.secondary->color.opacity = float(symbol.secondary->color.opacity * opacity);
    context.draw(std::move(symbol));
}

double pulse(RenderContext& context, display::DrawSymbol symbol, double elapsed) {
    const double wave = std::sin(std::numbers::pi * elapsed / Timing::pulsePeriod);
    drawFaded(context, std::move(symbol), 1 - (1 - Timing::pulseFaintest) * wave * wave);
    return pulseFrameInterval;
}

double variableColor(RenderContext& context, const display::DrawSymbol& symbol, double elapsed, bool isRightToLeft) {
    const double bandTime = Timing::variableColorPeriod / bandCount;
    const int lit = int(std::fmod(elapsed, Timing::variableColorPeriod) / bandTime) % bandCount;
    double start = bandEdges[std::size_t(lit)];
    double end = bandEdges[std::size_t(lit) + 1];
    if (isRightToLeft) {
        const double mirroredStart = 1 - end;
        end = 1 - start;
        start = mirroredStart;
    }
    const Rect& frame = symbol.frame;
    const Rect band(frame.x() + start * frame.width(), frame.y(), (end - start) * frame.width(), frame.height());
    // The unlit bands dim, the lit one at full strength; neither is drawn under the other.
    Path outside(frame);
    outside.addRect(band);
    context.pushClip(outside, /*isEvenOdd=*/true);
    drawFaded(context, symbol, Timing::variableColorDim);
    context.pop();
    context.pushClip(Path(band));
    context.draw(symbol);
    context.pop();
    return bandTime - std::fmod(elapsed, bandTime);
}

double bounce(RenderContext& context, display::DrawSymbol symbol, double elapsed) {
    const double cycle = std::fmod(elapsed, Timing::bouncePeriod);
    if (cycle >= Timing::bounceAirTime) {
        context.draw(std::move(symbol));
        return Timing::bouncePeriod - cycle;
    }
    const double lift = 0.15 * symbol.frame.height() * std::sin(std::numbers::pi * cycle / Timing::bounceAirTime);
    context.pushTransform(AffineTransform::translation(0, -lift));
    context.draw(std::move(symbol));
    context.pop();
    return bounceFrameInterval;
}

double periodOf(SymbolEffect effect) {
    switch (effect) {
        case SymbolEffect::pulse: return Timing::pulsePeriod;
        case SymbolEffect::variableColor: return Timing::variableColorPeriod;
        case SymbolEffect::bounce: return Timing::bouncePeriod;
    }
    return Timing::pulsePeriod;
}

}  // namespace

double drawSymbolEffect(RenderContext& context, display::DrawSymbol symbol, SymbolEffect effect, double clockSeconds,
                        bool isRightToLeft) {
    // Seconds into the current cycle (the clock's date is before the reference date only when
    // the system clock is set wrong; the cycle counts on from there all the same).
    const double period = periodOf(effect);
    double elapsed = std::fmod(clockSeconds, period);
    if (elapsed < 0) elapsed += period;
    // Which effect drew the symbol, and where in its cycle: the operations below are the drawing.
    symbol.effect = effect;
    symbol.effectPhase = elapsed / period;
    switch (effect) {
        case SymbolEffect::pulse: return pulse(context, std::move(symbol), elapsed);
        case SymbolEffect::variableColor: return variableColor(context, symbol, elapsed, isRightToLeft);
        case SymbolEffect::bounce: return bounce(context, std::move(symbol), elapsed);
    }
    context.draw(std::move(symbol));
    return pulseFrameInterval;
}

}  // namespace ui::detail
