/*
 * Lists the media descriptors' builder functions without calling any of them.
 */
#include "PelyxStudioKit/Descriptors/Media/MediaDescriptors.h"

std::vector<DescriptorBuilder> MediaDescriptors::builders() {
    return {&audioPlayer, &videoPlayer, &volumeControl, &gallery, &waveform};
}
