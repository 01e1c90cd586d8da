#pragma once

// Text of the view layer (UTF-8) as Qt's.

#include <QString>
#include <string>

namespace host {

inline QString textOf(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace host
