/*
 * Checks the gallery from the loading of a single picture up to zooming in the viewer, through a
 * test host that exposes what is drawn and what assistive technologies are told. Pictures load
 * away from the main thread, so tests that depend on a finished load use waitFor, which runs the
 * main actor and updates the host until a condition holds. Zoom and pan are measured, not asked of
 * the viewer: drawnPicture finds the picture's frame in the display list, and the tests compare it
 * with the frame of the fitted picture.
 */
#include "DODivadMedia/PelyxGallery.h"

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

#include <gtest/gtest.h>

#include "DODivadMedia/PelyxGalleryImage.h"
#include "DODivadMedia/PelyxGalleryViewer.h"
#include "MediaTestSupport.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/State.h"

namespace {

using namespace std::chrono_literals;

ui::Image swatch() { return ui::Image::bitmap(std::make_shared<ui::Bitmap>(8, 6), 1, "swatch"); }

// Ids and descriptions count from 1 while indexes count from 0, so items(5)[3] is photo-4,
// described as Picture 4.
std::vector<PelyxGalleryItem> items(int count) {
    std::vector<PelyxGalleryItem> list;
    for (int index = 0; index < count; ++index)
        list.push_back(PelyxGalleryItem::withImage("photo-" + std::to_string(index + 1),
                                                   "Picture " + std::to_string(index + 1), swatch()));
    return list;
}

// Runs the main actor (really waiting for the loading threads) until `isDone`, then updates.
void waitFor(ui::TestHost& host, const std::function<bool()>& isDone) {
    // Each check updates the host first, so isDone sees the views as they are now. The limit of
    // five seconds keeps a load that never finishes from hanging the test.
    fnd::MainActor::shared().runUntil(
        [&] {
            host.update();
            return isDone();
        },
        fnd::seconds(5));
    // Brings the host up to date once more after the wait, for the assertions that follow.
    host.update();
}

TEST(PelyxGalleryItem, SpeaksThePositionThenTheTrimmedDescription) {
    // The index passed in counts from zero, the spoken position from one.
    EXPECT_EQ(PelyxGalleryItem::accessibilityLabel(0, 5, ""), "Image 1 of 5");
    EXPECT_EQ(PelyxGalleryItem::accessibilityLabel(2, 5, "  Harbour at dusk\n"), "Image 3 of 5, Harbour at dusk");
    EXPECT_EQ(PelyxGalleryItem::accessibilityLabel(2, 5, " \n "), "Image 3 of 5");
    // Every Unicode white space and line break goes, not only ASCII's: no-break and ideographic
    // spaces, the line and paragraph separators, the next-line control. Inner ones stay.
    EXPECT_EQ(PelyxGalleryItem::accessibilityLabel(0, 1, "\u00a0\u3000Quai\u00a0Nord\u2028\u2029\u0085\u202f"),
              "Image 1 of 1, Quai\u00a0Nord");
    // A description of nothing but white space counts as none, so the comma before it goes too.
    EXPECT_EQ(PelyxGalleryItem::accessibilityLabel(0, 1, "\u2003\u00a0\u2028"), "Image 1 of 1");
}

TEST(PelyxGalleryLoading, UsesLocalImagesLoadersAndTheCacheInTurn) {
    // The cases below share this cache and build on each other: the count of 0 holds because no
    // loader has run yet, and the later ones rely on what earlier loads left behind.
    PelyxImageCache cache(4);
    using Case = PelyxLoadState<ui::Image>::Case;
    EXPECT_EQ(PelyxGalleryLoading::load(items(1)[0], cache, {}).kind(), Case::loaded);
    EXPECT_EQ(cache.count(), 0u) << "a local image never enters the cache";
    // With neither an image nor a loader the result is empty, which is a state of its own and not
    // a failure.
    EXPECT_EQ(PelyxGalleryLoading::load({"none", "", std::nullopt, nullptr}, cache, {}).kind(), Case::empty);

    int calls = 0;
    // Counts by reference, so the number of calls tells whether the loader or the cache answered.
    const auto counted = PelyxGalleryItem::withLoader(
        "remote", "", [&](std::stop_token) -> fnd::Result<ui::Image, PelyxGalleryLoadError> {
            ++calls;
            return swatch();
        });
    EXPECT_EQ(PelyxGalleryLoading::load(counted, cache, {}).kind(), Case::loaded);
    EXPECT_EQ(PelyxGalleryLoading::load(counted, cache, {}).kind(), Case::loaded);
    EXPECT_EQ(calls, 1) << "the second view finds it in the cache";
    // The copy keeps the same loader and so the same counter; only the id differs, and the id is
    // what the cache looks up.
    auto other = counted;
    other.id = "remote-2";
    PelyxGalleryLoading::load(other, cache, {});
    EXPECT_EQ(calls, 2) << "another id loads and caches on its own";

    const auto failing = PelyxGalleryItem::withLoader(
        "broken", "", [](std::stop_token) { return PelyxGalleryLoadError::failed("missing file"); });
    // The message is the general one for viewers; the loader's own text, "missing file", does not
    // appear in it.
    const auto failed = PelyxGalleryLoading::load(failing, cache, {});
    EXPECT_EQ(failed.failureMessage(), "Media unavailable");
    const auto giving =
        PelyxGalleryItem::withLoader("gave-up", "", [](std::stop_token) { return PelyxGalleryLoadError::cancelled(); });
    // A loader that reports a cancellation leaves the state idle, so no failure is shown for it.
    EXPECT_EQ(PelyxGalleryLoading::load(giving, cache, {}).kind(), Case::idle);

    auto late = counted;
    late.id = "late";
    // The stop is requested before the load begins, and this loader ignores its token and would
    // return a picture. So it is load that has to notice the stop and keep the result out of the
    // cache. The new id rules out an answer from an earlier entry.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(PelyxGalleryLoading::load(late, cache, stopped.get_token()).kind(), Case::idle);
    EXPECT_FALSE(cache.value("late")) << "a load cancelled meanwhile caches nothing";
}

TEST(PelyxGalleryImage, ShowsTheFailureTileOrTheImageOnceLoaded) {
    auto cache = std::make_shared<PelyxImageCache>(8);
    // The loader fails only once the loading tile has been seen: on a busy machine a loader
    // that fails at once can finish while the host is still being set up.
    auto mayFail = std::make_shared<std::atomic<bool>>(false);
    // The loader runs on another thread, so it shares ownership of the flag, and the flag is
    // atomic.
    auto broken = media_test::host(PelyxGalleryImage(
        PelyxGalleryItem::withLoader("broken", "",
                                     [mayFail](std::stop_token) -> fnd::Result<ui::Image, PelyxGalleryLoadError> {
                                         while (!mayFail->load()) std::this_thread::yield();
                                         return PelyxGalleryLoadError::failed("no");
                                     }),
        cache, ui::ContentMode::fit));
    EXPECT_TRUE(broken->find(ui::byLabel("Loading…")).exists());
    mayFail->store(true);
    waitFor(*broken, [&] { return broken->find(ui::byText("Media unavailable")).exists(); });
    EXPECT_TRUE(broken->find(ui::byText("Media unavailable")).exists());

    // A loader that waits for its stop: the view going away must signal it.
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto remote = media_test::host(PelyxGalleryImage(
        PelyxGalleryItem::withLoader("remote", "",
                                     [stopped](std::stop_token stop) -> fnd::Result<ui::Image, PelyxGalleryLoadError> {
                                         // The deadline ends the loader even if no stop arrives.
                                         // It then returns a picture and leaves stopped false, so
                                         // a missing signal shows as a failed expectation and not
                                         // as a hang.
                                         const auto deadline = std::chrono::steady_clock::now() + 5s;
                                         while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
                                             std::this_thread::yield();
                                         if (!stop.stop_requested()) return swatch();
                                         stopped->store(true);
                                         return PelyxGalleryLoadError::cancelled();
                                     }),
        cache, ui::ContentMode::fit));
    remote->setRootView(ui::EmptyView());  // scrolled away while the loader runs
    waitFor(*remote, [&] { return stopped->load(); });
    EXPECT_TRUE(stopped->load()) << "the loader hears that its view went away";
    EXPECT_FALSE(cache->value("remote")) << "a load whose view went away caches nothing";
}

TEST(PelyxGallery, SaysThereIsNoDataWithoutItems) {
    auto host = media_test::host(PelyxGallery({}));
    EXPECT_TRUE(host->find(ui::byText("No data")).exists());
}

TEST(PelyxGallery, OpensTheViewerOnTheActivatedThumbnailAndMarksTheSelection) {
    auto host = media_test::host(
        PelyxGallery(items(7), {.layout = PelyxGalleryLayout::featured, .selection = "photo-2"}), {.size = {520, 640}});
    const auto second = host->find(ui::byLabel("Image 2 of 7, Picture 2"));
    EXPECT_TRUE(second.traits().contains(ui::AccessibilityTraits::isSelected));
    EXPECT_FALSE(
        host->find(ui::byLabel("Image 1 of 7, Picture 1")).traits().contains(ui::AccessibilityTraits::isSelected));
    // The large featured image is twice a small one and a spacing wide.
    const double large = host->find(ui::byLabel("Image 1 of 7, Picture 1")).frame().width();
    const double small = host->find(ui::byLabel("Image 2 of 7, Picture 2")).frame().width();
    EXPECT_NEAR(large, 2 * small + 6, 1);

    // The tap opens the viewer at the fourth picture, and the keys then act on the viewer: the
    // right arrow turns to the fifth page and Escape takes the counter away with the viewer.
    host->find(ui::byLabel("Image 4 of 7, Picture 4")).tap();
    EXPECT_TRUE(host->find(ui::byText("Image 4 of 7")).exists());
    host->pressKey(ui::KeyEquivalent::rightArrow);
    EXPECT_TRUE(host->find(ui::byText("Image 5 of 7")).exists());
    host->pressKey(ui::KeyEquivalent::escape);
    EXPECT_FALSE(host->find(ui::byText("Image 5 of 7")).exists());
}

TEST(PelyxGallery, EvaluatesOnlyTheThumbnailsItShows) {
    // The count of started loads is shared by all galleries of the process, so only the difference
    // belongs to this one.
    const std::uint64_t before = PelyxGalleryImage::loadsStarted();
    auto host = media_test::host(PelyxGallery(items(1000)), {.size = {480, 320}});
    // At about 104 points a cell the window holds some 4 columns and 4 rows, the last partly
    // visible, which makes around 16 cells. The bound of 40 leaves room for cells prepared ahead
    // and is still far from 1000.
    const std::uint64_t shown = PelyxGalleryImage::loadsStarted() - before;
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 40u) << "a 480 × 320 window shows a few rows of 104-point cells, not 1000 of them";
}

// Owns what the viewer needs from outside: a page index kept in state, which paging writes through
// the binding, and a close callback that counts its calls. initial only seeds the state; later
// values come from the viewer. The count sits behind a shared pointer, so the test can read it and
// the const body can still pass on a way to raise it.
struct ViewerHost : ui::Component<ViewerHost> {
    std::vector<PelyxGalleryItem> items;
    int initial = 0;
    std::shared_ptr<int> closes;
    ui::View body(ui::Context& cx) const {
        const auto index = cx.state<int>("index", initial);
        // A local copy lets the callback hold the counter itself and not refer to this component.
        const auto counter = closes;
        return PelyxGalleryViewer(items, std::make_shared<PelyxImageCache>(4), index.binding(),
                                  [counter] { ++*counter; });
    }
};

TEST(PelyxGalleryViewer, PagesWithinTheItemsAndCloses) {
    auto closes = std::make_shared<int>(0);
    // Index 9 lies beyond five items and is shown as the last one. Previous must then step from
    // that shown page to image 4, not from 9 to 8, which would still show the last.
    auto host = media_test::host(ViewerHost{.items = items(5), .initial = 9, .closes = closes}, {.size = {520, 400}});
    EXPECT_TRUE(host->find(ui::byText("Image 5 of 5")).exists());
    EXPECT_FALSE(host->find(ui::byLabel("Next")).isEnabled());
    host->find(ui::byLabel("Previous")).tap();
    EXPECT_TRUE(host->find(ui::byText("Image 4 of 5")).exists());
    EXPECT_TRUE(host->find(ui::byLabel("Image 4 of 5, Picture 4")).customActions().size() == 2);
    host->pressKey(ui::KeyEquivalent::escape);
    // The viewer only reports that it should close; whether it goes away is up to its owner, and
    // this one keeps it and counts.
    EXPECT_EQ(*closes, 1);

    // Without items there is no last page to fall back to: the position stays at 1, the total is 0
    // and both buttons are disabled.
    auto none = media_test::host(ViewerHost{.items = {}, .closes = closes}, {.size = {520, 400}});
    EXPECT_TRUE(none->find(ui::byText("Image 1 of 0")).exists());
    EXPECT_FALSE(none->find(ui::byLabel("Previous")).isEnabled());
    EXPECT_FALSE(none->find(ui::byLabel("Next")).isEnabled());
    auto one = media_test::host(ViewerHost{.items = items(1), .closes = closes}, {.size = {520, 400}});
    EXPECT_FALSE(one->find(ui::byLabel("Next")).isEnabled());
}

// The picture as drawn: its bitmap's frame under the transforms around it, in window points.
ui::Rect drawnPicture(ui::TestHost& host) {
    // The last entry is the product of all transforms open at this point; the identity at the
    // bottom keeps back() valid. pushesTransform notes for each open push whether it added an
    // entry, because a Pop does not say what it closes.
    std::vector<ui::AffineTransform> transforms{ui::AffineTransform::identity()};
    std::vector<bool> pushesTransform;
    ui::Rect drawn;
    for (const ui::display::Operation& operation : host.displayList().operations) {
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            // The inner transform comes first and the enclosing ones after it, so a frame is
            // carried outward from the picture's own space to window points.
            transforms.push_back(push->transform.concatenating(transforms.back()));
            pushesTransform.push_back(true);
        } else if (std::holds_alternative<ui::display::PushClip>(operation) ||
                   std::holds_alternative<ui::display::PushLayer>(operation)) {
            pushesTransform.push_back(false);
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            // After a transform and then a clip, the first Pop closes the clip and leaves the
            // transforms alone, and the second removes the transform. A Pop without an open push
            // is ignored.
            if (!pushesTransform.empty() && pushesTransform.back()) transforms.pop_back();
            if (!pushesTransform.empty()) pushesTransform.pop_back();
        } else if (const auto* bitmap = std::get_if<ui::display::DrawBitmap>(&operation)) {
            // If several bitmaps are drawn, the last one counts. With none the rectangle stays as
            // it was made, which is why the tests wait for a width above 0.
            drawn = transforms.back().apply(bitmap->frame);
        }
    }
    return drawn;
}

TEST(PelyxGalleryViewer, PinchesZoomFromTheScaleTheyBeganWithAndPagingResetsThem) {
    auto closes = std::make_shared<int>(0);
    auto host = media_test::host(ViewerHost{.items = items(5), .closes = closes}, {.size = {520, 400}});
    const ui::Rect page = host->find(ui::byLabel("Image 1 of 5, Picture 1")).frame();
    const ui::Point centre{page.midX(), page.midY()};
    waitFor(*host, [&] { return drawnPicture(*host).width() > 0; });  // loaded off the main thread
    const ui::Rect fitted = drawnPicture(*host);
    // Ends the test here if there is no picture, since zoom divides by this width.
    ASSERT_GT(fitted.width(), 0);
    const auto zoom = [&] { return drawnPicture(*host).width() / fitted.width(); };

    // The amount is added to 1 and multiplies the scale the pinch began with, however many steps
    // it takes: 1 × 2 = 2, then 2 × 1.5 = 3, then 3 × 4 = 12, which is cut to 4.
    host->magnify(centre, 1.0, 0, 4);  // to twice the size, in four steps
    EXPECT_NEAR(zoom(), 2, 1e-6);
    host->magnify(centre, 0.5, 0, 2);  // half as much again, from 2
    EXPECT_NEAR(zoom(), 3, 1e-6);
    host->magnify(centre, 3.0);  // never beyond four times
    EXPECT_NEAR(zoom(), 4, 1e-6);
    host->find(ui::byLabel("Image 1 of 5, Picture 1")).drag({2000, 0});  // pans up to the edge
    // At four times the size the page overhangs by three of its widths, half of that on each side,
    // so the pan stops at 1.5 widths although the drag asked for 2000 points.
    EXPECT_NEAR(drawnPicture(*host).midX() - fitted.midX(), page.width() * 1.5, 1e-6);
    // 4 × 0.1 = 0.4 is raised to 1. At that scale nothing overhangs, so no pan is left and the
    // picture returns to the middle.
    host->magnify(centre, -0.9);  // never below the fitted size, and centred again
    EXPECT_NEAR(zoom(), 1, 1e-6);
    EXPECT_NEAR(drawnPicture(*host).midX(), fitted.midX(), 1e-6);

    // Enlarged to 2 before paging, so that a scale of 1 on the next page can only come from a
    // reset.
    host->magnify(centre, 1.0);
    host->find(ui::byLabel("Next")).tap();
    EXPECT_TRUE(host->find(ui::byText("Image 2 of 5")).exists());
    // All swatches have the same size, so the fitted width of the first page also serves as the
    // measure for the second.
    waitFor(*host, [&] { return drawnPicture(*host).width() > 0; });
    EXPECT_NEAR(zoom(), 1, 1e-6);
}

TEST(PelyxGalleryViewer, TheWheelZoomsOnlyWithCtrlHeld) {
    auto closes = std::make_shared<int>(0);
    auto host = media_test::host(ViewerHost{.items = items(5), .closes = closes}, {.size = {520, 400}});
    const ui::Rect page = host->find(ui::byLabel("Image 1 of 5, Picture 1")).frame();
    const ui::Point centre{page.midX(), page.midY()};
    waitFor(*host, [&] { return drawnPicture(*host).width() > 0; });
    const ui::Rect fitted = drawnPicture(*host);
    ASSERT_GT(fitted.width(), 0);
    const auto zoom = [&] { return drawnPicture(*host).width() / fitted.width(); };

    host->scroll(centre, 0, -39);
    EXPECT_NEAR(zoom(), 1, 1e-6) << "a plain wheel does not zoom";
    host->scroll(centre, 0, -39, ui::EventModifiers::shift);
    EXPECT_NEAR(zoom(), 1, 1e-6) << "nor with Shift";
    // The desktop delivers its Ctrl key as the command modifier, and Meta as control.
    for (const ui::EventModifiers held : {ui::EventModifiers::command, ui::EventModifiers::control}) {
        // A notch is a delta of 39 here. Negative deltas enlarge, the first one by half, and
        // positive deltas reduce.
        host->scroll(centre, 0, -39, held);  // a notch away from the user
        EXPECT_NEAR(zoom(), 1.5, 1e-6);
        host->scroll(centre, 0, -39 * 4, held);
        EXPECT_NEAR(zoom(), 4, 1e-6) << "never beyond four times";
        // Also returns the zoom to 1 for the next modifier, which expects 1.5 after its first
        // notch again.
        host->scroll(centre, 0, 39 * 8, held);
        EXPECT_NEAR(zoom(), 1, 1e-6) << "never below the fitted size";
        EXPECT_NEAR(drawnPicture(*host).midX(), fitted.midX(), 1e-6);
    }
}

TEST(PelyxGalleryViewer, TheBarsStandOnTheThemesBackground) {
    auto closes = std::make_shared<int>(0);
    auto host = media_test::host(ViewerHost{.items = items(2), .closes = closes}, {.size = {520, 400}});
    // The first thing drawn fills the whole window, under the bars too.
    const auto& operations = host->displayList().operations;
    // Looks for the first fill and not the first operation, as clips, layers or transforms may be
    // pushed before it. Fills of the bars themselves would have a smaller bounding box than the
    // window.
    const auto first = std::ranges::find_if(
        operations, [](const auto& operation) { return std::holds_alternative<ui::display::FillPath>(operation); });
    // Must come before the comparison, which dereferences the iterator.
    ASSERT_NE(first, operations.end());
    EXPECT_EQ(std::get<ui::display::FillPath>(*first).path.boundingRect(), ui::Rect(0, 0, 520, 400));
}

}  // namespace
