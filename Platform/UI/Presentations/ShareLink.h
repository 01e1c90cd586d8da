#pragma once

// ui::ShareLink: shares a file the way this desktop can: a menu whose "Save to File…" opens
// the save dialog (writing the file there) and whose "Copy" puts the file's text on the
// clipboard. Its label is the caller's, or "Share…" with the share symbol.
//
//   ui::ShareLink(ui::ExportedFile{json, theme.id, "json"}, theme.name)

#include <string>

#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/View.h"

namespace ui {

class ShareLink : public View {
public:
    // `previewTitle` names the shared item in the menu's header.
    ShareLink(ExportedFile item, std::string previewTitle, View label = View());
};

}  // namespace ui
