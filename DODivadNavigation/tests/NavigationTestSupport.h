#pragma once

// Hosting navigation components in the conditions a person may run them in: light or dark,
// the kit's Reduce Transparency override, right-to-left, text sizes, width classes and
// window sizes; and the sample toolbar actions the tests share.

#include "DODivadNavigation/PelyxToolbarAction.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Testing/TestHost.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace navigation_test {

struct Conditions {
    ui::ColorScheme colorScheme = ui::ColorScheme::light;
    /// The kit's override (absent: the system setting, off).
    std::optional<bool> reduceTransparency;
    ui::LayoutDirection layoutDirection = ui::LayoutDirection::leftToRight;
    ui::DynamicTypeSize textSize = ui::DynamicTypeSize::large;
    std::optional<ui::UserInterfaceSizeClass> sizeClass = ui::UserInterfaceSizeClass::regular;
    ui::Size windowSize{800, 500};
};

/// A value the test owns and binds views to, as an application's model would: a write
/// through the binding (or `set`) notifies, so the window shows it on its next update.
template <class T>
class Owned final : public fnd::Observable {
public:
    explicit Owned(T initial) : value(std::move(initial)) {}
    void set(T newValue) {
        value = std::move(newValue);
        notifyChanged();
    }
    ui::Binding<T> binding() {
        return ui::Binding<T>([this] { return value; }, [this](const T& written) { set(written); });
    }

    T value;
};

/// A test host showing `view` in the conditions' window.
std::unique_ptr<ui::TestHost> host(ui::View view, const Conditions& conditions = {});

/// `view` with the conditions' accessibility override applied.
ui::View placed(ui::View view, const Conditions& conditions);

/// Actions titled "Action 1", "Action 2"... (ids "a1", "a2"...) of normal priority, each
/// recording its id in `log` when it runs.
std::vector<PelyxToolbarAction> numberedActions(int count, std::vector<std::string>& log);

/// The titles of the buttons among `titles` that the host shows.
std::vector<std::string> shownButtons(ui::TestHost& host, const std::vector<std::string>& titles);

/// The titles "Action 1" ... "Action n".
std::vector<std::string> numberedTitles(int count);

}  // namespace navigation_test
