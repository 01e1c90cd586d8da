/*
 * Merges the validator's general findings with contrast findings computed on completed palettes.
 * The validator's own contrast issues are dropped first, as they would otherwise appear beside the
 * recomputed ones. Each palette then has its gaps filled with system colours, is measured, and has
 * its findings filtered and worded against the original palette, which alone tells which colours
 * belong to the theme.
 */
#include "PelyxStudioKit/Views/ThemeEditor/internal/ThemeContrastReport.h"

#include <string>

#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeValidator.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/ThemeEditor/ThemeEditorView.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace {

using Code = PelyxThemeIssue::Code;

// These three codes are the ones left out of the general pass; a new contrast code must be added
// here too, or it may be listed twice.
bool isContrast(Code code) {
    return code == Code::lowTextContrast || code == Code::lowStatusContrast || code == Code::translucentText;
}

// The palette as it shows: its own colours, and the system colour of every role it leaves out.
PelyxPalette effectivePalette(const PelyxPalette& own, const ui::EnvironmentValues& appearance) {
    // A copy, because the caller still needs the gaps of the original to tell own colours from
    // system ones.
    PelyxPalette shown = own;
    for (const PelyxColorToken role : allCases<PelyxColorToken>) {
        if (own[role]) continue;
        const ui::ResolvedColor system = PelyxSystemColors::color(role).resolve(appearance);
        shown.set(role, PelyxRGBA(system.red, system.green, system.blue, system.opacity));
    }
    return shown;
}

// Two decimals for both ratio and threshold, so 4.5 reads as 4.50 in English.
std::string ratioText(double ratio) { return fnd::NumberFormat::number().fractionLength(2).format(ratio); }

// Words and filters the findings of one palette. It must be given the palette as stored, not the
// completed one, in which every role would count as the theme's own.
class PaletteReport {
public:
    PaletteReport(const PelyxPalette& own, std::string name) : own_(own), name_(std::move(name)) {}

    // Only what the theme decides: a pair of two system colours is the system's.
    bool concernsTheTheme(const PelyxContrastFinding& finding) const {
        return isOwn(finding.role) || (finding.surface && isOwn(*finding.surface));
    }

    // A finding without a surface is about translucency and has no ratio to show. With a surface,
    // a light palette that sets its primary text but no background, at a ratio of 1.16 and a
    // threshold of 4.5, gives "Light palette: Primary text on Background (system) has a contrast
    // of 1.16:1, below 4.50:1."
    std::string message(const PelyxContrastFinding& finding) const {
        if (!finding.surface)
            return StudioL10n::format("%1$@: %2$@ is translucent; its contrast depends on what is behind it.",
                                      {name_, roleName(finding.role)});
        return StudioL10n::format("%1$@: %2$@ on %3$@ has a contrast of %4$@:1, below %5$@:1.",
                                  {name_, roleName(finding.role), roleName(*finding.surface), ratioText(finding.ratio),
                                   ratioText(finding.threshold)});
    }

private:
    bool isOwn(PelyxColorToken role) const { return own_[role].has_value(); }

    // "Primary text", or "Background (system)" for a role that follows the system.
    std::string roleName(PelyxColorToken role) const {
        const std::string title = ThemeEditorView::roleTitle(role);
        return isOwn(role) ? title : StudioL10n::format("%@ (system)", {title});
    }

    // A reference, so the palette must outlive the report; appendPalette keeps both within one
    // call.
    const PelyxPalette& own_;
    std::string name_;
};

// The environment is taken by value, so setting the scheme for one palette does not reach the
// other or the caller.
void appendPalette(const PelyxPalette& own, const std::string& name, ui::EnvironmentValues appearance,
                   ui::ColorScheme scheme, std::vector<PelyxThemeIssue>& issues) {
    appearance.set<ui::ColorSchemeKey>(scheme);
    const PaletteReport report(own, name);
    for (const PelyxContrastFinding& finding :
         PelyxThemeValidator::contrastFindings(effectivePalette(own, appearance))) {
        if (!report.concernsTheTheme(finding)) continue;
        // A system colour is as translucent as the system makes it.
        if (!finding.surface && !own[finding.role]) continue;
        // Listed as a warning whatever the ratio, so contrast is never shown as an error.
        issues.push_back({PelyxThemeIssue::Severity::warning, finding.code, report.message(finding)});
    }
}

}  // namespace

std::vector<PelyxThemeIssue> ThemeContrastReport::issues(const PelyxTheme& theme,
                                                         const ui::EnvironmentValues& environment) {
    std::vector<PelyxThemeIssue> issues;
    for (PelyxThemeIssue issue : PelyxThemeValidator::validate(theme)) {
        if (isContrast(issue.code)) continue;
        issue.message = StudioL10n::text(issue.message);
        issues.push_back(std::move(issue));
    }
    // The general findings come first, then the light palette's, then the dark one's. A pair that
    // fails in both is listed twice, told apart by the palette name.
    appendPalette(theme.light, StudioL10n::text("Light palette"), environment, ui::ColorScheme::light, issues);
    appendPalette(theme.dark, StudioL10n::text("Dark palette"), environment, ui::ColorScheme::dark, issues);
    return issues;
}
