#include "content/missionpictures.h"

#include "content/paint.h"

#include <cstdint>
#include <string>

namespace {

using paint::Archive;
using paint::Picture;

constexpr uint32_t kFirstIndex = 0x00E40000; // the mission pictures' own range of global indices
constexpr uint32_t kPlateColour = 0xE0203870u;
constexpr uint32_t kWordColour = 0xFFF0D040u;
constexpr uint32_t kBoardColour = 0xFF304060u;

Picture Plate(uint32_t width, uint32_t height, const std::string& word) {
    Picture p = paint::Blank(width, height, kPlateColour);
    paint::Border(p, 3, 0xFFF0F0F0u);
    paint::Text(p, word, static_cast<float>(height) * 0.45f, static_cast<float>(width) / 2.0f,
                static_cast<float>(height) / 2.0f);
    return p;
}

Archive Banners() {
    Archive a{"mis_p", {}, true};
    a.pictures.push_back(paint::Word("STA", 128, 64, kWordColour));
    a.pictures.push_back(paint::Word("RT", 64, 64, kWordColour));
    a.pictures.push_back(Plate(256, 128, "MISSION"));
    a.pictures.push_back(paint::Word("CLE", 128, 64, kWordColour));
    a.pictures.push_back(paint::Word("AR", 64, 64, kWordColour));
    for (int32_t d = 9; d >= 0; --d)
        a.pictures.push_back(paint::Word(std::to_string(d), 32, 64, kWordColour));
    return a;
}

Archive TimeOver() {
    return {"timeover", {paint::Word("TIME OVER", 512, 128, 0xFFF04030u)}, true};
}

// The viewer's board is one 640 x 480 picture in eight tiles: four of 256 at the left (the lower two
// showing their top 224 rows), four of 128 down the right edge (the last showing its top 96 rows).
constexpr uint32_t kBoardWidth = 640, kBoardHeight = 480;
struct BoardTile {
    uint32_t x, y, side;
};
constexpr BoardTile kBoardTiles[8] = {{0, 0, 256},   {256, 0, 256},   {0, 256, 256},   {256, 256, 256},
                                      {512, 0, 128}, {512, 128, 128}, {512, 256, 128}, {512, 384, 128}};

Picture Board() {
    Picture board = paint::Blank(kBoardWidth, kBoardHeight);
    for (uint32_t y = 0; y < kBoardHeight; ++y)
        paint::Fill(board, 0, y, kBoardWidth, y + 1,
                    paint::Shade(kBoardColour, 120 - 60 * y / kBoardHeight, 100));
    paint::Text(board, "MISSION CARDS", 26.0f, 320.0f, 46.0f, kWordColour);
    // The card grid (ten cards of 56 across from x 40, six rows of 44 down from y 88) and the text below.
    constexpr uint32_t kEdge = 0xFF6080C0u;
    paint::Fill(board, 28, 78, 612, 352, kEdge);
    paint::Fill(board, 30, 80, 610, 350, paint::Shade(kBoardColour, 7, 10));
    paint::Fill(board, 48, 354, 592, 476, kEdge);
    paint::Fill(board, 50, 356, 590, 474, paint::Shade(kBoardColour, 5, 10));
    return board;
}

Picture Tile(const Picture& board, const BoardTile& t) {
    Picture p = paint::Blank(t.side, t.side);
    for (uint32_t y = 0; y < t.side && t.y + y < board.height; ++y)
        for (uint32_t x = 0; x < t.side && t.x + x < board.width; ++x)
            p.argb[size_t(y) * t.side + x] = board.At(t.x + x, t.y + y);
    return p;
}

Archive Cards(const char* name) {
    Archive a{name, {}, true};
    // The cleared mark: a gold plate behind the card's number, inside its 56 x 44 place.
    Picture cleared = paint::Blank(64, 32);
    paint::Fill(cleared, 0, 0, 50, 32, 0xFFF0D040u);
    paint::Fill(cleared, 2, 2, 48, 30, 0xB0B08020u);
    a.pictures.push_back(cleared);
    const Picture board = Board();
    for (const BoardTile& t : kBoardTiles)
        a.pictures.push_back(Tile(board, t));
    for (int32_t d = 0; d <= 9; ++d)
        a.pictures.push_back(paint::Word(std::to_string(d), 64, 64));
    // The cursor, drawn 3 right of and 2 below its card's corner: a frame round that card's place.
    Picture cursor = paint::Blank(64, 64);
    paint::Fill(cursor, 0, 0, 54, 42, 0xFFF0E020u);
    paint::Fill(cursor, 4, 4, 50, 38, paint::kClear);
    a.pictures.push_back(cursor);
    constexpr uint32_t kMarkers[6] = {0xFF3060F0u, 0xFFF0A020u, 0xFFE03030u,
                                      0xFFF070C0u, 0xFF9060E0u, 0xFF60C060u};
    for (uint32_t colour : kMarkers)
        a.pictures.push_back(paint::Disc(16, colour, 0.0f));
    return a;
}

} // namespace

bool WriteMissionPictures(const std::string& folder) {
    paint::StartFace();
    return paint::WriteArchives(folder, {Banners(), TimeOver(), Cards("mis_c_j"), Cards("mis_c_en")},
                                kFirstIndex);
}
