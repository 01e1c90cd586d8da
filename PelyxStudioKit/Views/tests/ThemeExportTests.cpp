// The file the exporter and the share menu offer for a theme.

#include "PelyxStudioKit/Views/Themes/ThemeExport.h"

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeCodec.h"

namespace {

TEST(ThemeExportTests, OffersTheThemeFileNamedAfterTheIdentifier) {
    const auto exported = exportedThemeFile(PelyxTheme::ocean());
    ASSERT_TRUE(exported.has_value());
    EXPECT_EQ(exported->contents, PelyxThemeCodec::encode(PelyxTheme::ocean()).value());
    EXPECT_EQ(exported->suggestedName + "." + exported->fileExtension, "ocean.json");
}

}  // namespace
