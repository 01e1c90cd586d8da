/*
 * Looks up control sizes in constant tables, one for touch and one for desktop per measure. The
 * platform picks the table and the control size picks the column.
 */
#include "DODivadTokens/PelyxControlMetrics.h"

namespace {

// Per size: small, regular, large.
struct SizeColumn {
    // The tables below are filled by position, so this order must stay small, regular, large.
    double small;
    double regular;
    double large;

    double operator()(PelyxControlSize size) const {
        switch (size) {
            case PelyxControlSize::small: return small;
            case PelyxControlSize::regular: return regular;
            case PelyxControlSize::large: return large;
        }
        // Reached only by a value outside the three cases, which is then sized as regular.
        return regular;
    }
};

constexpr SizeColumn touchHeights{34, 44, 54};
constexpr SizeColumn desktopHeights{24, 30, 38};
constexpr SizeColumn touchPaddings{12, 16, 22};
constexpr SizeColumn desktopPaddings{8, 12, 16};
constexpr SizeColumn touchIcons{15, 18, 22};
constexpr SizeColumn desktopIcons{12, 14, 17};

}  // namespace

// Does not depend on control size: a small touch control is 34 high, less than this 44.
double PelyxControlMetrics::minimumHitTarget() const { return isTouch() ? 44 : 24; }

double PelyxControlMetrics::controlHeight(PelyxControlSize size) const {
    return (isTouch() ? touchHeights : desktopHeights)(size);
}

double PelyxControlMetrics::padding(PelyxControlSize size) const {
    return (isTouch() ? touchPaddings : desktopPaddings)(size);
}

double PelyxControlMetrics::iconSize(PelyxControlSize size) const {
    return (isTouch() ? touchIcons : desktopIcons)(size);
}
