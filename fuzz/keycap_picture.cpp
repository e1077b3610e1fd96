// The button-prompt picture reader and scaler over arbitrary bytes: the first two bytes choose the
// prompt size, the rest is taken as a picture. Refusal is fine; a stray access is not.
#include "orv/KeyCaps.h"
#include "quiet.h"

#include "host/font.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int width = data[0] % 80;
    const int height = data[1] % 80;
    std::vector<uint8_t> picture(data + 2, data + size);
    host::PixelImage image;
    if (ReadKeyCapPicture(picture.data(), picture.size(), &image)) {
        const std::vector<uint8_t> again = WriteKeyCapImage(image);
        if (again.size() != KeyCapImageSize(image.width, image.height)) __builtin_trap();
    }
    const std::vector<uint8_t> scaled = ScaleKeyCapPicture(width, height, picture);
    if (!scaled.empty() && scaled.size() != KeyCapImageSize(width, height)) __builtin_trap();
    return 0;
}
