#pragma once

// A Swift source file as the playground saves it: the text, written as UTF-8 bytes, of the
// type "swift". Reading never fails: ill-formed UTF-8 becomes U+FFFD and an empty file gives
// empty text.
//
//   view.fileExporter(isExporting, SwiftSourceFile{.source = export_.source}.exported(export_.fileName))

#include <string>
#include <string_view>

#include "Platform/UI/Presentations/FileDialogs.h"

struct SwiftSourceFile {
    static constexpr std::string_view fileExtension = "swift";

    std::string source;

    static SwiftSourceFile reading(std::string_view contents);
    // The file's bytes.
    std::string contents() const { return source; }
    // The file offered to the save dialog under `fileName` ("FormView.swift" is offered as
    // "FormView" of type swift).
    ui::ExportedFile exported(std::string_view fileName) const;
};
