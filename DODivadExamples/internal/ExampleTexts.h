#pragma once

#include "Platform/UI/View.h"

#include <string>

/// The text styles the media and navigation example screens share. Every text is looked up
/// by its English key.
namespace example_texts {

/// A section heading: headline font.
ui::View heading(const std::string& key);
/// A note under the content: caption font, secondary style.
ui::View caption(const std::string& key);

}  // namespace example_texts
