#pragma once

// ui::ScriptedMediaBackend: a backend for tests and previews. It makes ScriptedMediaPlayers
// and answers property loads from a table of URLs, either at the main actor's next turn or
// only when the script resolves them (to test what happens while a load runs).
//
//   ui::ScriptedMediaBackend backend;
//   backend.setProperties("file:///a.m4a", ui::MediaProperties{true, 100});
//   ui::MediaBackend::Installation installed(backend);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/ScriptedMediaPlayer.h"

namespace ui {

class ScriptedMediaBackend final : public MediaBackend {
public:
    std::shared_ptr<MediaPlayer> makePlayer() override;
    std::function<void()> loadProperties(const std::string& url,
                                         std::function<void(MediaLoadResult)> completion) override;

    // The answer for `url`; URLs without one fail ("missing").
    void setProperties(const std::string& url, MediaLoadResult result);
    // Whether loads answer by themselves (at the actor's next turn) or wait for resolveAll().
    void setAnswersAtOnce(bool answers) { answersAtOnce_ = answers; }
    // Answers every waiting load, oldest first.
    void resolveAll();

    // Every load asked for, by URL, in order (cancelled ones too).
    const std::vector<std::string>& requests() const { return requests_; }
    std::size_t pendingCount() const { return pending_.size(); }
    // The players made so far.
    const std::vector<std::shared_ptr<ScriptedMediaPlayer>>& players() const { return players_; }

private:
    struct Pending {
        std::string url;
        std::function<void(MediaLoadResult)> completion;
        std::shared_ptr<bool> isCancelled;
    };
    MediaLoadResult answer(const std::string& url) const;

    std::map<std::string, MediaLoadResult> answers_;
    bool answersAtOnce_ = true;
    std::vector<Pending> pending_;
    std::vector<std::string> requests_;
    std::vector<std::shared_ptr<ScriptedMediaPlayer>> players_;
};

}  // namespace ui
