/*
 * Implements the view modifiers for appearance, tasks, changes, feedback, preferences, focused
 * values and animation. The functions towards the end wrap a content view and its data into a
 * node; elements that watch a value compare the new data on each update with what they remembered
 * from the one before. Handlers are queued on the evaluation instead of being called during the
 * update, and they capture what they will need by then. Preferences flow the other way, gathered
 * from the elements below an observer, so the observer's content has to be updated first.
 */
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/WindowServices.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

// --- Appear and disappear ---------------------------------------------------------------------

void OnAppearElement::update(Evaluation& evaluation) {
    // Only a new element queues the action, so updating it again does not repeat it. It is queued
    // before the content is updated, ahead of the actions of views inside.
    if (isNew() && data().action) evaluation.queueAppear(data().action);
    updateContent(evaluation, data().content);
}

void OnDisappearElement::willRemove(Evaluation& evaluation) {
    Element::willRemove(evaluation);  // inner views first
    if (data().action) evaluation.queueDisappear(data().action);
}

// --- Tasks -------------------------------------------------------------------------------------

void TaskElement::update(Evaluation& evaluation) {
    const TaskData& task = data();
    if (!isStarted_ || !(startedId_ == task.id)) {
        // Started after the evaluation, with the appearances; a changed id restarts it.
        isStarted_ = true;
        startedId_ = task.id;
        // The body is copied out of the data, so the queued closure does not depend on what the
        // element's data holds when it runs.
        auto body = std::make_shared<std::function<fnd::Task()>>(task.body);
        evaluation.queueAppear([this, alive = lifetime().token(), body] {
            // The element may be gone before the queue runs, so the token has to be checked before
            // any member is touched.
            if (alive.expired()) return;
            // Ends the task of the previous id, if there is one, so that an element runs one task
            // at a time.
            stop();
            TaskData started;
            started.body = *body;
            start(started);
        });
    }
    updateContent(evaluation, task.content);
}

// Running holds the body next to the task because a coroutine lambda reads its captures from the
// function object, which therefore has to live as long as the coroutine. The lifetime owns the
// task, so ending it ends the task as well.
void TaskElement::start(const TaskData& task) {
    if (!task.body) return;
    running_ = std::make_unique<Running>();
    running_->body = std::make_shared<std::function<fnd::Task()>>(task.body);
    running_->lifetime = std::make_unique<fnd::Lifetime>();
    running_->task = fnd::ScopedTask((*running_->body)().ownedBy(*running_->lifetime));
}

// The order matters: cancel, then end the lifetime, and only then free the body with the rest of
// Running. Without a running task the call does nothing, so it can be repeated.
void TaskElement::stop() {
    if (!running_) return;
    running_->task.cancel();
    // The task never resumes once its owner is gone, so its captures are safe to drop.
    running_->lifetime.reset();
    running_.reset();
}

void TaskElement::willRemove(Evaluation& evaluation) {
    Element::willRemove(evaluation);
    stop();
}

// --- Changes ------------------------------------------------------------------------------------

void OnChangeElement::update(Evaluation& evaluation) {
    // Inner modifiers were declared first: their handlers queue first.
    updateContent(evaluation, data().content);
    const ChangeData& change = data();
    // No remembered value means the first update: the handler runs only if initial is set, and
    // receives the same value as old and new.
    if (!last_) {
        if (change.initial && change.action) {
            auto action = change.action;
            auto value = change.value;
            evaluation.queueChange([action, value] { action(value.get(), value.get()); });
        }
    } else if (!change.equals(last_.get(), change.value.get()) && change.action) {
        auto action = change.action;
        auto oldValue = last_;
        auto newValue = change.value;
        // The captured shared pointers keep both values alive until the handler runs, although
        // last_ moves on below.
        evaluation.queueChange([action, oldValue, newValue] { action(oldValue.get(), newValue.get()); });
    }
    // Stored whether or not a handler was queued, so each change is reported against the value
    // just before it: updates with 1, 2, 2 and 3 report 1 to 2 and then 2 to 3.
    last_ = change.value;
}

// --- Feedback -------------------------------------------------------------------------------------

void SensoryFeedbackElement::update(Evaluation& evaluation) {
    updateContent(evaluation, data().content);
    const FeedbackData& feedback = data();
    // The first update plays nothing, since there is no earlier trigger to compare with.
    if (last_ && !(*last_ == feedback.trigger) && feedback.choose) {
        auto choose = feedback.choose;
        auto previous = *last_;
        auto current = feedback.trigger;
        WindowServices* services = &evaluation.window.services;
        evaluation.queueChange([choose, previous, current, services] {
            // An empty result from choose means that this change gets no feedback.
            if (const auto played = choose(previous, current)) services->playFeedback(*played);
        });
    }
    last_ = feedback.trigger;
}

// --- Preferences --------------------------------------------------------------------------------

namespace {
// Walks the elements depth first in child order, reducing each value found into the one gathered
// so far. With a default of 0 and a reduce that adds, siblings setting 2 and 3 give 5, and a 7 set
// inside one of them is not counted.
void gatherPreference(Element& element, const TypeTag* key, const PreferenceOps& ops,
                      std::shared_ptr<const void>& value) {
    if (const auto* preference = elementAs<const PreferenceElement>(&element);
        preference && preference->data().key == key) {
        value = ops.reduce(value.get(), preference->data().value.get());
        return;  // the outer value for this key stands for its subtree
    }
    for (auto& child : element.children())
        if (child) gatherPreference(*child, key, ops, value);
}
}  // namespace

// Starts from the default, which is also the result if nothing below sets the key. The search
// begins at the children, so the root's own preference does not take part.
std::shared_ptr<const void> collectPreference(Element& root, const TypeTag* key, const PreferenceOps& ops) {
    std::shared_ptr<const void> value = ops.makeDefault();
    for (auto& child : root.children())
        if (child) gatherPreference(*child, key, ops, value);
    return value;
}

void PreferenceObserverElement::update(Evaluation& evaluation) {
    updateContent(evaluation, data().content);
    compare(evaluation);
}

// A descendant can be refreshed without this element being updated, so the comparison is repeated
// here, after the refresh, to notice preferences changed that way.
void PreferenceObserverElement::refreshDirtyDescendants(Evaluation& evaluation) {
    Element::refreshDirtyDescendants(evaluation);
    compare(evaluation);
}

// Gathers the value again and queues the action if it differs from the last one. The first
// comparison counts as a change, so the action also receives the initial value, even if that is
// the default.
void PreferenceObserverElement::compare(Evaluation& evaluation) {
    const auto& observer = data();
    auto value = collectPreference(*this, observer.key, *observer.ops);
    const bool isChanged = !last_ || !observer.ops->equals(last_.get(), value.get());
    last_ = value;
    if (isChanged && observer.action) {
        auto action = observer.action;
        evaluation.queueChange([action, value] { action(value.get()); });
    }
}

// --- Animation ------------------------------------------------------------------------------------

void AnimationElement::update(Evaluation& evaluation) {
    evaluation.window.hasAnimationModifiers = true;
    const AnimationData& animation = data();
    // The first update has nothing to compare with and so does not count as a change.
    if (last_ && animation.equals && !animation.equals(last_.get(), animation.value.get()))
        changedIn_ = evaluation.serial;
    last_ = animation.value;
    // The content is updated last, so that the change is already recorded while the elements
    // inside are updated.
    updateContent(evaluation, animation.content);
}

void TransactionElement::update(Evaluation& evaluation) {
    evaluation.window.hasAnimationModifiers = true;
    updateContent(evaluation, data().content);
}

// True only for the evaluation whose serial was recorded; the next one has another serial, so
// nothing needs to be reset.
bool AnimationElement::didChange(const Evaluation& evaluation) const { return changedIn_ == evaluation.serial; }

// --- Modifier functions -----------------------------------------------------------------------------

View explicitId(const View& content, const AnyHashable& id) {
    // An empty view stays empty instead of gaining a node that holds only an id.
    if (content.isEmpty()) return content;
    // The node is the one IdElement reads its data from.
    return IdElement::make(IdData{content, id});
}

View onAppear(const View& content, std::function<void()> action) {
    return wrap<OnAppearElement>(content, ActionData{{}, std::move(action)});
}

View onDisappear(const View& content, std::function<void()> action) {
    return wrap<OnDisappearElement>(content, ActionData{{}, std::move(action)});
}

View task(const View& content, const AnyHashable& id, std::function<fnd::Task()> body) {
    return wrap<TaskElement>(content, TaskData{{}, id, std::move(body)});
}

// The values arrive as untyped pointers, so equals and action must both expect the type that value
// really points to.
View onChange(const View& content, const TypeTag* type, std::shared_ptr<const void> value, EqualsFunction equals,
              std::function<void(const void*, const void*)> action, bool initial) {
    return wrap<OnChangeElement>(content, ChangeData{{}, type, std::move(value), equals, std::move(action), initial});
}

View sensoryFeedback(const View& content, const AnyHashable& trigger,
                     std::function<std::optional<SensoryFeedback>(const AnyHashable&, const AnyHashable&)> choose) {
    return wrap<SensoryFeedbackElement>(content, FeedbackData{{}, trigger, std::move(choose)});
}

View onOpenURL(const View& content, std::function<void(const std::string&)> action) {
    return wrap<OnOpenURLElement>(content, UrlHandlerData{{}, std::move(action)});
}

View preference(const View& content, const TypeTag* key, std::shared_ptr<const void> value, const PreferenceOps* ops) {
    return wrap<PreferenceElement>(content, PreferenceData{{}, key, std::move(value), ops});
}

// The ops pointer is stored and later dereferenced without a test, so it must not be null and must
// outlive the view.
View onPreferenceChange(const View& content, const TypeTag* key, const PreferenceOps* ops,
                        std::function<void(const void*)> action) {
    return wrap<PreferenceObserverElement>(content, PreferenceObserverData{{}, key, ops, std::move(action)});
}

// The window's list holds plain pointers, so the element has to take itself out before it is gone.
FocusedValueElement::~FocusedValueElement() {
    if (isListed_ && window()) {
        std::erase(window()->focusedValuePublishers, this);
        ++window()->commandInputsGeneration;
    }
}

// Lists the element with the window once, on its first update, while the generation rises on every
// update, as it does when a listed element is destroyed.
void FocusedValueElement::update(Evaluation& evaluation) {
    if (!isListed_) {
        window()->focusedValuePublishers.push_back(this);
        isListed_ = true;
    }
    ++window()->commandInputsGeneration;
    MarkerElement::update(evaluation);
}

View focusedValue(const View& content, const TypeTag* key, std::shared_ptr<const void> value, bool isSceneValue) {
    return wrap<FocusedValueElement>(content, FocusedValueData{{}, key, std::move(value), isSceneValue});
}

View tag(const View& content, const AnyHashable& value) { return wrap<TagElement>(content, TagData{{}, value}); }

View animation(const View& content, const std::optional<Animation>& animation, const TypeTag* type,
               std::shared_ptr<const void> value, EqualsFunction equals) {
    return wrap<AnimationElement>(content, AnimationData{{}, animation, type, std::move(value), equals});
}

View transition(const View& content, const Transition& transition) {
    return wrap<TransitionElement>(content, TransitionData{{}, transition});
}

View transaction(const View& content, std::function<void(Transaction&)> transform) {
    return wrap<TransactionElement>(content, TransactionData{{}, std::move(transform)});
}

}  // namespace ui::detail
