// Pelyx Studio: the desktop application presenting PelyxKit.

#include "PelyxStudio/StudioApplication.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/UI/Video/MediaBackend.h"

int main(int argc, char** argv)
{
    fnd::ProcessInfo::setArguments(argc, argv);
    host::Application application(argc, argv, "Pelyx Studio");
    // Real audio and video for the kit's players (the studio's own previews play silently).
    media::QtMediaBackend mediaBackend;
    ui::MediaBackend::Installation installedMedia(mediaBackend);
    StudioApplication studio(application, fnd::ProcessInfo::arguments());
    studio.openFirstWindow();
    return application.run();
}
