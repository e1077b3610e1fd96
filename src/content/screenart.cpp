#include "content/screenart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/paint.h"

namespace pw = pvrwrite;
using paint::Archive;
using paint::Blank;
using paint::Border;
using paint::Disc;
using paint::Fill;
using paint::kWhite;
using paint::Shade;
using paint::Text;
using paint::Word;

namespace {

constexpr uint32_t kFirstIndex = 0x00B80000; // this content's own range of global indices

// A tile of diagonal bands in a colour, with a lighter rim on the tile's outer edges.
// A square of diagonal stripes kStripeWidth texels wide, the same on every tile size, so that tiles laid
// side by side at multiples of twice that width continue each other's stripes without a seam.
constexpr uint32_t kStripeWidth = 32;

pw::Picture Tile(uint32_t side, uint32_t colour) {
    pw::Picture p = Blank(side, side);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            p.argb[size_t(y) * side + x] = ((x + y) / kStripeWidth) % 2 == 0 ? colour : Shade(colour, 3, 4);
    return p;
}

Archive TitleBack() {
    Archive a{"ava_title_back_e", {}};
    for (uint32_t i = 0; i < 8; ++i)
        a.pictures.push_back(Tile(i < 4 ? 256 : 128, 0xFF5A2A8Cu));
    return a;
}

// The main menu's words by sprite: 0 action stages, 1 story, 2 mission, 3 sub-games, 5 trial, 7 emblems,
// 9 back (the others unused).
// The dialog windows' backdrop, drawn offset behind the window: a soft dark panel.
pw::Picture DialogBackdrop() {
    constexpr uint32_t kSide = 256, kInset = 12;
    pw::Picture p = Blank(kSide, kSide);
    Fill(p, kInset, kInset, kSide - kInset, kSide - kInset, 0x50000000u);
    Fill(p, kInset * 2, kInset * 2, kSide - kInset * 2, kSide - kInset * 2, 0x70000000u);
    return p;
}

// The game main menu's item words and, as picture 6, the backdrop its dialogs draw behind the window.
Archive ModeWords(const std::string& name, bool japanese) {
    constexpr uint32_t kBackdrop = 6;
    static const char* const kEnglish[10] = {"ACTION STAGES", "STORY", "MISSION", "SUB-GAMES",  "",
                                             "TRIAL",         nullptr, "EMBLEMS", "COLLECTION", "BACK"};
    static const char* const kJapanese[10] = {"AKUSHON",  "SUTORII", "MISSHON",  "MINI GEEMU", "",
                                              "TORAIARU", nullptr,   "EMBUREMU", "KOREKUSHON", "MODORU"};
    Archive a{name, {}};
    for (uint32_t i = 0; i < 10; ++i)
        a.pictures.push_back(i == kBackdrop ? DialogBackdrop()
                                            : Word(japanese ? kJapanese[i] : kEnglish[i], 256, 32));
    return a;
}

Archive ItemWords(const std::string& name, const std::vector<std::string>& words) {
    Archive a{name, {}};
    for (const std::string& w : words)
        a.pictures.push_back(Word(w, 256, 32));
    return a;
}

// Half of a ring `side` wide: its arc above the picture's bottom edge (upper) or below its top edge, the
// chord along that edge, the band `band` of the radius deep. White, so the corner colours give its shade.
pw::Picture HalfRing(uint32_t side, float band, bool upper) {
    const uint32_t height = side / 2;
    pw::Picture p = Blank(side, height);
    const float r = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = upper ? static_cast<float>(height - y) - 0.5f : static_cast<float>(y) + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r && d >= r * (1.0f - band)) p.argb[size_t(y) * side + x] = kWhite;
        }
    return p;
}

// A filled ellipse over the whole picture in `argb`, its outer `rim` texels lighter.
pw::Picture Ellipse(uint32_t width, uint32_t height, uint32_t argb, float rim) {
    pw::Picture p = Blank(width, height);
    const float a = static_cast<float>(width) / 2.0f, b = static_cast<float>(height) / 2.0f;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - a) / a,
                        v = (static_cast<float>(y) + 0.5f - b) / b;
            const float d = std::sqrt(u * u + v * v);
            if (d <= 1.0f) p.argb[size_t(y) * width + x] = d >= 1.0f - rim / b ? kWhite : argb;
        }
    return p;
}

// The plate under the name: a bar with rounded ends and a light rim, white and grey so its corner colours
// shade it.
pw::Picture NameBase(uint32_t width, uint32_t height) {
    pw::Picture p = Blank(width, height);
    const float r = static_cast<float>(height) / 2.0f;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float cx = std::clamp(fx, r, static_cast<float>(width) - r);
            const float d = std::hypot(fx - cx, fy - r);
            if (d <= r) p.argb[size_t(y) * width + x] = d >= r - 3.0f ? kWhite : 0xFFC0C0C0u;
        }
    return p;
}

// A side tab joining the plate: full height at its right edge, narrowing to a rounded point on the left,
// the same above and below its middle (the right-hand copy is drawn turned over). `reach` is the share of
// the width the point reaches.
pw::Picture SideTab(uint32_t width, uint32_t height, float reach) {
    pw::Picture p = Blank(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height) / 2.0f;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const float along =
                (w - (static_cast<float>(x) + 0.5f)) / (w * reach); // 0 at the plate, 1 at the point
            const float off = std::fabs(static_cast<float>(y) + 0.5f - h) / h;
            if (along <= 1.0f && off <= std::sqrt(std::max(0.0f, 1.0f - along * along)))
                p.argb[size_t(y) * width + x] = off >= 0.85f ? kWhite : 0xFFC0C0C0u;
        }
    return p;
}

Archive CharacterRing() {
    Archive a{"ava_chsel", {}};
    a.pictures.push_back(NameBase(256, 64));                              // 0 base under the name
    a.pictures.push_back(SideTab(64, 64, 1.0f));                          // 1 side tab (story)
    a.pictures.push_back(SideTab(64, 64, 0.7f));                          // 2 side tab and cap
    a.pictures.push_back(Ellipse(128, 48, 0xFFC0C0C0u, 3.0f));            // 3 stand
    a.pictures.push_back(Disc(256, 0x80FFC040u, 0.8f));                   // 4 glow
    a.pictures.push_back(HalfRing(256, 0.08f, false));                    // 5 lower rim
    a.pictures.push_back(HalfRing(256, 0.08f, true));                     // 6 upper rim
    a.pictures.push_back(Disc(256, 0x60102040u, 0.0f));                   // 7 ring disc
    a.pictures.push_back(Word("PROGRESS", 96, 16));                       // 8 story progress label
    a.pictures.push_back(Word("CHARACTER SELECT", 512, 48, 0xFFFFFFFFu)); // 9 title
    return a;
}

Archive Pieces(const std::string& name, uint32_t colour) {
    Archive a{name, {}};
    for (uint32_t i = 0; i < 4; ++i)
        a.pictures.push_back(Tile(64, colour));
    return a;
}

// The trial selects' pieces: 0-2 the sub-game row labels, 3-8 the record box parts, 9 and 14 the titles,
// 10-13 and 15 the action-stage row labels, 16 and 17 the score and time labels. The record box stands in
// a row 65 high of a window 352 wide, drawn from its top-left corner (266 across): 8 its plate (at 1.312
// of its size), 7 its rim (1.281; the screen shades it orange to yellow), 4-6 the value field by style
// (1.203, from 169 across and 7 down) and 3 the label's strip (1.375, from 5 across and 24 down), so the
// whole box is 336 by 63 and every piece stays inside the window.
Archive TrialPieces() {
    Archive a{"ava_trialactsel", {}};
    const char* const words[18] = {"1ST",   "2ND",    "3RD",     "",      "",
                                   "",      "",       "",        "",      "ACTION STAGE TRIAL",
                                   "TIME",  "WEIGHT", "EMBLEMS", "SCORE", "SUB-GAME TRIAL",
                                   "RINGS", "SCORE",  "TIME"};
    constexpr uint32_t kBoxWidth = 256, kBoxHeight = 48;
    constexpr uint32_t kFieldWidth = 128, kFieldHeight = 40;
    constexpr uint32_t kStripWidth = 116, kStripHeight = 24;
    constexpr uint32_t kFieldColours[3] = {0xFF1A4A90u, 0xFF2A5AA0u, 0xFF3A3A98u};
    for (uint32_t i = 0; i < 18; ++i) {
        if (i == 3) {
            pw::Picture strip = Blank(kStripWidth, kStripHeight, 0xFF12306Cu);
            Fill(strip, 0, kStripHeight - 2, kStripWidth, kStripHeight, 0xFFFFD060u);
            a.pictures.push_back(strip);
        } else if (i >= 4 && i <= 6) {
            pw::Picture field = Blank(kFieldWidth, kFieldHeight, kFieldColours[i - 4]);
            Border(field, 2, 0xFF6A9AD8u);
            a.pictures.push_back(field);
        } else if (i == 7) {
            pw::Picture rim = Blank(kBoxWidth, kBoxHeight);
            Border(rim, 2, kWhite);
            a.pictures.push_back(rim);
        } else if (i == 8) {
            a.pictures.push_back(Blank(kBoxWidth, kBoxHeight, 0xC0102850u));
        } else if (i == 9 || i == 14) {
            a.pictures.push_back(Word(words[i], 512, 40));
        } else if (i <= 2) {
            a.pictures.push_back(Word(words[i], 64, 20));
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
        a.pictures.push_back(Tile(256, 0xFF14305Au));
    return a;
}

Archive StoryPicture(const std::string& story, const std::string& name, uint32_t colour) {
    Archive a{"smrybg_" + story, {}};
    for (uint32_t i = 0; i < 8; ++i) {
        pw::Picture p = Tile(i < 4 ? 256 : 128, colour);
        if (i == 0) Text(p, name, 40.0f, 128.0f, 128.0f, 0xC0FFFFFFu);
        a.pictures.push_back(p);
    }
    return a;
}

// The story-end pictures: each list a backdrop (texture 0) and three pictures, the last picture in
// eight tiles like the story pictures, and the staff roll's logo.
Archive EndingList(const std::string& story, const std::string& name, uint32_t colour, uint32_t list) {
    Archive a{"endbg_" + story + "_" + std::to_string(list), {}};
    a.pictures.push_back(Tile(256, 0xFF101018u));
    for (uint32_t i = 0; i < 3; ++i) {
        pw::Picture p = Tile(256, colour + (list * 3 + i) * 0x00080604u);
        Text(p, name + " " + std::to_string(list * 3 + i + 1), 28.0f, 128.0f, 128.0f, 0xE0FFFFFFu);
        a.pictures.push_back(p);
    }
    return a;
}

Archive EndingLast(const std::string& story, const std::string& name, uint32_t colour) {
    Archive a = StoryPicture(story, name, colour);
    a.name = "endbg_last_" + story;
    Text(a.pictures[1], "THE END", 40.0f, 128.0f, 128.0f, 0xE0FFFFFFu);
    return a;
}

Archive EndingLogo() {
    Archive a{"endbg_logo", {}};
    pw::Picture p = Blank(256, 64, 0xFF101830u);
    Text(p, "BRAKMOOR", 36.0f, 128.0f, 32.0f, 0xFFFFE040u);
    a.pictures.push_back(p);
    return a;
}

struct EndingStory {
    const char* story;
    const char* name;
    uint32_t colour;
    uint32_t lists;
};
constexpr EndingStory kEndingStories[] = {
    {"torvo", "TORVO", 0xFF2050B0u, 3},      {"kipo", "KIPO", 0xFFB07020u, 3},
    {"brudo", "BRUDO", 0xFFA02030u, 3},      {"lirra", "LIRRA", 0xFFB04080u, 3},
    {"dunmo", "DUNMO", 0xFF5A3A8Au, 3},      {"q408", "Q408", 0xFF606870u, 3},
    {"supertorvo", "TORVO", 0xFFC0A020u, 4},
};

void AddEndingArchives(std::vector<Archive>& out) {
    for (const EndingStory& e : kEndingStories) {
        for (uint32_t list = 0; list < e.lists; ++list)
            out.push_back(EndingList(e.story, e.name, e.colour, list));
        out.push_back(EndingLast(e.story, e.name, e.colour));
    }
    out.push_back(EndingLogo());
}

// The window frame: 0 "qm_b_kado", a 16 x 16 rounded corner (the top-left one; the frame mirrors it),
// and 1 "qm_b_naka", the fill. White, so the caller's vertex colours give the gradient.
Archive WindowFrame() {
    Archive a{"kuv_window", {}, false};
    pw::Picture corner = Blank(16, 16);
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) {
            const float dx = 16.0f - (static_cast<float>(x) + 0.5f),
                        dy = 16.0f - (static_cast<float>(y) + 0.5f);
            if (dx * dx + dy * dy <= 256.0f) corner.argb[size_t(y) * 16 + x] = kWhite;
        }
    a.pictures.push_back(corner);
    a.pictures.push_back(Blank(16, 16, kWhite));
    return a;
}

// The cursor pieces, white so the callers' colours tint them: 0 unused, 1 the button's rim, 2 its body
// (both rounded boxes; the body shaded from top to bottom), 3 the cursor glow.
pw::Picture RoundedBox(uint32_t side, uint32_t rim) {
    pw::Picture p = Blank(side, side);
    const float radius = static_cast<float>(side) / 4.0f;
    const float half = static_cast<float>(side) / 2.0f;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            // Distance outside the inner rectangle whose corners are rounded by `radius`.
            const float qx = std::max(0.0f, std::fabs(static_cast<float>(x) + 0.5f - half) - (half - radius));
            const float qy = std::max(0.0f, std::fabs(static_cast<float>(y) + 0.5f - half) - (half - radius));
            const float inside = radius - std::sqrt(qx * qx + qy * qy); // > 0 within the box
            const float ring = static_cast<float>(rim);
            if (inside <= 0.0f || (rim > 0 && inside > ring)) continue;
            // The body is lit from above: full at its top, a sixth darker at its bottom.
            p.argb[size_t(y) * side + x] = rim > 0 ? kWhite : Shade(kWhite, 6 * side - y, 6 * side);
        }
    return p;
}

// The cursor glow: a soft rim round the button, clear inside. The dialogs draw it at a quarter of the scale
// they give the button's 64-pixel box, so at four times the box's side it covers the button: its rim, of the
// box's rounded shape, is brightest a little inside the picture's edge, falls off to nothing at that edge
// and, more slowly, towards the middle, which it leaves clear so that the button's word shows through.
constexpr uint32_t kGlowSide = 256;
pw::Picture Glow() {
    constexpr float kPeak = 20.0f, kInner = 40.0f, kBrightest = 224.0f;
    pw::Picture p = Blank(kGlowSide, kGlowSide);
    const float half = static_cast<float>(kGlowSide) / 2.0f;
    const float radius = half / 2.0f;
    for (uint32_t y = 0; y < kGlowSide; ++y)
        for (uint32_t x = 0; x < kGlowSide; ++x) {
            // Depth inside the rounded box (as the box pictures draw it), up to its corners' radius.
            const float qx = std::max(0.0f, std::fabs(static_cast<float>(x) + 0.5f - half) - (half - radius));
            const float qy = std::max(0.0f, std::fabs(static_cast<float>(y) + 0.5f - half) - (half - radius));
            const float depth = radius - std::sqrt(qx * qx + qy * qy);
            if (depth <= 0.0f) continue;
            const float t = depth < kPeak ? depth / kPeak : 1.0f - (depth - kPeak) / kInner;
            if (t <= 0.0f) continue;
            const float a = t * t * (3.0f - 2.0f * t); // eased at both ends
            p.argb[size_t(y) * kGlowSide + x] = static_cast<uint32_t>(a * kBrightest) << 24 | 0xFFFFFFu;
        }
    return p;
}

Archive Cursor() {
    Archive a{"ava_csr", {}};
    a.pictures.push_back(Blank(8, 8));
    a.pictures.push_back(RoundedBox(64, 3));
    a.pictures.push_back(RoundedBox(64, 0));
    a.pictures.push_back(Glow());
    return a;
}

// The item plates: 0 the panel, 1 its rim (drawn a little larger behind it), 2 the cursor square.
Archive ItemSquares() {
    Archive a{"ava_square", {}, false};
    pw::Picture panel = Blank(256, 64, kWhite);
    for (uint32_t y = 0; y < 64; ++y)
        Fill(panel, 0, y, 256, y + 1, Shade(kWhite, 255 - y, 255));
    a.pictures.push_back(panel);
    a.pictures.push_back(Blank(256, 64, kWhite));
    pw::Picture square = Blank(256, 64);
    paint::Border(square, 4, kWhite);
    a.pictures.push_back(square);
    return a;
}

// The play-time digits: 0 the clock sign, 1-10 the digits 0-9, 11 the percent sign of the story progress.
Archive PlayTimeDigits() {
    Archive a{"ava_suuji", {}, false};
    pw::Picture clock = paint::Disc(16, 0xFFFFE040u, 0.7f);
    Fill(clock, 7, 3, 9, 9, 0xFFFFE040u);
    Fill(clock, 8, 7, 12, 9, 0xFFFFE040u);
    a.pictures.push_back(clock);
    for (char d = '0'; d <= '9'; ++d)
        a.pictures.push_back(Word(std::string(1, d), 16, 24));
    a.pictures.push_back(Word("%", 16, 24));
    return a;
}

// The emblem marks: 0 the emblem, 1 the times sign, 2 the emblem not yet won. The times sign is drawn
// from its top-left corner at the middle of the count's row: its letter stands at the picture's top, so
// that it sits on the digits' baseline.
Archive EmblemMarks() {
    Archive a{"ava_emblem", {}};
    a.pictures.push_back(Disc(32, 0xFFFFC830u, 0.0f));
    pw::Picture times = Blank(16, 16);
    Text(times, "x", 12.0f, 8.0f, 1.0f);
    a.pictures.push_back(times);
    a.pictures.push_back(Disc(32, 0xFF606060u, 0.0f));
    return a;
}

// The scroll arrow pointing up: 0 the arrow, 1 its dark rim behind it. The lists draw it from the
// picture's top edge above the first row and, turned over, from its bottom edge below the last, at
// points only a few pixels beyond the rows' plates: the arrow fills the picture's top rows, so that it
// stands clear of the rows' labels.
constexpr uint32_t kArrowSide = 32, kArrowRows = 10, kArrowRim = 2;
pw::Picture Arrow(uint32_t argb, uint32_t inset) {
    pw::Picture p = Blank(kArrowSide, kArrowSide);
    const uint32_t mid = kArrowSide / 2;
    for (uint32_t y = inset; y < kArrowRows - inset; ++y) {
        const uint32_t spread = y;
        if (spread < inset) continue;
        const uint32_t half = spread - inset;
        Fill(p, mid - half, y, mid + half + 1, y + 1, argb);
    }
    return p;
}

Archive ScrollArrows() {
    Archive a{"ava_san", {}};
    a.pictures.push_back(Arrow(0xFFFFE040u, kArrowRim));
    a.pictures.push_back(Arrow(0xFF402000u, 0));
    return a;
}

// The small character names by menu character (the seventh is the metal one). The screens draw them
// well below their size (the character select's ring at 0.615), so the letters fill most of the
// picture's height rather than a word's usual share of it. The ring draws each name centred 28 above its
// marker, whose 48-pixel box reaches 24 above: the letters stand a little above the picture's middle, so
// that a name over the top marker stays clear of its rim.
Archive SmallNames() {
    constexpr uint32_t kWidth = 128, kHeight = 24;
    constexpr float kPoints = 19.0f, kRoom = 124.0f, kLift = 5.0f;
    Archive a{"m_chnam", {}, false};
    for (const char* name : {"TORVO", "KIPO", "BRUDO", "LIRRA", "DUNMO", "Q408", "METAL TORVO"}) {
        pw::Picture p = Blank(kWidth, kHeight);
        paint::FitText(p, name, kPoints, kRoom, kWidth / 2.0f, kHeight / 2.0f - kLift);
        a.pictures.push_back(p);
    }
    return a;
}

// The character names as name plates (drawn from their top-left corner) and as plain centred words, by
// menu character; each list is written under its Japanese and its English name.
constexpr const char* kMenuCharacterNames[7] = {"TORVO", "KIPO", "BRUDO",      "LIRRA",
                                                "DUNMO", "Q408", "METAL TORVO"};
Archive NamePlates(const char* name) {
    Archive a{name, {}, false};
    for (const char* character : kMenuCharacterNames) {
        pw::Picture plate = Blank(256, 32, 0xC0102040u);
        paint::FitText(plate, character, 22.0f, 236.0f, 128.0f, 16.0f);
        a.pictures.push_back(plate);
    }
    return a;
}
Archive NameWords(const char* name) {
    Archive a{name, {}, false};
    for (const char* character : kMenuCharacterNames)
        a.pictures.push_back(Word(character, 256, 32));
    return a;
}

std::vector<Archive> AllArchives() {
    std::vector<Archive> all = {
        TitleBack(),
        ModeWords("ava_title_e", false),
        ModeWords("ava_title", true),
        ItemWords("XQ_MAIN_MENU_J", {"", "", "", "HELP & OPTIONS", "", "QUIT", "PLAY"}),
        // The help-and-options dialog draws its four items from sprites 7 to 10.
        ItemWords("XQ_HELP_OPTIONS_J",
                  {"", "", "", "", "", "", "", "CONTROLS", "OPTIONS", "STAFF ROLL", "BACK"}),
        // The how-to-play dialog draws its seven items from sprites 1 to 7; the leaderboard dialog its three
        // from sprites 2, 1 and 3, top to bottom.
        ItemWords("XQ_HOW_PLAY_J", {"", "BASICS", "ACTIONS", "RINGS", "ITEMS", "LIVES", "CAMERA", "BACK"}),
        ItemWords("XQ_LEADER_MENU_J", {"", "SUB-GAMES", "STAGES", "BACK"}),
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
        WindowFrame(),
        Cursor(),
        ItemSquares(),
        PlayTimeDigits(),
        EmblemMarks(),
        ScrollArrows(),
        SmallNames(),
        NamePlates("b_chnam"),
        NamePlates("b_chnam_e"),
        NameWords("tx_chnam"),
        NameWords("tx_chnam_e"),
    };
    AddEndingArchives(all);
    return all;
}

} // namespace

std::vector<std::string> ScreenArtFiles() {
    std::vector<std::string> files = {
        "ava_title_back_e.pvm",  "ava_title_e.pvm",     "ava_title.pvm",        "XQ_MAIN_MENU_J.pvm",
        "XQ_HELP_OPTIONS_J.pvm", "XQ_HOW_PLAY_J.pvm",   "XQ_LEADER_MENU_J.pvm", "ava_chsel.pvm",
        "ava_fscmn.pvm",         "ava_metal_torvo.pvm", "ava_trialactsel.pvm",  "ava_new16no.pvm",
        "ava_back.pvm",          "kuv_window.pvm",      "ava_csr.pvm",          "ava_square.pvm",
        "ava_suuji.pvm",         "ava_emblem.pvm",      "ava_san.pvm",          "m_chnam.pvm",
        "b_chnam.pvm",           "b_chnam_e.pvm",       "tx_chnam.pvm",         "tx_chnam_e.pvm",
        "smrybg_torvo.pvm",      "smrybg_kipo.pvm",     "smrybg_brudo.pvm",     "smrybg_lirra.pvm",
        "smrybg_dunmo.pvm",      "smrybg_q408.pvm",     "smrybg_supertorvo.pvm"};
    for (const EndingStory& e : kEndingStories) {
        for (uint32_t list = 0; list < e.lists; ++list)
            files.push_back(std::string("endbg_") + e.story + "_" + std::to_string(list) + ".pvm");
        files.push_back(std::string("endbg_last_") + e.story + ".pvm");
    }
    files.push_back("endbg_logo.pvm");
    return files;
}

bool WriteScreenArt(const std::string& folder) {
    return paint::WriteArchives(folder, AllArchives(), kFirstIndex);
}
