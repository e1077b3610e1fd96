#include "content/instructionart.h"

#include "content/paint.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using paint::Archive;
using paint::Picture;

constexpr uint32_t kFirstIndex = 0x00E80000; // the instruction screen's own range of global indices

constexpr uint32_t kPageSprites = 33; // controller picture, 30 page texts, two variants
constexpr uint32_t kTextPieces = 10;  // the most pages a story has (pieces 1 to 10)
constexpr uint32_t kPieceWidth = 256, kPieceHeight = 128;
constexpr uint32_t kTileSide = 256;
constexpr uint32_t kMissionPages = 3, kTilesPerPage = 6;

constexpr uint32_t kPaperColour = 0xE0182850u;
constexpr uint32_t kHeadColour = 0xFFF0D040u;
constexpr uint32_t kFrameColour = 0xFF5070A0u;

struct Story {
    const char* name;  // the list names' character part
    const char* shown; // the name on the pages
    uint32_t colour;   // the character's own picture
};
constexpr std::array<Story, 6> kStories = {{{"torvo", "TORVO", 0xFF2050E0u},
                                            {"kipo", "KIPO", 0xFFE0A020u},
                                            {"brudo", "BRUDO", 0xFFD03030u},
                                            {"lirra", "LIRRA", 0xFFE060C0u},
                                            {"dunmo", "DUNMO", 0xFF606060u},
                                            {"q408", "Q408", 0xFF8040C0u}}};

struct PageText {
    const char* head;
    std::array<const char*, 3> lines;
};

// The controls pages every story shows first (pieces 1 to 5 of Torvo's lists, who holds them himself).
constexpr std::array<PageText, 5> kControls = {{
    {"CONTROLS", {"LEFT STICK: MOVE", "A: JUMP", "START: PAUSE"}},
    {"THE CAMERA", {"L AND R TURN THE CAMERA", "THE RIGHT STICK LOOKS AROUND", ""}},
    {"ACTIONS", {"B AND X USE THE MOVES", "OF YOUR CHARACTER", ""}},
    {"UPGRADES", {"ITEMS FOUND ON THE WAY", "ADD NEW MOVES", ""}},
    {"RINGS", {"HOLD ON TO A RING", "AND A HIT COSTS YOU", "THE RINGS, NOT A LIFE"}},
}};

// The pages after the controls (pieces 6 to 10); each story shows as many as its page count leaves.
constexpr std::array<PageText, 5> kOwnPages = {{
    {"STAGES", {"REACH THE GOAL", "OF EACH STAGE", ""}},
    {"FIELDS", {"TALK TO THE PEOPLE", "TO FIND THE WAY ON", ""}},
    {"BOSSES", {"WATCH HOW IT MOVES", "AND STRIKE WHEN IT OPENS UP", ""}},
    {"EMBLEMS", {"CLEAR THE MISSIONS", "TO EARN EMBLEMS", ""}},
    {"THE STORY", {"EVERY CLEARED STAGE", "TAKES THE STORY ON", ""}},
}};

// The language forms of the page lists ("" Japanese, then English, French, Spanish, German).
constexpr std::array<const char*, 5> kSuffixes = {"", "_e", "_f", "_s", "_g"};
// The header list's forms: every start-up language has one.
constexpr std::array<const char*, 6> kHeaderSuffixes = {"", "_e", "_f", "_s", "_g", "_i"};

Picture TextPiece(const std::string& head, const std::array<const char*, 3>& lines) {
    Picture p = paint::Blank(kPieceWidth, kPieceHeight, kPaperColour);
    paint::Border(p, 2, kFrameColour);
    paint::Text(p, head, 18.0f, kPieceWidth / 2.0f, 22.0f, kHeadColour);
    float y = 56.0f;
    for (const char* line : lines) {
        if (*line != '\0') paint::Text(p, line, 13.0f, kPieceWidth / 2.0f, y);
        y += 24.0f;
    }
    return p;
}

// The controller picture: a pad body with its two sticks and four face buttons.
Picture ControllerPicture() {
    Picture p = paint::Blank(kPieceWidth, kPieceHeight);
    paint::Fill(p, 40, 30, 216, 100, 0xFF404858u);
    paint::Border(p, 2, kFrameColour);
    const Picture stick = paint::Disc(24, 0xFF202020u, 0.0f);
    const Picture button = paint::Disc(14, 0xFFE0E0E0u, 0.0f);
    auto put = [&p](const Picture& dot, uint32_t x, uint32_t y) {
        for (uint32_t j = 0; j < dot.height; ++j)
            for (uint32_t i = 0; i < dot.width; ++i)
                if ((dot.argb[j * dot.width + i] >> 24) != 0)
                    p.argb[(y + j) * p.width + x + i] = dot.argb[j * dot.width + i];
    };
    put(stick, 62, 42);
    put(stick, 110, 68);
    put(button, 172, 38);
    put(button, 158, 52);
    put(button, 186, 52);
    put(button, 172, 66);
    paint::Text(p, "A", 10.0f, 179.0f, 73.0f, 0xFF202020u);
    return p;
}

Archive PageList(const Story& story, const std::string& listName) {
    Archive a{listName, {}, false};
    a.pictures.push_back(ControllerPicture());
    const std::string shown = story.shown;
    for (uint32_t piece = 1; piece < kPageSprites; ++piece) {
        if (piece <= kControls.size()) {
            a.pictures.push_back(TextPiece(kControls[piece - 1].head, kControls[piece - 1].lines));
        } else if (piece <= kTextPieces) {
            // The first of them is also the last controls page of the stories split one page later, read
            // from Torvo's list: it names no one.
            const PageText& t = kOwnPages[piece - 1 - kControls.size()];
            const bool shared = piece == kControls.size() + 1;
            a.pictures.push_back(TextPiece(shared ? t.head : shown + ": " + t.head, t.lines));
        } else {
            // The variants and the pieces no story reaches stay clear.
            a.pictures.push_back(paint::Blank(8, 8));
        }
    }
    return a;
}

std::string PageListName(uint32_t story, const char* suffix) {
    const std::string s = suffix;
    // Q408's French, Spanish and German lists are spelt with a capital.
    if (story == 5 && (s == "_f" || s == "_s" || s == "_g")) return "tutomsg_Q408" + s;
    return std::string("tutomsg_") + kStories[story].name + s;
}

// The pictures stand from (16, 176) of the 640 x 480 screen, partly under the page window (its frame reaches
// down to y 336); the pair's word goes in the left half's lower part, clear of the window and left of the
// prompt bar.
constexpr float kPictureWordX = 128.0f, kPictureWordY = 200.0f;

// The story's picture: the character's own half-pair (0, 1) and the controls half-pair (2, 3).
Archive PictureList(const Story& story) {
    Archive a{std::string("tutobg_") + story.name, {}};
    for (uint32_t half = 0; half < 4; ++half) {
        const bool own = half < 2;
        Picture p = paint::Blank(kTileSide, kTileSide, paint::Shade(own ? story.colour : 0xFF304060u, 5, 8));
        paint::Border(p, 2, kFrameColour);
        if (half % 2 == 0)
            paint::Text(p, own ? story.shown : "CONTROLS", 28.0f, kPictureWordX, kPictureWordY);
        a.pictures.push_back(p);
    }
    return a;
}

// Six tiles a page, three across and two down, the page number on the first.
Archive MissionTiles() {
    Archive a{"mission_tuto", {}};
    for (uint32_t page = 0; page < kMissionPages; ++page)
        for (uint32_t tile = 0; tile < kTilesPerPage; ++tile) {
            Picture p =
                paint::Blank(kTileSide, kTileSide, paint::Shade(0xFF305080u, 6 + (page + tile) % 3, 8));
            paint::Border(p, 1, kFrameColour);
            if (tile == 0)
                paint::Text(p, "MISSION " + std::to_string(page + 1), 28.0f, 160.0f, 60.0f, kHeadColour);
            a.pictures.push_back(p);
        }
    return a;
}

Archive HeaderList(const char* suffix) {
    Archive a{std::string("tuto_cmn") + suffix, {}, false};
    // The prompt bar stands from x 265 of the 640-wide screen: its plate and words keep to the 360 texels
    // left of the screen's edge, the rest of the picture clear.
    constexpr uint32_t kBarPlate = 360;
    Picture bar = paint::Blank(512, 32);
    paint::Fill(bar, 0, 0, kBarPlate, 32, 0xC0101830u);
    paint::FitText(bar, "A / RIGHT: NEXT PAGE     B / LEFT: BACK", 16.0f, kBarPlate - 16.0f, kBarPlate / 2.0f,
                   16.0f);
    a.pictures.push_back(bar);
    a.pictures.push_back(paint::Word("HOW TO PLAY", 256, 32, kHeadColour));
    a.pictures.push_back(paint::Word("CONTROLS", 256, 32, kHeadColour));
    return a;
}

} // namespace

bool WriteInstructionArt(const std::string& folder) {
    paint::StartFace();
    std::vector<Archive> archives;
    for (const char* suffix : kHeaderSuffixes)
        archives.push_back(HeaderList(suffix));
    for (uint32_t story = 0; story < kStories.size(); ++story) {
        for (const char* suffix : kSuffixes)
            archives.push_back(PageList(kStories[story], PageListName(story, suffix)));
        archives.push_back(PictureList(kStories[story]));
    }
    archives.push_back(MissionTiles());
    return paint::WriteArchives(folder, archives, kFirstIndex);
}
