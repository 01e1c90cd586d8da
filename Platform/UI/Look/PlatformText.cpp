/*
 * Looks up the platform's own words in tables compiled into the program, choosing French or
 * English from the environment's locale. Plain texts use their English wording as the key and fall
 * back to it. Shortcuts are assembled from a second table that holds both languages, modifiers
 * first and then the key. The no-results sentence is built in code when it quotes a query, because
 * the table matches whole texts only.
 */
#include "Platform/UI/Look/PlatformText.h"

#include <array>
#include <utility>

#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/EnvironmentKeys.h"

namespace ui {

namespace {

// The English side must equal the caller's text byte for byte, including the single-character
// ellipsis in "Share…". The search is linear, so the alphabetical order is only for readers. The
// count is part of the type: change it together with the rows, as a surplus row does not compile
// and a missing one leaves an empty pair.
constexpr std::array<std::pair<std::string_view, std::string_view>, 39> french{{
    {"Back", "Retour"},
    {"Brighter", "Plus clair"},
    {"Cancel", "Annuler"},
    {"Check the spelling or try a new search.", "Vérifiez l’orthographe ou lancez une nouvelle recherche."},
    {"Clear", "Effacer"},
    {"Close", "Fermer"},
    {"Close Window", "Fermer la fenêtre"},
    {"Column divider", "Séparateur de colonnes"},
    {"Copy", "Copier"},
    {"Darker", "Plus sombre"},
    {"Delete", "Supprimer"},
    {"Dismiss", "Fermer"},
    {"Drag indicator", "Poignée"},
    {"File", "Fichier"},
    {"Hex", "Hexa"},
    {"Hue", "Teinte"},
    {"Map", "Carte"},
    {"Move Down", "Descendre"},
    {"Move Up", "Monter"},
    {"Mute", "Couper le son"},
    {"New Window", "Nouvelle fenêtre"},
    {"No Results", "Aucun résultat"},
    {"Opacity", "Opacité"},
    {"Pause", "Pause"},
    {"Play", "Lire"},
    {"Playback position", "Position de lecture"},
    {"Quit", "Quitter"},
    {"Saturation", "Saturation"},
    {"Save to File…", "Enregistrer dans un fichier…"},
    {"Search", "Rechercher"},
    {"Share…", "Partager…"},
    {"Show Menu", "Afficher le menu"},
    {"Suggestions", "Suggestions"},
    {"Toggle Sidebar", "Afficher ou masquer la barre latérale"},
    {"Unmute", "Rétablir le son"},
    {"Video", "Vidéo"},
    {"Volume", "Volume"},
    {"World map data could not be read.", "Les données de la carte du monde sont illisibles."},
    {"World map data is not installed.", "Les données de la carte du monde ne sont pas installées."},
}};

// Compares the language code alone, so the locale's region plays no part.
bool isFrench(const EnvironmentValues& environment) { return environment.get<LocaleKey>().languageCode() == "fr"; }

// The names of modifiers and named keys: English, then French.
struct KeyName {
    char32_t key;  // 0 for the modifiers
    EventModifiers modifier;
    std::string_view english;
    std::string_view french;
};

// The order of the modifier rows is the order in which they are shown. The command modifier
// appears as Ctrl and the control modifier as Meta.
constexpr std::array<KeyName, 19> keyNames{{
    {0, EventModifiers::command, "Ctrl", "Ctrl"},
    {0, EventModifiers::option, "Alt", "Alt"},
    {0, EventModifiers::shift, "Shift", "Maj"},
    {0, EventModifiers::control, "Meta", "Méta"},
    {KeyEquivalent::upArrow.character, {}, "Up", "Haut"},
    {KeyEquivalent::downArrow.character, {}, "Down", "Bas"},
    {KeyEquivalent::leftArrow.character, {}, "Left", "Gauche"},
    {KeyEquivalent::rightArrow.character, {}, "Right", "Droite"},
    {KeyEquivalent::escape.character, {}, "Esc", "Échap"},
    {KeyEquivalent::delete_.character, {}, "Backspace", "Retour arrière"},
    {KeyEquivalent::deleteForward.character, {}, "Del", "Suppr"},
    {KeyEquivalent::home.character, {}, "Home", "Début"},
    {KeyEquivalent::end.character, {}, "End", "Fin"},
    {KeyEquivalent::pageUp.character, {}, "PgUp", "Page préc."},
    {KeyEquivalent::pageDown.character, {}, "PgDown", "Page suiv."},
    {KeyEquivalent::clear.character, {}, "Clear", "Effacer"},
    {KeyEquivalent::tab.character, {}, "Tab", "Tab"},
    {KeyEquivalent::space.character, {}, "Space", "Espace"},
    {KeyEquivalent::return_.character, {}, "Return", "Entrée"},
}};

}  // namespace

std::string shortcutText(const KeyboardShortcut& shortcut, const EnvironmentValues& environment) {
    const bool inFrench = isFrench(environment);
    std::string text;
    // Each modifier brings its own trailing plus, so the key's name must follow. Command and shift
    // with ] give "Ctrl+", then "Shift+", then the bare character.
    for (const KeyName& name : keyNames)
        if (name.key == 0 && shortcut.modifiers.contains(name.modifier))
            text.append(inFrench ? name.french : name.english).append("+");
    // Rows with key 0 are skipped, or a shortcut whose character is 0 would be named after the
    // first modifier.
    for (const KeyName& name : keyNames)
        if (name.key != 0 && name.key == shortcut.key.character)
            return text.append(inFrench ? name.french : name.english);
    const char32_t key = shortcut.key.character;
    // Only a to z are raised, by their distance from a: s becomes S. Digits, signs and accented
    // letters are encoded as they are.
    return text + fnd::encodeUtf8(key >= U'a' && key <= U'z' ? key - U'a' + U'A' : key);
}

std::string platformText(std::string_view english, const EnvironmentValues& environment) {
    // A text without a row falls out of the loop to the English return below.
    if (isFrench(environment))
        for (const auto& [key, text] : french)
            if (key == english) return std::string(text);
    return std::string(english);
}

namespace controls {

std::string noResultsText(const std::string& query, const EnvironmentValues& environment) {
    // An empty query gets the plain table text, so no empty pair of quotation marks is shown.
    if (query.empty()) return platformText("No Results", environment);
    if (isFrench(environment)) return "Aucun résultat pour « " + query + " »";
    return "No Results for \u201C" + query + "\u201D";
}

}  // namespace controls

}  // namespace ui
