#pragma once

// ui::localizedFormat: a text made of a format key of the application's text table filled
// with numbers or strings, for counts and measures shown in a sentence.
//
//   ui::localizedFormat("Heading %lld° · reset to north %lld times", {heading, resets})
//
// The key's text in the main bundle's "Localizable" table (the key itself when the table has
// none) is filled in the current locale (fnd::format). A translation whose placeholders do
// not fit the arguments gives way to the key, so a faulty table never hides the numbers; a key
// that does not fit either is shown as it stands. The result is shown verbatim.

#include <initializer_list>
#include <string_view>

#include "Platform/Foundation/Format.h"
#include "Platform/UI/Text.h"

namespace ui {

Text localizedFormat(std::string_view key, std::initializer_list<fnd::FormatArgument> arguments);

}  // namespace ui
