#pragma once

// ui::MediaNotifications: the process-wide notices players post about their items: an item
// played to its end, or failed while playing. Observers register for every item and compare
// the item they get with the one they care about. Observers run on the main actor, in
// registration order; one may remove itself (or another) while running. Main actor only.

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

class MediaItem;

enum class MediaNotification : std::uint8_t { didPlayToEnd, failedToPlayToEnd };

namespace MediaNotifications {

using ObserverID = std::uint64_t;

ObserverID addObserver(MediaNotification notification, std::function<void(const std::shared_ptr<MediaItem>&)> observer);
// Does nothing for an unknown or removed id.
void removeObserver(ObserverID id);
// Calls the observers of `notification` with `item` (backends post; tests may too).
void post(MediaNotification notification, const std::shared_ptr<MediaItem>& item);

}  // namespace MediaNotifications

}  // namespace ui
