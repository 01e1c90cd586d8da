#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

// A small least-recently-used store of values by key, safe to use from the gallery's loading
// threads and the main actor alike: every operation runs whole under the cache's own lock, so
// operations of concurrent callers never interleave (the cache behaves as an actor).
//
// It keeps at most `capacity()` entries (at least 1); inserting beyond that evicts the least
// recently used. Reading a present key and inserting mark the key most recently used. The
// recency order is a plain list: a hit, a removal and an eviction cost time linear in the
// number of entries, which is small (the gallery keeps 64 images by default).
//
//   auto cache = std::make_shared<PelyxBoundedCache<std::string, ui::Image>>(64);
//   cache->insert(image, "photo-1");
//   if (auto hit = cache->value("photo-1")) ...
template <class Key, class Value>
class PelyxBoundedCache {
public:
    // A capacity below 1 gives 1.
    explicit PelyxBoundedCache(int capacity) : capacity_(capacity < 1 ? 1 : capacity) {}
    PelyxBoundedCache(const PelyxBoundedCache&) = delete;
    PelyxBoundedCache& operator=(const PelyxBoundedCache&) = delete;

    // Read without taking the lock: it never changes.
    int capacity() const { return capacity_; }

    // The stored value, now the most recently used; none (and nothing changes) when absent.
    std::optional<Value> value(const Key& key) {
        std::lock_guard lock(mutex_);
        const auto found = storage_.find(key);
        if (found == storage_.end()) return std::nullopt;
        touch(key);
        return found->second;
    }

    // Stores or replaces the value, marks the key most recently used, then evicts the least
    // recently used entries beyond the capacity (never this key).
    void insert(Value value, const Key& key) {
        std::lock_guard lock(mutex_);
        storage_.insert_or_assign(key, std::move(value));
        touch(key);
        while (order_.size() > static_cast<std::size_t>(capacity_)) {
            storage_.erase(order_.front());
            order_.erase(order_.begin());
        }
    }

    // Removes the entry; an absent key changes nothing.
    void removeValue(const Key& key) {
        std::lock_guard lock(mutex_);
        storage_.erase(key);
        std::erase(order_, key);
    }

    // Removes every entry and releases their memory.
    void removeAll() {
        std::lock_guard lock(mutex_);
        std::unordered_map<Key, Value>().swap(storage_);
        std::vector<Key>().swap(order_);
    }

    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return storage_.size();
    }

    // The keys from least to most recently used.
    std::vector<Key> keys() const {
        std::lock_guard lock(mutex_);
        return order_;
    }

private:
    void touch(const Key& key) {
        std::erase(order_, key);
        order_.push_back(key);
    }

    const int capacity_;
    mutable std::mutex mutex_;
    std::unordered_map<Key, Value> storage_;
    std::vector<Key> order_;
};
