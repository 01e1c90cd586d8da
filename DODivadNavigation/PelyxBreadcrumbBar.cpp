/*
 * Draws the breadcrumb by building one row for each number of visible crumbs, from the widest
 * allowed down to one, and letting the container pick the first that fits the width. The body
 * resolves the theme and makes a CrumbRow for each number; the row asks PelyxBreadcrumbLayout
 * which positions show and which go into the menu. Crumbs and menu entries report their position
 * in the full path through the bar's onSelect. Rows refer to the bar and the theme only while the
 * views are built, and the button actions keep their own copy of the callback.
 */
#include "DODivadNavigation/PelyxBreadcrumbBar.h"

#include <algorithm>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadEffects/PelyxSurfaceStyle.h"
#include "DODivadNavigation/PelyxBreadcrumbLayout.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/ViewThatFits.h"

namespace {

using Crumb = PelyxBreadcrumbBar::Crumb;

ui::View baseLabel(const Crumb& crumb) {
    if (crumb.systemImage) return ui::Label(crumb.title, *crumb.systemImage);
    return ui::Text(crumb.title);
}

// One candidate row of the breadcrumb, for one largest number of visible crumbs.
class CrumbRow {
public:
    CrumbRow(const PelyxBreadcrumbBar& bar, const ResolvedPelyxTheme& theme, int maxVisible)
        : bar_(bar),
          theme_(theme),
          layout_(static_cast<int>(bar.crumbs.size()), maxVisible),
          isSingleForm_(maxVisible <= 1) {}

    // Builds the row from left to right out of the three ranges. With six crumbs and four visible,
    // it holds crumb 0, the menu, then crumbs 3, 4 and 5, with a chevron between neighbours and
    // none after crumb 5.
    ui::View view() const {
        const int count = static_cast<int>(bar_.crumbs.size());
        std::vector<ui::View> parts;
        const auto addCrumbs = [&](PelyxBreadcrumbLayout::Range range) {
            for (int position = range.lowerBound; position < range.upperBound; ++position) {
                // Crumbs take their position as id and chevrons take -1 minus it, so crumb 2 has 2
                // and its chevron has -3. The two kinds cannot collide within one row.
                parts.push_back(crumb(position).id(position));
                if (position != count - 1) parts.push_back(separator().id(-1 - position));
            }
        };
        addCrumbs(layout_.leading);
        if (!layout_.hidden.isEmpty()) {
            // The last leading crumb has already added the chevron before the menu. In the
            // narrowest form there is no leading crumb, and the menu opens the row.
            parts.push_back(hiddenLevelsMenu());
            parts.push_back(separator());
        }
        addCrumbs(layout_.trailing);
        return ui::HStack(ui::VerticalAlignment::center, theme_.spacing().xxs, std::move(parts));
    }

private:
    ui::View crumb(int position) const {
        const bool isCurrent = position == static_cast<int>(bar_.crumbs.size()) - 1;
        ui::View label = baseLabel(bar_.crumbs[position])
                             .font(theme_.font(isCurrent ? PelyxTextRole::headline : PelyxTextRole::callout))
                             .foregroundStyle(theme_.color(isCurrent ? PelyxColorToken::textPrimary
                                                                     : PelyxColorToken::textSecondary))
                             .lineLimit(1)
                             .truncationMode(ui::TruncationMode::middle);
        // A fixed width makes a row that is too long fail to fit, so that a narrower one is tried
        // instead of the titles being cut. The single form has no narrower row to fall back on, so
        // its title may shrink and truncate.
        if (!isSingleForm_) label = label.fixedSize(ui::AxisSet::only(ui::Axis::horizontal));
        ui::View button =
            ui::Button(label, select(position)).buttonStyle(ui::PlainButtonStyle{}).modifier(pelyxHitTarget());
        if (isCurrent)
            return button.accessibilityValue(PelyxL10n::string(PelyxL10n::Key::currentLocation))
                .accessibilityAddTraits(ui::AccessibilityTraits::isSelected);
        return button;
    }

    // Hidden from accessibility, so that a screen reader goes from crumb to crumb without stopping
    // at each chevron.
    ui::View separator() const {
        return ui::Image::system("chevron.forward")
            .font(theme_.font(PelyxTextRole::caption))
            .foregroundStyle(theme_.color(PelyxColorToken::textSecondary))
            .accessibilityHidden(true);
    }

    ui::View hiddenLevelsMenu() const {
        std::vector<ui::View> entries;
        // Entries keep their position in the full path, not their place in the menu: for hidden
        // levels 1..<3 they report 1 and 2.
        for (int position = layout_.hidden.lowerBound; position < layout_.hidden.upperBound; ++position)
            entries.push_back(ui::Button(baseLabel(bar_.crumbs[position]), select(position)).id(position));
        const std::string title =
            PelyxL10n::format(PelyxL10n::Key::hiddenLevels, {static_cast<long long>(layout_.hidden.count())});
        // Only the ellipsis is drawn; the title with the number of hidden levels stays in the
        // label as its text.
        ui::View label = ui::View(ui::Label(title, "ellipsis"))
                             .labelStyle(ui::LabelStyle::iconOnly)
                             .foregroundStyle(theme_.color(PelyxColorToken::textSecondary))
                             .modifier(pelyxHitTarget());
        return ui::View(ui::Menu(label, ui::Group(std::move(entries))))
            .menuStyle(ui::MenuStyle::button)
            .buttonStyle(ui::PlainButtonStyle{})
            .menuIndicator(ui::Visibility::hidden)
            .fixedSize();
    }

    // Captures a copy of the callback and the position, not the row: the row is a temporary that
    // is gone by the time a button is pressed. Without a callback the action does nothing.
    std::function<void()> select(int position) const {
        return [onSelect = bar_.onSelect, position] {
            if (onSelect) onSelect(static_cast<std::size_t>(position));
        };
    }

    // The bar and the theme belong to the caller and must outlive the row, as they do in the body,
    // where each row is used within one expression.
    const PelyxBreadcrumbBar& bar_;
    const ResolvedPelyxTheme& theme_;
    PelyxBreadcrumbLayout layout_;
    bool isSingleForm_;
};

}  // namespace

ui::View PelyxBreadcrumbBar::body(ui::Context& cx) const {
    // Returns before the surface is applied, so an empty path leaves no bare capsule behind.
    if (crumbs.empty()) return ui::EmptyView();
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Six crumbs with a maximum of 4 give 4, two crumbs give 2, and a maximum of 0 or below gives
    // 1. At least one candidate therefore exists below.
    const int widest = std::max(std::min(static_cast<int>(crumbs.size()), maxVisibleItems), 1);
    std::vector<ui::View> candidates;
    // Order matters: the first candidate that fits is taken, so the widest must come first.
    for (int visible = widest; visible >= 1; --visible)
        candidates.push_back(CrumbRow(*this, theme, visible).view().id(visible));
    const ui::View row =
        candidates.size() == 1
            ? candidates.front()
            : ui::View(ui::ViewThatFits(ui::AxisSet::only(ui::Axis::horizontal), std::move(candidates)));
    // The padding comes before the surface, so the capsule is drawn around the padded row. The
    // children stay separate elements inside the labelled container.
    return row.padding(ui::EdgeSet::horizontal, theme.spacing().sm)
        .padding(ui::EdgeSet::vertical, theme.spacing().xxs)
        .modifier(pelyxSurface(PelyxSurfaceStyle::standard().tinted(PelyxTint::none()),
                               ui::Capsule(ui::RoundedCornerStyle::continuous)))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(PelyxL10n::string(PelyxL10n::Key::breadcrumb));
}
