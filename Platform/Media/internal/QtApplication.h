#pragma once

namespace media {

// Makes sure the process has a Qt GUI application (a headless one when it has none) and that
// Qt Multimedia picks its GStreamer backend. Call before the first Qt Multimedia object.
void prepareQtMultimedia();

}  // namespace media
