#pragma once

// Reads the compact vector files of the Natural Earth layers (".pn2", version 2): big-endian,
// coordinates in 1/120 degree. The bytes are untrusted: every count is checked against the
// bytes that remain, a coordinate out of range or a record cut short rejects the whole file,
// and the number of rings read must be the number the header announces.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Foundation/Result.h"

namespace ui::detail {

struct Pn2Point {
    std::int16_t latitude = 0;   // −10800…10800
    std::int16_t longitude = 0;  // −21600…21600
    friend bool operator==(const Pn2Point&, const Pn2Point&) = default;
};

// One ring or line. Members of a multi-geometry come as records of their own, in file order.
struct Pn2Record {
    enum class Kind : std::uint8_t { lineString = 0, closedRing = 1, outerBoundary = 2, innerBoundary = 3 };
    Kind kind = Kind::lineString;
    std::uint32_t featureId = 0;
    std::uint8_t colorIndex = 0;  // the feature's colour index (0 when the file has none)
    std::vector<Pn2Point> points;
};

struct Pn2File {
    int version = 0;
    bool hasColorIndex = false;
    std::vector<Pn2Record> records;
    std::size_t pointCount = 0;
};

struct Pn2Error {
    std::size_t offset = 0;  // where reading stopped
    std::string reason;      // readable, English
};

fnd::Result<Pn2File, Pn2Error> readPn2(std::string_view bytes);

}  // namespace ui::detail
