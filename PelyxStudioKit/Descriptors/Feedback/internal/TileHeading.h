#pragma once

// The heading of the feedback scenes' sample rows: an accent tile beside a title in the theme's
// headline font over a caption in its secondary colour. Texts are shown as given (callers pass
// looked-up texts).

#include <string>

#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/View.h"

ui::View tileHeading(const ResolvedPelyxTheme& theme, const std::string& symbol, const std::string& title,
                     const std::string& caption);
