#pragma once

// The navigation bar's sample content: one card per note, each with the date, body and folder
// of its row of the sample details (the details are looked up in the studio's texts, the note
// titles are shown as given).

#include <string>
#include <vector>

#include "Platform/UI/Component.h"

struct NoteDetails {
    std::string body;
    std::string date;
    std::string folder;
    std::string symbol;
};

// Three rows, looked up on every call.
std::vector<NoteDetails> sampleNoteDetails();

struct NotesList : ui::Component<NotesList> {
    std::vector<std::string> notes;

    ui::View body(ui::Context& cx) const;

    bool operator==(const NotesList&) const = default;
};
