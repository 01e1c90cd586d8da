/*
 * Builds the theme reader's errors and turns them into sentences. Each factory sets the case and
 * fills only the payload that case needs, leaving the rest at its defaults, so that the memberwise
 * equality amounts to comparing case and payload. The two integers are shared slots: the first
 * holds a size, a depth limit or a schema version depending on the case.
 */
#include "DODivadThemes/PelyxThemeError.h"

#include "DODivadThemes/PelyxThemeCodec.h"

PelyxThemeError PelyxThemeError::tooLarge(std::int64_t bytes, std::int64_t limit) {
    PelyxThemeError error(Case::tooLarge);
    error.first_ = bytes;
    // limit() reads the second slot for this case only; tooDeep keeps its limit in the first.
    error.second_ = limit;
    return error;
}

PelyxThemeError PelyxThemeError::tooLargeOnceSaved(std::int64_t bytes, std::int64_t limit) {
    PelyxThemeError error = tooLarge(bytes, limit);
    // The case stays tooLarge, so this flag alone changes the sentence and keeps the error unequal
    // to a plain tooLarge with the same numbers.
    error.sizeOnceSaved_ = true;
    return error;
}

PelyxThemeError PelyxThemeError::tooDeep(std::int64_t limit) {
    PelyxThemeError error(Case::tooDeep);
    error.first_ = limit;
    return error;
}

PelyxThemeError PelyxThemeError::unsupportedSchema(std::int64_t version) {
    PelyxThemeError error(Case::unsupportedSchema);
    error.first_ = version;
    return error;
}

PelyxThemeError PelyxThemeError::malformed(std::string reason) {
    PelyxThemeError error(Case::malformed);
    error.reason_ = std::move(reason);
    return error;
}

PelyxThemeError PelyxThemeError::invalid(std::vector<std::string> messages) {
    PelyxThemeError error(Case::invalid);
    error.messages_ = std::move(messages);
    return error;
}

PelyxThemeError PelyxThemeError::notAnObject() { return PelyxThemeError(Case::notAnObject); }

std::string PelyxThemeError::description() const {
    switch (kind_) {
        case Case::tooLarge:
            // A file that is itself within the limit must not be said to be larger than it is.
            return (sizeOnceSaved_ ? "The theme file would be " + std::to_string(first_) + " bytes once saved"
                                   : "The theme file is " + std::to_string(first_) + " bytes") +
                   "; the limit is " + std::to_string(second_) + ".";
        case Case::tooDeep: return "The theme file nests more than " + std::to_string(first_) + " levels.";
        case Case::unsupportedSchema:
            // The supported version comes from the codec's constant, so the sentence follows when
            // that is raised.
            return "Schema version " + std::to_string(first_) + " is newer than this version of PelyxKit (" +
                   std::to_string(PelyxThemeCodec::currentSchemaVersion) + ").";
        case Case::malformed: return "The theme file cannot be read: " + reason_;
        case Case::invalid: {
            std::string text = "The theme is invalid: ";
            // The space goes before each message but the first: "A." and "B." give "The theme is
            // invalid: A. B."
            for (std::size_t index = 0; index < messages_.size(); ++index)
                text += (index == 0 ? "" : " ") + messages_[index];
            return text;
        }
        case Case::notAnObject: return "The theme file is not a JSON object.";
    }
    return {};
}
