/*
 * Shows a video view or the unavailable plate, and finds out in the background whether the source
 * can play. The body reads two pieces of view state, the owned player and the playability result,
 * and picks its content from them. A task keyed by the source runs checkPlayability, which writes
 * both states. For a URL source that task is also what creates the player, so the body depends on
 * it having run.
 */
#include "DODivadMedia/PelyxVideoPlayer.h"

#include <functional>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadMedia/PelyxMediaUnavailablePlate.h"
#include "DODivadMedia/PelyxVideoAvailability.h"
#include "DODivadMedia/PelyxVideoLayout.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/VideoPlayerView.h"

namespace {

using PlayerState = ui::State<std::shared_ptr<ui::MediaPlayer>>;

fnd::Task checkPlayability(bool isURLSource, std::optional<std::string> url,
                           std::shared_ptr<ui::MediaPlayer> givenPlayer, PlayerState ownedPlayer,
                           ui::State<std::optional<bool>> isPlayable) {
    // Clears the answer for the previous source first, so an old false does not count against the
    // new one while it loads.
    isPlayable.set(std::nullopt);
    // Only a URL source touches the owned player; a missing URL stores null, which drops the
    // player made for the previous one.
    if (isURLSource) ownedPlayer.set(url ? ui::MediaPlayer::make(ui::MediaItem::make(*url)) : nullptr);
    const auto player = isURLSource ? ownedPlayer.get() : givenPlayer;
    // Leaves the result undecided here; the body reports the missing player or item to
    // videoAvailability separately.
    if (!player || !player->currentItem()) co_return;
    const ui::MediaLoadResult loaded = co_await ui::loadMediaProperties(player->currentItem()->url());
    // The source may have changed during the load. A cancelled check must not write, because the
    // state is shared with the check that follows it.
    const bool cancelled = co_await fnd::isCancelled();
    if (cancelled) co_return;
    // A failed load is stored as false, not left undecided. The ok() test comes first, so the
    // properties are read only after a successful load.
    isPlayable.set(loaded.ok() && loaded->isPlayable);
}

ui::Text labelText(const std::optional<std::string>& key) {
    return key ? ui::Text::localized(*key) : ui::Text(PelyxL10n::string(PelyxL10n::Key::videoPlayer));
}

}  // namespace

PelyxVideoPlayer PelyxVideoPlayer::player(std::shared_ptr<ui::MediaPlayer> player, std::optional<double> aspectRatio,
                                          std::optional<std::string> accessibilityLabel) {
    PelyxVideoPlayer view;
    view.player_ = std::move(player);
    view.aspectRatio_ = PelyxVideoLayout::clampedAspectRatio(aspectRatio);
    view.label_ = labelText(accessibilityLabel);
    return view;
}

PelyxVideoPlayer PelyxVideoPlayer::url(std::optional<std::string> url, std::optional<double> aspectRatio,
                                       std::optional<std::string> accessibilityLabel) {
    PelyxVideoPlayer view;
    view.isURLSource_ = true;
    view.url_ = std::move(url);
    view.aspectRatio_ = PelyxVideoLayout::clampedAspectRatio(aspectRatio);
    view.label_ = labelText(accessibilityLabel);
    return view;
}

std::string PelyxVideoPlayer::sourceKey() const {
    if (isURLSource_) return url_ ? *url_ : "url-none";
    if (!player_) return "player-none";
    // A given player is identified by its object address, so another player object restarts the
    // check, while a new item in the same player leaves the key as it was.
    return "player-" + std::to_string(std::hash<const void*>{}(player_.get()));
}

ui::View PelyxVideoPlayer::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const PlayerState ownedPlayer = cx.state<std::shared_ptr<ui::MediaPlayer>>("ownedPlayer", nullptr);
    const auto isPlayable = cx.state<std::optional<bool>>("isPlayable", std::nullopt);
    // Null for a URL source until the task has stored its player.
    const std::shared_ptr<ui::MediaPlayer> current = isURLSource_ ? ownedPlayer.get() : player_;
    const auto availability = videoAvailability({.hasPlayer = current != nullptr,
                                                 .hasItem = current && current->currentItem(),
                                                 .isPlayable = isPlayable.get()});

    ui::View content = ui::EmptyView();
    if (availability != PelyxVideoAvailability::unavailable) {
        content = ui::View(ui::VideoPlayerView(current)).accessibilityLabel(label_);
    } else {
        const auto shape = theme.shape(&PelyxRadii::large);
        content = ui::View(PelyxMediaUnavailablePlate{.systemImage = "video.slash"})
                      .clipShape(shape)
                      .overlay(shape.strokeBorder(theme.color(PelyxColorToken::separator), 0.5))
                      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                      .accessibilityLabel(label_)
                      .accessibilityValue(PelyxL10n::string(PelyxL10n::Key::mediaUnavailable));
    }
    // Copied into locals so that the task's closure holds its own values and does not refer to
    // this component.
    const bool isURLSource = isURLSource_;
    const auto url = url_;
    const auto given = player_;
    // The task is attached to whichever content was chosen, plate included. If it hung on the
    // video view alone, a URL source, which starts without a player, would never get one.
    return content.aspectRatio(aspectRatio_, ui::ContentMode::fit)
        .task(ui::AnyHashable(sourceKey()), [isURLSource, url, given, ownedPlayer, isPlayable] {
            return checkPlayability(isURLSource, url, given, ownedPlayer, isPlayable);
        });
}
