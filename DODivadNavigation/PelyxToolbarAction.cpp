/*
 * Four constructors that end in the one taking a ui::Text and Options, so the fields are filled in
 * a single place.
 */
#include "DODivadNavigation/PelyxToolbarAction.h"

PelyxToolbarAction::PelyxToolbarAction(std::string id, ui::Text title, std::string systemImage,
                                       std::function<void()> action)
    : PelyxToolbarAction(std::move(id), std::move(title), std::move(systemImage), Options{}, std::move(action)) {}

// Members are initialised in their declared order, so id_ comes last. An empty `action` is
// accepted; PelyxToolbarActionButton puts a do-nothing function in its place.
PelyxToolbarAction::PelyxToolbarAction(std::string id, ui::Text title, std::string systemImage, Options options,
                                       std::function<void()> action)
    : title(std::move(title)),
      systemImage(std::move(systemImage)),
      role(options.role),
      shortcut(options.shortcut),
      isEnabled(options.isEnabled),
      priority(options.priority),
      action(std::move(action)),
      id_(std::move(id)) {}

// Wrapping the key in a ui::Text here means the stored title has one type, whichever constructor
// was used.
PelyxToolbarAction::PelyxToolbarAction(std::string id, const ui::LocalizedStringKey& title, std::string systemImage,
                                       std::function<void()> action)
    : PelyxToolbarAction(std::move(id), ui::Text(title), std::move(systemImage), Options{}, std::move(action)) {}

PelyxToolbarAction::PelyxToolbarAction(std::string id, const ui::LocalizedStringKey& title, std::string systemImage,
                                       Options options, std::function<void()> action)
    : PelyxToolbarAction(std::move(id), ui::Text(title), std::move(systemImage), options, std::move(action)) {}
