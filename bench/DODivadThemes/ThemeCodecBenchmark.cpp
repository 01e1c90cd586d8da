// Theme files at the 256 KiB limit: reading (parse, migrate, decode, validate) and writing
// back must stay well under 20 ms on one core.

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "DODivadThemes/PelyxThemeValidator.h"

namespace {

// The Ocean theme's file with `member` appended and grown by `unit` until the file is as
// close to the size limit as whole units allow.
std::string fileAtLimit(const std::string& member, const std::string& unit, const std::string& closing) {
    std::string file = PelyxThemeCodec::encode(PelyxTheme::ocean()).value();
    file.pop_back();  // the final brace
    file += ",\n  " + member;
    const std::size_t room = PelyxThemeCodec::maximumBytes - file.size() - closing.size() - 2;
    for (std::size_t used = 0; used + unit.size() <= room; used += unit.size()) file += unit;
    file += closing + "\n}";
    return file;
}

// Many small containers and numbers in a member the theme ignores: the parser's worst case
// that still reads as a valid theme.
const std::string& manyValuesFile() {
    static const std::string file =
        fileAtLimit(R"("history" : [)", R"({"at": 1718000000.125, "tags": ["a", "b"], "ok": true},)", R"({}])");
    return file;
}

// A summary far over 500 characters: refused by the validator after counting characters.
const std::string& longSummaryFile() {
    static const std::string file = [] {
        std::string text = R"({"id": "long", "name": "Long", "summary": ")";
        text += std::string(PelyxThemeCodec::maximumBytes - text.size() - 2, 'e');
        return text + "\"}";
    }();
    return file;
}

void checkSize(benchmark::State& state, const std::string& file) {
    if (file.size() > PelyxThemeCodec::maximumBytes || file.size() < PelyxThemeCodec::maximumBytes - 64)
        state.SkipWithError("the fixture is not at the size limit");
}

void BM_ReadValidateAndWriteBack(benchmark::State& state) {
    const std::string& file = manyValuesFile();
    checkSize(state, file);
    for (auto _ : state) {
        auto theme = PelyxThemeCodec::decode(file);
        if (!theme.ok()) {
            state.SkipWithError(theme.error().description().c_str());
            break;
        }
        benchmark::DoNotOptimize(PelyxThemeValidator::validate(*theme));
        benchmark::DoNotOptimize(PelyxThemeCodec::encode(*theme));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadValidateAndWriteBack)->Unit(benchmark::kMillisecond);

void BM_RefuseLongSummary(benchmark::State& state) {
    const std::string& file = longSummaryFile();
    checkSize(state, file);
    for (auto _ : state) {
        auto theme = PelyxThemeCodec::decode(file);
        if (theme.ok() || theme.error().kind() != PelyxThemeError::Case::invalid) {
            state.SkipWithError("the long summary was not refused");
            break;
        }
        benchmark::DoNotOptimize(theme);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_RefuseLongSummary)->Unit(benchmark::kMillisecond);

void BM_RefuseDeepNesting(benchmark::State& state) {
    // A valid document nested thousands deep: refused after a full syntax check.
    const std::size_t levels = PelyxThemeCodec::maximumBytes / 2 - 1;
    const std::string file = std::string(levels, '[') + "{}" + std::string(levels, ']');
    for (auto _ : state) benchmark::DoNotOptimize(PelyxThemeCodec::decode(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_RefuseDeepNesting)->Unit(benchmark::kMillisecond);

}  // namespace
