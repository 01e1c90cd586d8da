/*
 * Builds, copies, reads, writes and hashes theme values. Reading starts from a theme full of
 * defaults and overwrites what the JSON supplies; writing emits the same fourteen fields under the
 * same keys. The constructor, reader, writer and hash each list the fields by hand, so a new field
 * has to be added to all of them, whereas copying and equality pick it up by themselves.
 */
#include "DODivadThemes/PelyxTheme.h"

#include "DODivadCore/PelyxHashing.h"
#include "DODivadCore/PelyxJsonCoding.h"

PelyxTheme::PelyxTheme(PelyxThemeID id, std::string name, std::string summary, PelyxAppearance appearance,
                       PelyxPalette light, PelyxPalette dark, PelyxTypography typography, PelyxSpacing spacing,
                       PelyxRadii radii, PelyxMotion motion, PelyxDensity density, PelyxMaterialTokens glass,
                       bool hapticsEnabled)
    : id(std::move(id)),
      name(std::move(name)),
      summary(std::move(summary)),
      appearance(appearance),
      light(std::move(light)),
      dark(std::move(dark)),
      typography(typography),
      spacing(spacing),
      radii(radii),
      motion(motion),
      density(density),
      glass(glass),
      hapticsEnabled(hapticsEnabled) {}

PelyxTheme PelyxTheme::copy(PelyxThemeID newID, std::string newName) const {
    // Copying the whole value first carries over schemaVersion, which the constructor does not
    // take.
    PelyxTheme result = *this;
    result.id = std::move(newID);
    result.name = std::move(newName);
    return result;
}

PelyxTheme PelyxTheme::fromJson(const fnd::JsonDecoder::Node& node) {
    // The empty identifier and name are placeholders; the other defaults set here survive wherever
    // the JSON has no member.
    PelyxTheme theme("", "");
    if (!pelyxRequireObject(node)) return theme;
    // Field order decides which failure a file with several problems reports.
    if (const auto version = node.optionalInteger("schemaVersion")) theme.schemaVersion = *version;
    // Only these two are read without an "if present" helper, because they are required. Reading
    // goes on after a failure, so the caller has to check the decoder before using the result.
    theme.id = node.string("id");
    theme.name = node.string("name");
    pelyxDecodeIfPresent(node, "summary", theme.summary);
    pelyxDecodeIfPresent(node, "appearance", theme.appearance);
    pelyxDecodeIfPresent(node, "light", theme.light);
    pelyxDecodeIfPresent(node, "dark", theme.dark);
    pelyxDecodeIfPresent(node, "typography", theme.typography);
    pelyxDecodeIfPresent(node, "spacing", theme.spacing);
    pelyxDecodeIfPresent(node, "radii", theme.radii);
    pelyxDecodeIfPresent(node, "motion", theme.motion);
    pelyxDecodeIfPresent(node, "density", theme.density);
    pelyxDecodeIfPresent(node, "glass", theme.glass);
    pelyxDecodeIfPresent(node, "hapticsEnabled", theme.hapticsEnabled);
    return theme;
}

fnd::JsonValue PelyxTheme::toJson() const {
    // Enums are written as their raw text and the identifier as a bare string, the form in which
    // fromJson reads it back.
    return fnd::JsonObject{
        {"schemaVersion", schemaVersion},
        {"id", id.rawValue},
        {"name", name},
        {"summary", summary},
        {"appearance", rawValue(appearance)},
        {"light", light.toJson()},
        {"dark", dark.toJson()},
        {"typography", typography.toJson()},
        {"spacing", spacing.toJson()},
        {"radii", radii.toJson()},
        {"motion", motion.toJson()},
        {"density", rawValue(density)},
        {"glass", glass.toJson()},
        {"hapticsEnabled", hapticsEnabled},
    };
}

std::size_t std::hash<PelyxTheme>::operator()(const PelyxTheme& theme) const noexcept {
    // Takes in the same fields as equality. Leaving one out would still be a valid hash, but
    // themes differing only in that field would collide.
    std::size_t seed = std::hash<std::int64_t>{}(theme.schemaVersion);
    pelyxHashCombine(seed, theme.id);
    pelyxHashCombine(seed, theme.name);
    pelyxHashCombine(seed, theme.summary);
    pelyxHashCombine(seed, theme.appearance);
    pelyxHashCombine(seed, theme.light);
    pelyxHashCombine(seed, theme.dark);
    pelyxHashCombine(seed, theme.typography);
    pelyxHashCombine(seed, theme.spacing);
    pelyxHashCombine(seed, theme.radii);
    pelyxHashCombine(seed, theme.motion);
    pelyxHashCombine(seed, theme.density);
    pelyxHashCombine(seed, theme.glass);
    pelyxHashCombine(seed, theme.hapticsEnabled);
    return seed;
}
