#pragma once

// A playback whose every property the test sets, and a host for media views.

#include <memory>
#include <vector>

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/UI/Testing/TestHost.h"

namespace media_test {

// A playback that records its commands and moves only when told (like the studio's silent
// playback, without a clock).
class ManualPlayback final : public PelyxAudioPlayback {
public:
    ManualPlayback(double currentTime, double duration, bool isAvailable = true)
        : PelyxAudioPlayback({.currentTime = currentTime, .duration = duration, .isAvailable = isAvailable}) {}

    void play() override {
        ++plays;
        if (isAvailable()) isPlaying_.set(true);
    }
    void pause() override {
        ++pauses;
        isPlaying_.set(false);
    }
    void seek(double time) override {
        seeks.push_back(time);
        currentTime_.set(time);
    }
    void setAvailable(bool isAvailable) { isAvailable_.set(isAvailable); }

    int plays = 0;
    int pauses = 0;
    std::vector<double> seeks;
};

struct HostOptions {
    ui::Size size{480, 320};
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    bool voiceOver = false;
};

inline std::unique_ptr<ui::TestHost> host(ui::View view, const HostOptions& options = {}) {
    return std::make_unique<ui::TestHost>(
        std::move(view),
        ui::TestHost::Options{.size = options.size, .environment = [options](ui::EnvironmentValues& environment) {
                                  environment.set<ui::ColorSchemeKey>(options.colorScheme);
                                  environment.set<ui::LayoutDirectionKey>(options.layoutDirection);
                                  environment.set<ui::VoiceOverEnabledKey>(options.voiceOver);
                              }});
}

}  // namespace media_test
