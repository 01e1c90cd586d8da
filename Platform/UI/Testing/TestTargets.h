#pragma once

// What a walk through a window can act on: the enabled elements of the accessibility tree that
// invite a press or an adjustment, remembered by what a person sees of them (role, label,
// identifier, and which of the same it is), so each can be found again after the window has
// been built anew. Text fields, which a walk types into rather than presses, are found apart.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/UI/Accessibility.h"

namespace ui {

class TestHost;

struct TestTarget {
    AccessibilityRole role = AccessibilityRole::group;
    std::string label;
    std::string identifier;
    std::size_t occurrence = 0;
    bool isAdjustable = false;

    // "button "Save" #save (2)", for failure messages.
    std::string description() const;
    auto key() const { return std::tie(role, label, identifier, occurrence); }
    friend bool operator<(const TestTarget& a, const TestTarget& b) { return a.key() < b.key(); }
};

// Whether a walk acts on `node`: enabled, not a text field, and pressable or adjustable.
bool invitesAnAct(const AccessibilityNode& node);

// The open sheet, alert or menu below `root`: its topmost modal element, or null.
const AccessibilityNode* modalLayer(const AccessibilityNode& root);

// The targets below `root` in tree order, each with the element id it has now.
std::vector<std::pair<TestTarget, std::uint64_t>> testTargets(const AccessibilityNode& root);
// The enabled text fields below `root` in tree order, each with the element id it has now.
std::vector<std::pair<TestTarget, std::uint64_t>> textFieldTargets(const AccessibilityNode& root);
// What a walk acts on below `root`: the targets, then the text fields.
std::vector<std::pair<TestTarget, std::uint64_t>> walkTargets(const AccessibilityNode& root);
// The targets' descriptions, one a line: what a walk that enters each set of targets once (a
// menu, a sheet opened from several places) knows a set by.
std::string targetsSignature(const std::vector<std::pair<TestTarget, std::uint64_t>>& targets);

// The element id `target` (a target or a text field) has now below `root`, or nothing when it
// is gone.
std::optional<std::uint64_t> locate(const AccessibilityNode& root, const TestTarget& target);

// Acts on `target`, whose element has the id `elementId` now, as a person walking the window
// would, in one act of the host: presses it, steps it up and then down again, or focuses a text
// field and types `typed` into it. False when the element offered a press that did nothing.
bool actOn(TestHost& host, std::uint64_t elementId, const TestTarget& target, const std::string& typed = "Zoë 42");

}  // namespace ui
