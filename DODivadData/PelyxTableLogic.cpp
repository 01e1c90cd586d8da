#include "DODivadData/PelyxTableModel.h"

#include "Platform/Foundation/Collation.h"
#include "Platform/Foundation/Locale.h"

#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace PelyxTableLogic {

std::vector<std::size_t> standardTextOrder(const std::vector<std::string>& texts, PelyxSortOrder order) {
    const fnd::Locale locale = fnd::Locale::current();
    // Columns repeat their texts (a status, a city): each distinct text is collated once.
    std::unordered_map<std::string_view, std::uint32_t> distinctIndex;
    distinctIndex.reserve(texts.size());
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> distinctOfRow;
    distinctOfRow.reserve(texts.size());
    for (const std::string& text : texts) {
        const auto [found, isNew] = distinctIndex.try_emplace(text, std::uint32_t(distinct.size()));
        if (isNew) distinct.push_back(text);
        distinctOfRow.push_back(found->second);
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

    // The distinct texts in order. Texts with equal keys (differing at most in case or width)
    // compare the same, so they share a rank and their rows keep their input order.
    std::vector<std::uint32_t> ranked(distinct.size());
    std::iota(ranked.begin(), ranked.end(), std::uint32_t{0});
    std::sort(ranked.begin(), ranked.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    std::vector<std::uint32_t> rank(distinct.size());
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < ranked.size(); ++i) {
        if (i > 0 && key(ranked[i]) != key(ranked[i - 1])) ++last;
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
