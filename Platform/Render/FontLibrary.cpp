#include "Platform/Render/FontLibrary.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <vector>

#include "Platform/Render/internal/GuiApplication.h"

namespace render {
namespace {

struct FamilyFiles {
    std::string_view family;
    std::string_view package;
    std::string_view folder;  // below the font root
    std::vector<std::string_view> files;
    // Registering a face makes Qt read its character map up front: about ten milliseconds for
    // the ideograph face alone, which most windows never draw. The ideograph and emoji faces stay
    // with the system's font configuration instead, whose cache already lists them.
    bool isRegistered = true;
};

// The system's font configuration indexes the packages' folders and keeps what it read of each
// face in its cache, and Qt lists those faces when it first needs a font. Registering the same
// files again reads every one of them before the first frame (some 35 files, tens of
// milliseconds) for faces already listed, so a family is registered only when the system does
// not list it. The names are compared as listed, without the family aliases of the font
// configuration: asking for each family by name would run its substitution rules once a family.
bool isListed(const QStringList& listed, std::string_view family) {
    const QString name = QString::fromUtf8(family.data(), qsizetype(family.size()));
    return std::any_of(listed.begin(), listed.end(), [&name](const QString& entry) {
        // A family that several foundries make is listed once a foundry: "Family [Foundry]".
        const qsizetype foundry = entry.indexOf(QStringLiteral(" ["));
        return QStringView(entry).left(foundry < 0 ? entry.size() : foundry).compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The first file of each family is the one whose absence makes the family missing; the others
// (extra weights) are loaded when present.
const std::array<FamilyFiles, 7> families = {{
    {FontLibrary::systemFamily,
     "fonts-inter",
     "opentype/inter",
     {"Inter-Regular.otf", "Inter-Italic.otf", "Inter-Thin.otf", "Inter-ThinItalic.otf", "Inter-ExtraLight.otf",
      "Inter-ExtraLightItalic.otf", "Inter-Light.otf", "Inter-LightItalic.otf", "Inter-Medium.otf",
      "Inter-MediumItalic.otf", "Inter-SemiBold.otf", "Inter-SemiBoldItalic.otf", "Inter-Bold.otf",
      "Inter-BoldItalic.otf", "Inter-ExtraBold.otf", "Inter-ExtraBoldItalic.otf", "Inter-Black.otf",
      "Inter-BlackItalic.otf"}},
    {FontLibrary::monospacedFamily,
     "fonts-jetbrains-mono",
     "truetype/jetbrains-mono",
     {"JetBrainsMono-Regular.ttf", "JetBrainsMono-Italic.ttf", "JetBrainsMono-Thin.ttf", "JetBrainsMono-ExtraLight.ttf",
      "JetBrainsMono-Light.ttf", "JetBrainsMono-Medium.ttf", "JetBrainsMono-SemiBold.ttf", "JetBrainsMono-Bold.ttf",
      "JetBrainsMono-BoldItalic.ttf", "JetBrainsMono-ExtraBold.ttf"}},
    {FontLibrary::fallbackFamily,
     "fonts-dejavu-core",
     "truetype/dejavu",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}},
    {FontLibrary::serifFamily, "fonts-dejavu-core", "truetype/dejavu", {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}},
    {FontLibrary::symbolFamily,
     "fonts-material-design-icons-iconfont",
     "truetype/material-design-icons-iconfont",
     {"MaterialIcons-Regular.ttf"}},
    {FontLibrary::ideographFamily, "fonts-wqy-microhei", "truetype/wqy", {"wqy-microhei.ttc"}, false},
    {FontLibrary::emojiFamily, "fonts-noto-color-emoji", "truetype/noto", {"NotoColorEmoji.ttf"}, false},
}};

QString pathOf(std::string_view root, const FamilyFiles& family, std::string_view file) {
    return QString::fromUtf8(root.data(), qsizetype(root.size())) + u'/' +
           QString::fromUtf8(family.folder.data(), qsizetype(family.folder.size())) + u'/' +
           QString::fromUtf8(file.data(), qsizetype(file.size()));
}

std::string missingMessage(const FamilyFiles& family) {
    return "Missing font " + std::string(family.family) + ": install the Debian package " + std::string(family.package);
}

constexpr std::string_view systemFontRoot = "/usr/share/fonts";

std::vector<std::string> loadAll() {
    ensureGuiApplication();
    const QStringList listed = QFontDatabase::families();
    std::vector<std::string> messages;
    for (const FamilyFiles& family : families) {
        // A family the system lists is only checked for: its other files matter only to a
        // registration, and each check is a path lookup before the first frame.
        if (!QFile::exists(pathOf(systemFontRoot, family, family.files.front()))) {
            messages.push_back(missingMessage(family));
            continue;
        }
        if (!family.isRegistered || isListed(listed, family.family)) continue;
        bool isFirst = true;
        for (std::string_view file : family.files) {
            const QString path = pathOf(systemFontRoot, family, file);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) < 0 && isFirst) {
                messages.push_back(missingMessage(family));
                break;
            }
            isFirst = false;
        }
    }
    return messages;
}

}  // namespace

const std::vector<std::string>& FontLibrary::load() {
    static const std::vector<std::string> messages = loadAll();
    return messages;
}

std::vector<std::string> FontLibrary::missingFamilies(std::string_view fontRoot) {
    std::vector<std::string> messages;
    for (const FamilyFiles& family : families) {
        if (!QFile::exists(pathOf(fontRoot, family, family.files.front()))) {
            messages.push_back(missingMessage(family));
        }
    }
    return messages;
}

}  // namespace render
