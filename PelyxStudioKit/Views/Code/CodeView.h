#pragma once

// An always-dark block of code with a title bar and a Copy button. The code is shown and copied
// exactly as given (never looked up as a text key), in the monospaced face, selectable; long
// lines scroll sideways and the block grows with the number of lines. Copy puts the code on the
// pasteboard through StudioPasteboard and shows "Copied" with a check mark for 2 seconds
// (pressing again does not prolong it); new code switches the button back to "Copy" at once.
// Identifier of the button: "copy-code". The code area is spoken as the title with the code as
// its value.
//
//   CodeView{.code = descriptor.snippet(values), .title = StudioL10n::text("Code for this preview")}

#include <string>

#include "Platform/UI/Component.h"

struct CodeView : ui::Component<CodeView> {
    std::string code;
    std::string title;  // already in the interface language

    ui::View body(ui::Context& cx) const;

    bool operator==(const CodeView&) const = default;
};
