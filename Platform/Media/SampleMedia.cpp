/*
 * Makes small media files: a sine tone, a moving-ball clip and a file that is broken on purpose.
 * The tone and the broken file are built byte by byte in memory and written in one go, while the
 * clip comes from running a GStreamer pipeline in a child process. Each writer returns the path it
 * was given, or an error with a readable reason.
 */
#include "Platform/Media/SampleMedia.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

namespace media::SampleMedia {
namespace {

// Lowest byte first, as RIFF files store numbers: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void putLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
}

fnd::Result<std::string, Error> writeBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that failed to open also fails the write, so this one check covers both.
    if (!file) return Error{"Could not write " + path};
    return path;
}

}  // namespace

fnd::Result<std::string, Error> writeTone(const std::string& path, double seconds, double frequency) {
    constexpr std::uint32_t rate = 44100;
    // A negative length counts as zero and leaves a header with no samples; 0.5 seconds gives
    // 22050.
    const auto count = static_cast<std::uint32_t>(std::max(0.0, seconds) * rate);
    std::vector<char> bytes;
    bytes.reserve(44 + std::size_t(count) * 2);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: the other 36 header bytes plus 2 per sample,
    // so 44136 for 22050 samples.
    putLittleEndian(bytes, 36 + count * 2, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, 1, 2);  // mono
    putLittleEndian(bytes, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    putLittleEndian(bytes, rate * 2, 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(bytes, count * 2, 4);
    for (std::uint32_t index = 0; index < count; ++index) {
        // Peaks at 0.3 of full scale, about 9830, well inside the 16-bit range.
        const double sample = 0.3 * std::sin(2 * std::numbers::pi * frequency * index / rate);
        // Through the signed type first, so negative samples keep their two's complement bits: -1
        // is written as FF FF.
        putLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return writeBytes(path, bytes);
}

fnd::Result<std::string, Error> writeClip(const std::string& path, int width, int height, int framesPerSecond,
                                          double seconds, bool withAudio) {
    const QString tool = QStandardPaths::findExecutable("gst-launch-1.0");
    if (tool.isEmpty()) return Error{"gst-launch-1.0 is missing (Debian package gstreamer1.0-tools)"};
    // At least one frame, however short the clip: 0.01 seconds at 25 frames a second rounds to 0
    // and becomes 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)));
    const QString caps =
        QStringLiteral("video/x-raw,width=%1,height=%2,framerate=%3/1").arg(width).arg(height).arg(framesPerSecond);
    // Each element, property and "!" is an argument of its own, passed straight to the tool with
    // no shell in between.
    QStringList arguments{"-q",
                          "videotestsrc",
                          "pattern=ball",
                          QStringLiteral("num-buffers=%1").arg(frames),
                          "!",
                          caps,
                          "!",
                          "jpegenc",
                          "quality=70",
                          "!",
                          "avimux",
                          "name=mux",
                          "!",
                          "filesink",
                          QStringLiteral("location=%1").arg(QString::fromStdString(path))};
    // A second branch of the same pipeline, joined to the muxer through the name given to it
    // above.
    if (withAudio) {
        const int samples = static_cast<int>(seconds * 44100);
        arguments << "audiotestsrc" << QStringLiteral("num-samples=%1").arg(samples) << "samplesperbuffer=1024"
                  << "!"
                  << "audioconvert"
                  << "!"
                  << "audio/x-raw,format=S16LE,rate=44100,channels=1"
                  << "!"
                  << "mux.";
    }
    QProcess process;
    process.start(tool, arguments);
    // Blocks for up to two minutes. A tool that never started, ran too long, crashed or returned
    // non-zero ends in the same error, with whatever it wrote to standard error.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Error{"gst-launch-1.0 could not make " + path + ": " + process.readAllStandardError().toStdString()};
    return path;
}

fnd::Result<std::string, Error> writeDamaged(const std::string& path) {
    // Starts like an AVI so that it is recognised as one, but the size field says 16 bytes and
    // noise follows where the list's length and contents belong.
    std::vector<char> bytes{'R', 'I', 'F', 'F', 0x10, 0, 0, 0, 'A', 'V', 'I', ' ', 'L', 'I', 'S', 'T'};
    std::uint32_t noise = 0x12345678;
    for (int index = 0; index < 4096; ++index) {
        noise = noise * 1664525u + 1013904223u;  // a fixed sequence, so the file is the same every time
        bytes.push_back(static_cast<char>(noise >> 24));
    }
    return writeBytes(path, bytes);
}

}  // namespace media::SampleMedia
