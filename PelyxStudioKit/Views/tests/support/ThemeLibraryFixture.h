#pragma once

// The theme library screen in a window tall enough to show every grid without scrolling, on a
// model with its own data folder, for tests that use it as a person does.

#include <memory>
#include <string>

#include "DODivadThemes/PelyxThemeCodec.h"
#include "PelyxStudioKit/Views/Themes/ThemesView.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/Testing/ControlTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/StudioModelFixture.h"

class ThemeLibraryFixture : public StudioModelFixture {
protected:
    void open(std::vector<std::string> arguments = {}, ui::Size size = {1100, 2600},
              ui::UserInterfaceSizeClass sizeClass = ui::UserInterfaceSizeClass::regular) {
        host.reset();  // one window at a time: a test may open the screen again
        model = makeModel(std::move(arguments));
        host = std::make_unique<ui::TestHost>(
            ui::NavigationStack(ThemesView{.model = model}),
            ui::TestHost::Options{.size = size, .environment = [sizeClass](ui::EnvironmentValues& e) {
                                      e.set<ui::HorizontalSizeClassKey>(sizeClass);
                                  }});
    }
    static PelyxTheme custom(std::string id, std::string name = "Mine", std::string summary = "") {
        PelyxTheme theme = PelyxTheme::crystal();
        theme.id = std::move(id);
        theme.name = std::move(name);
        theme.summary = std::move(summary);
        return theme;
    }
    ui::TestElement card(const std::string& themeID) { return host->find(ui::byId("theme-" + themeID)); }
    bool isSelected(const std::string& themeID) {
        return card(themeID).traits().contains(ui::AccessibilityTraits::isSelected);
    }
    void openActions(const std::string& themeID) {
        host->find(ui::byLabel("Theme actions").within(ui::byId("theme-" + themeID))).tap();
    }
    void chooseAction(const std::string& themeID, const std::vector<std::string>& path) {
        ui::chooseMenuItem(*host, ui::byLabel("Theme actions").within(ui::byId("theme-" + themeID)), path);
    }
    std::string writeFile(const std::string& name, const std::string& contents) const {
        const std::string path = folder.path(name);
        TemporaryFolder::write(path, contents);
        return path;
    }

    std::shared_ptr<StudioModel> model;
    std::unique_ptr<ui::TestHost> host;
};
