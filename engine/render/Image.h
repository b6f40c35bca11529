// Pixels read back from drawing, and writing them as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// RGBA bytes, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    /// The four bytes of one pixel (x right, y down from the top row); all zero outside.
    uint32_t pixel(int x, int y) const;
    /// Undoes premultiplied alpha, as a picture file expects.
    Image unpremultiplied() const;
};

/// Writes a PNG file, making its folder. False, and a log line, when that fails.
bool savePng(const Image& image, const std::string& path);

/// Writes a JPEG file of the colours, making its folder; alpha is dropped. False, and a log line, when that fails.
bool saveJpeg(const Image& image, const std::string& path, int quality = 90);

}
