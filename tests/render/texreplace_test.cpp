// Texture replacement and button prompts: archives and replacement pictures in a data folder of the
// test's own, loaded through LoadPvm and the tip screen's loader; the device in use set by the controller
// manager's poll over the scriptable input back end; the copy shown chosen by the per-frame refresh.
#include "render/texreplace.h"
#include "texturetablescope.h"

#include "../../tools/texwriter/pvrwriter.h"
#include "../gfx/dds_builder.h"
#include "fenwold/fs.h"
#include "fenwold/sysrecords.h"
#include "host/font.h"
#include "host/input_fake.h"
#include "orv/ControllerManager.h"
#include "orv/KeyCaps.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "render/tippictures.h"
#include "renderer_fixture.h"
#include "testpaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pw = pvrwrite;

constexpr int kDikReturn = 28;
constexpr int32_t kCap16 = 12; // a 16 x 16 prompt
// The two prompt colours differ in red, green and blue and have zero low nibbles there, so they
// survive a 4444 texture exactly: 0xFF2040C0 becomes 0xF24C and 0xFFC04020 becomes 0xFC42.
constexpr uint32_t kKeyboardColour = 0xFF2040C0u;
constexpr uint32_t kPadColour = 0xFFC04020u;

// The stream is a temporary, so it is flushed and closed at the end of the statement and a loader
// called next sees the whole file. A relative path lands in the test's data folder, because SetUp
// has made that the current directory.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An uncompressed 32-bit DDS file of one colour.
std::vector<uint8_t> FlatDds(uint32_t width, uint32_t height, uint32_t argb) {
    gfxtest::DdsDesc desc;
    desc.width = width;
    desc.height = height;
    desc.pfFlags = 0x41;
    desc.fourcc = 0;
    desc.bits = 32;
    // The four masks describe 0xAARRGGBB, the same order as the argb argument, so the colour is
    // written as it stands with no swizzle.
    desc.r = 0x00FF0000;
    desc.g = 0x0000FF00;
    desc.b = 0x000000FF;
    desc.a = 0xFF000000;
    std::vector<uint8_t> texels;
    for (uint32_t i = 0; i < width * height; ++i)
        gfxtest::Put32(texels, argb);
    return gfxtest::MakeDds(desc, texels);
}

// A key-cap image of one colour in the prompt image layout.
std::vector<uint8_t> CapImage(int side, uint32_t argb) {
    // The pixel buffer holds four bytes a pixel, blue first: 0xFF2040C0 is stored as C0, 40, 20,
    // FF. The uint8_t casts keep the low byte of each shift.
    host::PixelImage image(side, side);
    for (size_t i = 0; i < image.bgra.size(); i += 4) {
        image.bgra[i] = uint8_t(argb);
        image.bgra[i + 1] = uint8_t(argb >> 8);
        image.bgra[i + 2] = uint8_t(argb >> 16);
        image.bgra[i + 3] = uint8_t(argb >> 24);
    }
    return WriteKeyCapImage(image);
}

// Holds everything the texture table, the replacement table, the file layer and the controller
// manager are given pointers to. Those modules outlive a test, so TearDown must detach them before
// the members are destroyed.
class TexReplaceTest : public rendertest::RendererTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        // Taken before the directory changes, so that TearDown can go back to it.
        saved_ = fs::current_path();
        root_ = fs::path(TestBuildDir()) / "testhome" / "render-texreplace";
        // Starts from an empty folder: a replacement picture left by an earlier test would
        // otherwise still be there for the next one to load.
        fs::remove_all(root_);
        fs::create_directories(root_ / "SYSTEM" / "texture_repalce");
        fs::create_directories(root_ / "SYSTEM" / "Tips_DDS");
        // The tests name their files relative to this folder, so the change has to come before the
        // file layer starts and before a test writes a file.
        fs::current_path(root_);
        ASSERT_EQ(FsInit(8, &work_, 712, dirBuffer_), 0);
        hxInitTextureTable(table_.data(), kTextureTableSize);
        cap_ = FindKeyCapEntry(kCap16);
        ASSERT_NE(cap_, nullptr);
        // The side comes from the entry itself, so the image agrees with the size the entry
        // declares. Different colours per device let one texel tell which copy is shown.
        cap_->keyboardImage = CapImage(cap_->width, kKeyboardColour);
        cap_->xinputImage = CapImage(cap_->width, kPadColour);

        // The fake goes in before the manager is initialised, so that no step of the manager meets
        // the machine's real devices.
        host::SetInputBackend(&fake_);
        fake_.AttachGamepad(0);
        manager_ = ControllerManager::GetInstance();
        manager_->SetPadRecords(&pad_, 1);
        manager_->SetKeyboardRecords(keyboard_, 1);
        manager_->Init(nullptr, nullptr);
    }
    // Replacements go first, while the texture table and the tip pictures they point into still
    // exist; the tables are detached next, and the manager is shut down before its records and its
    // input back end are taken away.
    void TearDown() override {
        ReleaseAllReplacedTextures();
        InstallTextureReplacementTable(nullptr, 0);
        FreeTipPictures();
        hxInitTextureTable(nullptr, 0);
        FreeKeyCapImages();
        manager_->Shutdown();
        manager_->SetPadRecords(nullptr, 0);
        manager_->SetKeyboardRecords(nullptr, 0);
        host::SetInputBackend(nullptr);
        // The last device is a global that a pad frame changes; putting the keyboard back gives
        // the following test the same starting point.
        LastInputDeviceGuid = KeyboardGuid;
        FsShutdown();
        fs::current_path(saved_);
        RendererTest::TearDown();
    }

    // The argument is usually a temporary that ends with the call, while the table is installed by
    // pointer, so the records are first copied into a member. In the tests that install in a loop,
    // the previous replacement is restored before the next call overwrites them.
    void Install(const std::vector<TextureReplacement>& records) {
        records_ = records;
        InstallTextureReplacementTable(records_.data(), int32_t(records_.size()));
    }

    // An archive "SYSTEM/<name>.PVM" of `n` 32 x 32 textures in the format, with indices from `first`.
    static void WriteArchive(const std::string& name, uint32_t n, uint32_t first, uint32_t pixelFormat) {
        // The picture is opaque green, which is 0xF0F0 in 4444. The tests' keys combine the
        // archive name and the list position, so entry 3 of RPL is "RPL_3_", while the texture
        // itself is named "RPL3".
        pw::Picture p;
        p.width = p.height = 32;
        p.argb.assign(32 * 32, 0xFF00FF00u);
        std::vector<pw::ArchiveTexture> t;
        for (uint32_t i = 0; i < n; ++i)
            t.push_back(
                {name + std::to_string(i), first + i,
                 pw::PvrtChunk(pixelFormat, pw::kTwiddled, 32, 32, pw::Texels16(p, pixelFormat, true))});
        WriteBytes(fs::path("SYSTEM") / (name + ".PVM"), pw::Pvm(t));
    }

    // One frame of the main loop's input and prompt steps: the poll records the device, the refresh
    // puts its copies in.
    void Frame() {
        // With the two calls the other way round, a change of device would show one frame late and
        // the checks after a single frame would fail.
        manager_->Poll();
        RefreshReplacedTextures();
    }
    // The pad is cleared before the poll so that the key is the sole input of this frame. The key
    // goes up after it, so a PadFrame that follows polls with no key down.
    void KeyboardFrame() {
        fake_.SetGamepad(0, {});
        fake_.SetKey(kDikReturn, true);
        Frame();
        fake_.SetKey(kDikReturn, false);
    }
    // The mirror of KeyboardFrame: the button is down for this poll alone, and the key was already
    // let go by the frame before.
    void PadFrame() {
        fake_.SetGamepad(0, {.buttons = host::kPadA});
        Frame();
        fake_.SetGamepad(0, {});
    }

    // Texel (x, y) of level 0, 2 or 4 bytes by the format.
    static uint32_t Texel(RenderTexture* t, uint32_t x, uint32_t y) {
        // Works on a base level locked read-only. The row offset uses the pitch, which may be
        // wider than the texels, and v starts at zero so a 2-byte texel leaves the upper half
        // clear. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        TextureLock lock;
        EXPECT_TRUE(t->Lock(0, &lock, nullptr, LockMode::kReadOnly));
        const uint32_t bytes = BytesPerTexel(t->GetFormat());
        uint32_t v = 0;
        std::memcpy(&v, static_cast<uint8_t*>(lock.bits) + y * uint32_t(lock.pitch) + x * bytes, bytes);
        t->Unlock();
        return v;
    }
    // Makes a 16 x 16 texture with one level, the low 2 or 4 bytes of `texel` in each place. The
    // caller owns it and deletes it once the slot has been restored.
    static RenderTexture* Flat(RenderFormat format, uint32_t texel) {
        auto* t = new RenderTexture();
        EXPECT_TRUE(t->CreateEmpty(TextureKind::kTexture2D, 16, 16, 1, format, 1, ResourcePool::kManaged, 0));
        TextureLock lock;
        EXPECT_TRUE(t->Lock(0, &lock, nullptr, LockMode::kNone));
        const uint32_t bytes = BytesPerTexel(format);
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                std::memcpy(static_cast<uint8_t*>(lock.bits) + y * uint32_t(lock.pitch) + x * bytes, &texel,
                            bytes);
        t->Unlock();
        return t;
    }
    // Reads the pointer afresh at each call, since the refresh swaps the texture in the entry when
    // it shows a copy.
    static RenderTexture* Slot(TEXLIST* list, int32_t i) { return GetTexListEntry(list, i)->info.texture; }

    fs::path saved_, root_;
    FsWork work_;
    // The 712 here must stay equal to the count passed to FsInit in SetUp: 16 + 44 * 712 = 31344
    // bytes.
    uint8_t dirBuffer_[16 + 44 * 712];
    std::vector<TextureEntry> table_ = std::vector<TextureEntry>(kTextureTableSize);
    // Backing store of the installed replacement table, so it must not be changed while a
    // replacement still depends on it.
    std::vector<TextureReplacement> records_;
    // Points into the key-cap table and is not owned here; its images are dropped by
    // FreeKeyCapImages in TearDown.
    KeyCapEntry* cap_ = nullptr;
    host::FakeInput fake_;
    ControllerManager* manager_ = nullptr;
    PadRecord pad_{};
    KeyboardRecord keyboard_[1] = {};
};

TEST_F(TexReplaceTest, AReplacementPictureTakesItsEntryForEveryDeviceAndNotTheEntryWithALongerNumber) {
    Install({{.kind = kReplacePictureOnly, .key = "RPL_3_", .variant = 1}});
    // Fourteen textures are the least that give an entry 13, whose key also ends in "3_". A
    // comparison of the ending alone would replace it too.
    WriteArchive("RPL", 14, 4000, pw::kRgb565);
    WriteBytes("SYSTEM/texture_repalce/RPL_3_.dds", FlatDds(8, 8, 0xFFFF0000u));
    std::vector<TEXNAME> names(14);
    TEXLIST list{names.data(), 14};
    ASSERT_EQ(LoadPvm("RPL", &list), 14);
    // Saved before the first frame, while the entries still show the textures from the archive;
    // later checks compare against these pointers.
    RenderTexture* const plain3 = Slot(&list, 3);
    RenderTexture* const plain13 = Slot(&list, 13);
    ASSERT_NE(plain3, nullptr);
    EXPECT_TRUE(IsTextureReplaced("RPL_3_", 1));
    EXPECT_FALSE(IsTextureReplaced("RPL_13_", 1));
    for (int device = 0; device < 2; ++device) {
        // The second round runs pad, keyboard, pad, so the picture must also be right after a
        // switch away and back. The first round stays on the keyboard for three frames.
        device == 0 ? KeyboardFrame() : PadFrame();
        KeyboardFrame();
        device == 0 ? KeyboardFrame() : PadFrame();
        RenderTexture* shown = Slot(&list, 3);
        EXPECT_NE(shown, plain3) << device;
        // The archive's textures are 32 wide and the picture is 8, so the width alone shows which
        // one is in the entry.
        EXPECT_EQ(shown->GetWidth(), 8u) << device;
        EXPECT_EQ(Texel(shown, 5, 5), 0xFFFF0000u) << device;
        EXPECT_EQ(Slot(&list, 13), plain13) << device;
    }
    // Releasing the list puts the loaded texture back before its references drop.
    EXPECT_EQ(hxReleaseTexList(&list), 1);
    EXPECT_FALSE(IsTextureReplaced("RPL_3_", 1));
}

TEST_F(TexReplaceTest, PromptsShowTheKeyboardCapsThenThePadsOnTheFrameAfterAPadButton) {
    Install(
        {{.kind = kReplaceImage4444, .key = "CAPS_0_", .variant = 1, .x = 4, .y = 2, .keyCapId = kCap16}});
    WriteArchive("CAPS", 2, 4100, pw::kArgb4444);
    std::vector<TEXNAME> names(2);
    TEXLIST list{names.data(), 2};
    ASSERT_EQ(LoadPvm("CAPS", &list), 2);
    RenderTexture* const plain = Slot(&list, 0);
    const uint32_t ground = Texel(plain, 0, 0);
    // Opaque green in 4444: alpha F, red 0, green F, blue 0.
    EXPECT_EQ(ground, 0xF0F0u);

    KeyboardFrame();
    EXPECT_EQ(LastInputDeviceGuid, KeyboardGuid);
    ASSERT_NE(Slot(&list, 0), plain);
    // The cap's top-left texel: 0xFF2040C0 keeps the high nibble of each channel, which gives F,
    // 2, 4, C.
    EXPECT_EQ(Texel(Slot(&list, 0), 4, 2), 0xF24Cu);
    // A 16 x 16 cap at (4, 2) covers x 4 to 19 and y 2 to 17, so this is its last texel, and the
    // two checks below sit one texel outside its right and left edges.
    EXPECT_EQ(Texel(Slot(&list, 0), 19, 17), 0xF24Cu);
    EXPECT_EQ(Texel(Slot(&list, 0), 20, 2), ground);
    EXPECT_EQ(Texel(Slot(&list, 0), 3, 2), ground);
    KeyboardFrame();

    PadFrame();
    EXPECT_EQ(LastInputDeviceGuid, XInputProductGuid);
    // One pad frame is enough for the switch: 0xFFC04020 shortens to 0xFC42.
    EXPECT_EQ(Texel(Slot(&list, 0), 4, 2), 0xFC42u);
    KeyboardFrame();
    EXPECT_EQ(Texel(Slot(&list, 0), 4, 2), 0xF24Cu);

    // The slot is found by its address, so the entry's own pointer has to be passed, not a copy of
    // it.
    EXPECT_EQ(RestoreReplacedTexture(&GetTexListEntry(&list, 0)->info.texture), 1);
    EXPECT_EQ(Slot(&list, 0), plain);
    EXPECT_EQ(hxReleaseTexList(&list), 1);
}

TEST_F(TexReplaceTest, ReplacingTwiceMakesOneRecordAndRestoringTwiceGivesOneThenZero) {
    Install(
        {{.kind = kReplaceFill32, .key = "ONE", .variant = 1, .keyCapId = kCap16, .width = 2, .height = 2}});
    RenderTexture* plain = Flat(RenderFormat::kA8R8G8B8, 0xFF000000u);
    RenderTexture* slot = plain;
    // The first call makes the record; the second is refused because this slot already has one.
    // The refusals below leave that record as it is.
    EXPECT_TRUE(ReplaceTexture(&slot, plain, "ONE", 1));
    EXPECT_FALSE(ReplaceTexture(&slot, plain, "ONE", 1));
    EXPECT_FALSE(ReplaceTexture(&slot, plain, "ONE", 2)) << "no table record for variant 2";
    EXPECT_FALSE(ReplaceTexture(&slot, plain, "ON", 1)) << "keys match exactly";
    // The copy appears in the slot on the refresh. Since the refresh writes through the address of
    // the local variable, the slot must be restored before it goes out of scope and before the
    // texture is deleted.
    KeyboardFrame();
    EXPECT_NE(slot, plain);
    EXPECT_EQ(RestoreReplacedTexture(&slot), 1);
    EXPECT_EQ(slot, plain);
    EXPECT_EQ(RestoreReplacedTexture(&slot), 0);
    EXPECT_FALSE(IsTextureReplaced("ONE", 1));
    delete plain;
}

// Every kind on its texel size: the texel at (0, 0) of the keyboard copy. The key cap is one colour.
TEST_F(TexReplaceTest, KindsDrawByTheirTexelRules) {
    // Image kinds take the cap's channels shortened to the format: 0x80FF8040 gives 0x8F84 in
    // 4444, and 0xFE08 in 1555, where alpha 0x80 sets the single bit. The Rgb kind keeps the
    // ground's alpha nibble, 3. Blends weigh cap and ground by the cap's alpha and keep the
    // ground's alpha: at 128 of 255, red 100 over 0 gives 50 (0x32) and green 0 over 200 gives 99
    // (0x63).
    const struct Case {
        int32_t kind;
        RenderFormat format;
        uint32_t ground, cap, colour;
        // Zero except in the last case, where a 16-wide cap at x = 1 would end at 17 in a 16-wide
        // texture and is therefore not drawn.
        int32_t x;
        uint32_t expected;
    } cases[] = {
        {kReplaceImage32, RenderFormat::kA8R8G8B8, 0xFF000000u, 0x80FF8040u, 0, 0, 0x80FF8040u},
        {kReplaceFill32, RenderFormat::kA8R8G8B8, 0xFF000000u, 0x80FF8040u, 0xFF123456u, 0, 0xFF123456u},
        {kReplaceImage4444, RenderFormat::kA4R4G4B4, 0x0000u, 0x80FF8040u, 0, 0, 0x8F84u},
        {kReplaceFill4444, RenderFormat::kA4R4G4B4, 0x0000u, 0x80FF8040u, 0xF0A05030u, 0, 0xFA53u},
        {kReplaceImageRgb4444, RenderFormat::kA4R4G4B4, 0x3000u, 0x80FF8040u, 0, 0, 0x3F84u},
        {kReplaceImage1555, RenderFormat::kA1R5G5B5, 0x0000u, 0x80FF8040u, 0, 0, 0xFE08u},
        {kReplaceBlend1555, RenderFormat::kA1R5G5B5, 0xFC00u, 0x80640000u, 0, 0, 0xD400u},
        {kReplaceBlend32, RenderFormat::kA8R8G8B8, 0x1100C800u, 0x80640000u, 0, 0, 0x11326300u},
        {kReplaceBlend4444, RenderFormat::kA4R4G4B4, 0x5F00u, 0x80640000u, 0, 0, 0x5A00u},
        {kReplaceBlend565, RenderFormat::kR5G6B5, 0xFFE0u, 0x80640000u, 0, 0, 0xABE0u},
        {kReplacePictureOnly, RenderFormat::kA8R8G8B8, 0xFF000000u, 0x80FF8040u, 0, 0, 0xFF000000u},
        // The wrong texel size, and a cap that does not fit: nothing drawn.
        {kReplaceImage32, RenderFormat::kA4R4G4B4, 0x1234u, 0x80FF8040u, 0, 0, 0x1234u},
        {kReplaceImage4444, RenderFormat::kA4R4G4B4, 0x1234u, 0x80FF8040u, 0, 1, 0x1234u},
    };
    for (const Case& c : cases) {
        Install({{.kind = c.kind,
                  .key = "K_",
                  .variant = 1,
                  .x = c.x,
                  .keyCapId = kCap16,
                  .width = 4,
                  .height = 4,
                  .colour = c.colour}});
        // Set before ReplaceTexture and the frame, so the copy is made from this case's cap and
        // not from the one before.
        cap_->keyboardImage = CapImage(cap_->width, c.cap);
        RenderTexture* plain = Flat(c.format, c.ground);
        RenderTexture* slot = plain;
        ASSERT_TRUE(ReplaceTexture(&slot, plain, "K_", 1)) << c.kind;
        KeyboardFrame();
        // Holds for the cases that draw nothing as well: the slot still gets a copy, whose texels
        // equal the ground.
        ASSERT_NE(slot, plain) << c.kind;
        EXPECT_EQ(Texel(slot, uint32_t(c.x), 0), c.expected) << c.kind;
        EXPECT_EQ(RestoreReplacedTexture(&slot), 1);
        delete plain;
    }
}

TEST_F(TexReplaceTest, RectangleCopiesMoveTexelsUnlessTheRectanglesOverlapOrLeaveTheTexture) {
    // The rectangles are 4 x 4. From (0, 0) to (8, 8) they are apart; to (2, 2) they share texels
    // 2 and 3 on both axes; a source at (14, 14) would reach 17 in a texture that ends at 15.
    const struct Case {
        int32_t x, y, sourceX, sourceY;
        bool copied;
    } cases[] = {{8, 8, 0, 0, true}, {2, 2, 0, 0, false}, {8, 8, 14, 14, false}};
    for (const Case& c : cases) {
        Install({{.kind = kReplaceRectCopy,
                  .key = "R_",
                  .variant = 1,
                  .x = c.x,
                  .y = c.y,
                  .keyCapId = kCap16,
                  .width = 4,
                  .height = 4,
                  .sourceX = c.sourceX,
                  .sourceY = c.sourceY}});
        RenderTexture* plain = Flat(RenderFormat::kA4R4G4B4, 0x1111u);
        TextureLock lock;
        ASSERT_TRUE(plain->Lock(0, &lock, nullptr, LockMode::kNone));
        // One marked texel at the source's top-left corner is enough, because a copy must bring it
        // to the destination's top-left corner. Where the copy is refused, the ground 0x1111 stays
        // there.
        const uint16_t mark = 0xABCD;
        std::memcpy(static_cast<uint8_t*>(lock.bits) + uint32_t(c.sourceY) * uint32_t(lock.pitch) +
                        uint32_t(c.sourceX) * 2,
                    &mark, 2);
        plain->Unlock();
        RenderTexture* slot = plain;
        ASSERT_TRUE(ReplaceTexture(&slot, plain, "R_", 1));
        KeyboardFrame();
        EXPECT_EQ(Texel(slot, uint32_t(c.x), uint32_t(c.y)), c.copied ? 0xABCDu : 0x1111u) << c.x;
        EXPECT_EQ(RestoreReplacedTexture(&slot), 1);
        delete plain;
    }
}

TEST_F(TexReplaceTest, TheTipScreensButtonStripFollowsTheDevice) {
    // The key is the picture's path with underscores for the slashes and without the extension.
    // The cap starts at x = 2, so columns 0 and 1 keep the strip's own colour.
    Install({{.kind = kReplaceImage32,
              .key = "system_Tips_DDS_Button",
              .variant = 1,
              .x = 2,
              .keyCapId = kCap16}});
    WriteBytes("SYSTEM/Tips_DDS/Button.dds", FlatDds(64, 16, 0xFF101010u));
    GetScreenSettings().language = 1;
    // Drops whatever an earlier load left, so the load below has to read the file just written.
    FreeTipPictures();
    EXPECT_EQ(LoadTipPictures(), 1);
    RenderTexture* const plain = GetTipPicture(kTipPictureButtons);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(IsTextureReplaced("system_Tips_DDS_Button", 1));
    KeyboardFrame();
    ASSERT_NE(GetTipPicture(kTipPictureButtons), plain);
    EXPECT_EQ(Texel(GetTipPicture(kTipPictureButtons), 2, 0), kKeyboardColour);
    EXPECT_EQ(Texel(GetTipPicture(kTipPictureButtons), 0, 0), 0xFF101010u);
    PadFrame();
    EXPECT_EQ(Texel(GetTipPicture(kTipPictureButtons), 2, 0), kPadColour);
    // Freeing the pictures gives the slot its own picture back first.
    FreeTipPictures();
    EXPECT_FALSE(IsTextureReplaced("system_Tips_DDS_Button", 1));
}

TEST_F(TexReplaceTest, ACompressedReplacementPictureIsCopiedByBlockRows) {
    Install({{.kind = kReplacePictureOnly, .key = "DXT_0_", .variant = 1}});
    WriteArchive("DXT", 1, 4200, pw::kRgb565);
    gfxtest::DdsDesc desc;
    desc.width = 8;
    desc.height = 8;
    desc.pfFlags = 0x4;
    desc.fourcc = 0x31545844; // "DXT1"
    std::vector<uint8_t> blocks;
    for (uint32_t i = 0; i < 4; ++i) {
        // With both end colours equal and the index bits all zero, each block decodes to plain
        // red.
        gfxtest::Put32(blocks, 0xF800F800u); // both end colours red
        gfxtest::Put32(blocks, 0u);
    }
    WriteBytes("SYSTEM/texture_repalce/DXT_0_.dds", gfxtest::MakeDds(desc, blocks));
    std::vector<TEXNAME> names(1);
    TEXLIST list{names.data(), 1};
    ASSERT_EQ(LoadPvm("DXT", &list), 1);
    KeyboardFrame();
    RenderTexture* shown = Slot(&list, 0);
    // The copy keeps the picture's compressed format and does not take the 565 format of the
    // archive's texture.
    ASSERT_EQ(shown->GetFormat(), RenderFormat::kDXT1);
    TextureLock lock;
    ASSERT_TRUE(shown->Lock(0, &lock, nullptr, LockMode::kReadOnly));
    // The bytes are copied out before Unlock, since the locked pointer is not valid after it. An 8
    // x 8 DXT1 picture has two blocks of 8 bytes in a block row, so the pitch is 16 and these 16
    // bytes are the whole first row of blocks.
    std::vector<uint8_t> copied(static_cast<uint8_t*>(lock.bits), static_cast<uint8_t*>(lock.bits) + 16);
    const int32_t pitch = lock.pitch;
    shown->Unlock();
    EXPECT_EQ(pitch, 16);
    EXPECT_EQ(std::vector<uint8_t>(blocks.begin(), blocks.begin() + 16), copied);
    EXPECT_EQ(hxReleaseTexList(&list), 1);
}

} // namespace
