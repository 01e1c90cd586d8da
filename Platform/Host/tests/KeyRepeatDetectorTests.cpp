#include "Platform/Host/internal/KeyRepeatDetector.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include "Platform/Host/tests/HostTestSupport.h"

namespace {

constexpr quint32 returnCode = 36;
constexpr quint32 shiftCode = 50;

// Offers the detector a key event as X delivers it: the key's scan code and the server's time
// in milliseconds.
bool offer(host::KeyRepeatDetector& detector, QEvent::Type type, quint32 scanCode, quint64 time,
           bool markedRepeat = false) {
    QKeyEvent event(type, scanCode == shiftCode ? Qt::Key_Shift : Qt::Key_Return, Qt::NoModifier, scanCode, 0, 0,
                    QString(), markedRepeat);
    event.setTimestamp(time);
    return detector.isRepeat(event);
}

TEST(KeyRepeatDetector, TakesAPressAtItsOwnReleasesInstantForARepeat) {
    host::testing::ensureApplication();
    struct Step {
        QEvent::Type type;
        quint32 scanCode;
        quint64 time;
        bool markedRepeat;
        bool isRepeat;
    };
    // Shift held, then Return held: X repeats Return as release and press pairs at one time,
    // of which Qt marks only some; then Return pressed again by hand.
    const Step steps[] = {
        {QEvent::KeyPress, shiftCode, 1000, false, false},    {QEvent::KeyPress, returnCode, 1010, false, false},
        {QEvent::KeyRelease, returnCode, 1500, false, false}, {QEvent::KeyPress, returnCode, 1500, false, true},
        {QEvent::KeyRelease, returnCode, 1540, true, false},  {QEvent::KeyPress, returnCode, 1540, true, true},
        {QEvent::KeyRelease, returnCode, 1580, false, false}, {QEvent::KeyPress, returnCode, 1580, false, true},
        {QEvent::KeyRelease, returnCode, 1600, false, false}, {QEvent::KeyPress, returnCode, 1730, false, false},
        {QEvent::KeyRelease, shiftCode, 1800, false, false},  {QEvent::KeyPress, returnCode, 1800, false, false},
    };
    host::KeyRepeatDetector detector;
    int index = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(offer(detector, step.type, step.scanCode, step.time, step.markedRepeat), step.isRepeat)
            << "step " << index;
        ++index;
    }
}

TEST(KeyRepeatDetector, TakesSynthesisedEventsAsQtMarksThem) {
    host::testing::ensureApplication();
    host::KeyRepeatDetector detector;
    // No scan code, no time: a release and a press sent by a program are two presses.
    EXPECT_FALSE(offer(detector, QEvent::KeyRelease, 0, 0));
    EXPECT_FALSE(offer(detector, QEvent::KeyPress, 0, 0));
    EXPECT_TRUE(offer(detector, QEvent::KeyPress, 0, 0, true));
}

}  // namespace
