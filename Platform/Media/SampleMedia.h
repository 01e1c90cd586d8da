#pragma once

// media::SampleMedia: short media files made on the spot, for tests, benchmarks and demos that
// must play something real without shipping recordings: a sine tone as WAV (written directly),
// a moving test picture as Motion-JPEG in AVI (made by the GStreamer command-line tool of the
// package gstreamer1.0-tools), and a damaged file that looks like media but is not.

#include <string>

#include "Platform/Foundation/Result.h"

namespace media::SampleMedia {

struct Error {
    std::string message;
};

// A mono 16-bit 44.1 kHz sine tone of `seconds` at `frequency` Hz.
fnd::Result<std::string, Error> writeTone(const std::string& path, double seconds, double frequency = 440);
// A video of `seconds` at `width` × `height` and `framesPerSecond`, with a tone track when
// `withAudio`. Fails when the tool is missing.
fnd::Result<std::string, Error> writeClip(const std::string& path, int width, int height, int framesPerSecond,
                                          double seconds, bool withAudio = false);
// The first bytes of a real clip's header followed by noise: recognised as AVI, not playable.
fnd::Result<std::string, Error> writeDamaged(const std::string& path);

}  // namespace media::SampleMedia
