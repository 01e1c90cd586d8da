#pragma once

// The selection of a text field or editor as a caller can bind it: UTF-8 byte offsets into
// the text, start <= end; an empty range is the caret. Offsets that do not fall between
// characters are moved back to the nearest character boundary; offsets past the end go to it.

#include <cstddef>

namespace ui {

struct TextSelection {
    std::size_t start = 0;
    std::size_t end = 0;

    bool isEmpty() const { return start == end; }
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

}  // namespace ui
