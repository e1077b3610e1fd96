/*
 * Checks the pictures that stand for keyboard keys and pad controls, each a 128-byte DDS header
 * followed by four bytes a pixel. The fixture starts the fonts; its tests then make single images
 * from a binding, or let BuildKeyCaps fill KeyCapTable for the pads listed in UserPadConfigs.
 * Table and list are global, so TearDown clears what a test left in them. Which picture was chosen
 * is told by comparing whole images with a default or a directly made one. The text conversion and
 * picture reading tests stand outside the fixture and start no fonts.
 */
#include "orv/KeyCaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/font.h"

namespace {

// Puts the word together low byte first, whatever the machine's byte order. The cast comes before
// the shift because a byte of 0x80 or more moved up by 24 would not fit an int. The caller keeps
// at + 3 inside the vector.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class KeyCapsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyCapFontsStartup();
        // Without a face every text image would be in doubt, so the test stops here with a plain
        // reason.
        ASSERT_NE(CreateKeyCapFont(12.0f), nullptr) << "no key-cap face found";
    }
    void TearDown() override {
        // This empties the pixel data but keeps the device records, so the loop below has to clear
        // those separately.
        FreeKeyCapImages();
        for (KeyCapEntry& e : KeyCapTable)
            e.deviceImages.clear();
        UserPadConfigs.clear();
        KeyCapFontsShutdown();
    }
};

// The column centre of the dark text pixels (blue below 80, opaque), or -1 when there are none.
double InkCentreX(const std::vector<uint8_t>& image, int width, int height) {
    // Each pixel counts at its middle, hence the half: ink in columns 14 and 15 averages (14.5 +
    // 15.5) / 2 = 15, the exact centre of a 30-pixel image.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels start after the 128-byte header, row by row without padding; byte 0 is blue
            // and byte 3 alpha.
            const uint8_t* p = image.data() + 128 + (static_cast<size_t>(y) * width + x) * 4;
            if (p[0] < 80 && p[3] > 200) {
                sum += x + 0.5;
                ++count;
            }
        }
    return count > 0 ? sum / count : -1.0;
}

TEST_F(KeyCapsTest, ImagesHaveTheirLayoutAtEveryPromptSize) {
    for (int side : {30, 16, 70, 23}) {
        const std::vector<uint8_t> image = MakeTextKeyCap(side, side, "Q");
        ASSERT_EQ(image.size(), static_cast<size_t>(side) * side * 4 + 128) << side;
        EXPECT_EQ(0, std::memcmp(image.data(), "DDS ", 4));
        // Offsets count from the start of the file, magic included. Height is at 12, width at 16
        // and the bytes of a row at 20, so side 30 gives 120 there. The masks from 92 on put blue
        // in byte 0 and alpha in byte 3, the order InkCentreX reads.
        const struct {
            size_t offset;
            uint32_t value;
        } words[] = {{4, 124},
                     {8, 0x100F},
                     {12, uint32_t(side)},
                     {16, uint32_t(side)},
                     {20, uint32_t(side) * 4},
                     {24, 0},
                     {28, 0},
                     {72, 0},
                     {76, 32},
                     {80, 0x41},
                     {84, 0},
                     {88, 32},
                     {92, 0x00FF0000},
                     {96, 0x0000FF00},
                     {100, 0x000000FF},
                     {104, 0xFF000000},
                     {108, 0x1000},
                     {112, 0},
                     {124, 0}};
        for (const auto& w : words)
            EXPECT_EQ(U32At(image, w.offset), w.value) << "side " << side << " offset " << w.offset;
    }
    // 30 * 30 * 4 + 128 = 3728, written out so that the formula above is checked against a fixed
    // number.
    EXPECT_EQ(MakeTextKeyCap(30, 30, "A").size(), 3728u);
}

TEST_F(KeyCapsTest, KeyboardBindingsPickPictureTextOrDefault) {
    // A non-key binding gets the default picture, the up arrow its own picture, code 30 its layout name.
    const std::vector<uint8_t> axis = MakeKeyboardKeyCap({1, 0, -1}, 30, 30);
    const std::vector<uint8_t> arrow = MakeKeyboardKeyCap({5, 200, 0}, 30, 30);
    const std::vector<uint8_t> letter = MakeKeyboardKeyCap({5, 30, 0}, 30, 30);
    ASSERT_NE(GetKeyNameForCode(30), nullptr);
    EXPECT_STREQ(GetKeyNameForCode(30), "A");
    EXPECT_EQ(arrow, GetKeyPicture(200, 30, 30));
    EXPECT_EQ(letter, MakeTextKeyCap(30, 30, "A"));
    EXPECT_NE(letter, MakeTextKeyCap(30, 30, nullptr));
    EXPECT_NE(axis, arrow);
    EXPECT_NE(axis, letter);
    // Code 30 has no picture of its own, which is why its cap is drawn from the layout name; codes
    // 52 and 83 share one.
    EXPECT_TRUE(GetKeyPicture(30, 30, 30).empty());
    EXPECT_EQ(GetKeyPicture(52, 30, 30), GetKeyPicture(83, 30, 30));
}

TEST_F(KeyCapsTest, PadBindingsWithoutPictureFallBackToTheDefault) {
    // A binding of type 0 yields the default picture, the yardstick for the rows below.
    const std::vector<uint8_t> fallback = MakeKeyboardKeyCap({0, 0, 0}, 30, 30);
    // The rows sit on the edges of what has a picture: for DirectInput, index 39 has one and 40
    // does not, while -1 still gets one of its own. A type 4 direction of 4500 falls back for both
    // makers, whereas 9000 does not for XInput.
    const struct {
        bool xinput;
        PadButtonBinding binding;
        bool isDefault;
    } rows[] = {
        {true, {4, 0, 4500}, true},  {true, {4, 0, 9000}, false}, {true, {3, 1, 77}, false},
        {true, {5, 10, 0}, true},    {true, {1, 0, 1}, false},    {false, {5, 40, 0}, true},
        {false, {5, -1, 0}, false},  {false, {5, 39, 0}, false},  {false, {4, 3, 18000}, false},
        {false, {4, 0, 4500}, true}, {false, {2, 0, 1}, true},
    };
    for (const auto& r : rows) {
        const std::vector<uint8_t> image =
            r.xinput ? MakeXInputKeyCap(r.binding, 30, 30) : MakeDirectInputKeyCap(r.binding, 30, 30);
        EXPECT_EQ(image == fallback, r.isDefault) << (r.xinput ? "xinput " : "dinput ") << r.binding.type
                                                  << "/" << r.binding.index << "/" << r.binding.dir;
    }
    // Distinct controls draw distinct pictures.
    EXPECT_NE(MakeDirectInputKeyCap({5, 0, 0}, 30, 30), MakeDirectInputKeyCap({5, 1, 0}, 30, 30));
}

TEST_F(KeyCapsTest, BuildFillsEveryEntryAndOneRecordPerListedDevice) {
    PadConfig first{};
    first.guid.fill(0x21);
    PadConfig second{};
    second.guid.fill(0x42);
    PadConfig keyboard{};
    // A device listed again draws nothing more: the lookup only finds its first listing.
    UserPadConfigs = {first, keyboard, second, first, second, first};
    BuildKeyCaps();
    // Ids 5, 17, 29 and 41 have no table entry, so the lookup must return null for them and an
    // entry for every other id below 48.
    for (int id = 0; id < 48; ++id) {
        KeyCapEntry* e = FindKeyCapEntry(id);
        if (id == 5 || id == 17 || id == 29 || id == 41) {
            EXPECT_EQ(e, nullptr) << id;
            continue;
        }
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->keyboardImage.size(), KeyCapImageSize(e->width, e->height)) << id;
        EXPECT_EQ(e->xinputImage.size(), KeyCapImageSize(e->width, e->height)) << id;
        // Six listings hold two distinct controllers, giving two records in the order of first
        // listing; the keyboard entry adds none.
        ASSERT_EQ(e->deviceImages.size(), 2u) << id;
        EXPECT_EQ(e->deviceImages[0].guid, first.guid);
        EXPECT_EQ(e->deviceImages[1].guid, second.guid);
        EXPECT_EQ(e->FindDeviceImage(second.guid), 1);
        // A guid that was not listed is not found; the XInput picture is held in the entry itself.
        EXPECT_EQ(e->FindDeviceImage(XInputProductGuid), -1);
    }
    FreeKeyCapImages();
    KeyCapEntry* e = FindKeyCapEntry(0);
    EXPECT_TRUE(e->keyboardImage.empty());
    EXPECT_TRUE(e->deviceImages[0].image.empty());
    EXPECT_EQ(e->deviceImages.size(), 2u);
}

TEST_F(KeyCapsTest, AtMostSixtyFourControllersGetPromptImages) {
    for (int i = 0; i < 70; ++i) {
        PadConfig pad{};
        // The fill bytes run from 0x80 to 0xC5 (128 + 69 = 197), so all 70 guids differ and the
        // cast loses nothing.
        pad.guid.fill(static_cast<uint8_t>(0x80 + i));
        UserPadConfigs.push_back(pad);
    }
    BuildKeyCaps();
    const KeyCapEntry* e = FindKeyCapEntry(0);
    // The limit keeps the first 64 in list order: index 63 is the last with an image, 64 the first
    // without.
    ASSERT_EQ(e->deviceImages.size(), 64u);
    EXPECT_EQ(e->deviceImages[63].guid, UserPadConfigs[63].guid);
    EXPECT_EQ(e->FindDeviceImage(UserPadConfigs[64].guid), -1);
}

// Names from the layout are UTF-8: a multi-byte letter is one glyph, centred like a plain one.
TEST_F(KeyCapsTest, MultiByteNamesAreCentredByCodePoint) {
    // The names are one or two letters in one, two or four bytes. Measured by bytes, a single
    // two-byte letter would be given the room of two and sit off centre.
    for (const char* name : {"W", "\xC3\x84", "\xC3\xBC", "\xD0\x96", "\xC3\x84\xC3\x84"}) {
        const std::vector<uint8_t> image = MakeTextKeyCap(30, 30, name);
        const double centre = InkCentreX(image, 30, 30);
        // InkCentreX gives -1 when nothing was drawn, so a blank cap fails here and not as a badly
        // centred one.
        ASSERT_GT(centre, 0.0) << name;
        EXPECT_NEAR(centre, 15.0, 1.5) << name;
    }
    // Broken sequences are drawn as replacement marks, never read past the text.
    EXPECT_EQ(MakeTextKeyCap(30, 30, "\xE3\x83").size(), 3728u);
}

TEST(KeyCapText, Utf8DecodingAndTheBoundedConversions) {
    // A broken sequence becomes a single mark, and the byte that broke it is kept: E3 83 followed
    // by A gives one mark, then A. Overlong forms (C0 80) and surrogates (ED A0 80) are refused
    // too. The literals are split because the A or b would otherwise be read as another hex digit
    // of the escape.
    const struct {
        const char* in;
        std::u32string out;
    } rows[] = {
        {"A", U"A"},
        {"\xC3\x84", U"\u00C4"},
        {"\xE3\x83\xA0", U"\u30E0"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},
        {"\xE3\x83"
         "A",
         U"\uFFFD"
         "A"},
        {"\xC0\x80", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xFF"
         "b",
         U"\uFFFD"
         "b"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(host::DecodeUtf8(r.in), r.out) << r.in;
    EXPECT_EQ(host::EncodeUtf8(U"\u00C4\U0001F600"), "\xC3\x84\xF0\x9F\x98\x80");

    EXPECT_EQ(ToWideText(nullptr), nullptr);
    EXPECT_EQ(ToNarrowText(nullptr), nullptr);
    const std::string longText(200, 'x');
    std::string twoByte;
    for (int i = 0; i < 200; ++i)
        twoByte += "\xC3\x84";
    // 400 letters go in and 259 come out: the wide conversion cuts long text to its bound.
    EXPECT_EQ(std::u32string(ToWideText((longText + longText).c_str())).size(), 259u);
    // 400 bytes of two-byte letters are cut at a whole letter within 259 bytes.
    EXPECT_EQ(std::strlen(ToNarrowText(ToWideText(twoByte.c_str()))), 258u);
}

TEST(KeyCapPicture, MalformedPicturesAreRefused) {
    // Two by three pixels need 24 bytes after the header, 152 in all. Only the low bytes of height
    // and width are set; the reader accepts the rest of the header as zeros, the magic included.
    std::vector<uint8_t> good(128 + 2 * 3 * 4, 0);
    good[12] = 3;
    good[16] = 2;
    host::PixelImage image;
    ASSERT_TRUE(ReadKeyCapPicture(good.data(), good.size(), &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 3);
    // Each row must be refused without reading past the given size. In 32 bits the product of the
    // huge sides wraps to 1, a picture of 4 bytes that the buffer would seem to hold.
    const struct {
        const char* what;
        size_t size;
        uint32_t height, width;
    } rows[] = {
        {"header cut", 100, 3, 2},
        {"pixels cut", good.size() - 1, 3, 2},
        {"no width", good.size(), 3, 0},
        {"no height", good.size(), 0, 2},
        {"huge", good.size(), 0xFFFFFFFF, 0xFFFFFFFF},
        {"over the side limit", good.size(), 1, 5000},
    };
    for (const auto& r : rows) {
        std::vector<uint8_t> bad = good;
        for (int i = 0; i < 4; ++i) {
            bad[12 + i] = static_cast<uint8_t>(r.height >> (8 * i));
            bad[16 + i] = static_cast<uint8_t>(r.width >> (8 * i));
        }
        // The buffer stays whole and only the size passed shrinks, so the reader has to go by that
        // size. The scaler takes its size from the vector, hence the shortened copy below.
        EXPECT_FALSE(ReadKeyCapPicture(bad.data(), r.size, &image)) << r.what;
        EXPECT_TRUE(ScaleKeyCapPicture(
                        30, 30, std::vector<uint8_t>(bad.begin(), bad.begin() + static_cast<long>(r.size)))
                        .empty())
            << r.what;
    }
    // A target side of zero gives an empty result; otherwise the output has the target's size,
    // whatever the source's proportions.
    EXPECT_TRUE(ScaleKeyCapPicture(0, 30, good).empty());
    EXPECT_EQ(ScaleKeyCapPicture(5, 4, good).size(), KeyCapImageSize(5, 4));
}

} // namespace
