/*
 * Hands out scripted players and answers property loads from a table, recording both for the
 * script to inspect. Each load shares a cancel flag with the function returned to its caller, and
 * the flag is read just before completion.
 */
#include "Platform/UI/Video/ScriptedMediaBackend.h"

#include "Platform/Foundation/MainActor.h"

namespace ui {

std::shared_ptr<MediaPlayer> ScriptedMediaBackend::makePlayer() {
    auto player = std::make_shared<ScriptedMediaPlayer>();
    players_.push_back(player);
    return player;
}

std::function<void()> ScriptedMediaBackend::loadProperties(const std::string& url,
                                                           std::function<void(MediaLoadResult)> completion) {
    requests_.push_back(url);
    auto isCancelled = std::make_shared<bool>(false);
    if (answersAtOnce_) {
        // The answer is looked up now, so a later setProperties does not alter it; a waiting load
        // is looked up only in resolveAll.
        fnd::MainActor::shared().post([isCancelled, result = answer(url), completion = std::move(completion)] {
            if (!*isCancelled) completion(result);
        });
    } else {
        pending_.push_back({url, std::move(completion), isCancelled});
    }
    return [isCancelled] { *isCancelled = true; };
}

void ScriptedMediaBackend::setProperties(const std::string& url, MediaLoadResult result) {
    answers_.insert_or_assign(url, std::move(result));
}

void ScriptedMediaBackend::resolveAll() {
    // Taken out first, so a load started by a completion waits for the next resolveAll instead of
    // growing the list being walked.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& load : waiting)
        if (!*load.isCancelled) load.completion(answer(load.url));
}

MediaLoadResult ScriptedMediaBackend::answer(const std::string& url) const {
    const auto found = answers_.find(url);
    if (found == answers_.end()) return MediaLoadError{"missing"};
    return found->second;
}

}  // namespace ui
