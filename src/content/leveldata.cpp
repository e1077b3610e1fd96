/*
 * Serves tables of start positions by character and of paths by level and act, which callers scan
 * up to a marker row. Start tables are made in two layers: OwnStartRows picks or assembles a
 * character's own rows, then WithBorrowedRows copies them and fills gaps on the course levels from
 * the other characters. Both layers and the test level's paths are built on first use into static
 * storage and kept, so the pointers handed out stay good for the rest of the run. The remaining
 * getters return one-row tables for playable characters and null for others.
 */
#include "content/leveldata.h"

#include "content/bremmockart.h"
#include "content/cartcourse.h"
#include "content/cobbrith.h"
#include "content/drummet.h"
#include "content/finalbattleart.h"
#include "content/hammerart.h"
#include "content/kaldreth.h"
#include "content/lumbrio.h"
#include "content/nyru2art.h"
#include "content/nyru4art.h"
#include "content/nyru6art.h"
#include "content/nyruart.h"
#include "content/okkavanart.h"
#include "content/pompell.h"
#include "content/q407arena.h"
#include "content/q407mk2deck.h"
#include "content/raceroutes.h"
#include "content/rastovin.h"
#include "content/registration.h"
#include "content/sandboardart.h"
#include "content/teshvan.h"
#include "content/testlevel.h"
#include "content/thimbray.h"
#include "content/tolvisk.h"
#include "content/vaskorart.h"
#include "content/vorrasp.h"
#include "content/vorraspfittings.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "gamestate.h"
#include "leveltables.h"

#include <vector>

namespace {

// Characters 0, 2, 3, 5 and 7 start in the test level and on the stages' courses, one per act, at the start
// of each act's group. Level 4 act 0's hover race floor is character 2's: the others start on the road.
const StartPosition kTorvoStarts[] = {
    {kTestLevel, 0, {0.0f, 0.0f, 0.0f}, 0},
    {kTestLevel, 1, {0.0f, 0.0f, 2000.0f}, 0},
    {kTestLevel, 2, {0.0f, 0.0f, 4000.0f}, 0},
    {kTestLevel, 3, {0.0f, 0.0f, 6000.0f}, 0},
    {kTolviskLevel, 0, {kTolviskStartAct0X, kTolviskStartAct0Y, kTolviskStartAct0Z}, kTolviskStartAngle},
    {kTolviskLevel, 1, {0.0f, 0.0f, 0.0f}, kTolviskRunFacing},
    {kTolviskLevel, 2, {0.0f, 0.0f, 0.0f}, kTolviskStartAngle},
    {kThimbrayLevel, 0, kThimbrayStartAct0, 0},
    {kThimbrayLevel, 1, kThimbrayStartAct1, kThimbrayForwardAngle},
    {kThimbrayLevel, 2, kThimbrayStartAct2, kThimbrayForwardAngle},
    {kKaldrethLevel, 0, kKaldrethStartAct0, 0},
    {kKaldrethLevel, 1, kKaldrethStartAct1, 0},
    {kKaldrethLevel, 2, kKaldrethStartAct2, kKaldrethBrudoAngle},
    {kVorraspLevel, 0, kVorraspStartAct0, kVorraspStartAngle},
    {kVorraspLevel, 1, kVorraspStartAct1, kVorraspStartAngle},
    {kVorraspLevel, 2, kVorraspStartAct2, kVorraspStartAngle},
    {kTeshvanLevel, 0, kTeshvanStartAct0, 0},
    {kTeshvanLevel, 1, kTeshvanStartAct1, kTeshvanWayAngle},
    {kTeshvanLevel, 2, kTeshvanStartAct2, kTeshvanWayAngle},
    {kYorrelLevel, 0, kYorrelStartAct0, 0},
    {kYorrelLevel, 1, kYorrelStartAct1, 0},
    {kYorrelLevel, 2, kYorrelStartAct2, kYorrelStartAct2Angle},
    {kYorrelLevel, 3, kYorrelStartAct3, 0},
    {kLumbrioLevel, 0, kLumbrioHallStart, 0},
    {kLumbrioLevel, 1, kLumbrioLowerStart, 0},
    {kLumbrioLevel, 2, kLumbrioTable1Start, 0},
    {kLumbrioLevel, 3, kLumbrioTable2Start, 0},
    {kDrummetLevel, 0, kDrummetStartAct0, kDrummetAct0WayAngle},
    {kDrummetLevel, 1, kDrummetStartAct1, kDrummetStartAngle},
    {kDrummetLevel, 2, kDrummetStartAct2, kDrummetHallWayAngle},
    {kCobbrithLevel, 0, kCobbrithStartAct0, 0},
    {kCobbrithLevel, 1, kCobbrithStartAct1, 0},
    {kCobbrithLevel, 2, kCobbrithStartAct2, 0},
    {kCobbrithLevel, 3, kCobbrithStartAct3, 0},
    {kNyruLevel0, 0, kNyru0PlayerStart, 0},
    {kNyru2Level, 0, kNyru2PlayerStart, kNyru2PlayerStartAngle},
    {kNyru4ArtLevel, 0, kNyru4PlayerStart, kNyru4PlayerStartAngle},
    {kNyru6Level, 0, kNyru6PlayerStart, kNyru6PlayerStartAngle},
    {kNyru6Level, 1, kNyru6PlayerStart, kNyru6PlayerStartAngle},
    {19, 0, kNyru7PlayerStart, kNyru7PlayerStartAngle},
    {kVaskorLevel, 0, kVaskorPlayerStart, kVaskorPlayerStartAngle},
    {kBremmockLevel, 0, kBremmockPlayerStart, kBremmockPlayerStartAngle},
    {22, 0, kOkkavanPlayerStart, kOkkavanPlayerStartAngle},
    {25, 0, kQ407Mk2PlayerStart, kQ407Mk2PlayerStartAngle},
    {23, 0, kQ407Mk2PlayerStart, kQ407Mk2PlayerStartAngle},
    {0, 0, kHammerPlayerStart, 0},
    {0, 1, kHammerPlayerStart, 0},
    {kCartRaceLevel, 0, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 1, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 2, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 3, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 4, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 5, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kSandLevel, 0, kSandPlayerStart, kSandPlayerStartAngle},
    {kSandLevel, 1, kSandPlayerStart, kSandPlayerStartAngle},
    {43, 0, {0.0f, 0.0f, 0.0f}, 0},
};
// Character 2 as character 0, but in level 2 only act 2, on the lower course of the race against the rival,
// and in level 4 act 0 on the hover race course beside its first waypoint.
// (Levels 6 to 12 start every character on the same rows; level 9's are where its stage places the player.)
const StartPosition kKipoStarts[] = {
    {kTestLevel, 0, {0.0f, 0.0f, 0.0f}, 0},
    {kTestLevel, 1, {0.0f, 0.0f, 2000.0f}, 0},
    {kTestLevel, 2, {0.0f, 0.0f, 4000.0f}, 0},
    {kTestLevel, 3, {0.0f, 0.0f, 6000.0f}, 0},
    {4, 0, {kRacePlayerStartX, 0.0f, kRacePlayerStartZ}, 0},
    {kTolviskLevel, 0, {kTolviskStartAct0X, kTolviskStartAct0Y, kTolviskStartAct0Z}, kTolviskStartAngle},
    {kTolviskLevel, 1, {0.0f, 0.0f, 0.0f}, kTolviskRunFacing},
    {kTolviskLevel, 2, {0.0f, 0.0f, 0.0f}, kTolviskStartAngle},
    {kThimbrayLevel, 2, kThimbrayKipoStartAct2, kThimbrayForwardAngle},
    {kKaldrethLevel, 1, kKaldrethKipoStart, 0},
    {kVorraspLevel, 0, kVorraspStartAct0, kVorraspStartAngle},
    {kVorraspLevel, 1, kVorraspStartAct1, kVorraspStartAngle},
    {kVorraspLevel, 2, kVorraspStartAct2, kVorraspStartAngle},
    {kTeshvanLevel, 0, kTeshvanStartAct0, 0},
    {kTeshvanLevel, 1, kTeshvanStartAct1, kTeshvanWayAngle},
    {kTeshvanLevel, 2, kTeshvanStartAct2, kTeshvanWayAngle},
    {kYorrelLevel, 0, kYorrelStartAct0, 0},
    {kYorrelLevel, 1, kYorrelStartAct1, 0},
    {kYorrelLevel, 2, kYorrelStartAct2, kYorrelStartAct2Angle},
    {kYorrelLevel, 3, kYorrelStartAct3, 0},
    {kLumbrioLevel, 0, kLumbrioHallStart, 0},
    {kLumbrioLevel, 1, kLumbrioLowerStart, 0},
    {kLumbrioLevel, 2, kLumbrioTable1Start, 0},
    {kLumbrioLevel, 3, kLumbrioTable2Start, 0},
    {kDrummetLevel, 0, kDrummetStartAct0, kDrummetAct0WayAngle},
    {kDrummetLevel, 1, kDrummetStartAct1, kDrummetStartAngle},
    {kDrummetLevel, 2, kDrummetStartAct2, kDrummetHallWayAngle},
    {kCobbrithLevel, 0, kCobbrithStartAct0, 0},
    {kCobbrithLevel, 1, kCobbrithStartAct1, 0},
    {kCobbrithLevel, 2, kCobbrithStartAct2, 0},
    {kCobbrithLevel, 3, kCobbrithStartAct3, 0},
    {kVaskorLevel, 0, kVaskorPlayerStart, kVaskorPlayerStartAngle},
    {kBremmockLevel, 0, kBremmockPlayerStart, kBremmockPlayerStartAngle},
    {22, 0, kOkkavanPlayerStart, kOkkavanPlayerStartAngle},
    {kNyru4ArtLevel, 0, kNyru4PlayerStart, kNyru4PlayerStartAngle},
    {0, 0, kHammerPlayerStart, 0},
    {0, 1, kHammerPlayerStart, 0},
    {kCartRaceLevel, 0, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 1, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 2, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 3, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 4, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 5, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kSandLevel, 0, kSandPlayerStart, kSandPlayerStartAngle},
    {kSandLevel, 1, kSandPlayerStart, kSandPlayerStartAngle},
    {43, 0, {0.0f, 0.0f, 0.0f}, 0},
};
// Character 6 starts as they do, but on act 1 off the group, where the stick held back runs it along free
// floor clear of the act's paths.
const StartPosition kQ408Starts[] = {
    {kTestLevel, 0, {0.0f, 0.0f, 0.0f}, 0},
    {kTestLevel, 1, {200.0f, 0.0f, 1800.0f}, 0},
    {kTestLevel, 2, {0.0f, 0.0f, 4000.0f}, 0},
    {kThimbrayLevel, 0, kThimbrayQ408Starts[0], 0},
    {kThimbrayLevel, 1, kThimbrayQ408Starts[1], kThimbraySideAngle},
    {kThimbrayLevel, 2, kThimbrayQ408Starts[2], 0},
    {kKaldrethLevel, 1, kKaldrethStartAct1, 0}, // down from here to the rival robot's arena
    {kVorraspLevel, 0, kVorraspStartAct0, kVorraspStartAngle},
    {kVorraspLevel, 1, kVorraspStartAct1, kVorraspStartAngle},
    {kVorraspLevel, 2, kVorraspStartAct2, kVorraspStartAngle},
    {kTeshvanLevel, 0, kTeshvanStartAct0, 0},
    {kTeshvanLevel, 1, kTeshvanStartAct1, kTeshvanWayAngle},
    {kTeshvanLevel, 2, kTeshvanStartAct2, kTeshvanWayAngle},
    {kYorrelLevel, 0, kYorrelStartAct0, 0},
    {kYorrelLevel, 1, kYorrelStartAct1, 0},
    {kYorrelLevel, 2, kYorrelStartAct2, kYorrelStartAct2Angle},
    {kYorrelLevel, 3, kYorrelStartAct3, 0},
    {kLumbrioLevel, 0, kLumbrioHallStart, 0},
    {kLumbrioLevel, 1, kLumbrioLowerStart, 0},
    {kLumbrioLevel, 2, kLumbrioTable1Start, 0},
    {kLumbrioLevel, 3, kLumbrioTable2Start, 0},
    {kDrummetLevel, 0, kDrummetStartAct0, kDrummetAct0WayAngle},
    {kDrummetLevel, 1, kDrummetStartAct1, kDrummetStartAngle},
    {kDrummetLevel, 2, kDrummetStartAct2, kDrummetHallWayAngle},
    {kQ407Level, 0, kQ407PlayerStart, kQ407PlayerStartAngle},
    {25, 0, kQ407Mk2PlayerStart, kQ407Mk2PlayerStartAngle},
    {kCobbrithLevel, 2, kCobbrithStartAct2, 0}, // character 6 enters level 12 on the start platform
    {kCobbrithLevel, 0, kCobbrithStartAct0, 0},
    {kCobbrithLevel, 1, kCobbrithStartAct1, 0},
    {kCobbrithLevel, 3, kCobbrithStartAct3, 0},
    {0, 0, kHammerPlayerStart, 0},
    {0, 1, kHammerPlayerStart, 0},
    {kCartRaceLevel, 0, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 1, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 2, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 3, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 4, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {kCartRaceLevel, 5, kCartRacePlayerStart, kCartRacePlayerStartAngle},
    {43, 0, {0.0f, 0.0f, 0.0f}, 0},
};
// Level 43 is the end mark the start table scans in this file stop at, so this table reads as
// empty. Returning it rather than null lets a caller scan without a special case for a playable
// character.
const StartPosition kNoPositions[] = {{43, 0, {0.0f, 0.0f, 0.0f}, 0}};
const AfterClearRow kNoAfterClear[] = {{0, 255, 0, 0, 0, 0, 0, 0}};
const LevelActPair kNoSuccessors[] = {{43, 0}};
const ClearFlagRow kNoClearFlags[] = {{-1, 0}};

// Every public getter that takes a character asks this first. It turns away 1 and 4 and anything
// outside 0 to 7, which also keeps the masked indexing of the table caches from mixing up
// characters: without it, 10 would share the slot of 2.
bool Playable(int32_t c) {
    return c == 0 || c == 2 || c == 3 || c == 5 || c == 6 || c == 7;
}

// A character's own rows of the stages (found first), then the shared ones.
const StartPosition* WithStageRows(int32_t character, const StartPosition* shared) {
    // One slot per character, kept for the whole run. The vector isn't touched again once filled,
    // so the data pointer returned stays valid.
    static std::vector<StartPosition> tables[8];
    std::vector<StartPosition>& t = tables[character & 7];
    // A finished table holds at least its end row, so empty can only mean not built yet.
    if (t.empty()) {
        // The stage lookups may return null for an act, and then no row is added. Their rows go in
        // ahead of the shared ones because FindStartRow takes the first match: where both have a
        // row for the same level and act, the stage's own one wins.
        for (int32_t act = 0; act < kPompellActs; ++act)
            if (const StartPosition* row = GetPompellStart(character, act)) t.push_back(*row);
        for (int32_t act = 0; act < kRastovinActs; ++act)
            if (const StartPosition* row = GetRastovinStart(character, act)) t.push_back(*row);
        for (int32_t act = 0; act < kTeshvanActs; ++act)
            if (const StartPosition* row = GetTeshvanStart(character, act)) t.push_back(*row);
        for (int32_t act = 0; act < kCobbrithActs; ++act)
            if (const StartPosition* row = GetCobbrithStart(character, act)) t.push_back(*row);
        // The end row of the shared table isn't copied here. If it were, the rows of a later
        // addition would lie behind it and never be found; the end row is added once, below.
        for (const StartPosition* r = shared; r->level != 43; ++r)
            t.push_back(*r);
        t.push_back({43, 0, {0.0f, 0.0f, 0.0f}, 0});
    }
    return t.data();
}

// The character's own rows, before any borrowed ones.
const StartPosition* OwnStartRows(int32_t character) {
    // These two characters use their fixed tables as they stand, without the stage lookups in
    // WithStageRows. What they lack on the course levels is filled in afterwards by
    // WithBorrowedRows.
    if (character == kCharacterQ408) return kQ408Starts;
    if (character == kCharacterKipo) return kKipoStarts;
    return WithStageRows(character, kTorvoStarts);
}

// The table must end in a row of level 43, or the scan runs off its end. The first row for the
// level and act is returned, so order decides between duplicates; asking for level 43 itself gives
// null.
const StartPosition* FindStartRow(const StartPosition* table, int32_t level, int32_t act) {
    for (const StartPosition* r = table; r->level != 43; ++r)
        if (r->level == level && r->act == act) return r;
    return nullptr;
}

// Levels 1 to 5 can be entered by every character from the debug select: where a character has no row of
// his own for an act, he starts where the first of these characters who has one does.
struct CourseLevel {
    // acts is a count: acts 0 to acts - 1 of the level are checked for a missing row. A level that
    // isn't in the list below is never borrowed, so kQ408Starts, which has no kSandLevel row,
    // gains none.
    int32_t level, acts;
};
constexpr CourseLevel kCourseLevels[] = {{kTolviskLevel, kTolviskActs},
                                         {kThimbrayLevel, kThimbrayActs},
                                         {kPompellLevel, kPompellActs},
                                         {kRastovinLevel, kRastovinActs},
                                         {kKaldrethLevel, kKaldrethActs}};
// The order is a preference, not a set: moving an entry changes where borrowing characters start.
// The borrower may meet itself here without harm, since its own rows were already searched without
// a match.
constexpr int32_t kBorrowOrder[] = {0, 5, 3, 7, 2, 6};

const StartPosition* WithBorrowedRows(int32_t character) {
    // A cache apart from the one in WithStageRows. That matters because own may point into the
    // other cache, and adding rows here would leave it dangling if both shared one vector.
    static std::vector<StartPosition> tables[8];
    std::vector<StartPosition>& t = tables[character & 7];
    if (t.empty()) {
        const StartPosition* own = OwnStartRows(character);
        for (const StartPosition* r = own; r->level != 43; ++r)
            t.push_back(*r);
        for (const CourseLevel& l : kCourseLevels)
            for (int32_t act = 0; act < l.acts; ++act) {
                // A row of the character's own is never replaced or doubled. For example
                // kKipoStarts has only act 2 of kThimbrayLevel, so acts 0 and 1 go on to the
                // search below.
                if (FindStartRow(own, l.level, act) != nullptr) continue;
                // The others are searched through their own rows, not their borrowed ones. That
                // keeps this function from calling itself and means a row always comes from a
                // character who really has it. For act 0 of kThimbrayLevel, character 0 is asked
                // first and supplies kThimbrayStartAct0.
                for (int32_t other : kBorrowOrder)
                    if (const StartPosition* r = FindStartRow(OwnStartRows(other), l.level, act)) {
                        t.push_back(*r);
                        // Stops at the first lender, so at most one row is added per act. If
                        // nobody has a row the act stays missing, and a scan of the table reaches
                        // the end row.
                        break;
                    }
            }
        t.push_back({43, 0, {0.0f, 0.0f, 0.0f}, 0});
    }
    return t.data();
}

} // namespace

// Null for a character who can't be played. Otherwise the first call builds the table and later
// calls return the same pointer, which the caller must not free.
const StartPosition* GetStartPositionTable(int32_t character) {
    if (!Playable(character)) return nullptr;
    return WithBorrowedRows(character);
}

const StartPosition* GetFieldReturnTable(int32_t character) {
    return Playable(character) ? kNoPositions : nullptr;
}
const AfterClearRow* GetAfterClearTable(int32_t character) {
    return Playable(character) ? kNoAfterClear : nullptr;
}
const LevelActPair* GetMenuStageSuccessors(int32_t character) {
    return Playable(character) ? kNoSuccessors : nullptr;
}
const ClearFlagRow* GetClearFlagTable(int32_t character) {
    return Playable(character) ? kNoClearFlags : nullptr;
}

#include "content/testlevel.h"
#include "lib3d/trig.h"

#include <array>
#include <cmath>

namespace {

// The test level's act 1 paths: a loop of 16 points round (100, 0, 2100) that catches a runner, and a
// straight path of 12 points along +z at x = -100 whose camera tag (variant 2) rides the path camera.
constexpr int kLoopPoints = 16;
constexpr float kLoopRadius = 30.0f;
constexpr VECTOR kLoopCentre{100.0f, 0.0f, 2100.0f};
// Twelve points 20 apart make eleven steps, so the path runs from z = 2100 to z = 2320 and is 220
// long.
constexpr int kCameraPathPoints = 12;
constexpr float kCameraPathStep = 20.0f;
constexpr VECTOR kCameraPathStart{-100.0f, 0.0f, 2100.0f};

// The test level's act 0 rail: 20 points 30 apart along the diagonal (-1, 0, -1) that the stick held
// forward runs from the start, numbered from the far end, so the point nearest the start comes last. It
// begins 60 behind the start, where the table's dropped samples lie, so the kept rail ends just ahead of
// the start and the camera engages once the runner is on its way.
// Its rail camera tag is that of level 1's record A.
constexpr int kRailPoints = 20;
constexpr float kRailStep = 30.0f;
// Distances along the rail are measured from the start, with negative values behind it. From -60
// in steps of 30, the third point from the near end, index 17, falls exactly on the start.
constexpr float kRailNear = -60.0f;
// One over the square root of two. It scales a distance along the diagonal to its x and z parts,
// so that points 30 apart on the rail really are 30 apart in space.
constexpr float kDiagonal = 0.70710678f;

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

template <size_t N> struct BuiltPath {
    std::array<PathPoint, N> points{};
    PathRecord record{};
};

// The lengths from the positions (a loop's last point leads back to the first) and the record.
template <size_t N> void Finish(BuiltPath<N>& p, uint8_t mode, TaskFunc routine) {
    // Positions must be set before Finish is called, since the lengths are worked out from them
    // and aren't updated later.
    float total = 0.0f;
    for (size_t i = 0; i < N; ++i) {
        const bool last = i + 1 == N;
        // Each length is the straight distance to the next point. At the last one an open path has
        // nowhere to go and stores 0, while a loop measures back to point 0. So the 12-point
        // camera path adds up eleven lengths of 20, and the 16-point loop adds up sixteen chords
        // of about 11.7, some 187 in all.
        p.points[i].length = last && mode == PathOpen
                                 ? 0.0f
                                 : Distance(p.points[i].position, p.points[last ? 0 : i + 1].position);
        total += p.points[i].length;
    }
    // Filling in the record comes last: it needs the finished total, and it sets the points
    // pointer that the builders test to see whether their work is done.
    p.record = PathRecord{mode, 0, static_cast<uint16_t>(N), total, p.points.data(), routine};
}

const PathRecord* CatchLoop() {
    static BuiltPath<kLoopPoints> loop;
    if (loop.record.points == nullptr) {
        for (int i = 0; i < kLoopPoints; ++i) {
            // A full turn is 0x10000, so 16 points lie 0x1000 apart. Point 0 is at +z from the
            // centre, and point 4, at 0x4000, is a quarter turn on at about (130, 0, 2100). Point
            // 16 would repeat point 0, so the loop stops short of it and Finish closes the gap.
            const int32_t a = i * 0x10000 / kLoopPoints;
            loop.points[i].position = {kLoopCentre.x + hxSin(a) * kLoopRadius, kLoopCentre.y,
                                       kLoopCentre.z + hxCos(a) * kLoopRadius};
        }
        Finish(loop, PathLoop, PathTagCatchPlayerNearest);
    }
    return &loop.record;
}

const PathRecord* CameraRun() {
    static BuiltPath<kCameraPathPoints> run;
    if (run.record.points == nullptr) {
        // The routine given to Finish below is what makes this a camera path; the points
        // themselves are a plain line in rising z.
        for (int i = 0; i < kCameraPathPoints; ++i)
            run.points[i].position = {kCameraPathStart.x, kCameraPathStart.y,
                                      kCameraPathStart.z + kCameraPathStep * i};
        Finish(run, PathOpen, PathCameraTag2);
    }
    return &run.record;
}

const PathRecord* RailRun() {
    static BuiltPath<kRailPoints> rail;
    if (rail.record.points == nullptr) {
        for (int i = 0; i < kRailPoints; ++i) {
            // Counts down as i rises, which puts the far end first: i = 0 gives 510, or about
            // (-360.6, 0, -360.6), and i = 19 gives -60, or about (42.4, 0, 42.4) behind the
            // start. The nineteen steps make the rail 570 long.
            const float d = kRailNear + kRailStep * float(kRailPoints - 1 - i);
            rail.points[i].position = {-d * kDiagonal, 0.0f, -d * kDiagonal};
        }
        Finish(rail, PathOpen, SplineCameraTag1A);
    }
    return &rail.record;
}

const PathRecord* const* TestAct0Paths() {
    // Sized one more than the paths it holds, so the zeroed last entry leaves a null after them. A
    // new path needs a larger array to keep that null.
    static const PathRecord* list[2] = {};
    if (list[0] == nullptr) list[0] = RailRun();
    return list;
}

const PathRecord* const* TestAct1Paths() {
    static const PathRecord* list[3] = {};
    // The first entry stands for the whole list, so both paths are filled in together on the first
    // call.
    if (list[0] == nullptr) {
        list[0] = CatchLoop();
        list[1] = CameraRun();
    }
    return list;
}

} // namespace

// Rows are keyed by level in the high byte and act in the low one, so level 19 act 0 is 0x1300.
// The keys are fixed in the initializer and the path lists are fetched on every call, because they
// come from functions that build or look them up. The row 0xFFFF ends the table and keeps its null
// paths.
const LevelActPaths* GetLevelActPathTable() {
    static LevelActPaths table[] = {
        {kTestLevel << 8 | 1, nullptr},
        {kTestLevel << 8 | 0, nullptr},
        {kThimbrayLevel << 8 | 1, nullptr},
        {kThimbrayLevel << 8 | 2, nullptr},
        {kRastovinLevel << 8 | 0, nullptr},
        {kRastovinLevel << 8 | 2, nullptr},
        {kKaldrethLevel << 8 | 2, nullptr},
        {19 << 8 | 0, nullptr},
        {kTeshvanLevel << 8 | 0, nullptr},
        {kTeshvanLevel << 8 | 1, nullptr},
        {kYorrelLevel << 8 | 2, nullptr},
        {kVorraspLevel << 8 | 0, nullptr},
        {kLumbrioLevel << 8 | 0, nullptr}, // the hall's run and its rail camera
        {0xFFFF, nullptr},
    };
    // These indexes must follow the order of the rows above. A row put in the middle shifts those
    // after it, and their levels would get each other's paths unless the numbers here are moved
    // too. Act 1 of the test level comes before act 0, so index 0 takes the act 1 list.
    table[0].paths = TestAct1Paths();
    table[1].paths = TestAct0Paths();
    table[2].paths = GetThimbrayActPaths(1);
    table[3].paths = GetThimbrayActPaths(2);
    table[4].paths = GetRastovinActPaths(0);
    table[5].paths = GetRastovinActPaths(2);
    table[6].paths = GetKaldrethActPaths(2);
    // Index 7 is the row written with the plain level number 19, which is also the level of the
    // kNyru7PlayerStart row in the start tables.
    table[7].paths = GetNyru7ActPaths(0);
    table[8].paths = GetTeshvanActPaths(0);
    table[9].paths = GetTeshvanActPaths(1);
    table[10].paths = GetYorrelActPaths(2);
    table[11].paths = GetVorraspActPaths(0);
    // The last index used must stay one below the end row's: with thirteen keyed rows that is 12,
    // and index 13 is the 0xFFFF row.
    table[12].paths = GetLumbrioActPaths(0);
    return table;
}
