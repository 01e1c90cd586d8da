#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "Platform/Render/internal/ShapedText.h"

namespace render {

// Shaped texts by request, least recently used dropped first, so measuring during layout and
// drawing the frame (and the next frames) shape each text once. Main thread only.
class TextLayoutCache {
public:
    explicit TextLayoutCache(std::size_t capacity = 4096) : capacity(capacity) {}

    std::shared_ptr<const ShapedText> shaped(const TextRequest& request);

    std::size_t size() const { return entries.size(); }
    std::size_t misses() const { return missCount; }

    // The cache the text engine and the renderer share.
    static TextLayoutCache& shared();

private:
    using Order = std::list<const TextRequest*>;
    struct Entry {
        std::shared_ptr<const ShapedText> text;
        Order::iterator position;
    };
    std::size_t capacity;
    std::size_t missCount = 0;
    std::unordered_map<TextRequest, Entry, TextRequestHash> entries;
    Order order;  // most recent first; points at the keys of `entries`
};

}  // namespace render
