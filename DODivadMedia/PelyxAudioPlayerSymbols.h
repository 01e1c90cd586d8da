#pragma once

#include <array>
#include <string>

#include "DODivadMedia/PelyxSkipDirection.h"

// The symbol of a skip button: "gobackward" or "goforward", followed by the number of seconds
// ("goforward.15") when the interval, rounded halves away from zero, is one the symbol set
// draws. Shared by the audio player and the video controls.
namespace PelyxAudioPlayerSymbols {

// The whole seconds that have a numbered symbol.
inline constexpr std::array<int, 8> numberedIntervals{5, 10, 15, 30, 45, 60, 75, 90};

// A non-finite interval has no number and gives the plain base.
std::string skipSymbol(PelyxSkipDirection direction, double interval);

}  // namespace PelyxAudioPlayerSymbols
