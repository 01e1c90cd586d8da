#pragma once

// Builds ".pn2" files byte by byte for the tests of the reader and of loading the world.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pn2_bytes {

class Writer {
public:
    Writer& u8(int value) {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    Writer& i8(int value) { return u8(value); }
    Writer& i16(int value) { return u8(value >> 8).u8(value); }
    Writer& u32(std::uint32_t value) {
        return u8(int(value >> 24)).u8(int(value >> 16)).u8(int(value >> 8)).u8(int(value));
    }
    Writer& header(std::uint32_t records, bool hasColors = false) { return u8(2).u32(records).u8(hasColors ? 1 : 0); }
    // A node without relative nodes.
    Writer& node(int latitude, int longitude) { return i16(latitude).i16(longitude).i16(0); }
    // A ring of kinds 0–3 from points in 1/120 degree, one absolute node each.
    Writer& ring(int kind, std::uint32_t id, const std::vector<std::pair<int, int>>& points) {
        u8(kind).u32(id).u32(std::uint32_t(points.size()));
        for (const auto& [latitude, longitude] : points) node(latitude, longitude);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }
    std::string cut(std::size_t end) const { return bytes_.substr(0, end); }

private:
    std::string bytes_;
};

// A square island of side `degrees` centred on (latitude, longitude), in 1/120 degree.
inline std::vector<std::pair<int, int>> square(double latitude, double longitude, double degrees) {
    const int la = int(latitude * 120), lo = int(longitude * 120), h = int(degrees * 60);
    return {{la - h, lo - h}, {la - h, lo + h}, {la + h, lo + h}, {la + h, lo - h}};
}

}  // namespace pn2_bytes
