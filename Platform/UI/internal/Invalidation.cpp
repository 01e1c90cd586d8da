#include "Platform/UI/internal/Invalidation.h"

#include <cmath>
#include <vector>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {
std::vector<Transaction>& transactionStack() {
    static std::vector<Transaction> stack;
    return stack;
}
}  // namespace

const Transaction& currentTransaction() {
    static const Transaction none;
    const auto& stack = transactionStack();
    return stack.empty() ? none : stack.back();
}

TransactionScope::TransactionScope(const Transaction& transaction) { transactionStack().push_back(transaction); }

TransactionScope::~TransactionScope() { transactionStack().pop_back(); }

void invalidateAllWindows() {
    for (WindowState* window : liveWindows()) {
        window->noteTransaction(currentTransaction());
        window->setNeedsEvaluation(true);
    }
}

void stateDidChange(StateBox& box) {
    Element* owner = box.owner();
    if (!owner) return;
    if (owner->window) {
        owner->window->noteTransaction(currentTransaction());
        ++owner->window->commandInputsGeneration;
    }
    owner->markDirty();
}

}  // namespace ui::detail

namespace ui {

void withTransaction(const Transaction& transaction, const std::function<void()>& body) {
    {
        detail::TransactionScope scope(transaction);
        body();
    }
    if (!transaction.completion) return;
    // The changes' animations all run with the transaction's animation: it has finished
    // once that animation's time has passed (an animation that repeats forever never does).
    const double duration = transaction.animation ? transaction.animation->duration() : 0.0;
    if (!std::isfinite(duration)) return;
    fnd::MainActor::shared().postAfter(fnd::seconds(duration), transaction.completion);
}

void withAnimation(const std::optional<Animation>& animation, const std::function<void()>& body,
                   std::function<void()> completion) {
    Transaction transaction(animation);
    transaction.completion = std::move(completion);
    withTransaction(transaction, body);
}

}  // namespace ui
