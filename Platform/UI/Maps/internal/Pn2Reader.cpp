/*
 * Decodes the bytes in one forward pass. ByteReader hands out big-endian values and moves on only
 * when a read succeeds; Parser takes the header, then calls record() until the bytes run out, and
 * each outline goes through ring() and add() into the file being built. The last feature id and
 * the current colour carry over between records, so they can only be read in file order. A failure
 * comes back as a filled optional, which ends the parse and discards what was built.
 */
#include "Platform/UI/Maps/internal/Pn2Reader.h"

#include <algorithm>
#include <optional>

namespace ui::detail {

namespace {

// 90 degrees at 120 steps each; the longitude limit is 180 × 120 in the same way.
constexpr int maximumLatitude = 10800;
constexpr int maximumLongitude = 21600;
// Kinds below this value are exactly those of Pn2Record::Kind, which is what lets ring() cast a
// checked kind to the enum.
constexpr std::uint8_t multiGeometry = 4;
// The smallest record: kind, feature id and a node count of zero.
constexpr std::size_t smallestRecord = 1 + 4 + 4;

// Keeps `offset_` at or below the size, so remaining() cannot wrap around. It only views the
// bytes, which must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool isAtEnd() const { return offset_ == bytes_.size(); }

    std::optional<std::uint8_t> u8() {
        if (remaining() < 1) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[offset_++]);
    }
    std::optional<std::int8_t> i8() {
        const auto value = u8();
        if (!value) return std::nullopt;
        return static_cast<std::int8_t>(*value);
    }
    // Both bytes are checked before either is taken. The unsigned pair is reinterpreted as signed:
    // FF 88 is 65416, which becomes −120, one degree south or west.
    std::optional<std::int16_t> i16() {
        if (remaining() < 2) return std::nullopt;
        const auto high = static_cast<std::uint8_t>(bytes_[offset_]);
        const auto low = static_cast<std::uint8_t>(bytes_[offset_ + 1]);
        offset_ += 2;
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | low));
    }
    std::optional<std::uint32_t> u32() {
        if (remaining() < 4) return std::nullopt;
        std::uint32_t value = 0;
        // Without the unsigned cast, a byte from 0x80 up could sign-extend and overwrite the
        // higher bytes already shifted in.
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes_[offset_ + i]);
        offset_ += 4;
        return value;
    }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : in_(bytes) {}

    fnd::Result<Pn2File, Pn2Error> parse() {
        const auto version = in_.u8();
        const auto count = in_.u32();
        const auto hasColors = in_.u8();
        if (!version || !count || !hasColors) return fail("the header is cut short");
        if (*version != 2) return fail("version " + std::to_string(*version) + " is not supported");
        if (*hasColors > 1) return fail("the colour index flag is neither 0 nor 1");
        file_.version = *version;
        file_.hasColorIndex = *hasColors == 1;
        // Dividing avoids an overflowing product and bounds the reserve below: 90 remaining bytes
        // allow at most 10 rings. Members of a multi-geometry need the same nine bytes, so the
        // bound holds for them too.
        if (*count > in_.remaining() / smallestRecord)
            return fail("the header announces more rings than the file can hold");
        file_.records.reserve(*count);
        while (!in_.isAtEnd())
            if (auto failure = record()) return *failure;
        // Counts stored rings, not top-level records: a multi-geometry with three members adds
        // three.
        if (file_.records.size() != *count)
            return fail("the header announces " + std::to_string(*count) + " rings, the file holds " +
                        std::to_string(file_.records.size()));
        return std::move(file_);
    }

private:
    using Failure = std::optional<fnd::Result<Pn2File, Pn2Error>>;

    fnd::Result<Pn2File, Pn2Error> fail(std::string reason) const { return Pn2Error{in_.offset(), std::move(reason)}; }

    Failure record() {
        const auto kind = in_.u8();
        const auto id = in_.u32();
        if (!kind || !id) return fail("a record is cut short");
        if (*kind > multiGeometry) return fail("unknown record kind " + std::to_string(*kind));
        // The colour byte is present only where the id changes: ids 7, 7, 9 carry one on the first
        // and third record. Reading it elsewhere would shift everything after it. The empty
        // optional makes the first record read its colour whatever its id.
        if (file_.hasColorIndex && (!previousId_ || *previousId_ != *id)) {
            const auto color = in_.u8();
            if (!color) return fail("a record is cut short");
            color_ = *color;
        }
        previousId_ = *id;
        if (*kind != multiGeometry) return ring(*kind, *id);
        const auto members = in_.u8();
        if (!members) return fail("a record is cut short");
        for (int i = 0; i < *members; ++i) {
            const auto memberKind = in_.u8();
            const auto memberId = in_.u32();
            if (!memberKind || !memberId) return fail("a record is cut short");
            // Members cannot nest, and they take the colour of the enclosing record; their own ids
            // leave `previousId_` alone.
            if (*memberKind >= multiGeometry)
                return fail("a multi-geometry holds a record of kind " + std::to_string(*memberKind));
            if (auto failure = ring(*memberKind, *memberId)) return failure;
        }
        return std::nullopt;
    }

    Failure ring(std::uint8_t kind, std::uint32_t id) {
        const auto count = in_.u32();
        if (!count) return fail("a record is cut short");
        // Each absolute node takes six bytes at least.
        if (*count > in_.remaining() / 6) return fail("a ring announces more nodes than the file holds");
        Pn2Record record{static_cast<Pn2Record::Kind>(kind), id, color_, {}};
        record.points.reserve(*count);
        for (std::uint32_t i = 0; i < *count; ++i) {
            const auto latitude = in_.i16();
            const auto longitude = in_.i16();
            const auto relatives = in_.i16();
            if (!latitude || !longitude || !relatives) return fail("a node is cut short");
            if (*relatives < 0) return fail("a node has a negative number of relative nodes");
            // Covers the two bytes of each relative node up front, so the unchecked dereferences
            // in the loop below cannot meet an empty optional.
            if (static_cast<std::size_t>(*relatives) * 2 > in_.remaining()) return fail("a node is cut short");
            if (auto failure = add(record, *latitude, *longitude)) return failure;
            for (int r = 0; r < *relatives; ++r) {
                const int dLatitude = *in_.i8();
                const int dLongitude = *in_.i8();
                // Offsets count from the absolute node, not from the previous relative one:
                // latitude 1200 with offsets 5 and −3 gives 1205 and 1197.
                if (auto failure = add(record, *latitude + dLatitude, *longitude + dLongitude)) return failure;
            }
        }
        file_.pointCount += record.points.size();
        file_.records.push_back(std::move(record));
        return std::nullopt;
    }

    // Takes ints so that the range is checked before narrowing; 21600 + 127 is rejected here.
    Failure add(Pn2Record& record, int latitude, int longitude) {
        if (std::abs(latitude) > maximumLatitude || std::abs(longitude) > maximumLongitude)
            return fail("a coordinate lies outside the world");
        record.points.push_back({static_cast<std::int16_t>(latitude), static_cast<std::int16_t>(longitude)});
        return std::nullopt;
    }

    ByteReader in_;
    Pn2File file_;
    std::optional<std::uint32_t> previousId_;
    std::uint8_t color_ = 0;
};

}  // namespace

fnd::Result<Pn2File, Pn2Error> readPn2(std::string_view bytes) { return Parser(bytes).parse(); }

}  // namespace ui::detail
