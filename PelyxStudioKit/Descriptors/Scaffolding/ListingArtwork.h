#pragma once

// A drawn stand-in for the photo of a property listing in sample scenes: six flat geometric
// pictures in fixed colours (the same in light and dark appearance, independent of the
// theme). It fills the space it is given, scaling each axis (circles keep a radius relative
// to the height, so they stay round), and is hidden from assistive technologies.

#include <array>
#include <optional>

#include "Platform/UI/Component.h"

struct ListingArtwork : ui::Component<ListingArtwork> {
    // The pictures, with raw values 0 to 5 in this order.
    enum class Subject {
        facade,     // a town-house front with many windows
        coast,      // a sea view with a headland and a lighthouse
        hills,      // rolling hills with a small house
        interior,   // a living room with a window, a sofa and a lamp
        tower,      // an apartment tower with lit windows between lower buildings
        courtyard,  // a terracotta building with a door and two trees
    };
    static constexpr std::array<Subject, 6> allSubjects{Subject::facade,   Subject::coast, Subject::hills,
                                                        Subject::interior, Subject::tower, Subject::courtyard};
    static int rawValue(Subject subject) { return static_cast<int>(subject); }
    // The subject of a raw value 0 to 5, none for any other value.
    static std::optional<Subject> fromRawValue(int rawValue);

    Subject subject = Subject::facade;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ListingArtwork&) const = default;
};
