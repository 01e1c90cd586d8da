#pragma once

#include <string>
#include <utility>

#include "Platform/Foundation/Bundle.h"
#include "Platform/UI/Controls/Picker.h"
#include "Platform/UI/Text.h"

// A picker choice whose title is a fixed text of the screen: shown and spoken through the
// application's texts, the English text being the key.
template <class T>
ui::PickerOption<T> localizedPickerOption(T value, const std::string& key) {
    return ui::PickerOption<T>(std::move(value), ui::Text(ui::LocalizedStringKey{key}), fnd::localized(key));
}
