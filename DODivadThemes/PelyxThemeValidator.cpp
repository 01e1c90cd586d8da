/*
 * Checks a theme against fixed limits and gathers the problems in a list without stopping at the
 * first. validate() tests the schema, texts and number ranges itself, then has a
 * PaletteContrastCheck measure each palette and turns its findings into warnings with readable
 * messages. contrastFindings() gives the same findings without the text, for one palette.
 * isValid() runs the whole of validate() and looks only at severities, so contrast problems alone
 * never make a theme invalid.
 */
#include "DODivadThemes/PelyxThemeValidator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/Unicode.h"

namespace {

using Issue = PelyxThemeIssue;
using Severity = PelyxThemeIssue::Severity;
using Code = PelyxThemeIssue::Code;

// The messages in validate() spell these limits out as text, so changing a limit means changing
// its message as well. Each limit itself is still allowed: 80 characters pass and 81 do not.
constexpr std::size_t maximumNameCharacters = 80;
constexpr std::size_t maximumSummaryCharacters = 500;
constexpr double maximumSpacing = 128;
constexpr double maximumRadius = 64;
constexpr double maximumDuration = 2;

// More user-perceived characters than `limit`? (A text of at most `limit` bytes never has.)
bool hasMoreCharacters(const std::string& text, std::size_t limit) {
    // The cheap byte count spares most texts the walk over characters. Eighty two-byte letters
    // take 160 bytes, so they are counted, found to be 80, and accepted.
    return text.size() > limit && fnd::graphemeCount(text) > limit;
}

// Finite and from 0 to the maximum inclusive; negative zero counts as 0.
bool isInRange(double value, double maximum) { return std::isfinite(value) && value >= 0 && value <= maximum; }

bool allInRange(std::span<const double> values, double maximum) {
    // A single NaN or infinity fails the whole set, because isInRange demands finite values.
    return std::all_of(values.begin(), values.end(), [maximum](double value) { return isInRange(value, maximum); });
}

// Ratios in messages never depend on the user's locale: two decimals, a full stop.
std::string ratioText(double ratio) {
    return fnd::format("%.2f", {ratio}, fnd::Locale::posix()).valueOr(std::string("?"));
}

// Collects the contrast findings of one palette, text roles first and status roles after. It holds
// the palette by reference, so the palette must outlive it, and run() moves the findings out, so
// an object is meant for a single run.
class PaletteContrastCheck {
public:
    explicit PaletteContrastCheck(const PelyxPalette& palette) : palette_(palette) {}

    std::vector<PelyxContrastFinding> run() {
        checkText();
        checkStatus();
        return std::move(findings_);
    }

private:
    void checkText() {
        for (const auto textRole : {PelyxColorToken::textPrimary, PelyxColorToken::textSecondary}) {
            const auto text = palette_[textRole];
            if (!text) continue;
            // A translucent text colour is noted and still measured below, so one text role can
            // give three findings: translucency, background and surface.
            if (!text->isOpaque()) findings_.push_back({Code::translucentText, textRole, std::nullopt});
            for (const auto surfaceRole : {PelyxColorToken::background, PelyxColorToken::surface}) {
                // Each surface is looked up on its own, so a palette without a background still
                // has its text measured against the surface role.
                if (const auto surface = palette_[surfaceRole])
                    checkRatio(Code::lowTextContrast, textRole, *text, surfaceRole, *surface,
                               PelyxThemeValidator::minimumTextContrast);
            }
        }
    }

    void checkStatus() {
        const auto background = palette_[PelyxColorToken::background];
        // Status colours are measured against the background alone, so without one there is
        // nothing to compare.
        if (!background) return;
        for (const auto role : {PelyxColorToken::primary, PelyxColorToken::accent, PelyxColorToken::destructive,
                                PelyxColorToken::success, PelyxColorToken::warning, PelyxColorToken::focusRing}) {
            if (const auto color = palette_[role])
                checkRatio(Code::lowStatusContrast, role, *color, PelyxColorToken::background, *background,
                           PelyxThemeValidator::minimumStatusContrast);
        }
    }

    void checkRatio(Code code, PelyxColorToken role, const PelyxRGBA& color, PelyxColorToken surfaceRole,
                    const PelyxRGBA& surface, double threshold) {
        const double ratio = color.contrastRatio(surface);
        // The comparison is strict: a status colour at exactly 3 passes, and one at 2.99 is
        // reported.
        if (ratio < threshold) findings_.push_back({code, role, surfaceRole, ratio, threshold});
    }

    const PelyxPalette& palette_;
    std::vector<PelyxContrastFinding> findings_;
};

// "light: textPrimary on background has a contrast of 4.48:1, below 4.50:1."
std::string contrastMessage(std::string_view paletteName, const PelyxContrastFinding& finding) {
    std::string message = std::string(paletteName) + ": " + std::string(rawValue(finding.role));
    // Only the translucency finding has no surface, and it must leave here because the lines below
    // dereference the surface.
    if (!finding.surface) return message + " is translucent; its contrast depends on what is behind it.";
    // The printed ratios are rounded but the check is not, so a status ratio of 2.996 is reported
    // as 3.00:1, below 3.00:1.
    return message + " on " + std::string(rawValue(*finding.surface)) + " has a contrast of " +
           ratioText(finding.ratio) + ":1, below " + ratioText(finding.threshold) + ":1.";
}

void appendContrastIssues(const PelyxPalette& palette, std::string_view paletteName, std::vector<Issue>& issues) {
    for (const PelyxContrastFinding& finding : PelyxThemeValidator::contrastFindings(palette))
        issues.push_back({Severity::warning, finding.code, contrastMessage(paletteName, finding)});
}

}  // namespace

std::vector<PelyxThemeIssue> PelyxThemeValidator::validate(const PelyxTheme& theme) {
    std::vector<Issue> issues;
    // Adds an error-level issue; the warnings in this function are pushed directly.
    const auto error = [&issues](Code code, std::string message) {
        issues.push_back({Severity::error, code, std::move(message)});
    };

    if (theme.schemaVersion != 1) {
        error(Code::unsupportedSchema,
              "Schema version " + std::to_string(theme.schemaVersion) + " is not supported (current: 1).");
    }
    if (!theme.id.isValid())
        error(Code::invalidIdentifier, "The identifier must be 1 to 64 lower-case letters, digits or hyphens.");
    // Blankness and length are tested separately, so a name of 90 spaces gives both errors.
    if (fnd::trimmingWhitespaceAndNewlines(theme.name).empty()) error(Code::emptyName, "The theme has no name.");
    if (hasMoreCharacters(theme.name, maximumNameCharacters))
        error(Code::nameTooLong, "The name exceeds 80 characters.");
    if (hasMoreCharacters(theme.summary, maximumSummaryCharacters))
        error(Code::summaryTooLong, "The summary exceeds 500 characters.");

    const auto spacing = theme.spacing.values();
    // Order is examined only once all the values are in range, so one bad value does not also
    // bring a warning about the scale.
    if (!allInRange(spacing, maximumSpacing)) {
        error(Code::spacingOutOfRange, "Spacing values must be between 0 and 128 points.");
    } else if (std::adjacent_find(spacing.begin(), spacing.end(), std::greater<>()) != spacing.end()) {
        issues.push_back({Severity::warning, Code::spacingNotAscending, "The spacing scale is not ascending."});
    }
    if (!allInRange(theme.radii.values(), maximumRadius))
        error(Code::radiusOutOfRange, "Corner radii must be between 0 and 64 points.");
    // Zero is a valid duration, and the three are not compared with each other, so a fast value
    // longer than the slow one raises no issue.
    const std::array<double, 3> durations{theme.motion.fast, theme.motion.standard, theme.motion.slow};
    if (!allInRange(durations, maximumDuration))
        error(Code::durationOutOfRange, "Animation durations must be between 0 and 2 seconds.");

    // The palettes are checked whatever the theme's appearance, so a theme that forces light still
    // gets warnings for its dark palette.
    appendContrastIssues(theme.light, "light", issues);
    appendContrastIssues(theme.dark, "dark", issues);
    return issues;
}

std::vector<PelyxContrastFinding> PelyxThemeValidator::contrastFindings(const PelyxPalette& palette) {
    return PaletteContrastCheck(palette).run();
}

bool PelyxThemeValidator::isValid(const PelyxTheme& theme) {
    const auto issues = validate(theme);
    return std::none_of(issues.begin(), issues.end(),
                        [](const Issue& issue) { return issue.severity == Severity::error; });
}
