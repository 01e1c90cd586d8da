#pragma once

// Evaluates a test's window again whole, or builds its views anew, as a change of nothing in
// particular and a change of the window's identity (another interface language) do, so a test
// can tell what a view keeps through either from what it owes to being left alone.
//
//   auto rebuilder = std::make_shared<ui::Rebuilder>();
//   ui::TestHost host(rebuilder->around(Screen{}));
//   rebuilder->evaluateWhole();  host.update();   // every body again, every view kept
//   rebuilder->buildAgain();     host.update();   // every view below made anew, state lost

#include <memory>

#include "Platform/Foundation/Observable.h"
#include "Platform/UI/View.h"

namespace ui {

class Rebuilder : public fnd::Observable, public std::enable_shared_from_this<Rebuilder> {
public:
    // `content` under an identity that buildAgain() changes.
    View around(View content) const;
    // Tells every window of a change of no property in particular: each is evaluated again whole.
    void evaluateWhole() { notifyChanged(); }
    void buildAgain() { setProperty(generation_, generation_ + 1); }
    int generation() const { return generation_; }

private:
    int generation_ = 0;
};

}  // namespace ui
