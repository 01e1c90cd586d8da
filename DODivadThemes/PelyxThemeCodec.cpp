#include "DODivadThemes/PelyxThemeCodec.h"

#include <cmath>
#include <optional>

#include "DODivadThemes/PelyxThemeValidator.h"
#include "Platform/Foundation/Json.h"

namespace {

using ThemeResult = fnd::Result<PelyxTheme, PelyxThemeError>;

// Parses the bytes and applies the syntax, top-level and depth rules, in that order.
fnd::Result<fnd::JsonObject, PelyxThemeError> parseObject(std::string_view bytes) {
    fnd::JsonReadOptions options;
    options.maximumBytes = PelyxThemeCodec::maximumBytes;
    options.maximumDepth = PelyxThemeCodec::maximumDepth;
    auto parsed = fnd::parseJson(bytes, options);
    if (!parsed) {
        const fnd::JsonError& error = parsed.error();
        if (error.kind != fnd::JsonError::Kind::tooDeep) return PelyxThemeError::malformed("it is not valid JSON.");
        // The parser reports broken text before depth; a deep top-level array is still
        // "not an object" rather than "too deep".
        if (error.topLevelType != fnd::JsonValue::Type::object) return PelyxThemeError::notAnObject();
        return PelyxThemeError::tooDeep(static_cast<std::int64_t>(PelyxThemeCodec::maximumDepth));
    }
    auto* object = parsed.value().asObject();
    if (!object) return PelyxThemeError::notAnObject();
    return std::move(*object);
}

// Brings a file of an older schema up to the current one, in place.
fnd::Result<void, PelyxThemeError> migrate(fnd::JsonObject& object) {
    std::int64_t version = 1;
    if (const auto found = object.find("schemaVersion"); found != object.end()) {
        const auto integer = found->second.isNumber() ? found->second.asExactInteger() : std::nullopt;
        if (!integer) return PelyxThemeError::malformed("schemaVersion is not an integer.");
        if (*integer > PelyxThemeCodec::currentSchemaVersion) return PelyxThemeError::unsupportedSchema(*integer);
        if (*integer < 0) return PelyxThemeError::malformed("schemaVersion is negative.");
        version = *integer;
    } else if (object.contains("colors")) {
        version = 0;
    }

    if (version == 0) {
        // Schema 0 had one palette for both appearances and a single corner radius.
        if (const auto colors = object.find("colors"); colors != object.end()) {
            const fnd::JsonValue palette = std::move(colors->second);
            object.erase(colors);
            object.try_emplace("light", palette);
            object.try_emplace("dark", palette);
        }
        if (const auto corner = object.find("cornerRadius"); corner != object.end()) {
            const fnd::JsonValue value = std::move(corner->second);
            object.erase(corner);
            if (value.isNumber() && !object.contains("radii")) {
                const double radius = value.asDouble().value_or(0);
                // 2r can overflow where r did not: such a file cannot be written back.
                if (!std::isfinite(2 * radius)) return PelyxThemeError::malformed("unexpected structure.");
                object.emplace("radii", fnd::JsonObject{{"small", 0.5 * radius},
                                                        {"medium", radius},
                                                        {"large", 1.5 * radius},
                                                        {"extraLarge", 2 * radius}});
            }
        }
    }
    object.insert_or_assign("schemaVersion", fnd::JsonValue(PelyxThemeCodec::currentSchemaVersion));
    return {};
}

std::string reasonText(const fnd::DecodingError& error) {
    switch (error.kind) {
        case fnd::DecodingError::Kind::typeMismatch:
            return "wrong type at " + fnd::codingPathText(error.codingPath) + ".";
        case fnd::DecodingError::Kind::valueNotFound:
            return "missing value at " + fnd::codingPathText(error.codingPath) + ".";
        case fnd::DecodingError::Kind::keyNotFound: return "missing field \"" + error.key + "\".";
        case fnd::DecodingError::Kind::dataCorrupted:
            return fnd::codingPathText(error.codingPath) + ": " + error.debugDescription;
    }
    return "unexpected structure.";
}

}  // namespace

fnd::Result<PelyxTheme, PelyxThemeError> PelyxThemeCodec::decode(std::string_view bytes) {
    if (bytes.size() > maximumBytes) {
        return PelyxThemeError::tooLarge(static_cast<std::int64_t>(bytes.size()),
                                         static_cast<std::int64_t>(maximumBytes));
    }
    auto parsed = parseObject(bytes);
    if (!parsed) return parsed.error();
    fnd::JsonObject& object = parsed.value();
    if (auto migrated = migrate(object); !migrated) return migrated.error();

    const fnd::JsonValue document(std::move(object));
    fnd::JsonDecoder decoder(document);
    PelyxTheme theme = PelyxTheme::fromJson(decoder.root());
    if (decoder.failed()) return PelyxThemeError::malformed(reasonText(*decoder.error()));

    std::vector<std::string> errors;
    for (auto& issue : PelyxThemeValidator::validate(theme)) {
        if (issue.severity == PelyxThemeIssue::Severity::error) errors.push_back(std::move(issue.message));
    }
    if (!errors.empty()) return PelyxThemeError::invalid(std::move(errors));
    // Written back, a theme can take more bytes than its file did (defaults filled in, numbers
    // and escapes spelt out, indentation): one this reader would refuse once written is refused
    // now, so that every theme read can be saved and read again.
    const auto written = encode(theme);
    if (!written) return written.error();
    if (written.value().size() > maximumBytes)
        return PelyxThemeError::tooLargeOnceSaved(static_cast<std::int64_t>(written.value().size()),
                                                  static_cast<std::int64_t>(maximumBytes));
    return theme;
}

fnd::Result<std::string, PelyxThemeError> PelyxThemeCodec::encode(const PelyxTheme& theme) {
    auto text = fnd::writePrettyJson(theme.toJson());
    if (!text) return PelyxThemeError::malformed("the theme could not be encoded.");
    return std::move(text).value();
}
