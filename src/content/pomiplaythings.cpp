/*
 * Supplies the toys, the book with its page motion, the bubble sprite and the sound and jingle
 * names, from constant tables and a few models built in code. Each model or motion is built inside
 * a function-local static on the first request, and later calls return the same pointers, so a
 * change made through one reaches all holders. The book's model and motion are separate calls tied
 * together by node order: the motion's tracks fit only the tree that the model function links. The
 * name lookups only index their tables.
 */
#include "content/pomiplaythings.h"

#include "content/modelkit.h"
#include "content/pomimodels.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <array>
#include <cstddef>

namespace {

// One ellipsoid: its centre relative to the hand, its radii and its colour. The broom, centred at
// 0.9 with a radius of 1.0, runs from -0.1 to 1.9 in y, so the hand holds it near its lower end.
// Rows are indexed by the thing's enum value, so both must change together.
struct ThingShape {
    VECTOR pos;
    VECTOR half;
    uint32_t colour;
};

// Small ellipsoids about the holding hand (chunk models, as the body's parts are).
constexpr ThingShape kThings[kPlayThings] = {
    {{0.0f, 0.3f, 0.0f}, {0.12f, 0.35f, 0.12f}, 0xFFE04030u},  // crayon
    {{0.0f, 0.5f, 0.0f}, {0.25f, 0.25f, 0.25f}, 0xFFF0C040u},  // rattle
    {{0.0f, 0.9f, 0.0f}, {0.08f, 1.0f, 0.08f}, 0xFFA07040u},   // broom
    {{0.0f, 0.4f, 0.0f}, {0.3f, 0.3f, 0.3f}, 0xFF60C0E0u},     // the sixth toy
    {{0.0f, -0.6f, 0.0f}, {0.1f, 1.1f, 0.1f}, 0xFF4080F0u},    // pogo stick
    {{0.0f, 0.4f, 0.0f}, {0.25f, 0.4f, 0.2f}, 0xFFF0A0C0u},    // doll
    {{0.0f, 0.3f, 0.0f}, {0.7f, 0.3f, 1.0f}, 0xFFE03030u},     // car
    {{0.0f, 0.2f, 0.0f}, {0.2f, 0.25f, 0.2f}, 0xFFB0E0F0u},    // soap pot
    {{0.0f, 0.4f, 0.0f}, {0.05f, 0.4f, 0.05f}, 0xFFF0F0F0u},   // bubble wand
    {{0.0f, 0.05f, 0.0f}, {0.6f, 0.05f, 0.8f}, 0xFF3060B0u},   // book cover
    {{0.0f, 0.3f, 0.0f}, {0.2f, 0.3f, 0.2f}, 0xFFE0C030u},     // bell
    {{0.0f, 0.35f, 0.0f}, {0.15f, 0.35f, 0.15f}, 0xFFD06020u}, // maraca
    {{0.0f, 0.3f, 0.0f}, {0.05f, 0.4f, 0.05f}, 0xFFC09060u},   // drum stick
    {{0.0f, 0.5f, 0.0f}, {0.8f, 0.5f, 0.8f}, 0xFFC03030u},     // drum
    {{0.0f, 0.4f, 0.0f}, {0.06f, 0.6f, 0.06f}, 0xFFF0E0C0u},   // flute
    {{0.0f, 0.1f, 0.0f}, {0.2f, 0.1f, 0.2f}, 0xFF803020u},     // castanets
    {{0.0f, 0.0f, 0.6f}, {0.12f, 0.12f, 0.6f}, 0xFFF0D040u},   // trumpet
    {{0.0f, 0.0f, 0.0f}, {0.5f, 0.04f, 0.5f}, 0xFFE0C040u},    // cymbal
    {{0.0f, 0.0f, 0.0f}, {0.45f, 0.1f, 0.45f}, 0xFFF0E0B0u},   // tambourine
};

// Indexed from 0, so "STEP" stands for sound 600 and "MEDAL", index 98, for 698. A row removed
// without lowering the count would still compile and leave a null pointer at the end.
constexpr const char* kSoundNames[kGardenSoundNames] = {
    "STEP",    "STEP2",   "JUMP",   "LAND",    "SPLASH",     "SWIM",    "FLAP",      "FALL",   "BUMP",
    "ROLL",    "PICK",    "DROP",   "THROW",   "CATCH",      "EAT",     "EAT2",      "DRINK",  "BURP",
    "SNEEZE",  "YAWN",    "SNORE",  "WAKE",    "CRY",        "LAUGH",   "CHEER",     "CLAP",   "ANGRY",
    "SCARED",  "SAD",     "HAPPY",  "CALL",    "ANSWER",     "NOTICE",  "SURPRISE",  "HEART",  "KISS",
    "HUG",     "PET",     "HIT",    "HURT",    "STINK",      "FIRE",    "DIG",       "SLIDE",  "HOP",
    "CHARGE",  "BEAT",    "HATCH",  "CRACK",   "WOBBLE",     "GROW",    "EVOLVE",    "COCOON", "SPARKLE",
    "FRUIT",   "TREE",    "SHAKE",  "RUSTLE",  "BUBBLE",     "POP",     "BOOK",      "PAGE",   "CAR",
    "HORN",    "BROOM",   "RATTLE", "DOLL",    "POGO",       "CRAYON",  "DRAW",      "DRAW2",  "WATER",
    "POUR",    "SCOOP",   "ANIMAL", "ANIMAL2", "ABSORB",     "PART",    "WHISTLE",   "BOARD",  "PROMPT",
    "CURSOR",  "CONFIRM", "CANCEL", "WINDOW",  "CLOSE",      "BUY",     "SELL",      "COIN",   "DRUM",
    "TRUMPET", "FLUTE",   "CYMBAL", "BELL",    "TAMBOURINE", "MARACAS", "CASTANETS", "RIBBON", "MEDAL",
};

constexpr const char* kJingles[kGardenJingles] = {
    "jingle_garden_hatch.adx",   "jingle_garden_evolve.adx",  "jingle_garden_birth.adx",
    "jingle_garden_death.adx",   "jingle_garden_rebirth.adx", "jingle_garden_win.adx",
    "jingle_garden_lose.adx",    "jingle_garden_medal.adx",   "jingle_garden_mate.adx",
    "jingle_garden_cocoon.adx",  "jingle_garden_name.adx",    "jingle_garden_gift.adx",
    "jingle_garden_goodbye.adx",
};

} // namespace

// The first call builds all the models, not just the one asked for.
OBJECT* PomiPlayThingModel(int32_t thing) {
    static const std::array<OBJECT*, kPlayThings> models = [] {
        std::array<OBJECT*, kPlayThings> all{};
        for (int32_t i = 0; i < kPlayThings; ++i)
            all[static_cast<std::size_t>(i)] =
                BuildPomiEllipsoidObject(kThings[i].pos, kThings[i].half, kThings[i].colour);
        return all;
    }();
    return models[static_cast<std::size_t>(thing >= 0 && thing < kPlayThings ? thing : ThingCrayon)];
}

// The book: the back cover (the root, its spine along z at the origin), the page block on it, the front
// cover and one loose page, each hinged on the spine and lying over the back cover when closed.
OBJECT* PomiBookModel() {
    static OBJECT* book = [] {
        constexpr float kHalfWidth = 0.6f, kHalfLength = 0.8f;
        // Moves the box's model by its half width while the node stays at x = 0, so the node's
        // origin lies on the spine and a turn about z swings the whole part over it. A cover then
        // reaches from x = 0 to 1.2. Without the shift it would spin about its own middle.
        auto hinged = [](float y, float halfWidth, float halfThick, float halfLength, uint32_t colour) {
            OBJECT* node =
                BuildBoxObject(VECTOR{0.0f, y, 0.0f}, VECTOR{halfWidth, halfThick, halfLength}, colour);
            ShiftModel(node->model, VECTOR{halfWidth, 0.0f, 0.0f});
            return node;
        };
        OBJECT* back = hinged(0.05f, kHalfWidth, 0.05f, kHalfLength, 0xFF3060B0u);
        OBJECT* pages = hinged(0.15f, kHalfWidth - 0.05f, 0.05f, kHalfLength - 0.05f, 0xFFF8F8F0u);
        OBJECT* front = hinged(0.28f, kHalfWidth, 0.05f, kHalfLength, 0xFF3060B0u);
        // Fits between its siblings when closed: the page block ends at y = 0.2, this page fills
        // 0.205 to 0.225 and the front cover starts at 0.23.
        OBJECT* page = hinged(0.215f, kHalfWidth - 0.06f, 0.01f, kHalfLength - 0.06f, 0xFFFFFFF8u);
        // The links give the walk order back 0, pages 1, front 2, loose page 3, which
        // kBookFrontNode and kBookPageNode rely on. Linking them otherwise would make the motion
        // turn the wrong part.
        back->child = pages;
        pages->sibling = front;
        front->sibling = page;
        return back;
    }();
    return book;
}

MOTION* PomiBookMotion() {
    static MOTION* motion = [] {
        // Half a turn, in angle units of 65536 to the full circle.
        constexpr int32_t kTurned = 0x8000;
        // The front cover swings over the spine by the open frame; the loose page stays on the right
        // until then and turns over the spine by the last frame.
        static const KEY_ANGLE kFront[] = {
            {0, 0, 0, 0}, {kBookOpenFrame, 0, 0, kTurned}, {kBookLastFrame, 0, 0, kTurned}};
        // The middle key repeats the zero angle to hold the page still up to frame 15; with only
        // the end keys it would start turning at frame 0, together with the cover.
        static const KEY_ANGLE kPage[] = {
            {0, 0, 0, 0}, {kBookOpenFrame, 0, 0, 0}, {kBookLastFrame, 0, 0, kTurned}};
        // Two tracks per node, position then angles, so a node's angles stand at node * 2 + 1: 5
        // for the front cover and 7 for the loose page. The others stay empty. The keys and tracks
        // are static because the motion points to them after this function returns.
        static MOTION_KEYS tracks[kBookNodes * 2] = {};
        tracks[kBookFrontNode * 2 + 1] = MOTION_KEYS{kFront, 3};
        tracks[kBookPageNode * 2 + 1] = MOTION_KEYS{kPage, 3};
        // Frames run from 0 to 23, so the length is 24.
        static MOTION m{tracks, kBookLastFrame + 1, kMotionPosition | kMotionAngles, 2};
        return &m;
    }();
    return motion;
}

// There is one shared record: each call replaces its texture list and returns the same pointer, so
// the last list given applies to every holder.
SpriteRecord* PomiBubbleSprite(TEXLIST* list) {
    static SpriteAnimEntry cell{32, 32, 16, 16, 0, 0, 255, 255, 0};
    static SpriteRecord record{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, &cell};
    record.texList = list;
    return &record;
}

// Outside the range the answer is an empty string, not null, so the result can be used as text
// without a check.
const char* GardenSoundName(int32_t n) {
    return n >= 0 && n < kGardenSoundNames ? kSoundNames[n] : "";
}
const char* GardenJingleName(int32_t n) {
    return n >= 0 && n < kGardenJingles ? kJingles[n] : "";
}
