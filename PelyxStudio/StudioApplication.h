#pragma once

// The studio's desktop application: every window gets a model of its own on the shared
// catalogue and the launch options of the process (windows on one data folder share its
// stores), the "Go" and "Preview" menus act on the focused window, File > New Window opens
// another, and the studio's deep links given on the command line go to the first window.
// Windows open at 1240 by 820 points and cannot be made smaller than 900 by 600.
//
// One process owns a data folder (see claimDataFolder): a later launch on the same folder hands
// its arguments to it, and handOver opens what they ask for in this process, so the stores of a
// folder are never written by two processes.

#include <string>
#include <vector>

#include "Platform/Host/Application.h"
#include "Platform/Host/InstanceLock.h"
#include "Platform/UI/Geometry.h"

class StudioApplication {
public:
    static constexpr ui::Size defaultWindowSize{1240, 820};
    static constexpr ui::Size minimumWindowSize{900, 600};

    // `arguments` are the process arguments, the program path first.
    StudioApplication(host::Application& application, const std::vector<std::string>& arguments);

    // Owns the data folder the arguments name, or hands the arguments to the process that owns it.
    static host::InstanceLock::Claim claimDataFolder(const std::vector<std::string>& arguments);

    // Opens a studio window with a fresh model.
    host::Window& openWindow();
    // Opens the first window and hands it the deep links of the command line.
    host::Window& openFirstWindow();

    // What a later launch on this data folder asked for, with its arguments (program path first):
    // deep links alone (the data folder that chose this process aside) go to the focused window
    // (else the newest), brought forward; any other launch opens a window of its own with its
    // launch options and links. Windows stay on this process's data folder whatever the
    // arguments say.
    void handOver(const std::vector<std::string>& arguments);
    // Hands every later launch that reaches `lock` to handOver.
    void acceptHandOvers(host::InstanceLock& lock);

private:
    host::Window& openWindow(const std::vector<std::string>& arguments);
    static void openLinks(host::Window& window, const std::vector<std::string>& links);

    host::Application& application;
    std::vector<std::string> launchArguments;
    std::vector<std::string> deepLinks;
};
