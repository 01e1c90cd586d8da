#pragma once

// How a screen in the window's detail column makes room for itself: the regular layout puts
// the action that folds its sidebar in the environment; where there is no sidebar (the compact
// tabs, a capture window) the action does nothing.
//
//   const FoldSidebarAction fold = cx.environment().get<FoldSidebarKey>();
//   if (!fits) fold();

#include <functional>

struct FoldSidebarAction {
    std::function<void()> fold;
    std::function<bool()> isShown;

    void operator()() const {
        if (fold) fold();
    }
    // Whether the sidebar shows now; false where there is none.
    bool isSidebarShown() const { return isShown && isShown(); }
    // One window's action always folds the same sidebar: only whether there is one can change.
    friend bool operator==(const FoldSidebarAction& a, const FoldSidebarAction& b) {
        return static_cast<bool>(a.fold) == static_cast<bool>(b.fold);
    }
};

struct FoldSidebarKey {
    using Value = FoldSidebarAction;
    static Value defaultValue() { return {}; }
};
