/*
 * Picks the drawings of one named symbol out of the host's display list, as text or as effect
 * phases, and detects motion by comparing that text before and after the clock advances.
 */
#include "Platform/UI/Testing/SymbolTesting.h"

#include <variant>

namespace ui {

std::string drawnSymbol(TestHost& host, const std::string& name) {
    const DisplayList& frame = host.displayList();
    DisplayList excerpt;
    for (std::size_t index = 0; index < frame.operations.size(); ++index) {
        const auto* symbol = std::get_if<display::DrawSymbol>(&frame.operations[index]);
        if (!symbol || symbol->name != name) continue;
        // Neighbouring drawings repeat: the operations clip, A, A give clip, A, A, A.
        if (index > 0) excerpt.append(frame.operations[index - 1]);
        excerpt.append(*symbol);
    }
    return excerpt.dump();
}

std::vector<double> symbolEffectPhases(TestHost& host, const std::string& name) {
    std::vector<double> phases;
    for (const auto* symbol : host.displayList().all<display::DrawSymbol>())
        if (symbol->name == name && symbol->effect) phases.push_back(symbol->effectPhase);
    return phases;
}

bool symbolMoves(TestHost& host, const std::string& name, std::chrono::duration<double> later) {
    const std::string before = drawnSymbol(host, name);
    host.advance(later);
    // A symbol absent at the start does not count as moving, but one that disappears does.
    return !before.empty() && drawnSymbol(host, name) != before;
}

}  // namespace ui
