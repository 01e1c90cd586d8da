#pragma once

// fnd::ListFormat: joins items the way a language writes a list ("a, b, and c").

#include <string>
#include <vector>

#include "Platform/Foundation/Locale.h"

namespace fnd {

// Joins texts as a list in a locale: English "a, b, and c", French "a, b et c".
// The narrow width uses the locale's shortest form ("a, b, c" in English).
//
//   fnd::ListFormat().locale(fr).format({"rouge", "vert", "bleu"})   // "rouge, vert et bleu"
//
// An empty list gives "", one item gives that item. Thread-safe.
class ListFormat {
public:
    enum class Type { and_, or_ };
    enum class Width { standard, short_, narrow };

    ListFormat() = default;

    [[nodiscard]] ListFormat type(Type type) const;
    [[nodiscard]] ListFormat width(Width width) const;
    [[nodiscard]] ListFormat locale(Locale locale) const;

    std::string format(const std::vector<std::string>& items) const;

private:
    Type type_ = Type::and_;
    Width width_ = Width::standard;
    Locale locale_ = Locale::autoupdatingCurrent();
};

}  // namespace fnd
