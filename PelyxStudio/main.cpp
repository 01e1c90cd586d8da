// Pelyx Studio: the desktop application presenting PelyxKit.

#include "PelyxStudio/StudioApplication.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"

int main(int argc, char** argv)
{
    fnd::ProcessInfo::setArguments(argc, argv);
    host::Application application(argc, argv, "Pelyx Studio");
    StudioApplication studio(application, fnd::ProcessInfo::arguments());
    studio.openFirstWindow();
    return application.run();
}
