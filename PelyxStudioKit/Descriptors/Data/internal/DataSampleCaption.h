#pragma once

// The caption under the table and chart previews, saying their figures are made up.

#include "Platform/UI/View.h"

// "Fictitious sample data" in the interface language, in the caption font and the secondary
// foreground style.
ui::View dataSampleCaption();
