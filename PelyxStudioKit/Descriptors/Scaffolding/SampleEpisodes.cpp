/*
 * Builds the sample list anew on each call and looks the titles and show names up at that moment,
 * so a list a caller keeps does not follow later text changes.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/SampleEpisodes.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

std::vector<SampleEpisode> sampleEpisodes() {
    // The entries fill SampleEpisode by position (title, show, length); all three are strings, so
    // swapped ones would still compile.
    return {
        {StudioL10n::text("The shape of quiet rooms"), StudioL10n::text("Field Recordings"), "24 min"},
        {StudioL10n::text("Concrete, light and shadow"), StudioL10n::text("Studio Visits"), "41 min"},
        {StudioL10n::text("A ferry timetable in winter"), StudioL10n::text("Slow Travel"), "18 min"},
        {StudioL10n::text("Notes on a paper map"), StudioL10n::text("The Cartographers"), "33 min"},
        {StudioL10n::text("How bridges are named"), StudioL10n::text("City Desk"), "27 min"},
        {StudioL10n::text("Small tools, long use"), StudioL10n::text("Workshop"), "36 min"},
    };
}
