/*
 * Shows one gallery item between a bar of labels and a bar of paging buttons, and turns pinch,
 * drag, wheel, double-click, keys and accessibility actions into writes to one zoom state. The
 * viewer's body reads that state and the caller's index, limits the index to a valid position and
 * passes both to the page builder, whose handlers write back to the state. Each new scale is
 * limited first, and the pan is then limited for that scale. The page's size is measured inside
 * the geometry reader and stored, because the key handler is attached outside it and needs the
 * size as well.
 */
#include "DODivadMedia/PelyxGalleryViewer.h"

#include <algorithm>

#include "DODivadComponents/PelyxIconButton.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxGroup.h"
#include "DODivadMedia/PelyxGalleryImage.h"
#include "DODivadMedia/PelyxGalleryZoom.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Text.h"

namespace {

using Key = PelyxL10n::Key;

// The viewer's zoom and pan, kept in view state.
struct Zoom {
    ui::State<double> scale;
    // The scale a pinch began with. It is empty between pinches, which is how the first change
    // event knows to take the current scale as its base.
    ui::State<std::optional<double>> gestureStartScale;
    // The same for a drag: the pan it began with, empty between drags.
    ui::State<std::optional<ui::Size>> gestureStartOffset;
    // The code that writes the scale writes this too, since the range the pan may take shrinks as
    // the scale falls.
    ui::State<ui::Size> offset;

    // Moves to the target scale within its limits and pulls the pan into the range left at that
    // scale. Going from 4 to 1 leaves no range, so the picture ends up centred again.
    void set(double target, ui::Size page, std::optional<ui::Animation> animation) const {
        const double next = PelyxGalleryZoom::clampedScale(target);
        ui::withAnimation(animation, [&] {
            scale.set(next);
            offset.set(PelyxGalleryZoom::clampedOffset(offset.get(), next, page));
        });
    }
    // Also forgets the start of a gesture under way. Otherwise its next change event would bring
    // back the scale or pan of the picture shown before.
    void reset() const {
        scale.set(1);
        offset.set({0, 0});
        gestureStartScale.set(std::nullopt);
        gestureStartOffset.set(std::nullopt);
    }
};

// Builds the picture and its handlers for one measured page size. The handlers hold copies of the
// state handles and of the size, because they run long after this call has returned.
ui::View page(const PelyxGalleryItem& item, int position, int count, const std::shared_ptr<PelyxImageCache>& cache,
              const Zoom& zoom, ui::Size size, const ui::Animation& animation) {
    const double scale = zoom.scale.get();
    // The scale is applied before the offset, so the offset is in points of the page and is not
    // itself magnified. The frame and content shape come last, which lets the empty margins around
    // a fitted picture take gestures too.
    ui::View picture = ui::View(PelyxGalleryImage(item, cache, ui::ContentMode::fit))
                           .id(ui::AnyHashable(item.id))
                           .scaleEffect(scale)
                           .offset(zoom.offset.get())
                           .frame(size.width, size.height)
                           .contentShape(ui::Rectangle());
    // A pinch scales the zoom it began with, so its steps never compound.
    const auto pinch = ui::MagnifyGesture(0.01)
                           .onChanged([zoom, size](const ui::MagnifyValue& value) {
                               // The first event stores the current scale and later ones find it.
                               // From a start of 2, magnifications of 1.1 and then 1.2 give 2.2
                               // and 2.4; multiplying the current scale each time would give 2.64.
                               const double start = zoom.gestureStartScale.get().value_or(zoom.scale.get());
                               zoom.gestureStartScale.set(start);
                               const double next = PelyxGalleryZoom::clampedScale(start * value.magnification);
                               zoom.scale.set(next);
                               zoom.offset.set(PelyxGalleryZoom::clampedOffset(zoom.offset.get(), next, size));
                           })
                           .onEnded([zoom](const ui::MagnifyValue&) { zoom.gestureStartScale.set(std::nullopt); });
    // The pan stays attached at every zoom (the picture keeps its identity, and its loaded
    // image, as the zoom crosses 1) and does nothing unzoomed.
    const auto pan = ui::DragGesture(10)
                         .onChanged([zoom, size](const ui::DragValue& value) {
                             if (zoom.scale.get() <= 1) return;
                             // The translation counts from where the drag began, so it is added to
                             // the stored start; added to the current pan, it would count earlier
                             // movement twice. Only the result is limited, so a pointer that went
                             // past the edge must come back by the same distance before the
                             // picture moves again.
                             const ui::Size start = zoom.gestureStartOffset.get().value_or(zoom.offset.get());
                             zoom.gestureStartOffset.set(start);
                             zoom.offset.set(PelyxGalleryZoom::clampedOffset(
                                 {start.width + value.translation.width, start.height + value.translation.height},
                                 zoom.scale.get(), size));
                         })
                         .onEnded([zoom](const ui::DragValue&) { zoom.gestureStartOffset.set(std::nullopt); });
    // With Ctrl held the wheel zooms, as a pinch would; without, it goes on to what scrolls. The
    // desktop's Ctrl key is the command modifier; the control modifier (Meta) zooms as well.
    const ui::ScrollWheelGesture wheel([zoom, size](const ui::ScrollEvent& event) {
        const bool zooms = event.modifiers.contains(ui::EventModifiers::command) ||
                           event.modifiers.contains(ui::EventModifiers::control);
        // A purely sideways turn has no vertical delta and is passed on as well, even with a
        // modifier held.
        if (!zooms || event.deltaY == 0) return false;
        // Unlike a pinch, the wheel has no start to refer to: each event carries only its own
        // delta and so builds on the current scale.
        const double next = PelyxGalleryZoom::wheeledScale(zoom.scale.get(), event.deltaY);
        zoom.scale.set(next);
        zoom.offset.set(PelyxGalleryZoom::clampedOffset(zoom.offset.get(), next, size));
        return true;
    });
    // The pan is attached as simultaneous, so that it can be recognised alongside the pinch and
    // does not have to win over it.
    return picture.gesture(pinch)
        .gesture(wheel)
        .simultaneousGesture(pan)
        .onTapGesture(
            2, [zoom, size, animation] { zoom.set(PelyxGalleryZoom::toggledScale(zoom.scale.get()), size, animation); })
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(PelyxGalleryItem::accessibilityLabel(position, count, item.description))
        .accessibilityAddTraits(ui::AccessibilityTraits::isImage)
        .accessibilityAction(
            PelyxL10n::string(Key::zoomIn),
            [zoom, size] { zoom.set(zoom.scale.get() * PelyxGalleryZoom::zoomStep, size, std::nullopt); })
        .accessibilityAction(PelyxL10n::string(Key::zoomOut), [zoom, size] {
            // Dividing undoes a zoom in as long as no limit was hit: 1 goes to 1.5 and back to 1.
            // From 3, zooming in stops at 4, and zooming out then gives about 2.67.
            zoom.set(zoom.scale.get() / PelyxGalleryZoom::zoomStep, size, std::nullopt);
        });
}

}  // namespace

// The items move into a shared constant list, so copies of the viewer and the copy of the pointer
// taken in its body refer to the same items.
PelyxGalleryViewer::PelyxGalleryViewer(std::vector<PelyxGalleryItem> items, std::shared_ptr<PelyxImageCache> cache,
                                       ui::Binding<int> index, std::function<void()> onClose)
    : items_(std::make_shared<const std::vector<PelyxGalleryItem>>(std::move(items))),
      cache_(std::move(cache)),
      index_(std::move(index)),
      onClose_(std::move(onClose)) {}

ui::View PelyxGalleryViewer::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const bool reduceMotion = PelyxAccessibility::resolve(cx).reduceMotion;
    const ui::Animation animation = theme.animation(PelyxMotionSpeed::standard, reduceMotion);
    // The state is taken here and not in the page builder, so that the key handler and the reset
    // at the end work on the same zoom as the gestures.
    const Zoom zoom{cx.state<double>("scale", 1.0), cx.state<std::optional<double>>("gestureStartScale", std::nullopt),
                    cx.state<std::optional<ui::Size>>("gestureStartOffset", std::nullopt),
                    cx.state<ui::Size>("offset", ui::Size{0, 0})};
    const auto items = items_;
    const int count = static_cast<int>(items->size());
    const int index = index_.get();
    // With 5 items an index of 9 gives position 4 and an index of -2 gives 0. The unlimited index
    // is kept beside it for the previous button and the reset.
    const int position = count == 0 || index < 1 ? 0 : std::min(index, count - 1);
    const auto& spacing = theme.spacing();
    const auto cache = cache_;
    const ui::Binding<int> binding = index_;
    // Zero until the page first appears. A zoom by key before that finds no room to pan and leaves
    // the offset at 0.
    const auto pageSize = cx.state<ui::Size>("pageSize", ui::Size{0, 0});

    const ui::Color background = theme.color(PelyxColorToken::background);
    ui::View content =
        ui::ZStack({background, ui::when(count > 0, [&] {
                        // Needs at least one item, which the condition above ensures. The item is
                        // copied because the geometry closure captures by value and may run after
                        // this call.
                        const PelyxGalleryItem item = (*items)[static_cast<std::size_t>(position)];
                        return ui::View(ui::GeometryReader([=](const ui::GeometryProxy& proxy) {
                                   return page(item, position, count, cache, zoom, proxy.size, animation)
                                       .onAppear([pageSize, size = proxy.size] { pageSize.set(size); })
                                       .onChange(proxy.size, [pageSize](const ui::Size&, const ui::Size& size) {
                                           pageSize.set(size);
                                       });
                               }))
                            .clipped();
                    })});

    // The counter is one-based: position 2 of 5 items is shown as 3 of 5.
    std::vector<ui::View> labels{
        ui::View(ui::Text(PelyxL10n::format(Key::imageOfCount, {count > 0 ? position + 1 : 1, count})))
            .font(theme.font(PelyxTextRole::headline))
            .foregroundStyle(theme.color(PelyxColorToken::textPrimary))};
    if (count > 0 && !(*items)[static_cast<std::size_t>(position)].description.empty())
        labels.push_back(ui::View(ui::Text((*items)[static_cast<std::size_t>(position)].description))
                             .font(theme.font(PelyxTextRole::callout))
                             .foregroundStyle(theme.color(PelyxColorToken::textSecondary)));
    // The labels are hidden from accessibility because the picture's own label is already built
    // from the position, the count and the description.
    ui::View top =
        ui::View(ui::HStack(ui::VerticalAlignment::top, spacing.sm,
                            {ui::View(ui::VStack(ui::HorizontalAlignment::leading, spacing.xxs, std::move(labels)))
                                 .accessibilityHidden(true),
                             ui::Spacer(spacing.xs),
                             ui::View(PelyxIconButton{.systemImage = "xmark",
                                                      .label = ui::Text(PelyxL10n::string(Key::close)),
                                                      .action = onClose_})
                                 .keyboardShortcut(ui::KeyboardShortcut::cancelAction)}))
            .padding(spacing.md);

    // Steps from the limited position. With 5 items and an index of 9, going back gives 3; from
    // the raw index it would give 4, the picture already on show.
    const auto step = [binding, position, count](int by) {
        binding.set(PelyxGalleryZoom::steppedIndex(position, by, count));
    };
    // Tests the caller's index, so a negative one, shown as the first item, disables the button
    // just as 0 does.
    ui::View previous = ui::View(PelyxIconButton{.systemImage = "chevron.backward",
                                                 .label = ui::Text(PelyxL10n::string(Key::previous)),
                                                 .action = [step] { step(-1); }})
                            .keyboardShortcut(ui::KeyEquivalent::leftArrow, ui::EventModifiers::none)
                            .disabled(count < 2 || index < 1);
    // Without items the position is 0 and the last index -1, so this button is disabled then too.
    ui::View next = ui::View(PelyxIconButton{.systemImage = "chevron.forward",
                                             .label = ui::Text(PelyxL10n::string(Key::next)),
                                             .action = [step] { step(1); }})
                        .keyboardShortcut(ui::KeyEquivalent::rightArrow, ui::EventModifiers::none)
                        .disabled(position >= count - 1);
    ui::View bottom = PelyxGroup(
        spacing.sm,
        ui::View(ui::HStack(ui::VerticalAlignment::center, spacing.sm, {previous, next})).padding(spacing.md));

    // The bars take their room from the page, and stand on the same background.
    return content.safeAreaInset(ui::Edge::top, std::nullopt, top)
        .safeAreaInset(ui::Edge::bottom, std::nullopt, bottom)
        .background(background)
        .focusable()
        .onKeyPress([zoom, pageSize](const ui::KeyPress& press) {
            // Keys other than the zoom keys are reported as ignored, which leaves them to other
            // handlers.
            const char32_t key = press.key.character;
            // The equals sign counts as plus because the two share a key on many keyboards, so
            // zooming in works there without Shift.
            if (key == U'+' || key == U'=')
                zoom.set(zoom.scale.get() * PelyxGalleryZoom::zoomStep, pageSize.get(), std::nullopt);
            else if (key == U'-' || key == U'\u2212')
                zoom.set(zoom.scale.get() / PelyxGalleryZoom::zoomStep, pageSize.get(), std::nullopt);
            else if (key == U'0')
                zoom.set(1, pageSize.get(), std::nullopt);
            else
                return ui::KeyPressResult::ignored;
            return ui::KeyPressResult::handled;
        })
        .onChange(index, [zoom](const int&, const int&) { zoom.reset(); });
}
