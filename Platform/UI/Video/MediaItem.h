#pragma once

// ui::MediaItem: one thing to play (a file or a stream) by its URL. A player plays one
// current item at a time; notifications name the item they concern, compared by identity
// (two items of the same URL are different items).

#include <memory>
#include <string>

namespace ui {

class MediaItem {
public:
    // "file:///..." or a path, "http(s)://..." for streams.
    static std::shared_ptr<MediaItem> make(std::string url) {
        return std::shared_ptr<MediaItem>(new MediaItem(std::move(url)));
    }

    const std::string& url() const { return url_; }

private:
    explicit MediaItem(std::string url) : url_(std::move(url)) {}
    std::string url_;
};

}  // namespace ui
