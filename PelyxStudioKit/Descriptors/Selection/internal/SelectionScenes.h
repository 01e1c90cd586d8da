#pragma once

// The settings screens the selection previews show their control in, as the first row. Their
// other controls keep their own state while the scene stays shown; nothing flows back to the
// inspector. Sample texts are looked up in the studio's tables; period names and numbers are not.

#include <string>
#include <vector>

#include "Platform/UI/View.h"

// Notification settings: the hero, "Weekly summary" (on) and "Sounds" (off), with a footnote.
ui::View toggleScene(const ui::View& hero);

// Playback settings: the hero and a "Speed" slider from 0.5× to 2× at 1.25×.
ui::View sliderScene(const ui::View& hero);

// A subscription: the hero, then for a menu picker only a "Billing" and a "Seats" picker and a
// footnote on renewals. Menu pickers stand in settings rows, titled on the leading edge (the
// hero with `heroTitle`, already looked up) with the pop-up on the trailing edge.
ui::View pickerScene(bool isMenu, const std::string& heroTitle, const ui::View& hero);

// A ridership summary on a card: the hero across the card, the boardings of the selected
// period in compact form with their change, and a strip of twelve bars whose heights are
// fixed per period. `index` is drawn within the lists (a negative index as the first period).
ui::View segmentedScene(int index, const std::string& period, const ui::View& hero,
                        const std::vector<long long>& totals, const std::vector<double>& changes);

// A reservation: the hero, "Nights" (3) and "Rooms" (1) steppers and the total at 184 CAD per
// room and night.
ui::View stepperScene(const ui::View& hero);

// The height of bar `bar` (0 to 11) of the ridership strip for a period position, as a fraction
// of the strip: between 0.35 and 0.95.
double ridershipBarHeight(int index, int bar);
