#pragma once

// The toolbar's sample page: a field report about a harbour ferry line, its texts looked up in
// the studio's texts, in a column at most 640 points wide centred on wide canvases.

#include "Platform/UI/Component.h"

struct DocumentPage : ui::Component<DocumentPage> {
    ui::View body(ui::Context& cx) const;

    bool operator==(const DocumentPage&) const = default;
};
