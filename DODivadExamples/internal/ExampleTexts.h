#pragma once

#include <string>

#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

// The texts and text styles the example screens share. Every text is looked up
// by its English key.
namespace example_texts {

// A fixed text of a screen, looked up by its English text.
ui::Text key(const std::string& english);

// A section heading: headline font.
ui::View heading(const std::string& key);
// A note under the content: caption font, secondary style.
ui::View caption(const std::string& key);

}  // namespace example_texts
