#pragma once

// The studio's desktop application: every window gets a model of its own on the shared
// catalogue and the launch options of the process (windows on one data folder share its
// stores), the "Go" and "Preview" menus act on the focused window, File > New Window opens
// another, and the studio's deep links given on the command line go to the first window.
// Windows open at 1240 by 820 points and cannot be made smaller than 900 by 600.

#include "Platform/Host/Application.h"
#include "Platform/UI/Geometry.h"

#include <string>
#include <vector>

class StudioApplication {
public:
    static constexpr ui::Size defaultWindowSize{1240, 820};
    static constexpr ui::Size minimumWindowSize{900, 600};

    // `arguments` are the process arguments, the program path first.
    StudioApplication(host::Application& application, const std::vector<std::string>& arguments);

    // Opens a studio window with a fresh model.
    host::Window& openWindow();
    // Opens the first window and hands it the deep links of the command line.
    host::Window& openFirstWindow();

private:
    host::Application& application;
    std::vector<std::string> launchArguments;
    std::vector<std::string> deepLinks;
};
