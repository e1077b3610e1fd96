/*
 * Produces the prompt images that show which key or pad control is bound to a button. BuildKeyCaps
 * walks the prompt table and asks MakeKeyCapImage for a keyboard, an XInput and a per-controller
 * image; that looks up the binding and picks a label by device kind. Labelled caps are drawn once
 * at full size, cached in g_pictures, then decoded, stretched to the prompt's size and encoded
 * again. KeyCapFontsStartup has to run before the first picture is drawn, and KeyCapFontsShutdown
 * empties the cache.
 */
#include "orv/KeyCaps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "host/debuglog.h"
#include "host/font.h"
#include "host/input.h"
#include "orv/KeyCapPictures.h"

namespace {

// Prompt images are drawn for at most this many DirectInput controllers (about 0.3 MB each), so that a
// settings file listing thousands of devices cannot exhaust memory at start-up.
constexpr size_t kMaxKeyCapDevices = 64;

// Binding types of PadButtonBinding.
enum : int32_t { kBindAxis = 1, kBindRotation = 2, kBindTrigger = 3, kBindHat = 4, kBindKey = 5 };

struct KeyPictureRow {
    int32_t code;
    const char* label;
};

// The keys drawn from a picture of their own (DirectInput key codes); every other key is drawn as
// its layout name. Codes 52 and 83 share the "." picture.
constexpr KeyPictureRow kKeyPictures[] = {
    {1, "Esc"},      {12, "-"},      {13, "="},       {14, "Back"},    {15, "Tab"},    {26, "["},
    {27, "]"},       {28, "Enter"},  {29, "Ctrl"},    {39, ";"},       {40, "'"},      {41, "`"},
    {42, "Shift"},   {43, "\\"},     {51, ","},       {52, "."},       {53, "/"},      {54, "Shift"},
    {55, "Num *"},   {56, "Alt"},    {57, "Space"},   {58, "Caps"},    {59, "F1"},     {60, "F2"},
    {61, "F3"},      {62, "F4"},     {63, "F5"},      {64, "F6"},      {65, "F7"},     {66, "F8"},
    {67, "F9"},      {68, "F10"},    {69, "Num"},     {70, "Scroll"},  {71, "Num 7"},  {72, "Num 8"},
    {73, "Num 9"},   {74, "Num -"},  {75, "Num 4"},   {76, "Num 5"},   {77, "Num 6"},  {78, "Num +"},
    {79, "Num 1"},   {80, "Num 2"},  {81, "Num 3"},   {82, "Num 0"},   {83, "."},      {87, "F11"},
    {88, "F12"},     {100, "F13"},   {101, "F14"},    {102, "F15"},    {156, "Enter"}, {157, "Ctrl"},
    {179, "Num ,"},  {181, "Num /"}, {183, "PrtSc"},  {184, "Alt"},    {197, "Pause"}, {199, "Home"},
    {200, "\u2191"}, {201, "PgUp"},  {203, "\u2190"}, {205, "\u2192"}, {207, "End"},   {208, "\u2193"},
    {209, "PgDn"},   {210, "Ins"},   {211, "Del"},    {219, "Win"},    {220, "Win"},   {221, "Menu"},
};

// For axes and rotations dir is the sign of the movement, for hats the angle in hundredths of a
// degree (9000 is right). Keys and triggers carry 0, which PadPicture does not compare.
struct PadPictureRow {
    int32_t type;
    int32_t index;
    int32_t dir;
    const char* label;
};

// XInput controls: sticks as axes 0/1 (left) and axis 2 / rotation axis 2 (right), the triggers, the
// d-pad as hat 0 and the ten buttons.
constexpr PadPictureRow kXInputPictures[] = {
    {kBindAxis, 0, -1, "LS\u2190"},
    {kBindAxis, 0, 1, "LS\u2192"},
    {kBindAxis, 1, -1, "LS\u2191"},
    {kBindAxis, 1, 1, "LS\u2193"},
    {kBindAxis, 2, -1, "RS\u2190"},
    {kBindAxis, 2, 1, "RS\u2192"},
    {kBindRotation, 2, -1, "RS\u2191"},
    {kBindRotation, 2, 1, "RS\u2193"},
    {kBindTrigger, 0, 0, "LT"},
    {kBindTrigger, 1, 0, "RT"},
    {kBindHat, 0, 0, "\u2191"},
    {kBindHat, 0, 9000, "\u2192"},
    {kBindHat, 0, 18000, "\u2193"},
    {kBindHat, 0, 27000, "\u2190"},
    {kBindKey, 0, 0, "A"},
    {kBindKey, 1, 0, "B"},
    {kBindKey, 2, 0, "X"},
    {kBindKey, 3, 0, "Y"},
    {kBindKey, 4, 0, "Start"},
    {kBindKey, 5, 0, "Back"},
    {kBindKey, 6, 0, "LS"},
    {kBindKey, 7, 0, "RS"},
    {kBindKey, 8, 0, "LB"},
    {kBindKey, 9, 0, "RB"},
};

// DirectInput controls other than the buttons (those are numbered from 1 on their pictures).
constexpr PadPictureRow kDirectInputPictures[] = {
    {kBindAxis, 0, -1, "X-"},      {kBindAxis, 0, 1, "X+"},        {kBindAxis, 1, -1, "Y-"},
    {kBindAxis, 1, 1, "Y+"},       {kBindAxis, 2, -1, "Z-"},       {kBindAxis, 2, 1, "Z+"},
    {kBindRotation, 2, -1, "RZ-"}, {kBindRotation, 2, 1, "RZ+"},   {kBindHat, 0, 0, "\u2191"},
    {kBindHat, 0, 9000, "\u2192"}, {kBindHat, 0, 18000, "\u2193"}, {kBindHat, 0, 27000, "\u2190"},
};
constexpr int32_t kDirectInputButtonPictures = 40; // buttons 0..39, plus button -1

// The pictures drawn so far, by style and label; drawn on first use.
std::map<std::pair<int, std::string>, std::vector<uint8_t>> g_pictures;

// The returned reference stays valid while other pictures are added, because map nodes do not
// move, and ends with KeyCapFontsShutdown. A null label and an empty one share an entry, as both
// draw the bare cap. A cap drawn while no face is available is cached without its label.
const std::vector<uint8_t>& Picture(KeyCapPictureStyle style, const char* label) {
    auto key = std::make_pair(static_cast<int>(style), std::string(label != nullptr ? label : ""));
    auto it = g_pictures.find(key);
    if (it == g_pictures.end()) it = g_pictures.emplace(key, DrawKeyCapPicture(style, label)).first;
    return it->second;
}

const std::vector<uint8_t>& DefaultKeyCapPicture() {
    return Picture(KeyCapPictureStyle::kKey, "?");
}
const std::vector<uint8_t>& BlankKeyPicture() {
    return Picture(KeyCapPictureStyle::kKey, nullptr);
}

// Null means that the key has no picture of its own; MakeKeyboardKeyCap then turns to the layout
// name.
const char* KeyPictureLabel(int32_t code) {
    for (const KeyPictureRow& row : kKeyPictures)
        if (row.code == code) return row.label;
    return nullptr;
}

// Writes the low byte first whatever the machine's byte order: 0x100F becomes 0F 10 00 00. The
// vector must already reach at + 4 bytes.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Each byte is widened before its shift; as a plain int, a high byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Limits both the pictures read and the sizes asked for, so that one image takes at most 4096 *
// 4096 * 4 bytes, which is 64 MiB.
constexpr int32_t kMaxPictureSide = 4096;

// Bilinear resampling of straight-alpha pixels, sample points at the pixel centres.
host::PixelImage Stretch(const host::PixelImage& src, int width, int height) {
    host::PixelImage out(width, height);
    const float fx = static_cast<float>(src.width) / static_cast<float>(width);
    const float fy = static_cast<float>(src.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Maps the centre of an output pixel back to the source. Stretching 2 rows to 4 gives fy =
        // 0.5 and positions -0.25, 0.25, 0.75 and 1.25; the clamp turns the outer two into 0 and
        // 1, so the border rows are repeated instead of read from outside.
        const float sy =
            std::clamp((static_cast<float>(y) + 0.5f) * fy - 0.5f, 0.0f, static_cast<float>(src.height - 1));
        const int y0 = static_cast<int>(sy);
        // On the last source row there is no row below, so the row is blended with itself.
        const int y1 = std::min(y0 + 1, src.height - 1);
        const float ty = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * fx - 0.5f, 0.0f,
                                        static_cast<float>(src.width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, src.width - 1);
            const float tx = sx - static_cast<float>(x0);
            auto at = [&src](int px, int py) {
                return src.bgra.data() +
                       (static_cast<size_t>(py) * static_cast<size_t>(src.width) + static_cast<size_t>(px)) *
                           4;
            };
            const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            uint8_t* o = out.bgra.data() +
                         (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            // Alpha is blended like the colours and does not weight them, so the colour of fully
            // transparent pixels shows at the edges. DrawCap gives those pixels the rim colour for
            // this reason.
            for (int k = 0; k < 4; ++k) {
                const float top =
                    static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * tx;
                const float bottom =
                    static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * tx;
                o[k] = static_cast<uint8_t>(std::lround(std::clamp(top + (bottom - top) * ty, 0.0f, 255.0f)));
            }
        }
    }
    return out;
}

// Returns false and leaves *out as it was when a side is outside 1 to 4096 or the picture cannot
// be read. The size test must come first, since Stretch divides by both sides and allocates the
// result.
bool ScaledPicture(int32_t width, int32_t height, const std::vector<uint8_t>& picture,
                   host::PixelImage* out) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    host::PixelImage source;
    if (!ReadKeyCapPicture(picture.data(), picture.size(), &source)) return false;
    *out = Stretch(source, width, height);
    return true;
}

// Finds the first row that fits the binding and returns its cap, or the "?" cap if none does. With
// hatByDirOnly a hat row matches on direction alone: hat 1 pushed to 9000 gets the right arrow for
// a DirectInput pad, while the XInput table, which lists only hat 0, gives "?".
const std::vector<uint8_t>& PadPicture(const PadPictureRow* rows, size_t count,
                                       const PadButtonBinding& binding, bool hatByDirOnly) {
    for (size_t i = 0; i < count; ++i) {
        const PadPictureRow& row = rows[i];
        if (row.type != binding.type) continue;
        bool match;
        if (row.type == kBindKey || row.type == kBindTrigger)
            match = row.index == binding.index;
        else if (row.type == kBindHat && hatByDirOnly)
            match = row.dir == binding.dir;
        else
            match = row.index == binding.index && row.dir == binding.dir;
        if (match) return Picture(KeyCapPictureStyle::kPad, row.label);
    }
    return DefaultKeyCapPicture();
}

// The DirectInput devices that get prompt images: each device of the user list once, in the order of its
// first listing (the lookup only finds the first), at most kMaxKeyCapDevices of them.
std::vector<DeviceGuid> KeyCapDevices() {
    std::vector<DeviceGuid> devices;
    for (const PadConfig& config : UserPadConfigs) {
        // These two have their own images in each entry, keyboardImage and xinputImage.
        if (config.guid == KeyboardGuid || config.guid == XInputProductGuid) continue;
        if (std::find(devices.begin(), devices.end(), config.guid) != devices.end()) continue;
        // Tested after the duplicate check, so a further listing of a device already taken neither
        // logs nor ends the loop; the 65th different device does both.
        if (devices.size() == kMaxKeyCapDevices) {
            host::OutputDebugFormat(
                "BuildKeyCaps: more than %zu controllers listed; the rest get no prompts\n",
                kMaxKeyCapDevices);
            break;
        }
        devices.push_back(config.guid);
    }
    return devices;
}

} // namespace

// Gives the position of the first image made for this device, or -1 if there is none, so the
// result must be tested before it is used as an index.
int32_t KeyCapEntry::FindDeviceImage(const DeviceGuid& guid) const {
    for (size_t i = 0; i < deviceImages.size(); ++i)
        if (deviceImages[i].guid == guid) return static_cast<int32_t>(i);
    return -1;
}

// Takes just the height at byte 12 and the width at byte 16 from the 128-byte header, and treats
// what follows as rows of 4-byte pixels without padding. Signature and pixel format are not
// examined, so the data must have the layout WriteKeyCapImage writes. On false, *out is unchanged.
bool ReadKeyCapPicture(const uint8_t* data, size_t size, host::PixelImage* out) {
    if (data == nullptr || size < 128) return false;
    const uint32_t height = GetU32(data + 12);
    const uint32_t width = GetU32(data + 16);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    // The subtraction cannot wrap, because sizes below 128 were turned away above. Bytes after the
    // last pixel are ignored.
    if (size - 128 < bytes) return false;
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->bgra.assign(data + 128, data + 128 + bytes);
    return true;
}

// The pixels start at 128: 4 bytes of signature and a header of 124. KeyCapImageSize has to cover
// that plus width * height * 4 bytes for the copy at the end to fit. Header fields not set here
// stay 0.
std::vector<uint8_t> WriteKeyCapImage(const host::PixelImage& image) {
    std::vector<uint8_t> out(KeyCapImageSize(image.width, image.height), 0);
    std::memcpy(out.data(), "DDS ", 4);
    PutU32(out, 4, 124);
    PutU32(out, 8, 0x100F);
    PutU32(out, 12, static_cast<uint32_t>(image.height));
    PutU32(out, 16, static_cast<uint32_t>(image.width));
    // The length of one row in bytes, for example 512 for a picture 128 wide.
    PutU32(out, 20, static_cast<uint32_t>(image.width) * 4);
    PutU32(out, 76, 32);
    PutU32(out, 80, 0x41);
    PutU32(out, 88, 32);
    // Masks for red, green, blue and alpha in a little-endian 32-bit pixel. They describe the byte
    // order blue, green, red, alpha, which is how PixelImage stores its pixels, so these are
    // copied without conversion.
    PutU32(out, 92, 0x00FF0000);
    PutU32(out, 96, 0x0000FF00);
    PutU32(out, 100, 0x000000FF);
    PutU32(out, 104, 0xFF000000);
    PutU32(out, 108, 0x1000);
    std::copy(image.bgra.begin(), image.bgra.end(), out.begin() + 128);
    return out;
}

void KeyCapFontsStartup() {
    const std::string program = GetModuleFolder();
    const std::string system = "/usr/share/fonts/truetype/dejavu/";
    // Offers the bold face before the regular one, and for each the program's own folder before
    // the system's.
    host::StartFontLibrary({program + "/Font/DejaVuSans-Bold.ttf", system + "DejaVuSans-Bold.ttf",
                            program + "/Font/DejaVuSans.ttf", system + "DejaVuSans.ttf"});
}

void KeyCapFontsShutdown() {
    // Ends every reference handed out by Picture. After another startup the caps are drawn afresh
    // with the face found then.
    g_pictures.clear();
    host::StopFontLibrary();
}

std::unique_ptr<host::TextFont> CreateKeyCapFont(float points) {
    return host::TextFont::Create(points);
}

// Returns a pointer into KeyCapTable itself, so callers change the table through it. Ids without
// an entry give null, which the loops over ids skip.
KeyCapEntry* FindKeyCapEntry(int32_t promptId) {
    for (KeyCapEntry& entry : KeyCapTable)
        if (entry.promptId == promptId) return &entry;
    return nullptr;
}

// An empty vector means that the size or the picture was refused by ScaledPicture.
std::vector<uint8_t> ScaleKeyCapPicture(int32_t width, int32_t height, const std::vector<uint8_t>& picture) {
    host::PixelImage scaled;
    if (!ScaledPicture(width, height, picture, &scaled)) return {};
    return WriteKeyCapImage(scaled);
}

std::vector<uint8_t> GetKeyPicture(int32_t keyCode, int32_t width, int32_t height) {
    const char* label = KeyPictureLabel(keyCode);
    if (label == nullptr) return {};
    return ScaleKeyCapPicture(width, height, Picture(KeyCapPictureStyle::kKey, label));
}

// Stretches the blank cap and writes the name straight at the final size, so that the text is not
// resampled. A null or empty name, or a missing face, leaves the cap blank.
std::vector<uint8_t> MakeTextKeyCap(int32_t width, int32_t height, const char* name) {
    host::PixelImage image;
    if (!ScaledPicture(width, height, BlankKeyPicture(), &image)) return {};
    const char32_t* wide = ToWideText(name);
    if (wide != nullptr && wide[0] != 0) {
        // Copied out because ToWideText returns a static buffer that its next call overwrites.
        const std::u32string text(wide);
        std::unique_ptr<host::TextFont> font = CreateKeyCapFont(static_cast<float>(height));
        const float measured = font ? font->Measure(text).height : 0.0f;
        if (measured > 0.0f) {
            const float h = static_cast<float>(height);
            // Scales the font so that the text comes out about as high as the cap: at height 64, a
            // text measuring 80 is redone at 64 * 64 / 80 = 51.2 points. The test above keeps a
            // missing font or a zero height out of the division.
            if (std::unique_ptr<host::TextFont> fitted = CreateKeyCapFont(h * h / measured)) {
                const host::TextExtent e = fitted->Measure(text);
                fitted->Draw(image, text, (static_cast<float>(width) - e.width) * 0.5f, (h - e.height) * 0.5f,
                             0xFF000000u);
            }
        }
    }
    return WriteKeyCapImage(image);
}

// The result lies in ToNarrowText's static buffer and lasts until that function is called again.
// Null stands for a code outside 0 to 255 or a key that the layout does not name.
const char* GetKeyNameForCode(int32_t keyCode) {
    if (keyCode < 0 || keyCode > 255) return nullptr;
    const std::string name = host::LayoutKeyName(host::ScancodeForDirectInputCode(keyCode));
    if (name.empty()) return nullptr;
    return ToNarrowText(ToWideText(name.c_str()));
}

// Height comes before width here and in the other functions that take a binding, while the scaling
// and drawing helpers take width first. Both are int32_t, so a mix-up compiles silently. A binding
// that is not a key gets the "?" cap.
std::vector<uint8_t> MakeKeyboardKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width) {
    if (binding.type != kBindKey) return ScaleKeyCapPicture(width, height, DefaultKeyCapPicture());
    if (KeyPictureLabel(binding.index) != nullptr) return GetKeyPicture(binding.index, width, height);
    return MakeTextKeyCap(width, height, GetKeyNameForCode(binding.index));
}

std::vector<uint8_t> MakeXInputKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width) {
    return ScaleKeyCapPicture(width, height,
                              PadPicture(kXInputPictures, std::size(kXInputPictures), binding, false));
}

std::vector<uint8_t> MakeDirectInputKeyCap(const PadButtonBinding& binding, int32_t height, int32_t width) {
    if (binding.type == kBindKey && binding.index >= -1 && binding.index < kDirectInputButtonPictures) {
        // Index 0 is labelled "1", index 39 "40", and -1 gets "-". From 40 on, the call below
        // finds no key row in its table and gives the "?" cap.
        const std::string label = binding.index < 0 ? std::string("-") : std::to_string(binding.index + 1);
        return ScaleKeyCapPicture(width, height, Picture(KeyCapPictureStyle::kPad, label.c_str()));
    }
    return ScaleKeyCapPicture(
        width, height, PadPicture(kDirectInputPictures, std::size(kDirectInputPictures), binding, true));
}

// The device id chooses both the binding and the set of pictures; any id other than the keyboard's
// or the XInput one is treated as a DirectInput pad.
std::vector<uint8_t> MakeKeyCapImage(int32_t height, const DeviceGuid& guid, int32_t button, int32_t width) {
    const PadButtonBinding& binding = FindPadButton(guid, button);
    if (guid == KeyboardGuid) return MakeKeyboardKeyCap(binding, height, width);
    if (guid == XInputProductGuid) return MakeXInputKeyCap(binding, height, width);
    return MakeDirectInputKeyCap(binding, height, width);
}

// Handles prompt ids 0 to 47, the same range as FreeKeyCapImages; the two must be changed
// together. The device list is made once up front, so each entry receives its controller images in
// the same order.
void BuildKeyCaps() {
    const std::vector<DeviceGuid> devices = KeyCapDevices();
    for (int32_t id = 0; id < 48; ++id) {
        KeyCapEntry* entry = FindKeyCapEntry(id);
        if (entry == nullptr) continue;
        entry->keyboardImage = MakeKeyCapImage(entry->height, KeyboardGuid, entry->button, entry->width);
        entry->xinputImage = MakeKeyCapImage(entry->height, XInputProductGuid, entry->button, entry->width);
        for (const DeviceGuid& guid : devices)
            entry->deviceImages.push_back(
                KeyCapDeviceImage{MakeKeyCapImage(entry->height, guid, entry->button, entry->width), guid});
    }
}

void FreeKeyCapImages() {
    for (int32_t id = 0; id < 48; ++id) {
        KeyCapEntry* entry = FindKeyCapEntry(id);
        if (entry == nullptr) continue;
        // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
        // capacity.
        std::vector<uint8_t>().swap(entry->keyboardImage);
        std::vector<uint8_t>().swap(entry->xinputImage);
        for (KeyCapDeviceImage& device : entry->deviceImages)
            std::vector<uint8_t>().swap(device.image);
    }
}

// Holds up to 259 characters and the terminating zero; longer text is cut. The next call
// overwrites the result, and null gives null.
const char32_t* ToWideText(const char* text) {
    static char32_t buffer[260];
    if (text == nullptr) return nullptr;
    const std::u32string wide = host::DecodeUtf8(text);
    const size_t n = std::min<size_t>(wide.size(), 259);
    std::copy(wide.begin(), wide.begin() + static_cast<ptrdiff_t>(n), buffer);
    buffer[n] = 0;
    return buffer;
}

const char* ToNarrowText(const char32_t* text) {
    static char buffer[260];
    if (text == nullptr) return nullptr;
    size_t used = 0;
    for (const char32_t* p = text; *p != 0; ++p) {
        const std::string one = host::EncodeUtf8(std::u32string(1, *p));
        // Stops before a character that would not fit whole, so the text never ends in half a
        // UTF-8 sequence: with 258 bytes used, a two-byte character is dropped and the zero goes
        // to position 258.
        if (used + one.size() > 259) break;
        std::memcpy(buffer + used, one.data(), one.size());
        used += one.size();
    }
    buffer[used] = '\0';
    return buffer;
}
