/*
 * Stands in for the desktop's pasteboard and file dialogs. A queued answer completes a dialog
 * inside present(); otherwise the completion waits for answer().
 */
#include "Platform/UI/Testing/TestHost.h"

namespace ui {

// --- Fakes -----------------------------------------------------------------------------------------

void FakePasteboard::setString(const std::string& text) {
    text_ = text;
    ++changeCount_;
}

void FakePasteboard::clearContents() {
    text_.reset();
    ++changeCount_;
}

void FakeFileDialogs::present(const FileDialogRequest& request,
                              std::function<void(std::vector<std::string>)> completion) {
    requests_.push_back(request);
    if (!queued_.empty()) {
        auto paths = std::move(queued_.front());
        queued_.erase(queued_.begin());
        completion(std::move(paths));
        return;
    }
    pending_ = std::move(completion);
}

void FakeFileDialogs::answer(std::vector<std::string> paths) {
    // The slot is emptied before the call, so a completion that presents another dialog can leave
    // its own completion pending.
    auto completion = std::move(pending_);
    pending_ = nullptr;
    if (completion) completion(std::move(paths));
}

}  // namespace ui
