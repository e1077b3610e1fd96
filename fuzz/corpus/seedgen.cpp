// Writes the fuzz targets' seed corpora (fuzz/corpus/<target>/) from the game's own writers, the files the
// build generates and the tests' fixtures, so that every target starts from inputs its parser accepts.
// Not part of the build; see README.md beside it for the command that builds and runs it.
//
//   seedgen <source folder> <build folder> <corpus folder>
#include "Advertise/savedata.h"
#include "content/handheld.h"
#include "content/kessikbundle.h"
#include "content/q407mk2bundle.h"
#include "host/font.h"
#include "host/gfx/dds.h"
#include "host/steamstats.h"
#include "orv/IniFile.h"
#include "orv/KeyCaps.h"

#include "../../tests/audio/testworld.h"
#include "../../tests/movie/testmovie.h"
#include "../../tools/texwriter/pvrwriter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds each seed as a byte vector and stores it under the corpus folder, in a subfolder named
// after its target. Some seeds are copied from the build and source trees, some are assembled here
// field by field, and the rest come from the writers of the game, the tools and the tests. Writers
// that need a real file work in a scratch folder, and the result is read back from there. g_corpus
// must be set before the first Put, and the scratch folder has to last until the final file in it
// has been read.
fs::path g_corpus;

// Creates the target's folder first, because an output stream does not make missing folders. A
// seed of the same name is replaced, so running the generator again refreshes the corpus in place.
void Put(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(g_corpus / target);
    std::ofstream(g_corpus / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stores the characters alone, with no terminating zero, so a parser given this seed must stop by
// its size.
void PutText(const std::string& target, const std::string& name, const std::string& text) {
    Put(target, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Reads in binary so that line ends and zero bytes survive. A file that cannot be opened gives an
// empty vector.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Looks only at the folder's own files, not at subfolders. rfind from position 0 can match only at
// the start of the name, which makes it a prefix test, and an empty prefix takes every regular
// file. A missing folder throws, which ends the run.
void CopyFiles(const std::string& target, const fs::path& folder, const std::string& prefix) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename().string().rfind(prefix, 0) == 0)
            Put(target, e.path().filename().string(), ReadAll(e.path()));
}

// Model bundles as the bundle tests build them: a model chunk (points, one triangle set, a model and
// two objects, the second the child of the first) and a motion chunk (one track block, keys, a motion).
class BundleWriter {
  public:
    // The bundle begins with eight zero bytes, so the first chunk header stands at offset 8.
    BundleWriter() { bytes.resize(8, 0); }
    uint32_t Here() const { return static_cast<uint32_t>(bytes.size()); }
    void U16(uint16_t v) { Raw(&v, 2); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    // Writes an eight-byte chunk header: the type, a zero half-word and a size of 0 that Close
    // fills in later. The returned offset is that of the header, not of the data, and Close needs
    // it. Since the caller holds it, chunks can be nested.
    uint32_t Open(uint16_t type) {
        const uint32_t at = Here();
        U16(type), U16(0), U32(0);
        return at;
    }
    // The size leaves out the header and is taken before the padding, so the zeros that align the
    // next chunk to four bytes are not counted. Chunks nested inside are counted whole, with their
    // own padding, so inner chunks must be closed first.
    void Close(uint32_t at) {
        const uint32_t size = Here() - at - 8;
        std::memcpy(&bytes[at + 4], &size, 4);
        while (Here() % 4)
            bytes.push_back(0);
    }
    std::vector<uint8_t> bytes;

  private:
    // Appends the value as it lies in memory, so the bundle takes the byte order of the machine
    // that runs the generator.
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

std::vector<uint8_t> Bundle(bool withMotion) {
    BundleWriter w;
    const uint32_t chunk = w.Open(1);
    // Offsets inside the model chunk count from the end of its header, not from the start of the
    // file. Here base is 16, and the points, whose own header comes first, lie at offset 8.
    const uint32_t base = w.Here();
    const uint32_t points = w.Open(8);
    const uint32_t pointsAt = w.Here() - base;
    for (int i = 0; i < 9; ++i)
        w.F32(static_cast<float>(i));
    const uint32_t indicesAt = w.Here() - base;
    // The fourth value brings the three indices from six bytes to eight. With the nine floats
    // before them the chunk's data is 36 + 8 = 44 bytes.
    w.U16(0), w.U16(1), w.U16(2), w.U16(0);
    w.Close(points);
    const uint32_t sets = w.Open(5);
    const uint32_t setAt = w.Here() - base;
    w.U16(0x0003), w.U16(1), w.U32(indicesAt), w.U32(0), w.U32(0), w.U32(0), w.U32(0);
    w.Close(sets);
    const uint32_t models = w.Open(6);
    // Unlike pointsAt and setAt this is a file offset, so base is taken off where the first object
    // refers to the model.
    const uint32_t modelAt = w.Here();
    w.U32(pointsAt), w.U32(0), w.U32(3), w.U32(setAt), w.U32(0), w.U16(1), w.U16(0);
    w.F32(1), w.F32(2), w.F32(3), w.F32(10);
    w.Close(models);
    const uint32_t objects = w.Open(7);
    // The first object names its child before the child is written, so the offset is worked out
    // ahead. An object record is 13 words of four bytes, or 52 bytes; adding or removing a field
    // below must change this number too.
    const uint32_t second = w.Here() + 52 - base;
    w.U32(0x10), w.U32(modelAt - base), w.F32(1), w.F32(2), w.F32(3), w.U32(0x4000), w.U32(0), w.U32(0);
    w.F32(1), w.F32(1), w.F32(1), w.U32(second), w.U32(0);
    // The child has zeros where its parent holds the model and child offsets, so it refers to no
    // model and ends the chain.
    w.U32(0), w.U32(0), w.F32(0), w.F32(5), w.F32(0), w.U32(0), w.U32(0), w.U32(0);
    w.F32(2), w.F32(2), w.F32(2), w.U32(0), w.U32(0);
    w.Close(objects);
    w.Close(chunk);
    if (withMotion) {
        const uint32_t motion = w.Open(3);
        const uint32_t mbase = w.Here();
        const uint32_t blocks = w.Open(3);
        w.U32(8), w.U32(2);
        const uint32_t tracksAt = w.Here();
        // Points at the keys, which are not written yet: 32 bytes of this block from tracksAt on,
        // then the eight-byte header of the key chunk, make 40. The offset counts from mbase and
        // comes to 56. Another word in this block would move the keys and needs the 40 raised.
        w.U32(tracksAt + 40 - mbase), w.U32(0), w.U32(2), w.U32(7);
        w.U32(0), w.U32(0), w.U32(0), w.U32(0);
        w.Close(blocks);
        const uint32_t keys = w.Open(9);
        for (int i = 0; i < 2; ++i)
            w.U32(static_cast<uint32_t>(i * 10)), w.F32(1), w.F32(2), w.F32(3);
        w.Close(keys);
        const uint32_t records = w.Open(4);
        // This offset counts from the data of the block chunk, eight bytes past mbase, while the
        // key offset above counts from mbase itself. It comes to 8, just past the block's first
        // two words.
        w.U32(tracksAt - (mbase + 8)), w.U32(30), w.U16(3), w.U16(2);
        w.Close(records);
        w.Close(motion);
    }
    // The closing chunk has type 0 and no data. It needs no Close, as Open has already written a
    // size of 0.
    w.Open(0);
    return w.bytes;
}

std::vector<uint8_t> Dds(host::gfx::Format format, host::gfx::TextureType type, uint32_t side, uint32_t depth,
                         uint32_t levels, uint32_t bytesPerBlock, uint32_t blockSide) {
    // The images are listed face by face, each face with its whole chain of levels, largest first.
    // A cube of side 4 with three levels thus gives 6 x 3 = 18 images.
    const uint32_t faces = type == host::gfx::TextureType::kCube ? 6 : 1;
    std::vector<std::vector<uint8_t>> images;
    for (uint32_t f = 0; f < faces; ++f) {
        for (uint32_t l = 0, s = side, d = depth; l < levels;
             ++l, s = std::max(1u, s / 2), d = std::max(1u, d / 2)) {
            // Rounds up, so a level smaller than a block still takes a whole one. With 4 x 4
            // blocks of 8 bytes, side 8 needs 2 x 2 blocks, or 32 bytes, and side 4 needs one, or
            // 8 bytes.
            const uint32_t blocks = (s + blockSide - 1) / blockSide;
            std::vector<uint8_t> image(size_t(blocks) * blocks * d * bytesPerBlock);
            // The face and the level shift the pattern, so that images in one file differ from
            // each other. The cast keeps the low eight bits.
            for (size_t i = 0; i < image.size(); ++i)
                image[i] = static_cast<uint8_t>(i * 7 + f * 31 + l);
            images.push_back(std::move(image));
        }
    }
    std::vector<uint8_t> out;
    // A refusal ends the whole run with status 1, so a corpus is not left short of a format
    // unnoticed.
    if (!host::gfx::WriteDds(&out, format, type, side, side, depth, levels, images)) {
        std::fprintf(stderr, "seedgen: WriteDds refused a format\n");
        std::exit(1);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: seedgen <source folder> <build folder> <corpus folder>\n");
        return 2;
    }
    const fs::path source = argv[1], build = argv[2];
    g_corpus = argv[3];
    // The process number keeps two runs at the same time out of each other's scratch files.
    const fs::path scratch = fs::temp_directory_path() / ("seedgen-" + std::to_string(getpid()));
    fs::create_directories(scratch);

    // Layout files written by the build's content generator.
    CopyFiles("setfile", build / "SYSTEM", "set");
    CopyFiles("camfile", build / "SYSTEM", "cam");
    CopyFiles("fieldmessages", build / "SYSTEM", "qm_mes_s_e");
    // The staff roll and the walker paths of the city and the past field.
    CopyFiles("staffroll", build / "SYSTEM", "Brakmoor_Orvstaff");
    CopyFiles("street_path", build / "SYSTEM", "qm_path");
    CopyFiles("street_path", build / "SYSTEM", "past_path");
    // Glyph descriptions drawn by the build's font generator.
    CopyFiles("font_description", build / "Font", "");
    // The empty prefix above copied the whole font folder, so what is not a .bin file is taken out
    // again. This works on the corpus folder itself and also removes other files that were there
    // before the run.
    for (const auto& e : fs::directory_iterator(g_corpus / "font_description"))
        if (e.path().extension() != ".bin") fs::remove(e.path());
    // The game's shader sources.
    CopyFiles("shader_source", source / "data" / "Shader", "");

    // A save record as the save layer writes it.
    {
        InitSaveData();
        SaveData& record = GetSaveData();
        for (int slot = 0; slot < kSaveStageSlots; ++slot)
            record.bestScore[slot] = slot * 1000;
        // The checksum is stamped after the last change to the record and before it is turned into
        // bytes; a score set later would leave a stale stamp in the seed.
        StampSaveCrc(record);
        uint8_t bytes[kSaveDataSize];
        SaveDataToBytes(record, bytes);
        Put("savefile", "Brakmoor01.wuq", std::vector<uint8_t>(bytes, bytes + kSaveDataSize));
    }

    // Ini text as the ini files rewrite it, and values as the fog switch reads them.
    {
        // The temporary stream below closes at the end of its statement, so the text is on disk
        // before Load opens the same path. The inner block likewise ends the life of ini before
        // ReadAll reads the rewritten file.
        const fs::path path = scratch / "config.ini";
        std::ofstream(path)
            << "; header\n[Brakmoor]\nFOG = 0\n# note\npadconfig=pad_user\n[pad_user]\nbuttons=11\n";
        {
            IniFile ini;
            ini.Load(path.string());
            ini.SetValue("pad_user", "pad0", "7");
        }
        Put("ini", "rewritten.ini", ReadAll(path));
        // Gathers awkward lines in one text: brackets inside a comment, both kinds of line end, a
        // commented-out key and a value that itself holds an equals sign.
        PutText("ini", "comments.ini", "# a [comment] line\n[Brakmoor]\r\nFOG=0\r\n//FOG=1\nkey=a=b\n");
        int n = 0;
        // Covers trailing letters, leading blanks with a plus sign, 2147483648, which is one more
        // than a signed 32-bit integer holds, a far larger negative number, and a word without
        // digits. They become value0 to value5.
        for (const char* v : {"0", "-12abc", " \t+7", "2147483648", "-99999999999", "off"})
            PutText("ini_number", "value" + std::to_string(n++), v);
        PutText("registry", "registry.ini", "[Brakmoor]\nlocale=1041\nsave_location=/home/player/saves\n");
        PutText("registry", "english.ini", "[Brakmoor]\r\nlocale = 1042\r\n");
    }

    // The statistics file as the statistics store writes it.
    {
        // Set before the statistics start, replacing a value already in the environment, so that
        // the store works in the scratch folder and not in the data folder of whoever runs this.
        setenv("XDG_DATA_HOME", scratch.c_str(), 1);
        host::SteamAPI_Init();
        host::ISteamUserStats stats;
        stats.SetAchievement("NEW_ACHIEVEMENT_1_0");
        stats.SetAchievement("NEW_ACHIEVEMENT_1_7");
        stats.StoreStats();
        Put("stats", "stats.ini", ReadAll(host::SteamStatsFilePath()));
        host::SteamAPI_Shutdown();
    }

    // One documents path starts from $HOME; the seed after it has an absolute path with a trailing
    // slash.
    PutText("userdirs", "user-dirs.dirs",
            "# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_MUSIC_DIR=\"/srv/music\"\n");
    PutText("userdirs", "absolute.dirs", "XDG_DOCUMENTS_DIR=\"/data/docs/\"\n");

    // Settings documents as the settings tests write them.
    PutText("xmlsettings", "system_config.xml",
            "<graphics_adapters selected_id=\"0\"><adapter vendorid=\"4318\" deviceid=\"7\" width=\"1280\" "
            "height=\"720\" refresh=\"60\" adapter_name=\"GPU\" adapter_description=\"a card\" "
            "adapter_id=\"PCI\\VEN\"/></graphics_adapters><custom_gfx_options AA=\"0\" v_sync=\"1\" "
            "fxaa=\"0\"/><audio_adapters se_volume=\"55\" voice_volume=\"80\" bgm_volume=\"100\" "
            "output_device_id=\"ffffffff-ffff-ffff-ffff-ffffffffffff\" output_device_name=\"out\" "
            "input_device_id=\"00000000-0000-0000-0000-000000000000\" input_device_name=\"in\"/>");
    // The second pad's button has no dir attribute, so the seeds also hold an element with a field
    // left out.
    PutText("xmlsettings", "input_config.xml",
            "<pad_config guid=\"6f1d2b61-d5a0-11cf-bfc7-444553540000\"><player_0>"
            "<BTN_START type=\"5\" index=\"9\" dir=\"0\"/><BTN_UP type=\"1\" index=\"1\" dir=\"-1\"/>"
            "<BTN_A type=\"5\" index=\"12\" dir=\"0\"/><BTN_RS type=\"4\" index=\"0\" dir=\"9000\"/>"
            "</player_0></pad_config><pad_config guid=\"00000000-0000-0000-0000-000000000000\">"
            "<player_0><BTN_B type=\"5\" index=\"32\"/></player_0></pad_config>");
    // The escaped question marks reach the file as plain ones. Unescaped, two of them followed by
    // the < of the closing tag could be read as a trigraph for a brace.
    PutText("xmlsettings", "keycap_config.xml",
            "<key_caps><keyboard><k1_0 BinSize=\"3\">?\?\?\?</k1_0><k1_12 BinSize=\"2\">@?@</k1_12>"
            "</keyboard><xbox><k1_4 BinSize=\"1\">@?</k1_4></xbox><dinput><controller "
            "guid=\"6f1d2b61-d5a0-11cf-bfc7-444553540000\"><k1_13 BinSize=\"1\">@?</k1_13></controller>"
            "</dinput></key_caps>");

    // Button-prompt pictures as the key-cap builder writes them, behind the target's two size bytes.
    {
        host::PixelImage image;
        image.width = 8;
        image.height = 6;
        image.bgra.resize(8 * 6 * 4);
        for (size_t i = 0; i < image.bgra.size(); ++i)
            image.bgra[i] = static_cast<uint8_t>(i * 13);
        // The two size bytes belong to the fuzz target, not to the picture. The same picture is
        // stored again with 16 and 70 in their place, and goes to the dds target without them.
        std::vector<uint8_t> seed = {30, 30};
        const std::vector<uint8_t> picture = WriteKeyCapImage(image);
        seed.insert(seed.end(), picture.begin(), picture.end());
        Put("keycap_picture", "picture8x6", seed);
        seed[0] = 16, seed[1] = 70;
        Put("keycap_picture", "picture8x6-stretched", seed);
        Put("dds", "keycap.dds", picture);
    }

    // DDS files from the texture writer: 2D chains, compressed blocks, a volume, cube maps.
    using host::gfx::Format;
    using host::gfx::TextureType;
    // The last four numbers are depth, levels, bytes per block and block side. Uncompressed
    // formats use a block side of 1, so their block is one pixel. Four levels from side 8 run 8,
    // 4, 2, 1, a complete chain.
    Put("dds", "argb-8-chain.dds", Dds(Format::kA8R8G8B8, TextureType::kTexture2D, 8, 1, 4, 4, 1));
    Put("dds", "dxt1-8.dds", Dds(Format::kDXT1, TextureType::kTexture2D, 8, 1, 2, 8, 4));
    Put("dds", "dxt5-4.dds", Dds(Format::kDXT5, TextureType::kTexture2D, 4, 1, 1, 16, 4));
    Put("dds", "l8-4.dds", Dds(Format::kL8, TextureType::kTexture2D, 4, 1, 1, 1, 1));
    Put("dds", "volume-4.dds", Dds(Format::kA8R8G8B8, TextureType::kVolume, 4, 4, 1, 4, 1));
    Put("dds_cube", "argb-4-chain.dds", Dds(Format::kA8R8G8B8, TextureType::kCube, 4, 1, 3, 4, 1));
    Put("dds_cube", "dxt1-4.dds", Dds(Format::kDXT1, TextureType::kCube, 4, 1, 1, 8, 4));
    Put("dds_cube", "r5g6b5-2.dds", Dds(Format::kR5G6B5, TextureType::kCube, 2, 1, 2, 2, 1));

    // Console textures from the texture writer: images of every data format, an archive, palettes. The
    // archive target's first byte gives the list's room (odd: 300).
    {
        namespace pw = pvrwrite;
        pw::Picture p;
        p.width = p.height = 8;
        // Gives 64 different opaque colours. The largest product, 63 * 0x030507 = 0xBE3CB9, fits
        // in 24 bits, so it cannot disturb the alpha byte.
        for (uint32_t i = 0; i < 64; ++i)
            p.argb.push_back(0xFF000000u | (i * 0x030507u));
        Put("pvr", "twiddled-565.pvr",
            pw::Pvr(7, pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, 8, 8, pw::Texels16(p, pw::kRgb565, true))));
        Put("pvr", "mip-1555.pvr",
            pw::Pvr(8, pw::PvrtChunk(pw::kArgb1555, pw::kTwiddledMip, 8, 8, pw::MipChain(p, pw::kArgb1555))));
        Put("pvr", "vq-4444.pvr",
            pw::Pvr(pw::kNoIndex,
                    pw::PvrtChunk(pw::kArgb4444, pw::kVq, 8, 8, pw::Vq(p, pw::kArgb4444, 256))));
        Put("pvr", "smallvq.pvr",
            pw::Pvr(9, pw::PvrtChunk(pw::kRgb565, pw::kSmallVq, 8, 8, pw::Vq(p, pw::kRgb565, 16))));
        Put("pvr", "pal4.pvr", pw::Pvr(10, pw::PvrtChunk(pw::kArgb1555, pw::kPal4, 8, 8, pw::Nibbles(p))));
        // Takes the first 32 pixels, the top four rows of the 8 x 8 picture, so that width and
        // height differ.
        Put("pvr", "rect-8x4.pvr",
            pw::Pvr(11, pw::PvrtChunk(
                            pw::kRgb565, pw::kRectangle, 8, 4,
                            pw::Texels16(
                                pw::Picture{8, 4, std::vector<uint32_t>(p.argb.begin(), p.argb.begin() + 32)},
                                pw::kRgb565, false))));
        const pw::Bytes archive = pw::Pvm(
            {{"one", 20, pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, 8, 8, pw::Texels16(p, pw::kRgb565, true))},
             {"two", 21,
              pw::PvrtChunk(pw::kArgb1555, pw::kTwiddledMip, 8, 8, pw::MipChain(p, pw::kArgb1555))}});
        // The leading byte is read by the target and is not part of the archive. Changing it from
        // odd to even tries the same archive with a different room for the list.
        std::vector<uint8_t> seed = {0x01};
        seed.insert(seed.end(), archive.begin(), archive.end());
        Put("pvm", "two.pvm", seed);
        seed[0] = 0x02;
        Put("pvm", "two-room2.pvm", seed);
        Put("pvm_archive", "two-room2.pvm", seed);
        seed[0] = 0x01;
        Put("pvm_archive", "two.pvm", seed);
        Put("pvp", "argb1555-16.pvp", pw::Pvp(0, std::vector<uint32_t>(p.argb.begin(), p.argb.begin() + 16)));
        Put("pvp", "argb8888-16.pvp", pw::Pvp(6, std::vector<uint32_t>(p.argb.begin(), p.argb.begin() + 16)));
    }

    // Model bundles, sound banks, PRS streams and a movie as the tests build them.
    Put("nbbundle", "model.nb", Bundle(false));
    Put("nbbundle", "model-motion.nb", Bundle(true));
    Put("bossbundle", "q407r.nb", BuildQ407Mk2Bundle());
    Put("bossbundle", "klonket.nb", BuildKessikBundle());
    Put("sound_bank", "two.bank",
        testworld::MakeBank(
            {{"B01_00_00.wav", testworld::Tone(10, 1)}, {"B01_00_01.wav", testworld::Tone(20, 2)}}));
    Put("sound_bank", "one.bank", testworld::MakeBank({{"B02_01_00.wav", testworld::Tone(4, 300)}}));
    {
        // The first byte chooses the output buffer (odd: the framework's full size).
        const std::vector<std::vector<uint8_t>> streams = {
            {0x05, 0x41, 0x00, 0x00},
            {0x59, 0x41, 0xFF, 0x00, 0x00},
            {0x15, 0x7A, 0xF8, 0xFF, 0xFF, 0x00, 0x00},
            {0x7F, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 0x05, 0xFB, 0xFF, 0x00, 0x00}};
        int n = 0;
        for (const std::vector<uint8_t>& s : streams) {
            // The odd first byte selects the full-size output buffer for each stream.
            std::vector<uint8_t> seed = {0x01};
            seed.insert(seed.end(), s.begin(), s.end());
            Put("prs", "stream" + std::to_string(n++), seed);
        }
    }
    {
        TestMovieDesc shape;
        shape.frames = 3;
        shape.width = 32;
        shape.height = 32;
        const fs::path movie = scratch / "movie.sfd";
        // When the movie cannot be written its seeds are left out and the run goes on.
        if (WriteTestMovie(movie.string(), shape)) {
            std::vector<uint8_t> bytes = ReadAll(movie);
            Put("movie_stream", "mpeg1.sfd", bytes);
            // The whole stream is stored before the cut, as the header target gets at most the
            // first 16384 bytes of the same vector.
            if (bytes.size() > 16384) bytes.resize(16384);
            Put("movie_header", "mpeg1-head", bytes);
        }
        // The second movie differs only in having no sound. It overwrites the first at the same
        // path, whose bytes have already been stored.
        shape.audio = false;
        if (WriteTestMovie(movie.string(), shape)) {
            std::vector<uint8_t> bytes = ReadAll(movie);
            Put("movie_stream", "mpeg1-video-only.sfd", bytes);
            if (bytes.size() > 16384) bytes.resize(16384);
            Put("movie_header", "mpeg1-video-only-head", bytes);
        }
    }
    // Music streams: the sound headers' seeds, whole.
    CopyFiles("music_stream", source / "fuzz" / "corpus" / "audio_headers", "");
    // Handheld images as the build assembles them, unpacked (the title files hold them PRS-packed). The bank
    // test's 512 KiB image is left out so that the fuzzer's inputs stay small.
    Put("handheld_image", "testcard.bin", BuildHandheldImage(kHandheldTestCard, 0));
    Put("handheld_image", "spritegame.bin", BuildHandheldImage(kHandheldSpriteGame, 0));
    Put("handheld_image", "linkdemo.bin", BuildHandheldImage(kHandheldLinkDemo, 0));
    // Comes last because the ini, statistics and movie seeds were all read back from this folder.
    fs::remove_all(scratch);
    return 0;
}
