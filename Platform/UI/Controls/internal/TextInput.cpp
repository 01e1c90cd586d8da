/*
 * Builds the view of text fields, secure fields and editors, and turns keys, input method events,
 * clicks and drags into edits of a bound text. Each evaluation combines the binding with the
 * stored session to get the current state, and derives from it the text to draw. Handlers change
 * the text through commit or undo and only the selection through select; these write the session
 * and publish the selection. Offsets from the geometry refer to the drawn text and must be
 * converted before they touch the model.
 */
#include "Platform/UI/Controls/internal/TextInput.h"

#include <algorithm>
#include <optional>

#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/EditableText.h"
#include "Platform/UI/Controls/internal/StyleKeys.h"
#include "Platform/UI/Controls/internal/TextEditing.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TextInputTraits.h"
#include "Platform/UI/WindowServices.h"

namespace ui::controls {

namespace {

using Kind = TextInputSpec::Kind;

// Its byte length is the factor between drawn and model offsets in a secure field: secureOffset
// multiplies by it and modelOffset divides by it.
constexpr std::string_view bullet = "\u2022";

// What a secure field shows and speaks in place of its text: a bullet per character.
std::string bullets(const std::string& text) {
    std::string result;
    // Counting graphemes rather than bytes gives an accented letter one bullet. The loop starts at
    // 1 because the table has one entry more than there are graphemes.
    const std::vector<std::size_t> boundaries = graphemeBoundaries(text);
    for (std::size_t i = 1; i < boundaries.size(); ++i) result += bullet;
    return result;
}
// The most undo steps kept; commit drops the oldest beyond this.
constexpr std::size_t undoLimit = 100;

// What a text input keeps between evaluations.
struct EditSession {
    // The text and offsets as last stored here. The binding may have changed since, so readers go
    // through current() instead of using this directly.
    EditState state;
    std::string composition;  // text an input method is composing, not yet in the binding
    // Byte offset into the composition, kept as received; display() limits it to the composition's
    // length.
    int compositionCursor = 0;
    // States from before each change, newest last.
    std::vector<EditState> undo;
    // Filled by undoing and emptied by the next change to the text, since the undone states no
    // longer follow from it.
    std::vector<EditState> redo;
    bool isTypingRun = false;  // consecutive typing is undone as one step
    TextSelection published;   // the selection last written to the caller's binding
    // An edit the binding did not read back at once: a binding that writes later (a model
    // changed after the keystroke) shows it on a later evaluation, with this caret.
    std::optional<EditState> awaited;
    friend bool operator==(const EditSession&, const EditSession&) = default;
};

// The session's state for the text the binding holds now: a text changed elsewhere keeps the
// caret's place among its characters.
EditState reconciled(const EditState& state, const std::string& current) {
    // Equal text needs only snapping. For other text both ends are carried separately, so a
    // selection survives a rewrite as far as the new length allows.
    if (state.text == current) return clamped(state);
    EditState next;
    next.text = current;
    next.caret = carriedOffset(state.text, state.caret, current);
    next.anchor = carriedOffset(state.text, state.anchor, current);
    return next;
}

// Single-line fields keep typed and pasted line breaks as spaces.
std::string singleLine(std::string text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the carriage return of a CR LF pair, so that the line feed alone becomes a space:
        // "a\r\nb" turns into "a b", with one space.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return result;
}

// The text as drawn, with offsets between it and the model.
struct Display {
    // The offsets below count bytes of this text, which differs from the model when bullets or a
    // composition are drawn.
    std::string text;
    std::size_t caret = 0;
    TextSelectionRange selection;
    std::optional<TextSelectionRange> composition;
};

// Carries out the edits of one text input. The view's handlers capture copies of it, so its
// methods read the text and session again through the binding and the state handle instead of
// caching them.
class Controller {
public:
    TextInputSpec spec;
    State<EditSession> session;
    std::shared_ptr<EditableTextGeometry> geometry;
    // May be null: copying and pasting then do nothing.
    Pasteboard* pasteboard = nullptr;

    // Also decides whether insert() keeps line breaks or turns them into spaces.
    bool isMultiline() const { return spec.kind == Kind::editor || spec.isVertical; }

    // The state to show and edit now, chosen from the awaited edit, the stored state and the
    // caller's selection, in that order of overriding.
    EditState current() const {
        const EditSession& s = session.get();
        const std::string text = spec.text.get();
        // The awaited edit counts only once the binding reads its text. After typing "c" behind
        // "ab", a late binding still reads "ab"; when it reads "abc", the awaited caret 3 is used,
        // where carrying the old caret would give 2.
        EditState state = s.awaited && s.awaited->text == text && s.state.text != text ? clamped(*s.awaited)
                                                                                       : reconciled(s.state, text);
        // A selection the caller wrote since the last edit wins.
        if (spec.selection) {
            const TextSelection wanted = spec.selection->get();
            // A value equal to the published one is only the field's own last write coming back,
            // so it must not override a newer state.
            if (!(wanted == s.published)) {
                state.anchor = snappedOffset(state.text, wanted.start);
                // If the caller's end lies before its start, the selection collapses at the start.
                state.caret = snappedOffset(state.text, std::max(wanted.start, wanted.end));
            }
        }
        return state;
    }

    // Converts the current state to what is drawn. The secure cases return before the composition
    // is looked at, as input() stores none for them.
    Display display() const {
        const EditSession& s = session.get();
        const EditState state = current();
        Display d;
        if (spec.kind == Kind::secure && spec.revealsText) {
            d.text = state.text;
            d.caret = state.caret;
            d.selection = state.selection();
            return d;
        }
        if (spec.kind == Kind::secure) {
            d.text = bullets(state.text);
            // With "héy" and the caret after "é", the model offset is 3, two graphemes in, so the
            // drawn offset is 6: two bullets of three bytes.
            d.caret = secureOffset(state.text, state.caret);
            d.selection = {secureOffset(state.text, state.selectionStart()),
                           secureOffset(state.text, state.selectionEnd())};
            return d;
        }
        if (s.composition.empty()) {
            d.text = state.text;
            d.caret = state.caret;
            d.selection = state.selection();
            return d;
        }
        // The composition is drawn in place of the selection while the bound text stays as it is.
        // With 1 to 3 selected in "abcd", composing "xy" with cursor 1 draws "axyd", with the
        // caret at 2 and the composition from 1 to 3.
        const std::size_t at = state.selectionStart();
        d.text = state.text.substr(0, at) + s.composition + state.text.substr(state.selectionEnd());
        d.caret = at + std::min<std::size_t>(std::size_t(std::max(0, s.compositionCursor)), s.composition.size());
        d.selection = {d.caret, d.caret};
        d.composition = TextSelectionRange{at, at + s.composition.size()};
        return d;
    }

    // Turns an offset in the drawn text into one in the model. For bullets, whole division finds
    // the grapheme: offset 6 is index 2, and the minimum keeps offsets past the end at the last
    // boundary.
    std::size_t modelOffset(std::size_t displayOffset) const {
        const EditState state = current();
        if (spec.kind == Kind::secure && !spec.revealsText) {
            const std::vector<std::size_t> boundaries = graphemeBoundaries(state.text);
            return boundaries[std::min(displayOffset / bullet.size(), boundaries.size() - 1)];
        }
        return snappedOffset(state.text, displayOffset);
    }

    // Stores a new state: a changed text goes through the binding, and what the binding then
    // reads is kept, with the caret carried into it (a refused change keeps everything).
    void commit(EditState next, bool isTyping) const {
        EditSession s = session.get();
        // Must be taken before the binding is written, because current() reads the binding.
        const EditState before = current();
        s.awaited.reset();
        if (next.text != before.text) {
            spec.text.set(next.text);
            // Read back because a binding may filter, shorten, refuse or delay the text it is
            // given.
            const std::string stored = spec.text.get();
            if (stored != next.text) {
                if (stored == before.text) {
                    // An unchanged reading can mean a refusal or a later write. The field goes on
                    // showing the old state and keeps the edit for current() to pick up if its
                    // text arrives.
                    s.awaited = next;
                    next = before;
                } else {
                    // Has to run before the text is replaced, since the caret is counted in the
                    // text that was typed. If "abcd" with caret 4 is stored as "abc", the caret
                    // becomes 3.
                    next.caret = next.anchor = carriedOffset(next.text, next.caret, stored);
                    next.text = stored;
                }
            }
            // Compared again because the reading back may have put the old text in place; then
            // there is no step to undo and redo stays usable.
            if (next.text != before.text) {
                // Only the first keystroke of a run saves a state. Typing "h" and "i" into an
                // empty field saves the empty text once, so one undo removes both.
                if (!(isTyping && s.isTypingRun)) s.undo.push_back(before);
                if (s.undo.size() > undoLimit) s.undo.erase(s.undo.begin());
                s.redo.clear();
            }
        }
        // A deletion, a paste or a refused keystroke ends the run, so later typing starts a new
        // undo step.
        s.isTypingRun = isTyping && next.text != before.text;
        s.state = next;
        // Any composition ends with a commit; input() stores the next one afterwards.
        s.composition.clear();
        s.compositionCursor = 0;
        // Comes before the session is stored because it records the published selection in this
        // copy.
        publish(s, next);
        session.set(std::move(s));
    }

    // Stores a new caret or selection without touching the text. It ends the typing run, so typing
    // before and after a caret move is undone separately.
    void select(EditState next) const {
        EditSession s = session.get();
        s.state = next;
        s.awaited.reset();
        s.isTypingRun = false;
        publish(s, next);
        session.set(std::move(s));
    }

    // Undo and redo are one operation with the two stacks exchanged: the newest state leaves one
    // stack and the present state goes onto the other. With an empty stack nothing changes.
    void undo(bool isRedo) const {
        EditSession s = session.get();
        auto& from = isRedo ? s.redo : s.undo;
        auto& to = isRedo ? s.undo : s.redo;
        if (from.empty()) return;
        const EditState before = current();
        EditState target = from.back();
        from.pop_back();
        to.push_back(before);
        spec.text.set(target.text);
        // The binding may alter the restored text too, so the offsets are carried into what it
        // reads now.
        target = reconciled(target, spec.text.get());
        s.state = target;
        s.awaited.reset();
        s.isTypingRun = false;
        publish(s, target);
        session.set(std::move(s));
    }

    // Common path of typing, pasting and line breaks. The flag tells commit whether the change may
    // join the running undo step.
    void insert(std::string text, bool isTyping) const {
        if (!isMultiline()) text = singleLine(std::move(text));
        commit(replacingSelection(current(), text), isTyping);
    }

    // Maps a key press to an edit or a move. The state is read once, and the helper lambdas below
    // work from it.
    KeyPressResult key(const KeyPress& press) const {
        const KeyEquivalent key = press.key;
        const bool shift = press.modifiers.contains(EventModifiers::shift);
        const bool command = press.modifiers.contains(EventModifiers::command);
        const bool option = press.modifiers.contains(EventModifiers::option);
        const EditState state = current();
        auto move = [&](TextGranularity granularity, TextDirection direction) {
            // Shift keeps the anchor in place, so the same keys extend the selection.
            select(moved(state, granularity, direction, shift));
            return KeyPressResult::handled;
        };
        // The left and right arrows move the way the text reads: backward is to the right in
        // right-to-left text.
        const bool isRightToLeft = geometry->isRightToLeft();
        const TextDirection leftward = isRightToLeft ? TextDirection::forward : TextDirection::backward;
        const TextDirection rightward = isRightToLeft ? TextDirection::backward : TextDirection::forward;
        auto erase = [&](TextGranularity granularity, TextDirection direction) {
            // Not counted as typing, so each deletion is an undo step of its own.
            commit(deleting(state, granularity, direction), false);
            return KeyPressResult::handled;
        };
        // The primary modifier's shortcuts (Ctrl on Linux), and word moves with it.
        if (command && !option) {
            switch (key.character) {
                case 'a': {
                    EditState all = state;
                    all.anchor = 0;
                    all.caret = all.text.size();
                    select(all);
                    return KeyPressResult::handled;
                }
                // Reported as handled even when nothing was copied.
                case 'c': copy(state); return KeyPressResult::handled;
                case 'x':
                    // Removes the text only if the pasteboard received it, so a cut in a secure
                    // field or without a selection leaves the text as it is.
                    if (copy(state)) commit(replacingSelection(state, ""), false);
                    return KeyPressResult::handled;
                case 'v':
                    // Goes through insert(), so line breaks pasted into a single-line field become
                    // spaces.
                    if (auto text = pasteboard ? pasteboard->string() : std::nullopt) insert(*text, false);
                    return KeyPressResult::handled;
                // Shift turns undo into redo.
                case 'z': undo(shift); return KeyPressResult::handled;
                case 'y': undo(true); return KeyPressResult::handled;
                default: break;
            }
            if (key == KeyEquivalent::leftArrow) return move(TextGranularity::word, leftward);
            if (key == KeyEquivalent::rightArrow) return move(TextGranularity::word, rightward);
            if (key == KeyEquivalent::home || key == KeyEquivalent::upArrow)
                return move(TextGranularity::document, TextDirection::backward);
            if (key == KeyEquivalent::end || key == KeyEquivalent::downArrow)
                return move(TextGranularity::document, TextDirection::forward);
            if (key == KeyEquivalent::delete_) return erase(TextGranularity::word, TextDirection::backward);
            if (key == KeyEquivalent::deleteForward) return erase(TextGranularity::word, TextDirection::forward);
            // Other combinations stop here, so they don't fall through to the plain key handling
            // below.
            return KeyPressResult::ignored;
        }
        // Option makes arrows and deletions work by words. With the command modifier held as well,
        // the block above is skipped and Option decides here.
        const TextGranularity byCharacter = option ? TextGranularity::word : TextGranularity::character;
        if (key == KeyEquivalent::leftArrow) return move(byCharacter, leftward);
        if (key == KeyEquivalent::rightArrow) return move(byCharacter, rightward);
        if (key == KeyEquivalent::home) return move(TextGranularity::line, TextDirection::backward);
        if (key == KeyEquivalent::end) return move(TextGranularity::line, TextDirection::forward);
        if (key == KeyEquivalent::upArrow || key == KeyEquivalent::downArrow) {
            const bool isDown = key == KeyEquivalent::downArrow;
            if (isMultiline() && spec.kind != Kind::secure) {
                // The geometry knows only the drawn text, so it is given the drawn caret and its
                // answer is converted back to a model offset.
                if (const auto offset = geometry->offsetOnAdjacentLine(display().caret, isDown)) {
                    EditState next = state;
                    next.caret = modelOffset(*offset);
                    if (!shift) next.anchor = next.caret;
                    select(next);
                    return KeyPressResult::handled;
                }
            }
            // Reached in single-line fields and when there is no further line that way: the caret
            // goes to the start or end of the whole text.
            return move(TextGranularity::document, isDown ? TextDirection::forward : TextDirection::backward);
        }
        if (key == KeyEquivalent::delete_) return erase(byCharacter, TextDirection::backward);
        if (key == KeyEquivalent::deleteForward) return erase(byCharacter, TextDirection::forward);
        if (key == KeyEquivalent::return_) {
            // Editors take line breaks; a vertical field takes one with Option; fields submit.
            if (spec.kind == Kind::editor || (spec.isVertical && option)) {
                // Counts as typing, so a line break doesn't split the undo step.
                insert("\n", true);
                return KeyPressResult::handled;
            }
            return KeyPressResult::ignored;
        }
        return KeyPressResult::ignored;
    }

    bool input(const TextInputEvent& event) const {
        // Committed text goes first: commit() clears the composition and stores the session, so
        // the new composition must be written to a session read after it.
        if (!event.committed.empty()) insert(event.committed, true);
        // Secure fields take committed text but keep no composition.
        if (spec.kind == Kind::secure) return true;
        EditSession s = session.get();
        s.composition = event.composition;
        s.compositionCursor = event.compositionCursor;
        session.set(std::move(s));
        return true;
    }

    void click(Point local, int count) const {
        const EditState state = current();
        // The geometry answers in drawn offsets, which are bullets in a secure field.
        const std::size_t at = modelOffset(geometry->offsetAt(local));
        EditState next = state;
        if (count >= 3) {
            next.anchor = 0;
            next.caret = next.text.size();
        } else if (count == 2 && spec.kind != Kind::secure) {
            // Selects the run around the click. Secure fields are excluded and only place the
            // caret, so a double click doesn't show where words end.
            const TextSelectionRange word = wordRange(state.text, at);
            next.anchor = word.start;
            next.caret = word.end;
        } else {
            next.anchor = next.caret = at;
        }
        select(next);
    }

    // Both ends are worked out anew from the points, so the result doesn't depend on the selection
    // before. Dragging backward leaves the caret before the anchor.
    void drag(Point start, Point location) const {
        EditState next = current();
        next.anchor = modelOffset(geometry->offsetAt(start));
        next.caret = modelOffset(geometry->offsetAt(location));
        select(next);
    }

private:
    // Counts the graphemes before a model offset and converts them to bytes of bullets, the
    // reverse of the division in modelOffset().
    static std::size_t secureOffset(const std::string& text, std::size_t offset) {
        return (graphemeBoundaries(text.substr(0, snappedOffset(text, offset))).size() - 1) * bullet.size();
    }

    // Returns whether the text reached the pasteboard; cutting relies on this before it deletes.
    bool copy(const EditState& state) const {
        // A secure field never hands its text out.
        if (spec.kind == Kind::secure || !state.hasSelection() || !pasteboard) return false;
        pasteboard->setString(state.text.substr(state.selectionStart(), state.selectionEnd() - state.selectionStart()));
        return true;
    }

    // Records the selection in the caller's session copy, which must be stored afterwards, or
    // current() would take the field's own write for one by the caller. An equal value isn't
    // written again.
    void publish(EditSession& s, const EditState& state) const {
        s.published = {state.selectionStart(), state.selectionEnd()};
        if (spec.selection && !(spec.selection->get() == s.published)) spec.selection->set(s.published);
    }
};

// Assembles the input: it reads the environment, sets up the controller, draws the text, adds the
// frame and label, then attaches focus, keys and accessibility.
struct TextInputBody : Component<TextInputBody> {
    TextInputSpec spec;

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const auto& platform = environment.platform();
        const ControlMetrics metrics = controlMetrics(environment);
        const ControlPalette& palette = controlPalette(environment);
        const bool isEnabled = platform.isEnabled;
        const bool isInForm = environment.get<ControlPlacementKey>() == ControlPlacement::form;
        // In a form the title stands beside the field as a label; elsewhere it serves as the
        // placeholder if no prompt is given. Editors get neither.
        const bool showsLabel =
            isInForm && !environment.get<LabelsHiddenKey>() && spec.kind != Kind::editor && !spec.title.empty();

        auto focus = cx.focusState("focused");
        // One object kept across evaluations and shared by the drawn text and the controller, so
        // that clicks and line moves are answered from the text as laid out.
        auto geometry = cx.lazyState<std::shared_ptr<EditableTextGeometry>>(
            "geometry", [] { return std::make_shared<EditableTextGeometry>(); });
        TextInputSpec effective = spec;
        // Revealing is decided by the environment, whatever the given spec says, and applies only
        // to secure fields.
        effective.revealsText = spec.kind == Kind::secure && environment.get<SecureTextRevealedKey>();
        const Controller controller{effective, cx.state<EditSession>("session", EditSession{}), geometry.get(),
                                    &cx.services().pasteboard()};
        // A disabled field shows no caret or focus ring even if the focus state still names it.
        const bool isFocused = focus.get() && isEnabled;
        const Display shown = controller.display();

        std::string placeholder;
        if (spec.prompt)
            placeholder = spec.prompt->plainText();
        else if (!isInForm && spec.kind != Kind::editor)
            placeholder = spec.title;

        EditableTextSpec text{.display = shown.text,
                              .caret = shown.caret,
                              .selection = shown.selection,
                              .composition = shown.composition,
                              .placeholder = placeholder,
                              .showsCaret = isFocused,
                              .isFocused = isFocused,
                              .isMultiline = controller.isMultiline(),
                              .fillsHeight = spec.kind == Kind::editor,
                              .lines = spec.isVertical ? platform.lineLimit : LineLimit{},
                              .geometry = geometry.get()};
        View drawn = editableText(std::move(text));
        if (isEnabled)
            drawn = drawn.contentShape(Rectangle())
                        .onTapGesture(1, [controller](Point at) { controller.click(at, 1); })
                        .onTapGesture(2, [controller](Point at) { controller.click(at, 2); })
                        .gesture(DragGesture(2).onChanged([controller](const DragValue& drag) {
                            // Passes the start point on every change, which lets the controller
                            // rebuild the anchor each time.
                            controller.drag(drag.startLocation, drag.location);
                        }));
        // Fields follow the control size like the other controls; an editor holds body text.
        if (!platform.font)
            drawn = drawn.font(spec.kind == Kind::editor ? Font::body : controlFont(platform.controlSize));

        View box = field(drawn, environment, metrics, palette, isFocused);
        View row = showsLabel ? View(HStack(VerticalAlignment::center, metrics.spacing, {Text(spec.title), box})) : box;
        // The label and box form one focusable element. Its spoken value is built from bullets for
        // secure fields instead of the shown text, because that is readable while revealed.
        View element =
            accessibilityControl(
                row.opacity(isEnabled ? 1 : 0.5)
                    .focusable(isEnabled)
                    .focused(focus)
                    .focusEffectDisabled()
                    .onKeyPress([controller](const KeyPress& press) { return controller.key(press); })
                    .onTextInput([controller](const TextInputEvent& event) { return controller.input(event); }),
                AccessibilityRole::textField)
                .accessibilityLabel(spec.title)
                .accessibilityValue(spec.kind == Kind::secure ? bullets(controller.current().text) : shown.text);
        // What input methods learn while this field has focus. A secret is always sensitive,
        // whatever the field's environment asks.
        TextInputTraits traits = environment.get<TextInputTraitsKey>();
        if (spec.kind == Kind::secure) traits.isSensitive = true;
        element = element.focusedValue<FocusedTextInputTraitsKey>(traits);
        return spec.kind == Kind::secure ? element.accessibilityHint("secure") : element;
    }

    // Puts the drawn text in its frame: an editor fills the available space, a plain field gets no
    // decoration, and other styles get a rounded bezel.
    View field(View text, const EnvironmentValues& environment, const ControlMetrics& metrics,
               const ControlPalette& palette, bool isFocused) const {
        const TextFieldStyle style = environment.get<TextFieldStyleKey>();
        if (spec.kind == Kind::editor) {
            View editor = text.padding(4).frame(
                {.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading});
            // Hiding the background also leaves out the border and the focus ring.
            if (environment.get<ScrollContentBackgroundKey>() == Visibility::hidden) return editor;
            return editor.background(Color::textBackground)
                .overlay(Rectangle().strokeBorder(palette.fieldStroke, 1).allowsHitTesting(false))
                .overlay(controls::focusRing(Rectangle(), isFocused, environment));
        }
        View inside = text.padding(EdgeSet::horizontal, style == TextFieldStyle::plain ? 0 : 6)
                          .padding(EdgeSet::vertical, style == TextFieldStyle::plain ? 0 : 3)
                          .frame({.minHeight = style == TextFieldStyle::plain ? 0 : metrics.height - 2,
                                  .alignment = Alignment::leading});
        // Returns before the fill, border and focus ring are added.
        if (style == TextFieldStyle::plain) return inside;
        const RoundedRectangle shape(5, RoundedCornerStyle::continuous);
        // The border ignores hits, so clicks on it still reach the text below.
        return inside.background(shape.fill(palette.field))
            .overlay(shape.strokeBorder(palette.fieldStroke, 1).allowsHitTesting(false))
            .overlay(controls::focusRing(shape, isFocused, environment));
    }
};

}  // namespace

View textInput(TextInputSpec spec) { return TextInputBody{.spec = std::move(spec)}; }

}  // namespace ui::controls
