#pragma once

// ui::Picker: chooses one of a list of options, each a value of the selection's type with a
// label and a title.
//
//   ui::Picker("Appearance", appearance, {{Appearance::system, "System"}, {Appearance::light, "Light"}, {Appearance::dark, "Dark"}})
//   ui::Picker("Section", tab, tabOptions).pickerStyle(ui::PickerStyle::segmented).labelsHidden()
//   ui::Picker("Theme", themeID, {ui::PickerOption<std::string>("system", ui::Label("System", "circle"), "System"), ...})
//
// Choosing an option writes its value to the selection; an option is shown selected when its
// value equals what the selection reads (none is when no value matches). Styles
// (`.pickerStyle(...)`): a pop-up button that opens a menu of check items (automatic, menu and
// wheel), equal-width segments (segmented), a column of radio buttons (radioGroup, and inline
// outside menus) and a row of icon choices (palette). In a menu a picker is a submenu of check
// items, or (inline) a section of them under its title. The pop-up reads as a pop-up button
// labelled with the title whose value is the chosen option's title (a click on its title, or
// anywhere in its form row, opens it too); segments, radio buttons
// and palette choices are buttons with the selected trait on the chosen one. With focus,
// segments and radio groups move the choice with the arrow keys.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

namespace ui {

// One choice of a picker: the value it writes, what it shows, and its title (spoken, and shown
// where a label cannot be, like a pop-up button's face when the label is not text).
template <class T>
struct PickerOption {
    T value;
    View label;
    std::string title;

    PickerOption(T value, std::string title) : value(std::move(value)), label(Text(title)), title(std::move(title)) {}
    PickerOption(T value, const char* title) : PickerOption(std::move(value), std::string(title)) {}
    PickerOption(T value, View label, std::string title)
        : value(std::move(value)), label(std::move(label)), title(std::move(title)) {}
};

namespace detail {
// A picker's options without their type: the labels and titles in order, which one is
// selected, and how to choose one.
struct PickerModel {
    std::vector<View> labels;
    std::vector<std::string> titles;
    std::function<std::optional<std::size_t>()> selectedIndex;
    std::function<void(std::size_t)> select;
};
View makePicker(View label, std::string title, PickerModel model);
}  // namespace detail

class Picker : public View {
public:
    template <class T>
    Picker(std::string title, Binding<T> selection, std::vector<PickerOption<T>> options)
        : View(detail::makePicker(View(Text(title)), title, model(std::move(selection), std::move(options)))) {}
    template <class T>
    Picker(const char* title, Binding<T> selection, std::vector<PickerOption<T>> options)
        : Picker(std::string(title), std::move(selection), std::move(options)) {}
    template <class T>
    Picker(const Text& title, Binding<T> selection, std::vector<PickerOption<T>> options)
        : View(detail::makePicker(View(title), title.plainText(), model(std::move(selection), std::move(options)))) {}
    // Any label, spoken as `title`.
    template <class T>
    Picker(View label, std::string title, Binding<T> selection, std::vector<PickerOption<T>> options)
        : View(detail::makePicker(std::move(label), std::move(title),
                                  model(std::move(selection), std::move(options)))) {}

private:
    template <class T>
    static detail::PickerModel model(Binding<T> selection, std::vector<PickerOption<T>> options) {
        detail::PickerModel model;
        for (const auto& option : options) {
            model.labels.push_back(option.label);
            model.titles.push_back(option.title);
        }
        auto values = std::make_shared<std::vector<T>>();
        for (auto& option : options) values->push_back(std::move(option.value));
        model.selectedIndex = [selection, values]() -> std::optional<std::size_t> {
            const T current = selection.get();
            for (std::size_t i = 0; i < values->size(); ++i)
                if ((*values)[i] == current) return i;
            return std::nullopt;
        };
        model.select = [selection, values](std::size_t index) {
            if (index < values->size()) selection.set((*values)[index]);
        };
        return model;
    }
};

}  // namespace ui
