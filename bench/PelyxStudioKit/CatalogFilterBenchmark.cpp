// How long one search of the fifty-component catalogue takes, for the queries a person types:
// one word, several words, accented and full-width text, a query that matches nothing, and
// narrowing by category and favourites.

#include <benchmark/benchmark.h>

#include "support/TestCatalog.h"

namespace {

const ComponentCatalog& catalog() {
    static const ComponentCatalog fifty = TestCatalog::full();
    return fifty;
}

void searchCatalog(benchmark::State& state, CatalogFilter filter) {
    const std::set<std::string, std::less<>> favorites{"pelyx-button", "pelyx-card", "pelyx-chart"};
    for (auto _ : state) benchmark::DoNotOptimize(catalog().filtered(filter, favorites));
}

BENCHMARK_CAPTURE(searchCatalog, everything, CatalogFilter{});
BENCHMARK_CAPTURE(searchCatalog, oneWord, CatalogFilter{"button"});
BENCHMARK_CAPTURE(searchCatalog, threeWords, CatalogFilter{"glass system button"});
BENCHMARK_CAPTURE(searchCatalog, accentedAndWide, CatalogFilter{"Gl\u00e2ss \uff22\uff35\uff34\uff34\uff2f\uff2e"});
BENCHMARK_CAPTURE(searchCatalog, noMatch, CatalogFilter{"xylophone"});
BENCHMARK_CAPTURE(searchCatalog, categoryAndFavourites,
                  CatalogFilter{"", PelyxComponentCategory::buttons, std::nullopt, std::nullopt, true});

}  // namespace
