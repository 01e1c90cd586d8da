#pragma once

// A studio window for screenshot tests: a model started with launch options on a data folder
// of its own, drawn by the Qt renderer in a chosen colour scheme and size, and `keep` writing
// the frame to <build>/screenshots/studio/<name>.png. The interface language goes back to the
// default after each test, so a test in French leaves the others in English.
//
//   auto host = window({"-studioSection", "themes"}, ui::ColorScheme::dark);
//   keep(*host, "themes-library-dark");

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PelyxStudio/tests/StudioTestSupport.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Root/StudioRootView.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/Testing/TestHost.h"
#include "tests/support/BuildFolders.h"

class StudioWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { studiotest::ensureApplication(); }
    void TearDown() override { StudioL10n::setLanguage(std::nullopt); }

    // A narrow window (420 points wide) is of the compact size class and shows the tabs.
    std::unique_ptr<ui::TestHost> window(std::vector<std::string> options, ui::ColorScheme scheme,
                                         ui::UserInterfaceSizeClass sizeClass = ui::UserInterfaceSizeClass::regular) {
        const ui::Size size =
            sizeClass == ui::UserInterfaceSizeClass::regular ? ui::Size{1240, 820} : ui::Size{420, 820};
        return window(std::move(options), scheme, size);
    }
    // A window of any size, whose size class follows its width as the desktop host's does.
    std::unique_ptr<ui::TestHost> window(std::vector<std::string> options, ui::ColorScheme scheme, ui::Size size) {
        const ui::UserInterfaceSizeClass sizeClass = ui::horizontalSizeClass(size.width);
        model = std::make_shared<StudioModel>(DescriptorRegistry::catalog(),
                                              StudioLaunchOptions(data.arguments(std::move(options))));
        auto language = std::make_shared<StudioLanguageSetting>(defaults);
        return std::make_unique<ui::TestHost>(
            StudioRootView::make(model, language),
            render::withQtText({.size = size, .environment = [scheme, sizeClass](ui::EnvironmentValues& e) {
                                    e.set<ui::ColorSchemeKey>(scheme);
                                    e.set<ui::HorizontalSizeClassKey>(sizeClass);
                                }}));
    }
    static void keep(ui::TestHost& host, const std::string& name) {
        const auto written = render::capture(host, render::screenshotPath("studio", name, build::binaryFolder()));
        EXPECT_TRUE(written.ok()) << name;
    }

    studiotest::DataFolder data;
    fnd::UserDefaults defaults{data.path + "/defaults.json"};
    std::shared_ptr<StudioModel> model;
};
