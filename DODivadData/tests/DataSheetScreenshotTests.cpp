/*
 * Renders the same sample sheet once per appearance and writes each picture to a file. The
 * conditions reach the sheet from outside, through a modifier and the capture's environment, so
 * the sheet's own code is the same in each case.
 */
#include <gtest/gtest.h>

#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DataSheet.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "tests/support/BuildFolders.h"

// Draws the data components in light, dark, opaque (Reduce Transparency) and right-to-left
// to <build folder>/screenshots/data/, for a person to look at.
TEST(DataSheetScreenshotTests, DrawsTheSheetInEveryAppearance) {
    // The name becomes the picture's file name, so it must differ from case to case or one picture
    // would replace another.
    struct Case {
        const char* name;
        ui::ColorScheme scheme;
        bool opaque;
        ui::LayoutDirection direction;
    };
    // The right-to-left case is also dark and opaque, so data-dark is not its exact mirror image.
    for (const Case& c : {Case{"data-light", ui::ColorScheme::light, false, ui::LayoutDirection::leftToRight},
                          Case{"data-dark", ui::ColorScheme::dark, false, ui::LayoutDirection::leftToRight},
                          Case{"data-opaque", ui::ColorScheme::light, true, ui::LayoutDirection::leftToRight},
                          Case{"data-rtl", ui::ColorScheme::dark, true, ui::LayoutDirection::rightToLeft}}) {
        ui::View view = data_sheet::sheet();
        if (c.opaque) view = view.modifier(pelyxAccessibilityOverrides({.reduceTransparency = true}));
        const std::string path = render::screenshotPath("data", c.name, build::binaryFolder());
        const auto written = render::capture(view,
                                             {.size = data_sheet::sheetSize,
                                              .environment =
                                                  [c](ui::EnvironmentValues& environment) {
                                                      // The case is captured by value, so the closure does
                                                      // not depend on the loop variable. Fixing zone and
                                                      // locale keeps the date and number texts independent
                                                      // of the machine.
                                                      environment.set<ui::ColorSchemeKey>(c.scheme);
                                                      environment.set<ui::LayoutDirectionKey>(c.direction);
                                                      environment.set<ui::TimeZoneKey>("UTC");
                                                      environment.set<ui::LocaleKey>(fnd::Locale("en_US"));
                                                  }},
                                             path);
        // Checks only that the picture was written; what it shows is not compared with anything.
        EXPECT_TRUE(written.ok()) << path;
    }
}
