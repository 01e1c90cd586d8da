// Every control of every component's screen, in a large window (where the preview, the inspector
// and the documentation have room to lay out differently from the default window): the variant
// chips, each inspector field pressed, stepped, chosen from or typed into, the tabs, the preview
// options, and all of these again with the inspector folded into the Adjust tab by the toolbar's
// "Parameters" (each act on a window where Parameters was just pressed: the Documentation tab
// right after it, for one). After each act, once the window rests, it must show what it shows
// when evaluated whole. The catalogue is walked in five parts, each a
// test of its own, which CTest runs side by side.

#include <algorithm>
#include <string>
#include <vector>

#include "PelyxStudio/tests/StudioWalk.h"

namespace {

using studiotest::Look;
using studiotest::StudioWalkTests;
const Look largeEnglish{ui::ColorScheme::light, false, {1440, 900}};

class StudioControlWalkTests : public StudioWalkTests {
protected:
    // Walks the screens of the components from `first` up to `end` (in the catalogue's order),
    // as they open and with the inspector folded into the Adjust tab.
    void walkComponents(std::size_t first, std::size_t end) {
        const auto& descriptors = DescriptorRegistry::catalog().descriptors();
        ASSERT_LT(first, descriptors.size());
        for (std::size_t index = first; index < std::min(end, descriptors.size()); ++index) {
            const std::string& id = descriptors[index].id();
            walkScreen({.name = id, .options = {"-studioComponent", id}, .after = "show-gallery"}, largeEnglish);
            walkScreen({.name = id + " with the inspector folded",
                        .options = {"-studioComponent", id},
                        .after = "show-gallery",
                        .prepare = [](ui::TestHost& host) { host.find(ui::byLabel("Parameters")).tap(); }},
                       largeEnglish);
        }
    }
};

TEST_F(StudioControlWalkTests, ComponentsOneToTen) { walkComponents(0, 10); }
TEST_F(StudioControlWalkTests, ComponentsElevenToTwenty) { walkComponents(10, 20); }
TEST_F(StudioControlWalkTests, ComponentsTwentyOneToThirty) { walkComponents(20, 30); }
TEST_F(StudioControlWalkTests, ComponentsThirtyOneToForty) { walkComponents(30, 40); }
// And the rest, however many the catalogue holds.
TEST_F(StudioControlWalkTests, ComponentsFortyOneOn) { walkComponents(40, SIZE_MAX); }

}  // namespace
