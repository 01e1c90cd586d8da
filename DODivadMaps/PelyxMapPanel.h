#pragma once

#include <optional>

#include "DODivadMaps/PelyxMapPanelDetent.h"
#include "DODivadMaps/PelyxMapPanelForm.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

class ResolvedPelyxTheme;

// The kit's titled panel over a map (search results, a place's details) that leaves the map
// visible and, at small detents, usable. The caller gives the map and the content and owns
// whether the panel is presented and its detent; every size follows from the detent, the
// map's size and the theme (PelyxMapPanelLayout).
//
// Forms: the platform's sheet at the window's bottom (96 points, half and full height, bound
// to the detent, with its drag indicator; the map stays usable up to half);
// a side panel in the map's top leading corner (a chevron toggles peek and half; the content
// is at most 360 points tall at half and runs down the map at full); or a panel docked along
// the bottom edge (its grabber toggles the detent when tapped, steps it when dragged, and it
// slides and fades in and out). Without a form: the side panel on the desktop. A close button
// shows when the panel is dismissable; at peek only the header (and grabber) show.
//
//   PelyxMapPanel(ui::Text::localized("Nearby"), presented.binding(), detent.binding(), true,
//                 PelyxMapPanelForm::docked, map, PelyxMapResultList(places, selected, select))
//
// The panel writes its bindings only when the user closes or moves it.
class PelyxMapPanel : public ui::Component<PelyxMapPanel> {
public:
    PelyxMapPanel(ui::Text title, ui::Binding<bool> isPresented, ui::Binding<PelyxMapPanelDetent> detent,
                  bool isDismissable, std::optional<PelyxMapPanelForm> form, ui::View map, ui::View content);

    ui::View body(ui::Context& cx) const;

private:
    ui::View sheetForm(const ResolvedPelyxTheme& theme) const;
    ui::View sideForm(const ResolvedPelyxTheme& theme) const;
    ui::View dockedForm(const ResolvedPelyxTheme& theme, bool reduceMotion) const;

    ui::Text title_;
    ui::Binding<bool> isPresented_;
    ui::Binding<PelyxMapPanelDetent> detent_;
    bool isDismissable_;
    std::optional<PelyxMapPanelForm> requestedForm_;
    ui::View map_;
    ui::View content_;
};
