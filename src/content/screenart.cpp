#include "content/screenart.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "../../tools/texwriter/pvrwriter.h"
#include "host/fileio.h"
#include "host/font.h"

namespace pw = pvrwrite;

namespace {

constexpr uint32_t kFirstIndex = 0x00B80000; // this content's own range of global indices
constexpr uint32_t kClear = 0x00000000u, kWhite = 0xFFFFFFFFu;
constexpr const char* kFaceFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

pw::Picture Blank(uint32_t width, uint32_t height, uint32_t argb = kClear) {
    pw::Picture p;
    p.width = width;
    p.height = height;
    p.argb.assign(size_t(width) * height, argb);
    return p;
}

void Fill(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t argb) {
    for (uint32_t y = y0; y < y1 && y < p.height; ++y)
        for (uint32_t x = x0; x < x1 && x < p.width; ++x)
            p.argb[size_t(y) * p.width + x] = argb;
}

uint32_t Shade(uint32_t argb, uint32_t numerator, uint32_t denominator) {
    uint32_t out = argb & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((argb >> shift) & 0xFFu) * numerator / denominator) & 0xFFu) << shift;
    return out;
}

bool FontReady() {
    static const bool started = host::StartFontLibrary({kFaceFiles[0], kFaceFiles[1]});
    return started;
}

// Text centred on (cx, cy), drawn over what is there.
void Text(pw::Picture& p, const std::string& text, float points, float cx, float cy, uint32_t argb = kWhite) {
    if (!FontReady()) return;
    std::unique_ptr<host::TextFont> font = host::TextFont::Create(points);
    if (font == nullptr) return;
    host::PixelImage image(static_cast<int>(p.width), static_cast<int>(p.height));
    const std::u32string u = host::DecodeUtf8(text);
    const host::TextExtent e = font->Measure(u);
    font->Draw(image, u, cx - e.width / 2.0f, cy - e.height / 2.0f, argb);
    for (size_t i = 0; i < p.argb.size(); ++i) {
        const uint32_t a = image.bgra[i * 4 + 3];
        if (a == 0) continue;
        const uint32_t old = p.argb[i];
        const uint32_t alpha = std::max<uint32_t>(a, old >> 24);
        p.argb[i] = alpha << 24 | (a >= 128 ? (argb & 0xFFFFFFu) : (old & 0xFFFFFFu));
    }
}

// A word on a clear ground, sized to the height.
pw::Picture Word(const std::string& text, uint32_t width, uint32_t height, uint32_t argb = kWhite) {
    pw::Picture p = Blank(width, height);
    Text(p, text, static_cast<float>(height) * 0.6f, static_cast<float>(width) / 2.0f,
         static_cast<float>(height) / 2.0f, argb);
    return p;
}

// A tile of diagonal bands in a colour, with a lighter rim on the tile's outer edges.
pw::Picture Tile(uint32_t side, uint32_t colour, uint32_t variant) {
    pw::Picture p = Blank(side, side);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            p.argb[size_t(y) * side + x] =
                ((x + y + variant * 16) / (side / 8 + 1)) % 2 == 0 ? colour : Shade(colour, 3, 4);
    return p;
}

// A filled disc (or ring) of a colour in a square picture.
pw::Picture Disc(uint32_t side, uint32_t argb, float inner) {
    pw::Picture p = Blank(side, side);
    const float r = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const float d = dx * dx + dy * dy;
            if (d <= r * r && d >= inner * inner * r * r) p.argb[size_t(y) * side + x] = argb;
        }
    return p;
}

pw::Bytes Square(const pw::Picture& p) {
    return pw::PvrtChunk(pw::kArgb4444, pw::kVq, p.width, p.height, pw::Vq(p, pw::kArgb4444, 256));
}

pw::Bytes Plain(const pw::Picture& p) {
    return pw::PvrtChunk(pw::kArgb4444, pw::kRectangle, p.width, p.height,
                         pw::Texels16(p, pw::kArgb4444, false));
}

struct Archive {
    std::string name;
    std::vector<pw::Picture> pictures;
};

Archive TitleBack() {
    Archive a{"ava_title_back_e", {}};
    for (uint32_t i = 0; i < 8; ++i)
        a.pictures.push_back(Tile(i < 4 ? 256 : 128, 0xFF5A2A8Cu + i * 0x00060A00u, i));
    return a;
}

// The main menu's words by sprite: 0 action stages, 1 story, 2 mission, 3 sub-games, 5 trial, 7 emblems,
// 9 back (the others unused).
Archive ModeWords(const std::string& name, bool japanese) {
    static const char* const kEnglish[10] = {"ACTION STAGES", "STORY", "MISSION", "SUB-GAMES", "",
                                             "TRIAL",         "",      "EMBLEMS", "",          "BACK"};
    static const char* const kJapanese[10] = {"AKUSHON",  "SUTORII", "MISSHON",  "MINI GEEMU", "",
                                              "TORAIARU", "",        "EMBUREMU", "",           "MODORU"};
    Archive a{name, {}};
    for (uint32_t i = 0; i < 10; ++i)
        a.pictures.push_back(Word(japanese ? kJapanese[i] : kEnglish[i], 256, 32));
    return a;
}

Archive ItemWords(const std::string& name, const std::vector<std::string>& words) {
    Archive a{name, {}};
    for (const std::string& w : words)
        a.pictures.push_back(Word(w, 256, 32));
    return a;
}

Archive CharacterRing() {
    Archive a{"ava_chsel", {}};
    a.pictures.push_back(Tile(256, 0xFF2040A0u, 0));                      // 0 base
    a.pictures.push_back(Word("STORY", 128, 32, 0xFFFFE040u));            // 1 tab
    a.pictures.push_back(Word("TRIAL", 128, 32, 0xFFFFE040u));            // 2 tab
    a.pictures.push_back(Disc(128, 0xFF3050D0u, 0.0f));                   // 3 stand
    a.pictures.push_back(Disc(256, 0x80FFC040u, 0.8f));                   // 4 glow
    a.pictures.push_back(Disc(256, 0xFFFFD060u, 0.92f));                  // 5 lower rim
    a.pictures.push_back(Disc(256, 0xFFFFD060u, 0.92f));                  // 6 upper rim
    a.pictures.push_back(Disc(256, 0x60102040u, 0.0f));                   // 7 ring disc
    a.pictures.push_back(Word("STORY PROGRESS", 256, 32));                // 8
    a.pictures.push_back(Word("CHARACTER SELECT", 512, 48, 0xFFFFFFFFu)); // 9 title
    return a;
}

Archive Pieces(const std::string& name, uint32_t colour) {
    Archive a{name, {}};
    for (uint32_t i = 0; i < 4; ++i)
        a.pictures.push_back(Tile(64, colour, i));
    return a;
}

// The trial selects' pieces: 0-2 the sub-game row labels, 3-8 the record box parts, 9 and 14 the titles,
// 10-13 and 15 the action-stage row labels, 16 and 17 the score and time labels.
Archive TrialPieces() {
    Archive a{"ava_trialactsel", {}};
    const char* const words[18] = {"1ST",   "2ND",    "3RD",     "",      "",
                                   "",      "",       "",        "",      "ACTION STAGE TRIAL",
                                   "TIME",  "WEIGHT", "EMBLEMS", "SCORE", "SUB-GAME TRIAL",
                                   "RINGS", "SCORE",  "TIME"};
    for (uint32_t i = 0; i < 18; ++i) {
        if (i >= 3 && i <= 8) {
            pw::Picture box = Blank(256, 64, i == 8 ? 0xC0102850u : 0xFF1A4A90u + i * 0x00040404u);
            Fill(box, 0, 0, 256, 2, 0xFFFFD060u);
            a.pictures.push_back(box);
        } else if (i == 9 || i == 14) {
            a.pictures.push_back(Word(words[i], 512, 40));
        } else {
            a.pictures.push_back(Word(words[i], 128, 28));
        }
    }
    return a;
}

// The 16-pixel digits: sprites 0 and 1 the digits 0 and 1, 2 the separator, 3 the gram sign, 4-11 the
// digits 2-9; yellow on a dark red plate so they read on any backdrop.
Archive Digits16() {
    Archive a{"ava_new16no", {}};
    const char* const glyphs[12] = {"0", "1", ":", "g", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (const char* g : glyphs) {
        pw::Picture p = Blank(32, 32, 0xFF601010u);
        Text(p, g, 26.0f, 16.0f, 16.0f, 0xFFFFE040u);
        a.pictures.push_back(p);
    }
    return a;
}

Archive MenuBack() {
    Archive a{"ava_back", {}};
    for (uint32_t i = 0; i < 4; ++i)
        a.pictures.push_back(Tile(256, 0xFF14305Au, i));
    return a;
}

Archive StoryPicture(const std::string& story, const std::string& name, uint32_t colour) {
    Archive a{"smrybg_" + story, {}};
    for (uint32_t i = 0; i < 8; ++i) {
        pw::Picture p = Tile(i < 4 ? 256 : 128, colour, i);
        if (i == 0) Text(p, name, 40.0f, 128.0f, 128.0f, 0xC0FFFFFFu);
        a.pictures.push_back(p);
    }
    return a;
}

std::vector<Archive> AllArchives() {
    return {
        TitleBack(),
        ModeWords("ava_title_e", false),
        ModeWords("ava_title", true),
        ItemWords("XQ_MAIN_MENU_J", {"", "", "", "HELP & OPTIONS", "", "QUIT", "PLAY"}),
        ItemWords("XQ_HELP_OPTIONS_J", {"CONTROLS", "OPTIONS", "STAFF ROLL", "BACK"}),
        ItemWords("XQ_HOW_PLAY_J", {"BASICS", "ACTIONS", "RINGS", "ITEMS", "LIVES", "CAMERA", "BACK"}),
        ItemWords("XQ_LEADER_MENU_J", {"STAGES", "SUB-GAMES", "BACK"}),
        CharacterRing(),
        Pieces("ava_fscmn", 0xFF305080u),
        Pieces("ava_metal_torvo", 0xFF8090A0u),
        TrialPieces(),
        Digits16(),
        MenuBack(),
        StoryPicture("torvo", "TORVO", 0xFF2050B0u),
        StoryPicture("kipo", "KIPO", 0xFFB07020u),
        StoryPicture("brudo", "BRUDO", 0xFFA02030u),
        StoryPicture("lirra", "LIRRA", 0xFFB04080u),
        StoryPicture("dunmo", "DUNMO", 0xFF5A3A8Au),
        StoryPicture("q408", "Q408", 0xFF606870u),
        StoryPicture("supertorvo", "TORVO", 0xFFC0A020u),
    };
}

} // namespace

std::vector<std::string> ScreenArtFiles() {
    return {"ava_title_back_e.pvm",  "ava_title_e.pvm",     "ava_title.pvm",        "XQ_MAIN_MENU_J.pvm",
            "XQ_HELP_OPTIONS_J.pvm", "XQ_HOW_PLAY_J.pvm",   "XQ_LEADER_MENU_J.pvm", "ava_chsel.pvm",
            "ava_fscmn.pvm",         "ava_metal_torvo.pvm", "ava_trialactsel.pvm",  "ava_new16no.pvm",
            "ava_back.pvm",          "smrybg_torvo.pvm",    "smrybg_kipo.pvm",      "smrybg_brudo.pvm",
            "smrybg_lirra.pvm",      "smrybg_dunmo.pvm",    "smrybg_q408.pvm",      "smrybg_supertorvo.pvm"};
}

bool WriteScreenArt(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    uint32_t index = kFirstIndex;
    for (const Archive& archive : AllArchives()) {
        std::vector<pw::ArchiveTexture> textures;
        for (size_t i = 0; i < archive.pictures.size(); ++i) {
            const pw::Picture& p = archive.pictures[i];
            const bool square = p.width == p.height && p.width >= 8;
            textures.push_back(
                {archive.name + "_" + std::to_string(i), index++, square ? Square(p) : Plain(p)});
        }
        const pw::Bytes bytes = pw::Pvm(textures);
        if (!host::WriteFileAtomic(folder + "/" + archive.name + ".pvm", bytes.data(), bytes.size()))
            return false;
    }
    return true;
}
