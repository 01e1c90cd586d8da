// Starts the studio as its own program does, draws the first window's first frame and leaves:
// the start-to-first-frame benchmark times this whole process.

#include "PelyxStudio/StudioApplication.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Window.h"

int main(int argc, char** argv)
{
    fnd::ProcessInfo::setArguments(argc, argv);
    host::Application application(argc, argv, "Pelyx Studio");
    StudioApplication studio(application, fnd::ProcessInfo::arguments());
    studio.openFirstWindow().renderNow();
    return 0;
}
