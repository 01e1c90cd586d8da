#pragma once

// A playback without sound or picture for the studio's media previews, and the clock that
// moves it while it plays, so the kit's buttons, times and scrubber behave as with a real
// recording: play runs the position on to the end, where it stops; play at the end starts
// again from 0. An unavailable playback ignores play and stays where it is. The studio ships no
// recordings, as the kit's example screens do not: both play the examples' silent sample.

#include "DODivadExamples/SampleAudioPlayback.h"
#include "DODivadExamples/SamplePlaybackClock.h"

// Paused at the position it is made with: SilentPlayback(currentTime, duration, availability).
using SilentPlayback = SampleAudioPlayback;
// Advances the playback by SilentClock::step seconds every step of the main actor's clock while
// it plays: SilentClock{.playback = playback}.
using SilentClock = SamplePlaybackClock;
