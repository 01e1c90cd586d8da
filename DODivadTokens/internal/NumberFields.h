/*
 * Any struct whose numbers are doubles gets its JSON, listing and hashing from an array of fields
 * that the caller supplies. Each template visits the array front to back, so its order fixes the
 * order of the listed values and of the hash mixing. A member left out of the array is neither
 * read, written nor hashed.
 */
#pragma once

// Token groups made only of numbers (spacing, radii) read, write and hash through one table
// of their fields: name and member pointer, in declaration order.

#include <array>
#include <string_view>
#include <utility>

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

namespace pelyx_tokens {

template <class Group>
using NumberField = std::pair<std::string_view, double Group::*>;

template <class Group, std::size_t count>
Group decodeNumbers(const fnd::JsonDecoder::Node& node, const std::array<NumberField<Group>, count>& fields) {
    // Starts from the struct's own member defaults, which are also the result when the node fails
    // the object check.
    Group group;
    if (!pelyxRequireObject(node)) return group;
    for (const auto& [name, member] : fields) pelyxDecodeIfPresent(node, name, group.*member);
    return group;
}

template <class Group, std::size_t count>
fnd::JsonValue encodeNumbers(const Group& group, const std::array<NumberField<Group>, count>& fields) {
    fnd::JsonObject object;
    for (const auto& [name, member] : fields) object.emplace(std::string(name), group.*member);
    return object;
}

template <class Group, std::size_t count>
std::array<double, count> numberValues(const Group& group, const std::array<NumberField<Group>, count>& fields) {
    std::array<double, count> values{};
    // Position in the result is position in the table, not in the struct.
    for (std::size_t index = 0; index < count; ++index) values[index] = group.*(fields[index].second);
    return values;
}

template <class Group, std::size_t count>
std::size_t hashNumbers(const Group& group, const std::array<NumberField<Group>, count>& fields) {
    std::size_t seed = 0;
    for (const auto& field : fields) pelyxHashCombine(seed, pelyxHashDouble(group.*(field.second)));
    return seed;
}

}  // namespace pelyx_tokens
