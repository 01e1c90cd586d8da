#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "tests/support/BuildFolders.h"

namespace render::testing {

// Where smoke tests leave their pictures for a person to look at: screenshots/render in the
// build folder.
inline std::filesystem::path screenshotPath(const std::string& name) {
    const auto folder = std::filesystem::path(build::binaryFolder()) / "screenshots" / "render";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

inline void saveScreenshot(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(screenshotPath(name).string()));
}

// Mean brightness (0-255) and the spread of brightness over a rectangle of an image.
struct Brightness {
    double mean = 0;
    double deviation = 0;
};

inline Brightness brightnessOf(const QImage& image, QRect area) {
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double value = qGray(image.pixel(x, y));
            sum += value;
            squares += value * value;
            ++count;
        }
    }
    const double mean = sum / count;
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

}  // namespace render::testing
