#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why the theme file reader refused a file. Its description is a complete sentence that the
// studio shows unchanged. Two errors are equal when they are the same case with equal payloads.
class PelyxThemeError {
public:
    enum class Case { tooLarge, tooDeep, unsupportedSchema, malformed, invalid, notAnObject };

    // "The theme file is <bytes> bytes; the limit is <limit>."
    static PelyxThemeError tooLarge(std::int64_t bytes, std::int64_t limit);
    // A file within the limit whose theme, written back, would pass it (same case):
    // "The theme file would be <bytes> bytes once saved; the limit is <limit>."
    static PelyxThemeError tooLargeOnceSaved(std::int64_t bytes, std::int64_t limit);
    // "The theme file nests more than <limit> levels."
    static PelyxThemeError tooDeep(std::int64_t limit);
    // "Schema version <version> is newer than this version of PelyxKit (1)."
    static PelyxThemeError unsupportedSchema(std::int64_t version);
    // "The theme file cannot be read: <reason>" (the reason ends with its own full stop).
    static PelyxThemeError malformed(std::string reason);
    // "The theme is invalid: " and the validator's error messages joined with single spaces.
    static PelyxThemeError invalid(std::vector<std::string> messages);
    // "The theme file is not a JSON object."
    static PelyxThemeError notAnObject();

    Case kind() const { return kind_; }
    // tooLarge: the file's size (or its theme's once saved); tooLarge and tooDeep: the limit;
    // unsupportedSchema: the version.
    std::int64_t bytes() const { return first_; }
    std::int64_t limit() const { return kind_ == Case::tooLarge ? second_ : first_; }
    std::int64_t version() const { return first_; }
    const std::string& reason() const { return reason_; }
    const std::vector<std::string>& messages() const { return messages_; }
    // tooLarge: whether the size is that of the theme once saved rather than of the file read.
    bool isSizeOnceSaved() const { return sizeOnceSaved_; }

    std::string description() const;

    friend bool operator==(const PelyxThemeError&, const PelyxThemeError&) = default;

private:
    explicit PelyxThemeError(Case kind) : kind_(kind) {}

    Case kind_;
    std::int64_t first_ = 0;
    std::int64_t second_ = 0;
    bool sizeOnceSaved_ = false;
    std::string reason_;
    std::vector<std::string> messages_;
};
