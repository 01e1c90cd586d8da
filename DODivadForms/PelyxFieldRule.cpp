/*
 * Decides whether a text satisfies one rule and which words report a failure. The factories wrap a
 * rule's parameters in the matching variant alternative; the check tests that alternative and, on
 * failure, prefers the caller's words over the kit's. Both chains of type tests end in the
 * blank-text rule as the fallthrough case, so a new alternative needs a branch in each.
 */
#include "DODivadForms/PelyxFieldRule.h"

#include "DODivadCore/PelyxL10n.h"
#include "Platform/Foundation/Unicode.h"

namespace {

std::ptrdiff_t characterCount(const std::string& text) { return static_cast<std::ptrdiff_t>(fnd::graphemeCount(text)); }

bool passes(const PelyxFieldRule::Kind& kind, const std::string& text) {
    if (const auto* rule = std::get_if<PelyxFieldRule::MinLength>(&kind))
        return text.empty() || characterCount(text) >= rule->count;
    // Empty text needs no exemption here: its count is 0, which passes for a limit of zero or
    // more.
    if (const auto* rule = std::get_if<PelyxFieldRule::MaxLength>(&kind)) return characterCount(text) <= rule->count;
    // A rule holding an empty function passes every text; that test comes before the call because
    // calling an empty std::function throws.
    if (const auto* rule = std::get_if<PelyxFieldRule::Predicate>(&kind))
        return text.empty() || !rule->accepts || rule->accepts(text);
    return !fnd::trimmingWhitespaceAndNewlines(text).empty();
}

}  // namespace

PelyxFieldRule::PelyxFieldRule(Kind kind, std::optional<std::string> message)
    : kind_(std::move(kind)), message_(std::move(message)) {}

PelyxFieldRule PelyxFieldRule::required(std::optional<std::string> message) {
    return PelyxFieldRule(Required{}, std::move(message));
}

PelyxFieldRule PelyxFieldRule::minLength(int count, std::optional<std::string> message) {
    return PelyxFieldRule(MinLength{count}, std::move(message));
}

PelyxFieldRule PelyxFieldRule::maxLength(int count, std::optional<std::string> message) {
    return PelyxFieldRule(MaxLength{count}, std::move(message));
}

PelyxFieldRule PelyxFieldRule::predicate(std::optional<std::string> message,
                                         std::function<bool(const std::string&)> accepts) {
    return PelyxFieldRule(Predicate{std::move(accepts)}, std::move(message));
}

std::optional<std::string> PelyxFieldRule::message(const std::string& text) const {
    if (passes(kind_, text)) return std::nullopt;
    // Tests presence, not content: an empty custom message is returned as an empty string, which
    // still counts as a failure.
    return message_ ? *message_ : defaultMessage();
}

std::string PelyxFieldRule::defaultMessage() const {
    if (const auto* rule = std::get_if<MinLength>(&kind_))
        return PelyxL10n::format(PelyxL10n::Key::fieldTooShort, {rule->count});
    if (const auto* rule = std::get_if<MaxLength>(&kind_))
        return PelyxL10n::format(PelyxL10n::Key::fieldTooLong, {rule->count});
    if (std::holds_alternative<Predicate>(kind_)) return PelyxL10n::string(PelyxL10n::Key::error);
    return PelyxL10n::string(PelyxL10n::Key::fieldRequired);
}
