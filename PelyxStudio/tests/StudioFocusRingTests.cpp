// Every stop of the Tab order on the studio's screens shows where the keyboard is, in light and
// dark and over whatever backdrop the stop stands on. A stop is judged on the pixels the Qt
// renderer draws, as a person would see it: around the focused view, enough pixels must change
// by a contrast of 3:1 between the frame with its focus ring and the frame without it.

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "Platform/Render/Capture.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/ResolvedColor.h"

namespace {

// The contrast a focus indicator keeps with what it covers (WCAG 2.2 focus appearance).
constexpr double minimumRingContrast = 3;
// How far outside its view a ring may reach, in points.
constexpr double ringReach = 8;
// A view that rings itself rings its whole chrome, which may stand well clear of the element a
// person knows it by: a kit field's surface holds its icons and padding around the text field
// inside, a prompt bar its attachments and buttons around its message field, and the ring lies
// outside that chrome.
constexpr double chromeReach = 64;

const ui::AccessibilityNode* focusedNode(const ui::AccessibilityNode& node) {
    if (node.isFocused) return &node;
    for (const auto& child : node.children)
        if (const auto* found = focusedNode(child)) return found;
    return nullptr;
}

const ui::AccessibilityNode* nodeWithId(const ui::AccessibilityNode& node, std::uint64_t elementId) {
    if (node.elementId == elementId) return &node;
    for (const auto& child : node.children)
        if (const auto* found = nodeWithId(child, elementId)) return found;
    return nullptr;
}

bool isRing(const ui::display::Operation& operation) {
    return std::holds_alternative<ui::display::FocusRing>(operation);
}

ui::DisplayList withoutRings(const ui::DisplayList& list) {
    ui::DisplayList copy;
    for (const auto& operation : list.operations)
        if (!isRing(operation)) copy.operations.push_back(operation);
    return copy;
}

// `area` of a frame, drawn at two pixels per point as on a high-density screen.
constexpr double scale = 2;
ui::Bitmap drawn(const ui::DisplayList& list, ui::Rect area) {
    ui::DisplayList moved;
    moved.operations.reserve(list.operations.size() + 2);
    moved.operations.push_back(
        ui::display::PushTransform{ui::AffineTransform::translation(-area.minX(), -area.minY())});
    moved.operations.insert(moved.operations.end(), list.operations.begin(), list.operations.end());
    moved.operations.push_back(ui::display::Pop{});
    return render::sharedRasterizer()->render(moved, area.size, scale);
}

// How many points of `area` (in pixels at `scale`, four to a point) differ by the ring's
// contrast between the focused frame and every one of the unfocused ones.
double changedPoints(const ui::DisplayList& focused, const std::vector<ui::DisplayList>& unfocused, ui::Rect area) {
    const ui::Bitmap with = drawn(focused, area);
    std::vector<ui::Bitmap> withouts;
    for (const ui::DisplayList& list : unfocused) withouts.push_back(drawn(list, area));
    const auto luminance = [](const ui::Bitmap& bitmap, int x, int y) {
        const std::uint8_t* p = bitmap.pixel(x, y);
        return ui::ResolvedColor::luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
    };
    int changed = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const double shown = luminance(with, x, y);
            changed += std::ranges::all_of(withouts, [&](const ui::Bitmap& without) {
                return ui::ResolvedColor::contrastRatioOfLuminances(shown, luminance(without, x, y)) >=
                       minimumRingContrast;
            });
        }
    return changed / (scale * scale);
}

// A frame of the walk: what the window drew and its tree, after a press of Tab.
struct Frame {
    ui::DisplayList list;
    ui::AccessibilityNode tree;
};

struct Stop {
    std::string name;
    std::uint64_t elementId = 0;
    ui::Rect frame;
    std::size_t drawnIn = 0;  // the index of its frame
};

class StudioFocusRingTests : public StudioWindowFixture {
protected:
    // Presses Tab until the focus comes back to where it started, judging every stop on the way;
    // returns the stops' names. The stops named in `ringedInPart` ring only the part the keyboard
    // acts on (a one-time code's current box) and are judged for drawing a ring at all.
    std::vector<std::string> walk(ui::TestHost& host, const std::string& screen,
                                  const std::set<std::string>& ringedInPart = {}) {
        std::vector<Frame> frames{{host.displayList(), host.window().accessibilityTree().root}};
        std::vector<Stop> stops;
        std::optional<std::uint64_t> first;
        // A guard against a Tab order that never comes back, far beyond any screen's stops.
        for (int press = 0; press < 150; ++press) {
            host.pressTab();
            // A person judges the ring once it has faded in.
            host.advance(std::chrono::milliseconds(500));
            // The tree first: drawing the frame may build the window's tree again.
            ui::AccessibilityNode tree = host.window().accessibilityTree().root;
            frames.push_back({host.displayList(), std::move(tree)});
            const ui::AccessibilityNode* node = focusedNode(frames.back().tree);
            if (node == nullptr) {
                ADD_FAILURE() << screen << ": Tab " << press + 1 << " reached no element a person can know";
                continue;
            }
            if (first == node->elementId) break;
            if (!first) first = node->elementId;
            if (node->label.empty())
                ADD_FAILURE() << screen << ": Tab " << press + 1 << " reached \"" << node->identifier
                              << "\", which a screen reader cannot name";
            stops.push_back({node->label.empty() ? node->identifier : node->label, node->elementId, node->frame,
                             frames.size() - 1});
        }
        EXPECT_TRUE(first.has_value()) << screen << ": nothing takes the focus";
        std::vector<std::string> names;
        for (const Stop& stop : stops) {
            const std::optional<double> changed = ringPoints(stop, frames, host);
            const ui::Rect shown = ringed(stop, frames[stop.drawnIn].list, host).shown;
            if (!changed)
                ADD_FAILURE() << screen << ": \"" << stop.name << "\" draws no ring and cannot be compared unfocused";
            else if (ringedInPart.contains(stop.name))
                EXPECT_GT(*changed, 0) << screen << ": \"" << stop.name << "\" rings no part of itself";
            else  // at least a band one point wide all around the view, as much as the window shows
                EXPECT_GE(*changed, 2 * (shown.width() + shown.height()))
                    << screen << ": the ring of \"" << stop.name << "\" hardly shows (" << *changed << " points)";
            names.push_back(stop.name);
        }
        return names;
    }

    struct Ringed {
        ui::Rect shown;  // what the ring goes around, as much as the window shows
        ui::Rect area;   // where to look for the ring
    };
    // The window rings the focused view, which an element a person knows may hold (a table's
    // sort button in the table).
    static Ringed ringed(const Stop& stop, const ui::DisplayList& list, ui::TestHost& host) {
        const ui::Rect window(0, 0, host.window().size().width, host.window().size().height);
        const auto windowRing = std::find_if(list.operations.begin(), list.operations.end(), isRing);
        if (windowRing == list.operations.end())
            return {stop.frame.intersection(window),
                    stop.frame.insetBy(-chromeReach, -chromeReach).intersection(window)};
        const ui::Rect around = std::get<ui::display::FocusRing>(*windowRing).shape.boundingRect();
        return {around.intersection(window), around.insetBy(-ringReach, -ringReach).intersection(window)};
    }

    // How many points of the ring of `stop` stand out, if it can be told from the view without it.
    static std::optional<double> ringPoints(const Stop& stop, const std::vector<Frame>& frames, ui::TestHost& host) {
        const ui::DisplayList& list = frames[stop.drawnIn].list;
        const ui::Rect area = ringed(stop, list, host).area;
        if (std::ranges::any_of(list.operations, isRing)) return changedPoints(list, {withoutRings(list)}, area);
        // A view that rings itself (a text field) is compared with the frames before the focus
        // reached it and after it left, where the view stood in the same place: what changed from
        // both is its ring, and not the ring of a neighbour it took the focus from or gave it to.
        std::vector<ui::DisplayList> unfocused;
        for (const std::size_t index : {stop.drawnIn - 1, stop.drawnIn + 1}) {
            if (index >= frames.size()) continue;
            const ui::AccessibilityNode* node = nodeWithId(frames[index].tree, stop.elementId);
            if (node && node->frame == stop.frame) unfocused.push_back(withoutRings(frames[index].list));
        }
        if (unfocused.empty()) return std::nullopt;
        return changedPoints(list, unfocused, area);
    }
};

// From the gallery's first card on, the Tab order stops at every component's card once and
// at nothing else: what a card shows inside it (the live component) takes no stop of its own.
void expectOneStopPerCard(const std::vector<std::string>& stops, const std::string& screen) {
    const std::vector<ComponentDescriptor>& descriptors = DescriptorRegistry::catalog().descriptors();
    // A card is known by the component's full name, then its kind.
    const auto isCard = [&](const std::string& stop) {
        return std::ranges::any_of(descriptors, [&](const ComponentDescriptor& descriptor) {
            return stop.starts_with(descriptor.info().name + ", ");
        });
    };
    // The gallery opens with the catalogue's first component (a favourite's row may come before).
    const std::string opening = descriptors.front().info().name + ", ";
    const auto first = std::ranges::find_if(stops, [&](const std::string& stop) { return stop.starts_with(opening); });
    std::set<std::string> cards;
    for (auto stop = first; stop != stops.end(); ++stop) {
        EXPECT_TRUE(isCard(*stop)) << screen << ": \"" << *stop << "\" takes a stop among the cards";
        EXPECT_TRUE(cards.insert(*stop).second) << screen << ": \"" << *stop << "\" takes two stops";
    }
    EXPECT_EQ(cards.size(), descriptors.size()) << screen << ": not every component's card takes a stop";
}

struct Screen {
    std::string name;
    std::vector<std::string> options;
    std::function<void(ui::TestHost&)> open = nullptr;
    std::vector<std::string> mustStopAt = {};
    bool showsGallery = false;
};

TEST_F(StudioFocusRingTests, EveryTabStopOfEveryScreenShowsItsRingInLightAndDark) {
    const std::vector<Screen> screens{
        {"home", {}},
        {"tab bar (a drawing)", {"-studioComponent", "pelyx-tab-bar"}, nullptr, {"Run full screen"}},
        {"toolbar (a drawing)", {"-studioComponent", "pelyx-toolbar"}, nullptr, {"Run full screen"}},
        {"button", {"-studioComponent", "pelyx-button"}},
        {"table", {"-studioComponent", "pelyx-table"}},
        {"secure field", {"-studioComponent", "pelyx-secure-field"}},
        {"themes", {"-studioSection", "themes"}},
        {"theme editor",
         {"-studioSection", "themes"},
         [](ui::TestHost& host) { host.find(ui::byId("new-theme")).tap(); }},
        {"settings", {"-studioSection", "settings"}},
        {"catalogue", {"-studioSection", "catalog"}, nullptr, {}, true},
        {"favourites",
         {"-studioSection", "favorites"},
         [this](ui::TestHost& host) {
             model->favorites().setComponentIDs({"pelyx-button", "pelyx-text-field"});
             host.advance(std::chrono::milliseconds(100));
         },
         // Each favourite is a stop of its own, read out by its name.
         {"PelyxButton, System control, Favourite", "PelyxTextField, Content, Favourite"},
         true},
        {"playground", {"-studioSection", "playground"}, nullptr, {"Add a stack", "Add a component"}},
        {"text field", {"-studioComponent", "pelyx-text-field"}, nullptr, {"User name", "Postal code"}},
        // Views that take the focus inside an element standing for them are read out by its name.
        {"stepper", {"-studioComponent", "pelyx-stepper"}, nullptr, {"Guests", "Nights", "Rooms"}},
        {"panel", {"-studioComponent", "pelyx-panel"}, nullptr, {"Resize panel"}},
        {"chart", {"-studioComponent", "pelyx-chart"}, nullptr, {"Energy produced"}},
        {"map panel", {"-studioComponent", "pelyx-map-panel"}, nullptr, {"Collapse"}},
    };
    for (const Screen& screen : screens) {
        for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
            const std::string name = screen.name + (scheme == ui::ColorScheme::dark ? ", dark" : ", light");
            auto host = window(screen.options, scheme);
            if (screen.open) screen.open(*host);
            const std::vector<std::string> stops = walk(*host, name);
            for (const std::string& stop : screen.mustStopAt)
                EXPECT_NE(std::find(stops.begin(), stops.end(), stop), stops.end()) << name << ": " << stop;
            if (screen.showsGallery) expectOneStopPerCard(stops, name);
        }
    }
}

// Every component's screen, with its preview, variants, inspector and code, as a person opens it
// from the catalogue.
TEST_F(StudioFocusRingTests, EveryTabStopOfEveryComponentScreenShowsItsRingInLightAndDark) {
    // Each box of a one-time code is no stop of its own: the field is one stop, ringing the box
    // the next digit goes into.
    const std::map<std::string, std::set<std::string>> ringedInPart{{"pelyx-otp-field", {"Verification Code"}}};
    for (const ComponentDescriptor& descriptor : DescriptorRegistry::catalog().descriptors()) {
        const auto part = ringedInPart.find(descriptor.id());
        for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
            const std::string name = descriptor.id() + (scheme == ui::ColorScheme::dark ? ", dark" : ", light");
            auto host = window({"-studioComponent", descriptor.id()}, scheme);
            walk(*host, name, part == ringedInPart.end() ? std::set<std::string>{} : part->second);
        }
    }
}

}  // namespace
