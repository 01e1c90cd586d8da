// Starts the studio as its own program does, draws the first window's first frame, says so on
// its output and leaves: the start-to-first-frame benchmark times it up to that line.

#include "PelyxStudio/StudioApplication.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Window.h"

#include <cstdio>

int main(int argc, char** argv) {
    fnd::ProcessInfo::setArguments(argc, argv);
    host::Application application(argc, argv, "Pelyx Studio");
    StudioApplication studio(application, fnd::ProcessInfo::arguments());
    studio.openFirstWindow().renderNow();
    std::puts("drawn");
    std::fflush(stdout);
    return 0;
}
