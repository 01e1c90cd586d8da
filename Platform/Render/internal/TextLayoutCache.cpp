/*
 * Finds shaped text by the value of its request, keeping map and recency list in step.
 */
#include "Platform/Render/internal/TextLayoutCache.h"

namespace render {

std::shared_ptr<const ShapedText> TextLayoutCache::shaped(const TextRequest& request) {
    if (auto found = entries.find(request); found != entries.end()) {
        // Splicing relinks the node without invalidating its iterator, so the stored position
        // stays good.
        order.splice(order.begin(), order, found->second.position);
        return found->second.text;
    }
    ++missCount;
    auto text = ShapedText::shape(request);
    if (entries.size() >= capacity && !order.empty()) {
        entries.erase(*order.back());
        order.pop_back();
    }
    auto [inserted, isNew] = entries.emplace(request, Entry{text, {}});
    // Keys in an unordered_map keep their address through rehashing.
    order.push_front(&inserted->first);
    inserted->second.position = order.begin();
    return text;
}

TextLayoutCache& TextLayoutCache::shared() {
    static TextLayoutCache cache;
    return cache;
}

}  // namespace render
