/*
 * Paints a button prompt picture pixel by pixel and returns it in the file format that
 * WriteKeyCapImage produces. DrawCap fills the whole image first, taking colour and transparency
 * from each pixel's distance to the cap's outline. DrawKeyCapPicture then draws the label over it
 * with a face from CreateKeyCapFont, sized in a trial measurement.
 */
#include "orv/KeyCapPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/font.h"
#include "orv/KeyCaps.h"

namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Signed distance from (x, y) to a rounded rectangle centred at c with half sizes h and corner radius r.
float RoundRectDistance(float x, float y, float c, float h, float r) {
    // Negative inside, zero on the edge, positive outside. With c = 64, h = 60 and r = 18, the
    // centre gives -42 - 18 = -60, and the point (124, 64) gives 18 - 18 = 0.
    const float qx = std::fabs(x - c) - (h - r);
    const float qy = std::fabs(y - c) - (h - r);
    const float ox = std::fmax(qx, 0.0f), oy = std::fmax(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

// Takes colour parts from 0 to 255 but alpha from 0 to 1. Bytes are stored blue, green, red,
// alpha; x and y must lie inside the image, as they are not checked.
void SetPixel(host::PixelImage& image, int x, int y, Rgb c, float alpha) {
    uint8_t* p = image.bgra.data() +
                 (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    p[0] = byte(c.b);
    p[1] = byte(c.g);
    p[2] = byte(c.r);
    p[3] = byte(alpha * 255.0f);
}

// The cap: a rim and a face, edges anti-aliased over one pixel. Transparent pixels keep the rim's
// colour so that scaling does not pull dark fringes in.
void DrawCap(host::PixelImage& image, KeyCapPictureStyle style) {
    const float centre = kKeyCapPictureSize / 2.0f;
    const Rgb rim = style == KeyCapPictureStyle::kKey ? Rgb{70, 70, 76} : Rgb{20, 20, 24};
    const Rgb faceTop = style == KeyCapPictureStyle::kKey ? Rgb{252, 252, 252} : Rgb{84, 86, 94};
    const Rgb faceBottom = style == KeyCapPictureStyle::kKey ? Rgb{214, 216, 222} : Rgb{44, 46, 52};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float outer, inner;
            if (style == KeyCapPictureStyle::kKey) {
                outer = RoundRectDistance(px, py, centre, 60.0f, 18.0f);
                inner = RoundRectDistance(px, py, centre, 53.0f, 12.0f);
            } else {
                const float d = std::hypot(px - centre, py - centre);
                outer = d - 60.0f;
                inner = d - 53.0f;
            }
            // An edge through the pixel centre (distance 0) gives 0.5; from half a pixel inside it
            // is 1, from half a pixel outside 0.
            const float coverage = std::clamp(0.5f - outer, 0.0f, 1.0f);
            const float faceMix = std::clamp(0.5f - inner, 0.0f, 1.0f);
            const Rgb face = Mix(faceTop, faceBottom, py / static_cast<float>(kKeyCapPictureSize));
            SetPixel(image, x, y, Mix(rim, face, faceMix), coverage);
        }
    }
}

} // namespace

std::vector<uint8_t> DrawKeyCapPicture(KeyCapPictureStyle style, const char* label) {
    host::PixelImage image(kKeyCapPictureSize, kKeyCapPictureSize);
    DrawCap(image, style);
    if (label != nullptr && label[0] != '\0') {
        const std::u32string text = host::DecodeUtf8(label);
        // The label fills the face: at most 60 pixels high and 92 across.
        float points = 60.0f;
        if (std::unique_ptr<host::TextFont> probe = CreateKeyCapFont(points)) {
            // Measured at 60 points first: a label 184 wide is redone at 60 * 92 / 184 = 30
            // points. The size never drops below 8.
            const host::TextExtent e = probe->Measure(text);
            if (e.width > 92.0f) points = std::max(8.0f, points * 92.0f / e.width);
        }
        if (std::unique_ptr<host::TextFont> font = CreateKeyCapFont(points)) {
            const host::TextExtent e = font->Measure(text);
            const uint32_t ink = style == KeyCapPictureStyle::kKey ? 0xFF202024u : 0xFFF4F4F4u;
            const float size = static_cast<float>(kKeyCapPictureSize);
            font->Draw(image, text, (size - e.width) * 0.5f, (size - e.height) * 0.5f, ink);
        }
    }
    return WriteKeyCapImage(image);
}
