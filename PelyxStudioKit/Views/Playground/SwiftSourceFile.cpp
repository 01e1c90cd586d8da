/*
 * Converts between generated Swift text and the file that a save dialog offers.
 */
#include "PelyxStudioKit/Views/Playground/SwiftSourceFile.h"

#include "Platform/Foundation/Unicode.h"

SwiftSourceFile SwiftSourceFile::reading(std::string_view contents) {
    return SwiftSourceFile{.source = fnd::decodeUtf8Lossy(contents)};
}

ui::ExportedFile SwiftSourceFile::exported(std::string_view fileName) const {
    std::string name(fileName);
    std::string suffix(1, '.');
    suffix += fileExtension;
    // The strict size test keeps a name that is just ".swift" whole, since cutting it would leave
    // nothing to suggest.
    if (name.size() > suffix.size() && name.ends_with(suffix)) name.erase(name.size() - suffix.size());
    return ui::ExportedFile{
        .contents = contents(), .suggestedName = std::move(name), .fileExtension = std::string(fileExtension)};
}
