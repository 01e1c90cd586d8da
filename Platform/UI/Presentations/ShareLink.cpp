/*
 * Builds a menu that offers one file two ways out: whole, through the save dialog, or as plain
 * text on the pasteboard. The constructor just packs its arguments into a component; the menu
 * itself is put together when that component's body is evaluated, because the window's services
 * come from the context given there.
 */
#include "Platform/UI/Presentations/ShareLink.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Look/PlatformText.h"
#include "Platform/UI/WindowServices.h"

namespace ui {

namespace {

struct ShareLinkBody : Component<ShareLinkBody> {
    ExportedFile item;
    std::string previewTitle;
    View label;

    View body(Context& cx) const {
        // The menu's actions run after this body has returned, so they capture these pointers and
        // their own copies of the item's data, not `cx`. The services must therefore outlive the
        // menu.
        WindowServices* services = &cx.services();
        Pasteboard* pasteboard = &services->pasteboard();
        const EnvironmentValues& environment = cx.environment();
        // An empty label selects the stock face, so a caller cannot ask for a blank one.
        View face =
            label.isEmpty() ? View(Label(controls::platformText("Share…", environment), "square.and.arrow.up")) : label;
        View items =
            Section(previewTitle,
                    Group({Button(Label(controls::platformText("Save to File…", environment), "square.and.arrow.down"),
                                  [services, item = item] { presentSaveDialog(*services, item); }),
                           Button(Label(controls::platformText("Copy", environment), "doc.on.doc"),
                                  [pasteboard, contents = item.contents] {
                                      pasteboard->clearContents();
                                      pasteboard->setString(contents);
                                  })}));
        // The dialog opens from the item's action itself: the menu, and this link with it when it
        // sits in another menu, are gone by the time the user answers.
        return Menu(face, items);
    }
};

}  // namespace

ShareLink::ShareLink(ExportedFile item, std::string previewTitle, View label)
    : View(ShareLinkBody{.item = std::move(item), .previewTitle = std::move(previewTitle), .label = std::move(label)}) {
}

}  // namespace ui
