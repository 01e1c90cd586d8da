/*
 * Keeps the stack of installed window services and picks the current one. current() returns the
 * most recently installed entry still on the stack, or a shared silent fallback when the stack is
 * empty; Installation guards add and remove entries.
 */
#include "Platform/UI/WindowServices.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Services used when no host installed any: nothing is shown or spoken.
class SilentServices final : public WindowServices, public Pasteboard, public FileDialogs {
public:
    Pasteboard& pasteboard() override { return *this; }
    FileDialogs& fileDialogs() override { return *this; }
    bool openURL(const std::string&) override { return false; }
    void announce(const std::string&, AnnouncementPriority) override {}
    void closeWindow() override {}
    std::optional<std::string> string() const override { return text_; }
    void setString(const std::string& text) override {
        text_ = text;
        ++changes_;
    }
    void clearContents() override {
        text_.reset();
        ++changes_;
    }
    std::uint64_t changeCount() const override { return changes_; }
    // Answers at once, before present() returns, with the empty list that stands for a cancelled
    // dialog, so a caller waiting for its completion is not left hanging.
    void present(const FileDialogRequest&, std::function<void(std::vector<std::string>)> completion) override {
        completion({});
    }

private:
    std::optional<std::string> text_;
    std::uint64_t changes_ = 0;
};

// Holds plain pointers and owns nothing: installed services must outlive their guard.
std::vector<WindowServices*>& installed() {
    static std::vector<WindowServices*> stack;
    return stack;
}

}  // namespace

WindowServices& WindowServices::current() {
    static SilentServices silent;
    return installed().empty() ? static_cast<WindowServices&>(silent) : *installed().back();
}

WindowServices::Installation::Installation(WindowServices& services) : services_(&services) {
    installed().push_back(services_);
}

WindowServices::Installation::~Installation() {
    auto& stack = installed();
    // Erases by pointer, not by popping the top, so guards may end in any order: with A then B
    // installed, ending A leaves B current.
    stack.erase(std::remove(stack.begin(), stack.end(), services_), stack.end());
}

}  // namespace ui
