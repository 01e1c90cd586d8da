#include <benchmark/benchmark.h>

#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemeModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

// Every kit component resolves its theme in its body, several hundred times a frame: the cost
// is the system colours of the candidate roles a palette leaves empty.

namespace {

PelyxTheme completeTheme() {
    PelyxTheme theme = PelyxTheme::ocean();
    for (PelyxPalette* palette : {&theme.light, &theme.dark})
        for (const PelyxColorToken role : allCases<PelyxColorToken>)
            if (!(*palette)[role]) palette->set(role, PelyxRGBA::fromRgb(0x4A6FA5));
    return theme;
}

void resolveIn(benchmark::State& state, const PelyxTheme& theme) {
    ui::EnvironmentValues environment;
    environment.set<PelyxThemeKey>(theme);
    environment.set<ui::ColorSchemeKey>(ui::ColorScheme::dark);
    for (auto _ : state) benchmark::DoNotOptimize(PelyxThemed::resolve(environment));
}

void BM_ResolveSystemTheme(benchmark::State& state) { resolveIn(state, PelyxTheme::system()); }
BENCHMARK(BM_ResolveSystemTheme);

void BM_ResolveCompletePaletteTheme(benchmark::State& state) { resolveIn(state, completeTheme()); }
BENCHMARK(BM_ResolveCompletePaletteTheme);

// A screen of 300 glass chips, each resolving the theme and the accessibility settings,
// re-evaluated after a change of colour scheme.
void BM_EvaluateThreeHundredSurfaces(benchmark::State& state) {
    std::vector<ui::View> chips;
    for (int index = 0; index < 300; ++index)
        chips.push_back(
            ui::Text("Chip").padding(6).modifier(pelyxSurface(PelyxSurfaceStyle::standard(), ui::Capsule())));
    ui::TestHost host(ui::LazyVGrid({ui::GridItem::adaptive(60)}, ui::HorizontalAlignment::center, 4, chips)
                          .modifier(pelyxTheme(PelyxTheme::system())),
                      {.size = {1200, 900}});
    bool isDark = false;
    for (auto _ : state) {
        isDark = !isDark;
        host.updateEnvironment([isDark](ui::EnvironmentValues& environment) {
            environment.set<ui::ColorSchemeKey>(isDark ? ui::ColorScheme::dark : ui::ColorScheme::light);
        });
        host.update();
    }
}
BENCHMARK(BM_EvaluateThreeHundredSurfaces)->Unit(benchmark::kMillisecond);

}  // namespace
