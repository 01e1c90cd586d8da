// Pelyx Studio: the desktop application presenting PelyxKit.

#include <cstdio>

#include "PelyxStudio/StudioApplication.h"
#include "PelyxStudioKit/Launch/StudioLaunchOptions.h"
#include "PelyxStudioKit/Stores/StudioPaths.h"
#include "PelyxStudioKit/Views/Root/StudioLinks.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/InstanceLock.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/UI/Video/MediaBackend.h"

int main(int argc, char** argv) {
    fnd::ProcessInfo::setArguments(argc, argv);
    const std::vector<std::string> arguments = fnd::ProcessInfo::arguments();
    if (const auto refused = StudioLaunchOptions(StudioLinks::split(arguments).launchArguments).refusedDataDirectory)
        std::fprintf(stderr, "Pelyx Studio: %s is not a folder the studio can keep its files in; using %s instead\n",
                     refused->c_str(), StudioPaths::dataDirectory().c_str());
    // One process per data folder: a launch on a folder that a running studio owns (the desktop
    // delivering a link, say) gives that studio its arguments and ends here.
    host::InstanceLock::Claim claim = StudioApplication::claimDataFolder(arguments);
    using Outcome = host::InstanceLock::Outcome;
    if (claim.outcome == Outcome::handedOver) return 0;
    if (claim.outcome == Outcome::unanswered) {
        std::fprintf(stderr, "Pelyx Studio: %s\n", claim.error.c_str());
        return 1;
    }
    // Without the lock another studio may be writing the folder's files: running beside it would
    // lose one of the two studios' changes.
    if (claim.outcome == Outcome::unlocked) {
        std::fprintf(stderr,
                     "Pelyx Studio: %s. The studio does not start without the data folder's lock, since another "
                     "studio could be writing the same files; another folder can be chosen with "
                     "-studioDataDirectory.\n",
                     claim.error.c_str());
        return 1;
    }

    if (!claim.notice.empty()) std::fprintf(stderr, "Pelyx Studio: %s\n", claim.notice.c_str());

    host::Application application(argc, argv, "Pelyx Studio");
    // Real audio and video for the kit's players (the studio's own previews play silently).
    media::QtMediaBackend mediaBackend;
    ui::MediaBackend::Installation installedMedia(mediaBackend);
    StudioApplication studio(application, arguments);
    if (claim.lock) studio.acceptHandOvers(*claim.lock);
    studio.openFirstWindow();
    return application.run();
}
