#pragma once

// ui::Transaction: the context of one set of changes: the animation they run with, if any.

#include <functional>
#include <optional>

#include "Platform/UI/Animation.h"

namespace ui {

class Transaction {
public:
    Transaction() = default;
    explicit Transaction(std::optional<Animation> animation) : animation(std::move(animation)) {}

    std::optional<Animation> animation;
    // Set to keep the subtree's implicit `.animation` modifiers from animating.
    bool disablesAnimations = false;
    // Called when the changes' animations have finished.
    std::function<void()> completion;
};

// Runs `body` with its state changes in `transaction`.
void withTransaction(const Transaction& transaction, const std::function<void()>& body);

}  // namespace ui
