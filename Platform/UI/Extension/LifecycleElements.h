/*
 * Each modifier here pairs a data struct, holding the modified content and the modifier's values,
 * with a MarkerElement that layout sees through. Elements with nothing to do on their own inherit
 * everything and just carry data for other code to read. The rest hook into update, willRemove or
 * destruction, and keep what must be remembered between updates in private fields rather than in
 * the data. An override of update replaces the inherited one that passes data().content to
 * updateContent, so it must do that too or the content is not evaluated.
 */
#pragma once

// Modifiers that follow a view's life and identity: explicit ids, appear and disappear
// actions, tasks, change handlers, URL handlers, preferences, focused values, tags, and the
// animation, transition and transaction of changes.

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Lifetime.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/SensoryFeedback.h"
#include "Platform/UI/Transaction.h"
#include "Platform/UI/Transition.h"

namespace ui::detail {

// The member has to be called `content`, here and in the structs below: wrap() assigns it by that
// name, once per member when the content is a group.
struct IdData {
    View content;
    AnyHashable id;
};

// `.id(...)`: a node carrying an explicit identity.
class IdElement final : public MarkerElement<IdElement, IdData> {
public:
    const AnyHashable* explicitId() const override { return &data().id; }
    // Reads the id from a node instead of this element's own data. The cast is unchecked, so
    // `node` must be of this class's NodeType, and the pointer is good only while the node lives.
    const AnyHashable* explicitIdOf(const ViewNode& node) const override {
        return &static_cast<const NodeType&>(node).data.id;
    }
    std::string dumpName() const override { return "Id " + data().id.description(); }
};

struct ActionData {
    View content;
    std::function<void()> action;
};

class OnAppearElement final : public MarkerElement<OnAppearElement, ActionData> {
public:
    void update(Evaluation& evaluation) override;
};

class OnDisappearElement final : public MarkerElement<OnDisappearElement, ActionData> {
public:
    void willRemove(Evaluation& evaluation) override;
};

struct TaskData {
    View content;
    AnyHashable id;
    std::function<fnd::Task()> body;
};

class TaskElement final : public MarkerElement<TaskElement, TaskData> {
public:
    void update(Evaluation& evaluation) override;
    void willRemove(Evaluation& evaluation) override;
    // Covers an element destroyed without willRemove having run.
    ~TaskElement() override { stop(); }

private:
    void start(const TaskData& data);
    void stop();
    // Members are destroyed in reverse order: task, then lifetime, then body. Keep this order, so
    // that the function and its captures outlast the task using them.
    struct Running {
        std::shared_ptr<std::function<fnd::Task()>> body;  // kept alive while the task runs
        std::unique_ptr<fnd::Lifetime> lifetime;
        fnd::ScopedTask task;
    };
    std::unique_ptr<Running> running_;
    AnyHashable startedId_;
    // Separates "never started" from a start whose id equals a default-constructed startedId_.
    bool isStarted_ = false;
};

struct ChangeData {
    View content;
    // Names the type behind the untyped `value`. `equals` and `action` take bare pointers, so they
    // may only be given values of this same type.
    const TypeTag* type = nullptr;
    std::shared_ptr<const void> value;
    EqualsFunction equals = nullptr;
    std::function<void(const void*, const void*)> action;
    bool initial = false;
};

class OnChangeElement final : public MarkerElement<OnChangeElement, ChangeData> {
public:
    void update(Evaluation& evaluation) override;

private:
    // Shares ownership, so the old value stays readable after the data that brought it is
    // replaced.
    std::shared_ptr<const void> last_;
};

struct FeedbackData {
    View content;
    AnyHashable trigger;
    std::function<std::optional<SensoryFeedback>(const AnyHashable&, const AnyHashable&)> choose;
};

class SensoryFeedbackElement final : public MarkerElement<SensoryFeedbackElement, FeedbackData> {
public:
    void update(Evaluation& evaluation) override;

private:
    // Empty until a trigger has been stored, which tells the first one from a change.
    std::optional<AnyHashable> last_;
};

struct UrlHandlerData {
    View content;
    std::function<void(const std::string&)> action;
};

class OnOpenURLElement final : public MarkerElement<OnOpenURLElement, UrlHandlerData> {};

struct PreferenceData {
    View content;
    const TypeTag* key = nullptr;
    std::shared_ptr<const void> value;
    // Not owned, like `key`: both must outlive the data.
    const PreferenceOps* ops = nullptr;
};

class PreferenceElement final : public MarkerElement<PreferenceElement, PreferenceData> {};

struct PreferenceObserverData {
    View content;
    const TypeTag* key = nullptr;
    const PreferenceOps* ops = nullptr;
    std::function<void(const void*)> action;
};

class PreferenceObserverElement final : public MarkerElement<PreferenceObserverElement, PreferenceObserverData> {
public:
    void update(Evaluation& evaluation) override;
    // A preference can change below while only descendants are refreshed, without update running
    // here.
    void refreshDirtyDescendants(Evaluation& evaluation) override;

private:
    void compare(Evaluation& evaluation);
    std::shared_ptr<const void> last_;
};

// The combined value of a preference key in a subtree.
std::shared_ptr<const void> collectPreference(Element& root, const TypeTag* key, const PreferenceOps& ops);

struct FocusedValueData {
    View content;
    const TypeTag* key = nullptr;
    std::shared_ptr<const void> value;
    bool isSceneValue = false;
};

class FocusedValueElement final : public MarkerElement<FocusedValueElement, FocusedValueData> {
public:
    ~FocusedValueElement() override;
    void update(Evaluation& evaluation) override;

private:
    bool isListed_ = false;  // in the window's focused-value publishers
};

struct TagData {
    View content;
    AnyHashable value;
};

class TagElement final : public MarkerElement<TagElement, TagData> {};

struct AnimationData {
    View content;
    std::optional<Animation> animation;
    const TypeTag* type = nullptr;
    std::shared_ptr<const void> value;
    EqualsFunction equals = nullptr;
};

class AnimationElement final : public MarkerElement<AnimationElement, AnimationData> {
public:
    void update(Evaluation& evaluation) override;
    // Whether the watched value changed in the evaluation with this number.
    bool didChange(const Evaluation& evaluation) const;

private:
    std::shared_ptr<const void> last_;
    // Holds an evaluation number, so it needs no resetting: a change noted in evaluation 7 no
    // longer counts in 8. The initial 0 means no change yet.
    std::uint64_t changedIn_ = 0;
};

struct TransitionData {
    View content;
    Transition transition;
};

class TransitionElement final : public MarkerElement<TransitionElement, TransitionData> {};

struct TransactionData {
    View content;
    // Edits the transaction in place; whatever it leaves untouched stays as it was.
    std::function<void(Transaction&)> transform;
};

class TransactionElement final : public MarkerElement<TransactionElement, TransactionData> {
public:
    void update(Evaluation& evaluation) override;
};

}  // namespace ui::detail
