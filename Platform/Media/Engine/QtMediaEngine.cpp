// The media engine library's entry: the Qt Multimedia engine behind media::QtMediaBackend.

#include "Platform/Media/Engine/MediaEngine.h"
#include "Platform/Media/Engine/PropertyProbe.h"
#include "Platform/Media/Engine/QtPlayback.h"

namespace media {
namespace {

class QtMediaEngine final : public MediaEngine {
public:
    std::unique_ptr<Playback> makePlayback(PlaybackEvents events) override {
        return std::make_unique<QtPlayback>(std::move(events));
    }
    std::function<void()> loadProperties(const std::string& url, std::chrono::milliseconds timeout,
                                         std::function<void(ui::MediaLoadResult)> completion) override {
        return PropertyProbe::start(url, timeout, std::move(completion));
    }
};

}  // namespace
}  // namespace media

extern "C" __attribute__((visibility("default"))) media::MediaEngine* mediaEngineEntry() {
    // Never destroyed: probes and players made from it may outlive the program's statics.
    static media::MediaEngine* const engine = new media::QtMediaEngine;
    return engine;
}
