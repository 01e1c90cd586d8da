#pragma once

// The sheet behind `.sheet(...)`, also used by popovers in compact windows, with a way to hear
// the options its content sets.

#include <functional>
#include <optional>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/internal/PresentationChrome.h"
#include "Platform/UI/View.h"

namespace ui::presentations {

View sheetPresentation(const View& content, Binding<bool> isPresented,
                       std::function<std::optional<AnyHashable>()> identity, std::function<void()> onDismiss,
                       std::function<View()> makeContent,
                       std::function<void(const PresentationOptions&)> onOptions = {});

}  // namespace ui::presentations
