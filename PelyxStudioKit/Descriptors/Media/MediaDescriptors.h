#pragma once

// The descriptors of the media category (audio player, video player, volume control, gallery,
// waveform). The studio ships no recordings: the audio player and the video controls run on a
// silent playback whose position moves in real time while it plays, the pictures are the drawn
// sample artwork and the waveforms come from fixed formulas. Every preview except the waveform
// starts afresh (position, volume, image cache) whenever a value changes.

#include <string>
#include <vector>

#include "DODivadMedia/PelyxGalleryItem.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"

namespace MediaDescriptors {

ComponentDescriptor audioPlayer();
ComponentDescriptor videoPlayer();
ComponentDescriptor volumeControl();
ComponentDescriptor gallery();
ComponentDescriptor waveform();

// The builders above, in catalogue order, for the registry.
std::vector<DescriptorBuilder> builders();

// The gallery's sample items: "photo-1" ... with the first `count` scenes of the sample artwork
// (at most all twelve, none below 1) described by their looked-up titles and, when `failing`, a
// last item "broken" whose loader always fails as a missing file does.
std::vector<PelyxGalleryItem> galleryItems(double count, bool failing);

// The snippet line of the sample item at `index` (from 0): its id, the scene's title as a
// Swift string and its asset image.
std::string galleryItemLine(int index);

}  // namespace MediaDescriptors
