/*
 * Keeps one process-wide list of observers and hands each posted item to those registered for that
 * notification. Posting walks a copy of the list but checks the live one before each call, so
 * observers can change registrations from inside a call.
 */
#include "Platform/UI/Video/MediaNotifications.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui::MediaNotifications {
namespace {

struct Entry {
    ObserverID id;
    MediaNotification notification;
    // Shared, so the copy made while posting keeps the callable alive even if it removes itself
    // mid-call.
    std::shared_ptr<std::function<void(const std::shared_ptr<MediaItem>&)>> observer;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

ObserverID addObserver(MediaNotification notification,
                       std::function<void(const std::shared_ptr<MediaItem>&)> observer) {
    // Ids count up from 1 and are not reused, so 0 can stand for no observer.
    static ObserverID next = 0;
    const ObserverID id = ++next;
    entries().push_back(
        {id, notification,
         std::make_shared<std::function<void(const std::shared_ptr<MediaItem>&)>>(std::move(observer))});
    return id;
}

void removeObserver(ObserverID id) {
    std::erase_if(entries(), [id](const Entry& entry) { return entry.id == id; });
}

void post(MediaNotification notification, const std::shared_ptr<MediaItem>& item) {
    // A copy, so observers may add or remove observers while they run; one removed meanwhile
    // is not called.
    const std::vector<Entry> snapshot = entries();
    for (const Entry& entry : snapshot) {
        if (entry.notification != notification) continue;
        // An observer added during this post is missing from the snapshot and first hears the next
        // one.
        const bool isRegistered =
            std::any_of(entries().begin(), entries().end(), [&](const Entry& e) { return e.id == entry.id; });
        if (isRegistered) (*entry.observer)(item);
    }
}

}  // namespace ui::MediaNotifications
