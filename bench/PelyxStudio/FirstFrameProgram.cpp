// Starts the studio as its own program does (the data folder claimed, media installed, the
// first window opened), says so on its output once the display shows the first window's first
// image, and leaves: the start-to-first-frame benchmark times it up to that line.

#include "PelyxStudio/StudioApplication.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/InstanceLock.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/UI/Video/MediaBackend.h"
#include "bench/PelyxStudio/FirstImage.h"

int main(int argc, char** argv) {
    fnd::ProcessInfo::setArguments(argc, argv);
    const std::vector<std::string> arguments = fnd::ProcessInfo::arguments();
    host::InstanceLock::Claim claim = StudioApplication::claimDataFolder(arguments);
    // Another studio owns the folder: this one would only hand its arguments over.
    if (claim.outcome == host::InstanceLock::Outcome::handedOver) return 1;
    host::Application application(argc, argv, "Pelyx Studio");
    media::QtMediaBackend mediaBackend;
    ui::MediaBackend::Installation installedMedia(mediaBackend);
    StudioApplication studio(application, arguments);
    if (claim.lock) studio.acceptHandOvers(*claim.lock);
    FirstImageReporter reporter;
    studio.openFirstWindow();
    return application.run();
}
