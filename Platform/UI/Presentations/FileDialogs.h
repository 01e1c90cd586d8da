#pragma once

// The host's file dialogs as presentations: an open dialog that hands back the chosen files,
// and a save dialog that writes a file where the user says. Both show while their binding
// reads true and write it false when the dialog closes, whatever the answer.
//
//   view.fileImporter(importing.binding(), {"json"}, [=](const std::vector<std::string>& paths) { importTheme(paths.front()); })
//   view.fileExporter(exporting.binding(), ui::ExportedFile{source, "Composition", "swift"},
//                     [](const fnd::Result<std::string, fnd::FileError>& result) { ... })
//
// The importer calls back only when files were chosen (not when cancelled). The exporter
// writes the contents atomically to the chosen path (with the extension added when the user
// left it out) and reports the path or the file error; nothing is written when cancelled.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/Result.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace ui {

// A file to save or share: its bytes, the name offered (without extension) and the extension
// of its type ("json", "swift").
struct ExportedFile {
    std::string contents;
    std::string suggestedName;
    std::string fileExtension;
};

View applyFileImporter(const View& content, Binding<bool> isPresented, std::vector<std::string> allowedExtensions,
                       std::function<void(const std::vector<std::string>&)> onCompletion);
View applyFileImporter(const View& content, Binding<bool> isPresented, std::vector<std::string> allowedExtensions,
                       bool allowsMultipleSelection, std::function<void(const std::vector<std::string>&)> onCompletion);
View applyFileExporter(const View& content, Binding<bool> isPresented, ExportedFile file,
                       std::function<void(const fnd::Result<std::string, fnd::FileError>&)> onCompletion = {});

class WindowServices;

// Opens the save dialog for `file` at once and writes it where the user says, as the exporter
// does. Nothing ties the dialog to a view, so an action of a menu item (gone with its menu
// before the user answers) can save.
void presentSaveDialog(WindowServices& services, ExportedFile file,
                       std::function<void(const fnd::Result<std::string, fnd::FileError>&)> onCompletion = {});

}  // namespace ui
