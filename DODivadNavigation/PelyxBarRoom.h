#pragma once

// What narrows the room a bar has for its controls: a compact window width, and an
// accessibility text size.
struct PelyxBarRoom {
    bool isCompactWidth = false;
    bool isAccessibilityTextSize = false;
};
