/*
 * Shows the host's open and save dialogs, driven by a bool binding or at once through
 * presentSaveDialog. The importer and the exporter share one modifier and differ in the request
 * and the answer handler they give it; the modifier clears the binding, then passes the chosen
 * paths on. A save builds its request from the file first and then moves the file into the
 * handler, which writes it once the user has answered. An empty list of paths stands for a
 * cancelled dialog.
 */
#include "Platform/UI/Presentations/FileDialogs.h"

#include "Platform/UI/Component.h"
#include "Platform/UI/WindowServices.h"

namespace ui {

namespace {

// Presents `request` each time the binding turns true (also when it is true at first).
struct FileDialogModifier : ViewModifier<FileDialogModifier> {
    Binding<bool> isPresented;
    FileDialogRequest request;
    std::function<void(std::vector<std::string>)> onAnswer;

    View body(Context& cx, View content) const {
        WindowServices* services = &cx.services();
        // The answer can come after this body has returned, so the closures hold their own copies
        // of the request, handler and binding; the services are held by pointer and must outlive
        // the open dialog.
        return content.onChange(
            isPresented.get(),
            [services, request = request, onAnswer = onAnswer, isPresented = isPresented](const bool&,
                                                                                          const bool& now) {
                // The false written by the answer also arrives here and must not present the
                // dialog again.
                if (!now) return;
                services->fileDialogs().present(request, [isPresented, onAnswer](std::vector<std::string> paths) {
                    // Clearing comes before the handler, so a handler that sets the binding true
                    // again is not overwritten.
                    isPresented.set(false);
                    onAnswer(std::move(paths));
                });
            },
            true);
    }
};

std::string withExtension(std::string path, const std::string& extension) {
    // With "json", "Theme" becomes "Theme.json" and "Theme.txt" becomes "Theme.txt.json": a
    // different extension is kept and the wanted one added after it. An empty extension leaves the
    // path as it is.
    if (extension.empty() || fnd::Files::extension(path) == extension) return path;
    return path + "." + extension;
}

}  // namespace

View applyFileImporter(const View& content, Binding<bool> isPresented, std::vector<std::string> allowedExtensions,
                       bool allowsMultipleSelection,
                       std::function<void(const std::vector<std::string>&)> onCompletion) {
    FileDialogRequest request{.kind = FileDialogRequest::Kind::open,
                              .title = "Open",
                              .allowedExtensions = std::move(allowedExtensions),
                              .allowsMultipleSelection = allowsMultipleSelection};
    return content.modifier(
        FileDialogModifier{.isPresented = std::move(isPresented),
                           .request = std::move(request),
                           .onAnswer = [onCompletion = std::move(onCompletion)](std::vector<std::string> paths) {
                               if (!paths.empty() && onCompletion) onCompletion(paths);
                           }});
}

View applyFileImporter(const View& content, Binding<bool> isPresented, std::vector<std::string> allowedExtensions,
                       std::function<void(const std::vector<std::string>&)> onCompletion) {
    return applyFileImporter(content, std::move(isPresented), std::move(allowedExtensions), false,
                             std::move(onCompletion));
}

namespace {

FileDialogRequest saveRequest(const ExportedFile& file) {
    return {.kind = FileDialogRequest::Kind::save,
            .title = "Save",
            .allowedExtensions =
                file.fileExtension.empty() ? std::vector<std::string>{} : std::vector<std::string>{file.fileExtension},
            .suggestedName = withExtension(file.suggestedName, file.fileExtension)};
}

// Writes the file to the path chosen (with its extension); nothing when cancelled.
std::function<void(std::vector<std::string>)> writingTheChosenPath(
    ExportedFile file, std::function<void(const fnd::Result<std::string, fnd::FileError>&)> onCompletion) {
    return [file = std::move(file), onCompletion = std::move(onCompletion)](std::vector<std::string> paths) {
        if (paths.empty()) return;
        // The user may have typed a name without the extension, so it is added here as well as to
        // the suggested name.
        const std::string path = withExtension(paths.front(), file.fileExtension);
        const auto written = fnd::Files::writeAtomically(path, file.contents);
        if (!onCompletion) return;
        if (written)
            onCompletion(fnd::Result<std::string, fnd::FileError>(path));
        else
            onCompletion(fnd::Result<std::string, fnd::FileError>(written.error()));
    };
}

}  // namespace

View applyFileExporter(const View& content, Binding<bool> isPresented, ExportedFile file,
                       std::function<void(const fnd::Result<std::string, fnd::FileError>&)> onCompletion) {
    // Must come before the file is moved into the handler below, since the request copies its name
    // and extension.
    FileDialogRequest request = saveRequest(file);
    return content.modifier(
        FileDialogModifier{.isPresented = std::move(isPresented),
                           .request = std::move(request),
                           .onAnswer = writingTheChosenPath(std::move(file), std::move(onCompletion))});
}

void presentSaveDialog(WindowServices& services, ExportedFile file,
                       std::function<void(const fnd::Result<std::string, fnd::FileError>&)> onCompletion) {
    FileDialogRequest request = saveRequest(file);
    services.fileDialogs().present(request, writingTheChosenPath(std::move(file), std::move(onCompletion)));
}

}  // namespace ui
