#include "Platform/Host/internal/Canvas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <vector>

#include "Platform/Host/internal/CoveredWindows.h"
#include "Platform/Host/internal/InputTranslation.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Navigation/SizeClass.h"
#include "Platform/UI/TextInputTraits.h"

namespace host {
namespace {

std::optional<ui::PointerButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return ui::PointerButton::primary;
        case Qt::RightButton: return ui::PointerButton::secondary;
        case Qt::MiddleButton: return ui::PointerButton::middle;
        default: return std::nullopt;
    }
}

// The widget's points covering device pixels of the frame.
QRegion regionOf(const std::vector<QRect>& pixels, double scale) {
    QRegion region;
    for (const QRect& area : pixels) {
        const QRectF points(area.x() / scale, area.y() / scale, area.width() / scale, area.height() / scale);
        region += points.toAlignedRect();
    }
    return region;
}

}  // namespace

Canvas::Canvas(ui::WindowRoot& root, Hooks hooks, QWidget* parent)
    : QWidget(parent), root(root), hooks(std::move(hooks)), accessibilityBridge(root, *this) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // hover
    setAttribute(Qt::WA_OpaquePaintEvent);
    root.setFrameRequestHandler([this] { requestFrame(); });
}

void Canvas::renderNow() {
    bringUpToDate();
    repaint();
}

bool Canvas::isSeen() const {
    const QWidget* top = window();
    if (!top->isVisible() || top->isMinimized()) {
        return false;
    }
    const QWindow* handle = top->windowHandle();
    return handle != nullptr && handle->isExposed() && !CoveredWindows::isCovered(*top);
}

Canvas::~Canvas() {
    if (coverWatched != nullptr) {
        CoveredWindows::forget(*coverWatched);
    }
}

void Canvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The top-level window's handle tells when the window system shows or hides it (it is
    // made when the window is first shown).
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle != watchedWindow) {
        handle->installEventFilter(this);
        watchedWindow = handle;
    }
    if (!isWatchingTopLevel) {
        window()->installEventFilter(this);  // a minimised widget is told before its handle
        isWatchingTopLevel = true;
    }
    coverWatched = window();
    CoveredWindows::watch(*window(), [this] {
        if (isFrameWaiting && isSeen()) {
            requestFrame();
        }
    });
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == watchedWindow || watched == window()) && isFrameWaiting &&
        (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange ||
         event->type() == QEvent::Show)) {
        // Asked for once the event has done its work (the state changed, the window exposed).
        requestFrame();
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::requestFrame() {
    if (isFrameRequested) {
        return;
    }
    isFrameRequested = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            isFrameRequested = false;
            if (!isSeen()) {
                // Nothing drawn and no animation advanced until the window is seen again.
                isFrameWaiting = true;
                return;
            }
            isFrameWaiting = false;
            // Shown at once: the frame is ready, and Qt's own update event would cost another
            // turn of the event loop every frame of an animation. As one rectangle: the window
            // system takes one image per rectangle of what is shown, and a frame's changes (a
            // spinner here, a bar there) cost less sent once around them than each on its own.
            if (const QRegion changed = bringUpToDate(); !changed.isEmpty()) {
                repaintingChanges = changed;
                repaint(changed.boundingRect());
                repaintingChanges = QRegion();
            }
        },
        Qt::QueuedConnection);
}

QRegion Canvas::bringUpToDate() {
    const double scale = devicePixelRatioF();
    const bool isScaleChanged = !frame.isNull() && frame.devicePixelRatio() != scale;
    if (!root.needsFrame() && isFrameCurrent && !isScaleChanged) {
        return {};
    }
    root.setSize({double(width()), double(height())});
    if (root.needsFrame()) {
        root.update();
        ++updateCount;
        if (hooks.frameUpdated) {
            hooks.frameUpdated();
        }
        accessibilityBridge.frameUpdated();
    }
    // Over the window background of the root's colour scheme, so the frame is whole; the
    // previous frame's pixels are drawn over (no new memory to fault in every frame), and when
    // they show the display list before this one, only where the two differ.
    QRegion changed;
    const std::uint64_t generation = root.displayListGeneration();
    const bool isWhole = !isFrameCurrent || isScaleChanged || generation != drawnGeneration + 1;
    if (isWhole || generation != drawnGeneration) {
        std::vector<QRect> damage;
        if (!isWhole) {
            damage =
                frameDamage.between(root.previousDisplayList(), drawnGeneration, root.displayList(), generation, scale);
        }
        if (isWhole || !damage.empty()) {
            const ui::ResolvedColor background = ui::Color::windowBackground.resolve(root.environment());
            frame = render::paintFrame(root.displayList(), root.size(), scale, std::move(frame),
                                       QColor::fromRgbF(background.red, background.green, background.blue, 1), damage);
            ++paintCount;
            changed = isWhole ? QRegion(rect()) : regionOf(damage, scale);
        }
        drawnGeneration = generation;
    }
    isFrameCurrent = true;
    const bool acceptsTextNow = root.textInputRect().has_value();
    if (acceptsTextNow != acceptsText) {
        acceptsText = acceptsTextNow;
        setAttribute(Qt::WA_InputMethodEnabled, acceptsText);
    }
    if (acceptsText && hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
    }
    showPointerStyle();
    if (root.needsFrame()) {
        requestFrame();  // the update itself changed something (appearing views): one more frame
    }
    return changed;
}

void Canvas::paintEvent(QPaintEvent* event) {
    // Painting for the system (the window shown or uncovered) may find the frame behind.
    const QRegion late = bringUpToDate();
    const QRegion missed = late - event->region();
    if (!missed.isEmpty()) {
        update(missed.boundingRect());
    }
    imageCount += std::uint64_t(event->region().rectCount());
    // Within the rectangle around a frame's changes the window keeps what it showed: only the
    // changed pixels are copied into it (a spinner and a bar apart, not all between them).
    QRegion copied = event->region();
    if (!repaintingChanges.isEmpty()) {
        copied = (copied - repaintingChanges.boundingRect()) + (copied & repaintingChanges);
    }
    copied += late & event->region();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);  // the frame is whole: a plain copy
    const double scale = frame.devicePixelRatio();
    for (const QRect& part : copied) {
        painter.drawImage(QRectF(part), frame,
                          QRectF(part.x() * scale, part.y() * scale, part.width() * scale, part.height() * scale));
    }
    // A frame smaller than the widget (the size changed since it was drawn) leaves the rest to
    // the window background.
    const QRegion uncovered = QRegion(rect()) - QRect(QPoint(0, 0), frame.deviceIndependentSize().toSize());
    if (!uncovered.isEmpty()) {
        const ui::ResolvedColor background = ui::Color::windowBackground.resolve(root.environment());
        for (const QRect& part : uncovered) {
            painter.fillRect(part, QColor::fromRgbF(background.red, background.green, background.blue, 1));
        }
    }
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    root.setSize({double(width()), double(height())});
    // Views lay out for narrow windows by the size class, so it follows the width.
    const ui::UserInterfaceSizeClass sizeClass = ui::horizontalSizeClass(width());
    if (root.environment().get<ui::HorizontalSizeClassKey>() != sizeClass) {
        root.updateEnvironment([sizeClass](ui::EnvironmentValues& environment) {
            environment.set<ui::HorizontalSizeClassKey>(sizeClass);
        });
    }
    isFrameCurrent = false;
}

bool Canvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const std::string tip = root.tooltip();
        if (tip.empty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), QString::fromStdString(tip), this);
        }
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        // Trackpad pinches and twists, with their start and end.
        const std::optional<InputTranslation::Pinch> pinch =
            InputTranslation::pinchOf(*static_cast<QNativeGestureEvent*>(event));
        if (!pinch) return QWidget::event(event);
        switch (pinch->phase) {
            case InputTranslation::Pinch::Phase::began: root.beginMagnify(pinch->event.location); break;
            case InputTranslation::Pinch::Phase::changed: root.handleMagnify(pinch->event); break;
            case InputTranslation::Pinch::Phase::ended: root.endMagnify(); break;
        }
        afterInput();
        return true;
    }
    return QWidget::event(event);
}

int Canvas::clickCountFor(QMouseEvent* event) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const double distance = QApplication::startDragDistance();
    const bool continues = clicks > 0 && event->button() == lastButton && sinceLastPress.isValid() &&
                           sinceLastPress.elapsed() <= interval &&
                           (event->position() - lastPress).manhattanLength() <= distance;
    clicks = continues ? clicks + 1 : 1;
    lastPress = event->position();
    lastButton = event->button();
    sinceLastPress.restart();
    return clicks;
}

void Canvas::pointer(QMouseEvent* event, ui::PointerEvent::Kind kind) {
    ui::PointerEvent translated;
    translated.kind = kind;
    translated.location = {event->position().x(), event->position().y()};
    translated.modifiers = InputTranslation::modifiersOf(event->modifiers());
    if (kind != ui::PointerEvent::Kind::moved) {
        const auto button = buttonOf(event->button());
        if (!button) {
            event->ignore();
            return;
        }
        translated.button = *button;
        translated.clickCount = kind == ui::PointerEvent::Kind::down ? clickCountFor(event) : std::max(clicks, 1);
    }
    root.handlePointer(translated);
    afterInput();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pointer(event, ui::PointerEvent::Kind::down);
}

// Qt replaces the second press of a double click with this event.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) { pointer(event, ui::PointerEvent::Kind::down); }

void Canvas::mouseMoveEvent(QMouseEvent* event) { pointer(event, ui::PointerEvent::Kind::moved); }

void Canvas::mouseReleaseEvent(QMouseEvent* event) { pointer(event, ui::PointerEvent::Kind::up); }

void Canvas::leaveEvent(QEvent*) {
    root.pointerExited();
    afterInput();
}

void Canvas::wheelEvent(QWheelEvent* event) {
    if (!root.handleScroll(InputTranslation::scrollEventOf(*event))) {
        event->ignore();
    }
    afterInput();
}

void Canvas::key(QKeyEvent* event) {
    auto translated = InputTranslation::keyEventOf(*event);
    const bool isRepeat = repeats.isRepeat(*event);
    if (translated && isRepeat) translated->phase = ui::KeyEvent::Phase::repeat;
    bool isHandled = false;
    if (translated) {
        isHandled = root.handleKey(*translated);
        if (!isHandled && translated->phase != ui::KeyEvent::Phase::up && hooks.unhandledKey) {
            isHandled = hooks.unhandledKey(*translated);
        }
    }
    if (!isHandled && event->type() == QEvent::KeyPress && InputTranslation::typesText(*event)) {
        isHandled = root.handleTextInput({event->text().toStdString(), {}, 0});
    }
    if (!isHandled) {
        event->ignore();
    }
    afterInput();
}

void Canvas::keyPressEvent(QKeyEvent* event) { key(event); }

void Canvas::keyReleaseEvent(QKeyEvent* event) { key(event); }

void Canvas::inputMethodEvent(QInputMethodEvent* event) {
    ui::TextInputEvent translated;
    translated.committed = event->commitString().toStdString();
    const QString preedit = event->preeditString();
    translated.composition = preedit.toStdString();
    translated.compositionCursor = int(translated.composition.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            // Qt counts UTF-16 units into the preedit; the layer counts UTF-8 bytes.
            translated.compositionCursor =
                int(preedit.left(std::clamp(attribute.start, 0, int(preedit.size()))).toUtf8().size());
        }
    }
    root.handleTextInput(translated);
    event->accept();
    afterInput();
}

QVariant Canvas::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled: return root.textInputRect().has_value();
        case Qt::ImCursorRectangle:
        case Qt::ImInputItemClipRectangle:
            if (const auto caret = root.textInputRect()) {
                return QRectF(caret->x(), caret->y(), caret->width(), caret->height());
            }
            return QRectF();
        case Qt::ImHints:
            if (root.textInputRect()) {
                if (const ui::TextInputTraits* traits = root.focusedValues().get<ui::FocusedTextInputTraitsKey>()) {
                    return int(InputTranslation::inputMethodHintsOf(*traits));
                }
            }
            return int(Qt::ImhNone);
        default: return QWidget::inputMethodQuery(query);
    }
}

// Tab and shift-tab move focus between the views, not between Qt widgets.
bool Canvas::focusNextPrevChild(bool) { return false; }

void Canvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    accessibilityBridge.focusEntered();
}

void Canvas::showPointerStyle() {
    // Setting a cursor sends it to the window system even when it is the one shown.
    const Qt::CursorShape shape = InputTranslation::cursorOf(root.pointerStyle());
    if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != shape) {
        setCursor(shape);
    }
}

void Canvas::afterInput() {
    showPointerStyle();
    if (root.needsFrame()) {
        requestFrame();
    }
}

}  // namespace host
