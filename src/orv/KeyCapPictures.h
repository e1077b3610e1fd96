// The built-in pictures behind the button prompts: 128 x 128 uncompressed 32-bit DDS images with alpha,
// drawn in code with the key-cap face so that the program carries no picture files of its own. A key
// picture is a light key cap, a pad picture a dark round control; either carries its label centred.
// Used by the key-cap builder while the font library is up.
#pragma once

#include <cstdint>
#include <vector>

enum class KeyCapPictureStyle {
    kKey, // light key cap, dark label (also the background of the key-name prompts)
    kPad, // dark round pad control, light label
};

constexpr int kKeyCapPictureSize = 128;

// Draws one picture; a null or empty label gives the bare cap. Without a face the label is left out.
std::vector<uint8_t> DrawKeyCapPicture(KeyCapPictureStyle style, const char* label);
