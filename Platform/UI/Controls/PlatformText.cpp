/*
 * Supplies the library's own wording in the language of the environment's locale. A phrase is
 * passed in English, which serves both as the lookup key and as the fallback when the language is
 * not French or the phrase is not in the table. The message for an empty search is built
 * separately, because it has to carry the query.
 */
#include "Platform/UI/Controls/PlatformText.h"

#include "Platform/UI/Controls/internal/PlatformText.h"

#include <array>
#include <utility>

#include "Platform/UI/EnvironmentKeys.h"

namespace ui {

namespace {

// Keys must match the caller's English exactly, down to the single character "…" in "Share…". The
// order of rows does not matter to the linear search. The size must grow with each added row, or
// the table will not compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> french{{
    {"Back", "Retour"},
    {"Cancel", "Annuler"},
    {"Check the spelling or try a new search.", "Vérifiez l’orthographe ou lancez une nouvelle recherche."},
    {"Clear", "Effacer"},
    {"Close", "Fermer"},
    {"Close Window", "Fermer la fenêtre"},
    {"Column divider", "Séparateur de colonnes"},
    {"Copy", "Copier"},
    {"Delete", "Supprimer"},
    {"Dismiss", "Fermer"},
    {"Drag indicator", "Poignée"},
    {"File", "Fichier"},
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

bool isFrench(const EnvironmentValues& environment) { return environment.get<LocaleKey>().languageCode() == "fr"; }

}  // namespace

// An unlisted phrase is returned in English rather than failing, so a missing translation shows up
// only on screen.
std::string platformText(std::string_view english, const EnvironmentValues& environment) {
    if (isFrench(environment))
        for (const auto& [key, text] : french)
            if (key == english) return std::string(text);
    return std::string(english);
}

namespace controls {

// The query is inserted as typed, and each language uses its own quotation marks. An empty query
// takes the plain phrase, which avoids showing an empty pair of quotes.
std::string noResultsText(const std::string& query, const EnvironmentValues& environment) {
    if (query.empty()) return platformText("No Results", environment);
    if (isFrench(environment)) return "Aucun résultat pour « " + query + " »";
    return "No Results for \u201C" + query + "\u201D";
}

}  // namespace controls

}  // namespace ui
