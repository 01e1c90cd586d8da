#include "Platform/UI/Controls/internal/MenuPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/KeyboardInput.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Extension/SpacerElement.h"
#include "Platform/UI/Extension/Window.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Look/AccessibilityControl.h"
#include "Platform/UI/Look/ControlEnvironment.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Look/Indicators.h"
#include "Platform/UI/SectionParts.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace ui::controls {

namespace {

// The submenu open from a panel: pointing at another row of the panel closes it.
struct OpenSubmenu {
    const void* owner = nullptr;  // the submenu row that opened it
    std::function<void()> close;
    // The row whose submenu was closed by Escape or the left arrow: resting on it does not open
    // the submenu again until the pointer has been on another row.
    const void* dismissedRow = nullptr;

    void enter(const void* row) {
        if (row != dismissedRow) dismissedRow = nullptr;
        if (row == owner || !close) return;
        auto closing = std::move(close);
        close = nullptr;
        owner = nullptr;
        closing();
    }
};

struct OpenSubmenuKey {
    using Value = std::shared_ptr<OpenSubmenu>;
    static Value defaultValue() { return nullptr; }
};

struct MenuPanelData {
    View content;
    std::function<void()> close;
    bool isSubmenu = false;
    bool focusesFirstItem = false;
};

// Menu items read as menu items, whatever control drew them.
void markAsMenuItems(std::vector<AccessibilityNode>& nodes) {
    for (AccessibilityNode& node : nodes) {
        switch (node.role) {
            case AccessibilityRole::button:
            case AccessibilityRole::toggle:
            case AccessibilityRole::popUpButton:
            case AccessibilityRole::link: node.role = AccessibilityRole::menuItem; break;
            default: break;
        }
        markAsMenuItems(node.children);
    }
}

// Separators stand apart from the rows around them, inset from the panel's sides.
View menuSeparator(const View& divider) {
    return divider.padding(EdgeSet::vertical, 4).padding(EdgeSet::horizontal, 10);
}

View spacedSeparators(const View& content) {
    if (dynamic_cast<const detail::DividerElement::NodeType*>(content.node().get())) return menuSeparator(content);
    if (detail::isDistributable(content))
        return detail::distribute(content, [](const View& member) { return spacedSeparators(member); });
    return content;
}

// A section stands apart from the items before and after it by a separator (between two
// sections, one). Items of a ForEach are left as they are: they are made later, one by one.
View separatedSections(const View& content) {
    if (!detail::isDistributable(content)) return content;
    struct Walk {
        std::vector<bool> isSection;
        std::size_t next = 0;
        bool isDone = false;
    };
    auto walk = std::make_shared<Walk>();
    detail::distribute(content, [walk](const View& member) {
        walk->isSection.push_back(detail::sectionParts(member) != nullptr);
        return member;
    });
    View separated = detail::distribute(content, [walk](const View& member) -> View {
        if (walk->isDone) return member;
        const std::size_t i = walk->next++;
        const auto& kinds = walk->isSection;
        if (i >= kinds.size() || !kinds[i]) return member;
        const bool isAfterItem = i > 0;
        const bool isBeforeItem = i + 1 < kinds.size() && !kinds[i + 1];
        return Group({isAfterItem ? menuSeparator(Divider()) : View(), member,
                      isBeforeItem ? menuSeparator(Divider()) : View()});
    });
    walk->isDone = true;
    return separated;
}

// The panel is as wide as its widest row and offers every row that width, so rows (their
// highlight, a submenu's chevron) reach its trailing edge.
struct PanelColumnLayout : Layout {
    double minimumWidth = 160;

    Size sizeThatFits(const ProposedSize&, const LayoutSubviews& subviews) const override {
        if (subviews.empty()) return {};
        const double width = std::max(minimumWidth, subviews[0].sizeThatFits(ProposedSize::unspecified()).width);
        return {width, subviews[0].sizeThatFits({width, std::nullopt}).height};
    }
    void placeSubviews(const Rect& bounds, const ProposedSize&, const LayoutSubviews& subviews) const override {
        for (const auto& subview : subviews)
            subview.place({bounds.minX(), bounds.minY()}, UnitPoint::topLeading,
                          ProposedSize{bounds.width(), bounds.height()});
    }
};

// Room above the first row and below the last.
constexpr double panelPadding = 5;

class MenuPanelElement final : public detail::DataElement<MenuPanelElement, MenuPanelData> {
public:
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "MenuPanel"; }

    void update(detail::Evaluation& evaluation) override {
        const ControlPalette& palette = controlPalette(environment());
        const RoundedRectangle shape(8, RoundedCornerStyle::continuous);
        // A menu hides what lies behind it: through a see-through panel the text behind would
        // read between its rows.
        ResolvedColor panelColor = palette.panel.resolve(environment());
        panelColor.opacity = 1;
        // The arrows walk the items as Tab does.
        View panel =
            CustomLayout(PanelColumnLayout{},
                         {VStack(HorizontalAlignment::leading, 0, {spacedSeparators(separatedSections(data().content))})
                              .padding(EdgeSet::vertical, panelPadding)})
                .background(shape.fill(Color(panelColor)).shadow(palette.scrim, 12, 0, 4))
                .overlay(shape.strokeBorder(palette.panelStroke, 0.5).allowsHitTesting(false))
                .environment<ControlPlacementKey>(ControlPlacement::menu)
                // Items are menu rows whatever button style the menu's anchor had.
                .environment<ButtonStyleKey>(nullptr)
                .environment<OpenSubmenuKey>(openSubmenu_)
                // The panel holds the focus when it opens, so no item is lit until the
                // pointer or an arrow key reaches one; the lit item shows the focus. A
                // submenu opened from the keyboard lights its first item instead, so
                // Return chooses it at once.
                .focusable(!data().focusesFirstItem)
                .focusEffectDisabled()
                .onMoveCommand([this, alive = lifetime().token()](MoveCommandDirection direction) {
                    if (alive.expired() || !window()) return;
                    if (direction == MoveCommandDirection::up || direction == MoveCommandDirection::down)
                        detail::moveFocus(*this, direction == MoveCommandDirection::up);
                    // The left arrow backs out of a submenu.
                    if (direction == MoveCommandDirection::left && data().isSubmenu && data().close) data().close();
                });
        // A submenu's first item lines up with the row that opened it.
        if (data().isSubmenu) panel = panel.padding(EdgeSet::top, -panelPadding);
        panel = detail::onButtonTriggered(panel, data().close);
        reconcileOnlyChild(panel, environment(), evaluation);
    }

    void buildAccessibility(detail::AccessibilityBuilder& builder) override {
        std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
        markAsMenuItems(nodes);
        AccessibilityNode menu;
        menu.elementId = builder.newId();
        menu.role = AccessibilityRole::menu;
        menu.frame = effectiveFrame();
        menu.children = std::move(nodes);
        builder.associate(*this, menu.elementId);
        builder.add({std::move(menu)});
    }

private:
    std::shared_ptr<OpenSubmenu> openSubmenu_ = std::make_shared<OpenSubmenu>();
};

struct ItemFocusData {
    View content;
};

// Tells a menu row whether its item (the nearest button or focusable view around it) has
// keyboard focus, through IsFocusedKey; the item evaluates again when its focus changes.
class ItemFocusElement final : public detail::DataElement<ItemFocusElement, ItemFocusData> {
public:
    bool isTransparent() const override { return true; }
    std::string dumpName() const override { return "ItemFocus"; }

    void update(detail::Evaluation& evaluation) override {
        detail::Element* item = parent();
        while (item && !detail::KeyboardInput::isFocusable(*item)) item = item->parent();
        EnvironmentValues inside = environment();
        inside.mutablePlatform().isFocused = item && detail::hasFocus(*item);
        reconcileOnlyChild(data().content, inside, evaluation);
    }
};

// A menu row's look; the keyboard's current item is highlighted like the one under the pointer
// (menus draw no focus ring).
struct MenuRowFace : Component<MenuRowFace> {
    View label;
    bool isHighlighted = false;
    bool isDestructive = false;
    const void* submenuRow = nullptr;  // set on the row of a submenu

    View body(Context& cx) const {
        const EnvironmentValues& environment = cx.environment();
        const ControlPalette& palette = controlPalette(environment);
        const bool isLit = isHighlighted || (environment.get<IsFocusedKey>() && environment.platform().isEnabled);
        const Color foreground = isLit ? palette.highlightLabel : isDestructive ? Color::red : palette.label;
        return label.foregroundStyle(foreground)
            .padding(EdgeSet::leading, menuTitleInset)
            .padding(EdgeSet::trailing, 12)
            .frame({.maxWidth = infinity, .minHeight = 22, .alignment = Alignment::leading})
            .background(RoundedRectangle(4, RoundedCornerStyle::continuous)
                            .fill(isLit ? palette.highlight : Color::clear)
                            .padding(EdgeSet::horizontal, 4))
            .contentShape(Rectangle())
            .onHover([openSubmenu = environment.get<OpenSubmenuKey>(), row = submenuRow](bool isInside) {
                if (isInside && openSubmenu) openSubmenu->enter(row);
            });
    }
};

// How long the pointer rests on a submenu's row before the submenu opens.
constexpr double submenuHoverDelay = 0.2;  // seconds

struct SubmenuRow : Component<SubmenuRow> {
    View label;
    View content;

    View body(Context& cx) const {
        auto isOpen = cx.state<bool>("open", false);
        auto isHovered = cx.state<bool>("hovered", false);
        auto isFromKeyboard = cx.state<bool>("fromKeyboard", false);
        auto token = cx.lazyState<std::shared_ptr<int>>("token", [] { return std::make_shared<int>(0); });
        auto hoverTimer = cx.lazyState<std::shared_ptr<fnd::TimerHandle>>(
            "hoverTimer", [] { return std::make_shared<fnd::TimerHandle>(); });
        const void* self = token.get().get();
        // A click, a key or a pointer resting on the row opens the submenu; pointing at another
        // row of this menu closes it.
        const bool isEnabled = cx.environment().platform().isEnabled;
        auto open = [isOpen, isFromKeyboard, isEnabled, self,
                     openSubmenu = cx.environment().get<OpenSubmenuKey>()](bool fromKeyboard) {
            if (openSubmenu && openSubmenu->dismissedRow == self) openSubmenu->dismissedRow = nullptr;
            if (!isEnabled) return;
            if (openSubmenu) {
                openSubmenu->enter(self);
                openSubmenu->owner = self;
                openSubmenu->close = [isOpen] { isOpen.set(false); };
            }
            isFromKeyboard.set(fromKeyboard);
            isOpen.set(true);
        };
        // Only arriving on the row starts the wait: a submenu closed with Escape stays closed
        // until the pointer has been on another row.
        const std::shared_ptr<OpenSubmenu> openSubmenu = cx.environment().get<OpenSubmenuKey>();
        auto hover = [isHovered, isOpen, open, self, openSubmenu, timer = hoverTimer.get()](bool hovering) {
            isHovered.set(hovering);
            timer->cancel();
            if (hovering && !isOpen.get() && !(openSubmenu && openSubmenu->dismissedRow == self))
                *timer = fnd::MainActor::shared().postAfter(fnd::seconds(submenuHoverDelay), [open] { open(false); });
        };
        // Closed from its own panel (Escape, the left arrow), not by pointing at another row.
        Binding<bool> isShown([isOpen] { return isOpen.get(); },
                              [isOpen, self, openSubmenu](const bool& shown) {
                                  if (!shown && openSubmenu) openSubmenu->dismissedRow = self;
                                  isOpen.set(shown);
                              });
        View chevron = Image::system("chevron.right").font(Font::system(9, FontWeight::bold)).accessibilityHidden(true);
        View title =
            label.padding(EdgeSet::trailing, 12).frame({.maxWidth = infinity, .alignment = Alignment::leading});
        View row = menuRow(HStack(VerticalAlignment::center, 6, {title, chevron}), isHovered.get() || isOpen.get(),
                           false, self)
                       .opacity(isEnabled ? 1 : disabledOpacity)
                       .onHover(hover)
                       .onDisappear([timer = hoverTimer.get()] { timer->cancel(); })
                       .onTapGesture([open] { open(false); })
                       .focusable()
                       .onKeyPress([open](const KeyPress& press) {
                           const KeyEquivalent key = press.key;
                           if (key != KeyEquivalent::rightArrow && key != KeyEquivalent::space &&
                               key != KeyEquivalent::return_)
                               return KeyPressResult::ignored;
                           open(true);
                           return KeyPressResult::handled;
                       });
        View element = accessibilityControl(row, AccessibilityRole::menuItem, AccessibilityChildBehavior::combine)
                           .accessibilityAction([open] { open(true); });
        // Beside the row, its top at the row's top (the panel lifts itself by its padding).
        PresentationPlacement placement = PresentationPlacement::anchored(Edge::trailing, HorizontalAlignment::leading);
        placement.spacing = 0;
        return presentingMenu(element, isShown, content, placement, true, isFromKeyboard.get());
    }
};

}  // namespace

View menuRow(View label, bool isHighlighted, bool isDestructive, const void* submenuRow) {
    return ItemFocusElement::make(ItemFocusData{MenuRowFace{.label = std::move(label),
                                                            .isHighlighted = isHighlighted,
                                                            .isDestructive = isDestructive,
                                                            .submenuRow = submenuRow}});
}

View menuPanel(View content, std::function<void()> close, bool isSubmenu, bool focusesFirstItem) {
    return MenuPanelElement::make(MenuPanelData{std::move(content), std::move(close), isSubmenu, focusesFirstItem});
}

View presentingMenu(View anchor, Binding<bool> isOpen, View content, PresentationPlacement placement, bool isSubmenu,
                    bool focusesFirstItem) {
    return anchor.presentation(isOpen.get(), [isOpen, content, placement, isSubmenu, focusesFirstItem] {
        auto close = [isOpen] { isOpen.set(false); };
        return Presentation{.content = menuPanel(content, close, isSubmenu, focusesFirstItem),
                            .placement = placement,
                            .isModal = true,
                            .dimming = 0,
                            .dismissesOnOutsideClick = true,
                            .dismissesOnEscape = true,
                            .onDismissRequest = close};
    });
}

View submenu(View label, View content) { return SubmenuRow{.label = std::move(label), .content = std::move(content)}; }

}  // namespace ui::controls
