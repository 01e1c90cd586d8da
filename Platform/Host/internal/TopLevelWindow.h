#pragma once

#include <QMainWindow>
#include <functional>

namespace host {

// The desktop window around a canvas: title, menu bar, sizes. It reports activation changes
// (the key window) and closing to its owner.
class TopLevelWindow final : public QMainWindow {
public:
    struct Hooks {
        std::function<void(bool isActive)> activationChanged;
        std::function<void()> closed;
    };

    explicit TopLevelWindow(Hooks hooks);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Hooks hooks;
};

}  // namespace host
