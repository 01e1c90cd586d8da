#pragma once

#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace ui::detail {

// The backend when none is installed: players keep their item but never play, and every load
// fails (asynchronously, as a real one would).
class UnavailableMediaBackend final : public MediaBackend {
public:
    std::shared_ptr<MediaPlayer> makePlayer() override;
    std::function<void()> loadProperties(const std::string& url,
                                         std::function<void(MediaLoadResult)> completion) override;
};

}  // namespace ui::detail
