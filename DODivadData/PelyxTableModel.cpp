#include "DODivadData/PelyxTableModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <string_view>

#include "Platform/Foundation/Collation.h"
#include "Platform/Foundation/Locale.h"

namespace PelyxTableLogic {

namespace {

constexpr int digitBits = 8;
constexpr int digitCount = 64 / digitBits;
constexpr std::size_t bucketCount = std::size_t{1} << digitBits;
using Histogram = std::array<std::size_t, bucketCount>;

// Least significant digit first, a byte at a time: each pass moves the entries stably by one
// byte of their keys, so after the last the keys are in order and ties in input order. Only
// the bytes in `digits` (of every key's `Key`) are passed over, with their counts.
template <class Key, class Position, class Pack>
std::vector<std::size_t> radixOrder(const std::vector<std::uint64_t>& keys, const std::vector<int>& digits,
                                    const std::vector<const Histogram*>& histograms, Pack packed) {
    struct Entry {
        Key key;
        Position position;
    };
    const std::size_t count = keys.size();
    auto from = std::make_unique_for_overwrite<Entry[]>(count);
    auto to = std::make_unique_for_overwrite<Entry[]>(count);
    for (std::size_t i = 0; i < count; ++i) from[i] = {packed(keys[i]), Position(i)};
    for (std::size_t pass = 0; pass < digits.size(); ++pass) {
        const int shift = digits[pass] * digitBits;
        Histogram next;
        std::size_t running = 0;
        for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
            next[bucket] = running;
            running += (*histograms[pass])[bucket];
        }
        for (std::size_t i = 0; i < count; ++i) to[next[(from[i].key >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    std::vector<std::size_t> positions;
    positions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) positions.push_back(std::size_t(from[i].position));
    return positions;
}

}  // namespace

std::vector<std::size_t> unsignedKeyOrder(const std::vector<std::uint64_t>& keys) {
    const std::size_t count = keys.size();
    std::array<Histogram, digitCount> histograms{};
    for (const std::uint64_t key : keys)
        for (int digit = 0; digit < digitCount; ++digit) ++histograms[digit][(key >> (digit * digitBits)) & 0xFF];
    // A byte every key shares (the zero low bytes of whole numbers, the sign and exponent of
    // numbers of one size) orders nothing: it is left out of the passes.
    std::vector<int> varying;
    std::vector<const Histogram*> varyingHistograms;
    for (int digit = 0; digit < digitCount && count > 0; ++digit) {
        if (histograms[digit][(keys[0] >> (digit * digitBits)) & 0xFF] == count) continue;
        varying.push_back(digit);
        varyingHistograms.push_back(&histograms[digit]);
    }
    // Keys that differ in four bytes at most sort as those bytes, half the memory to move.
    if (varying.size() <= 4 && count <= std::numeric_limits<std::uint32_t>::max()) {
        std::array<int, 4> shifts{};
        for (std::size_t i = 0; i < varying.size(); ++i) shifts[i] = varying[i] * digitBits;
        std::vector<int> packedDigits(varying.size());
        std::iota(packedDigits.begin(), packedDigits.end(), 0);
        return radixOrder<std::uint32_t, std::uint32_t>(
            keys, packedDigits, varyingHistograms, [shifts](std::uint64_t key) {
                return std::uint32_t((key >> shifts[0]) & 0xFF) | std::uint32_t((key >> shifts[1]) & 0xFF) << 8 |
                       std::uint32_t((key >> shifts[2]) & 0xFF) << 16 | std::uint32_t((key >> shifts[3]) & 0xFF) << 24;
            });
    }
    return radixOrder<std::uint64_t, std::size_t>(keys, varying, varyingHistograms,
                                                  [](std::uint64_t key) { return key; });
}

namespace {

// The distinct texts among many, each with its first occurrence's place: an open-addressed
// table whose slots hold where each distinct text lies, so finding a text costs a probe or two
// in one array rather than a trip through list nodes.
class DistinctTexts {
public:
    explicit DistinctTexts(std::size_t capacity) : slots_(std::bit_ceil(std::max<std::size_t>(16, capacity * 2))) {}

    // The index of each text among the distinct texts, adding those not met before. The
    // table and the texts lie all over memory: each text's slot is asked for well ahead, and
    // the text found there soon after, so the waits for many overlap rather than add up.
    std::vector<std::uint32_t> indexesOf(const std::vector<std::string>& texts) {
        constexpr std::size_t ahead = 16;  // hashed and its slot fetched
        constexpr std::size_t near = 8;    // the text in its slot fetched
        const std::size_t mask = slots_.size() - 1;
        std::vector<std::size_t> hashes(texts.size());
        const auto hashAndFetch = [&](std::size_t i) {
            hashes[i] = std::hash<std::string_view>()(texts[i]);
            __builtin_prefetch(&slots_[hashes[i] & mask]);
        };
        for (std::size_t i = 0; i < std::min(ahead, texts.size()); ++i) hashAndFetch(i);
        std::vector<std::uint32_t> indexes;
        indexes.reserve(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i + ahead < texts.size()) hashAndFetch(i + ahead);
            if (i + near < texts.size()) __builtin_prefetch(slots_[hashes[i + near] & mask].text);
            indexes.push_back(indexOf(texts[i], hashes[i], mask));
        }
        return indexes;
    }

    std::vector<std::string_view> distinct;

private:
    std::uint32_t indexOf(std::string_view text, std::size_t hash, std::size_t mask) {
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& entry = slots_[slot];
            if (entry.text == nullptr) {
                entry = {text.data(), std::uint32_t(text.size()), std::uint32_t(distinct.size())};
                distinct.push_back(text);
                return entry.index;
            }
            if (entry.length == text.size() && std::memcmp(entry.text, text.data(), text.size()) == 0)
                return entry.index;
        }
    }

    struct Slot {
        const char* text = nullptr;  // the first occurrence's bytes; none in an empty slot
        std::uint32_t length = 0;
        std::uint32_t index = 0;
    };
    std::vector<Slot> slots_;
};

// Eight bytes of `key` from `offset` on, as a number that orders as the bytes do: zeros past
// its end, so a key orders before its continuations as std::string orders them. Unequal
// prefixes order their keys; equal ones leave it to the keys.
std::uint64_t keyPrefix(std::string_view key, std::size_t offset) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (offset + i < key.size() ? std::uint8_t(key[offset + i]) : 0);
    return prefix;
}

}  // namespace

std::vector<std::size_t> standardTextOrder(const std::vector<std::string>& texts, PelyxSortOrder order) {
    const fnd::Locale locale = fnd::Locale::current();
    // Columns repeat their texts (a status, a city): each distinct text is collated once.
    std::vector<std::uint32_t> distinctOfRow;
    std::vector<std::string_view> distinct;
    {
        DistinctTexts table(texts.size());
        distinctOfRow = table.indexesOf(texts);
        distinct = std::move(table.distinct);
    }

    // Their collation keys in one buffer.
    std::size_t distinctBytes = 0;
    for (const std::string_view text : distinct) distinctBytes += text.size();
    std::string keys;
    // About what the keys of short Latin texts take, so the buffer seldom grows.
    keys.reserve(distinctBytes * 2 + distinct.size() * 8);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;  // offset, length
    spans.reserve(distinct.size());
    for (const std::string_view text : distinct) {
        const std::size_t offset = keys.size();
        const std::size_t length = fnd::appendLocalizedStandardSortKey(keys, text, locale);
        spans.emplace_back(std::uint32_t(offset), std::uint32_t(length));
    }
    const auto key = [&](std::uint32_t index) {
        return std::string_view(keys.data() + spans[index].first, spans[index].second);
    };

    // The distinct texts in order. Keys of one column often start alike ("Station 1",
    // "Station 2"): past what all share, the next eight bytes order most of them, counted into
    // place. Texts with equal keys (differing at most in case or width) compare the same, so
    // they share a rank and their rows keep their input order.
    std::size_t shared = distinct.empty() ? 0 : key(0).size();
    for (std::uint32_t i = 1; i < distinct.size() && shared > 0; ++i) {
        const std::string_view first = key(0), other = key(i);
        shared = std::min(shared, other.size());
        shared = std::size_t(std::mismatch(first.begin(), first.begin() + std::ptrdiff_t(shared), other.begin()).first -
                             first.begin());
    }
    std::vector<std::uint64_t> prefixes;
    prefixes.reserve(distinct.size());
    for (std::uint32_t i = 0; i < distinct.size(); ++i) prefixes.push_back(keyPrefix(key(i), shared));
    std::vector<std::size_t> ranked = unsignedKeyOrder(prefixes);
    // Runs of one prefix are ordered by the rest of their keys.
    for (std::size_t first = 0; first < ranked.size();) {
        std::size_t last = first + 1;
        while (last < ranked.size() && prefixes[ranked[last]] == prefixes[ranked[first]]) ++last;
        if (last - first > 1)
            std::sort(ranked.begin() + std::ptrdiff_t(first), ranked.begin() + std::ptrdiff_t(last),
                      [&](std::size_t a, std::size_t b) { return key(std::uint32_t(a)) < key(std::uint32_t(b)); });
        first = last;
    }
    std::vector<std::uint32_t> rank(distinct.size());
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < ranked.size(); ++i) {
        if (i > 0 && key(std::uint32_t(ranked[i])) != key(std::uint32_t(ranked[i - 1]))) ++last;
        rank[ranked[i]] = last;
    }
    if (order == PelyxSortOrder::reverse)
        for (std::uint32_t& value : rank) value = last - value;

    // The rows by rank, counted into place: rows of one rank keep their input order.
    std::vector<std::size_t> start(distinct.size() + 1, 0);
    for (const std::uint32_t index : distinctOfRow) ++start[rank[index] + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<std::size_t> positions(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row) positions[start[rank[distinctOfRow[row]]]++] = row;
    return positions;
}

PelyxTableSort nextSort(const std::string& columnID, const std::optional<PelyxTableSort>& current) {
    if (!current || current->columnID != columnID) return {columnID, PelyxSortOrder::forward};
    return current->flipped();
}

std::vector<double> weights(int count) {
    if (count <= 0) return {};
    std::vector<double> result(std::size_t(count), 1.0);
    result.front() = 1.5;
    return result;
}

}  // namespace PelyxTableLogic
