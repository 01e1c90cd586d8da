/*
 * Translates the typography tokens' design and weight into platform font values. Neither switch
 * has a default label, so a compiler that warns about unhandled enumerators can point to a newly
 * added one.
 */
#include "DODivadThemes/PelyxFontTokens.h"

ui::FontDesign fontDesign(PelyxFontDesign design) {
    switch (design) {
        case PelyxFontDesign::default_: return ui::FontDesign::default_;
        case PelyxFontDesign::rounded: return ui::FontDesign::rounded;
        case PelyxFontDesign::serif: return ui::FontDesign::serif;
        case PelyxFontDesign::monospaced: return ui::FontDesign::monospaced;
    }
    // Reached only by a value outside the four cases above.
    return ui::FontDesign::default_;
}

ui::FontWeight fontWeight(PelyxFontWeight weight) {
    switch (weight) {
        case PelyxFontWeight::regular: return ui::FontWeight::regular;
        case PelyxFontWeight::medium: return ui::FontWeight::medium;
        case PelyxFontWeight::semibold: return ui::FontWeight::semibold;
        case PelyxFontWeight::bold: return ui::FontWeight::bold;
    }
    return ui::FontWeight::regular;
}
