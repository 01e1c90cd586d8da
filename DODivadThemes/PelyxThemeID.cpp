/*
 * Tests an identifier's bytes against explicit ASCII ranges, independently of the locale.
 */
#include "DODivadThemes/PelyxThemeID.h"

#include <algorithm>

bool PelyxThemeID::isValid() const {
    if (rawValue.empty() || rawValue.size() > 64) return false;
    // front() and back() need a non-empty string, which the check above ensures.
    if (rawValue.front() == '-' || rawValue.back() == '-') return false;
    return std::all_of(rawValue.begin(), rawValue.end(), [](char byte) {
        return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-';
    });
}
