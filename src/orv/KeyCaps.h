// The button-prompt images: for every KeyCapTable entry the picture of the key or pad control bound
// to its game button, for the keyboard, for XInput pads and for each DirectInput controller of the
// user pad-config list, drawn once at start-up (when keycap_config.xml did not supply them) and
// stored as uncompressed 32-bit DDS images that the renderer copies into its prompt textures.
//
// Image layout: a 128-byte header ("DDS ", 124, flags 0x100F, height, width, pitch = width x 4,
// pixel format {32, 0x41, 0, 32 bits, masks 0x00FF0000 0x0000FF00 0x000000FF 0xFF000000}, caps
// 0x1000), then the rows from the top, each pixel blue, green, red, alpha.
//
// Start-up only, game thread; nothing here reads the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "orv/ConfigManager.h"

namespace host {
class TextFont;
struct PixelImage;
} // namespace host

// The size of a prompt image of width x height pixels: width x height x 4 + 128.
constexpr size_t KeyCapImageSize(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 128;
}

// The font library's bracket around the drawing: the main sequence starts it before BuildKeyCaps and
// stops it after. The start loads the bundled bold sans face (the regular face as the fallback); when
// no face loads, the prompts are drawn without text (CreateKeyCapFont then gives null).
void KeyCapFontsStartup();
void KeyCapFontsShutdown();

// Draws every prompt image of KeyCapTable (keyboard, XInput, one record per other device of
// UserPadConfigs, in list order; a device listed twice gets one record, and at most 64 devices get
// records, with a line on the debug log when more are listed). Called by the main sequence when
// keycap_config.xml did not supply the images.
void BuildKeyCaps();

// Frees every image of the table; sizes and device records stay. Called at shut-down.
void FreeKeyCapImages();

// The entry for a prompt id 0..47, or null (ids 5, 17, 29 and 41 have none). Used by the renderer's
// prompt textures.
KeyCapEntry* FindKeyCapEntry(int32_t promptId);

// The image for a device and button 0..10 at the entry's size: keyboard, XInput or DirectInput
// rules by the GUID. Empty when none could be made.
std::vector<uint8_t> MakeKeyCapImage(int32_t height, const DeviceGuid& guid, int32_t button, int32_t width);

// The three device rules; a binding without a picture of its own gets the default picture.
std::vector<uint8_t> MakeKeyboardKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width);
std::vector<uint8_t> MakeXInputKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width);
std::vector<uint8_t> MakeDirectInputKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width);

// The key's own picture scaled to width x height; empty for a key code without one.
std::vector<uint8_t> GetKeyPicture(int32_t keyCode, int32_t width, int32_t height);

// A built-in picture (a DDS image: height at offset 12, width at 16, pixels from 128) stretched to
// width x height. Empty when the picture is empty or malformed, or the size is not positive.
std::vector<uint8_t> ScaleKeyCapPicture(int32_t width, int32_t height, const std::vector<uint8_t>& picture);

// The blank key with the name centred on it, black, sized to fill the height; a null name gives the
// blank key. The name is UTF-8 and is measured and drawn by code point.
std::vector<uint8_t> MakeTextKeyCap(int32_t width, int32_t height, const char* name);

// The current keyboard layout's name for a DirectInput key code, UTF-8, in a buffer of its own valid
// until the next call; null for a code without a name.
const char* GetKeyNameForCode(int32_t keyCode);

// The key-cap face (bold sans, or the fallback face) at a size in points; null when no face loads.
std::unique_ptr<host::TextFont> CreateKeyCapFont(float points);

// Text conversions into 260-unit buffers of their own (valid until the next call of the same
// function), cut at a whole character; null for null.
const char32_t* ToWideText(const char* text);
const char* ToNarrowText(const char32_t* text);

// Reads a picture's size and pixels. False unless the block holds the 128-byte header and
// width x height x 4 pixel bytes after it, with both sides in 1..4096.
bool ReadKeyCapPicture(const uint8_t* data, size_t size, host::PixelImage* out);

// Writes a pixel image in the prompt image layout.
std::vector<uint8_t> WriteKeyCapImage(const host::PixelImage& image);
