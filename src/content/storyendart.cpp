/*
 * Supplies the art of the ending scenes: texture lists with their archive names, actions, movement
 * paths, one pad record and a few sprites, each looked up through a small getter. The actions,
 * paths, pad record and sprites are made on first request and then kept in statics, so repeated
 * calls return the same object and nothing here frees it. An action joins a model, fetched from
 * the character modules or built from simple shapes, with a sway motion sized to that model's node
 * count. Paths are sampled from formulas, one point per step.
 */
#include "content/storyendart.h"

#include "content/eventpropart.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/types.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Entry n names the archive belonging to StoryEndLists[n], so both tables must keep the same
// order. A name left out at the end would compile and become a null pointer.
constexpr const char* kArchiveNames[kEndListCount] = {
    "FK_LIGHT",    "M_JQ_WHITE", "M_JQ_BLUE", "M_JQ_GREEN", "M_JQ_PURPLE", "M_JQ_SKY",
    "M_JQ_YELLOW", "Q408",       "OANU",      "EV_HOVRIK0", "TORVO",       "GRAUVIK",
    "LIRRA",       "KIPO",       "VER1_WING", "VER2_WING",  "ICM00C3",     "ICM00C5",
    "ICM00C7",     "EV_Q407KAI", "WING_T",    "WING_P",     "M_JQ_RED",    "NYRU0",
};

// The same 4 is written out in every row of StoryEndLists, so a change here has to be made there
// too.
constexpr uint32_t kListTextures = 4;
// One row of texture names per list, so that filling one list cannot overwrite another's names.
TEXNAME g_names[kEndListCount][kListTextures] = {};
} // namespace

// Stands between two anonymous namespaces because it needs external linkage, while the names it
// points into stay private.
TEXLIST StoryEndLists[kEndListCount] = {
    {g_names[0], 4},  {g_names[1], 4},  {g_names[2], 4},  {g_names[3], 4},  {g_names[4], 4},
    {g_names[5], 4},  {g_names[6], 4},  {g_names[7], 4},  {g_names[8], 4},  {g_names[9], 4},
    {g_names[10], 4}, {g_names[11], 4}, {g_names[12], 4}, {g_names[13], 4}, {g_names[14], 4},
    {g_names[15], 4}, {g_names[16], 4}, {g_names[17], 4}, {g_names[18], 4}, {g_names[19], 4},
    {g_names[20], 4}, {g_names[21], 4}, {g_names[22], 4}, {g_names[23], 4},
};

namespace {

// Where each action's model comes from.
enum class Model {
    Brudo,
    Oanu,
    GemWhite,
    GemBlue,
    GemGreen,
    GemPurple,
    Light,
    Q408,
    Torvo,
    Kipo,
    Lirra,
    Wreck,
    WingT,
    WingP,
    Ver1
};

struct ActDef {
    Model model;
    int32_t frames;
};

// Indexed by the value of EndAct, so rows must follow the enum's order. A row missing at the end
// would compile as Brudo with 0 frames, since zero is the first Model.
constexpr ActDef kActs[int32_t(EndAct::kCount)] = {
    // B1-B16
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 60},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 60},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    {Model::Brudo, 60},
    {Model::Brudo, 30},
    {Model::Brudo, 30},
    // O1-O5, J1-J4, L1
    {Model::Oanu, 40},
    {Model::Oanu, 60},
    {Model::Oanu, 60},
    {Model::Oanu, 36},
    {Model::Oanu, 32},
    {Model::GemWhite, 5},
    {Model::GemBlue, 5},
    {Model::GemGreen, 5},
    {Model::GemPurple, 5},
    {Model::Light, 30},
    // Q408
    {Model::Q408, 16},
    {Model::Q408, 16},
    {Model::Q408, 30},
    {Model::Q408, 30},
    {Model::Q408, 30},
    {Model::Q408, 32},
    {Model::Q408, 40},
    {Model::Q408, 40},
    {Model::Q408, 60},
    {Model::Q408, 160},
    {Model::Q408, 160},
    {Model::Q408, 3},
    // Torvo, Kipo, Lirra
    {Model::Torvo, 8},
    {Model::Torvo, 15},
    {Model::Torvo, 15},
    {Model::Torvo, 15},
    {Model::Torvo, 16},
    {Model::Torvo, 60},
    {Model::Kipo, 30},
    {Model::Kipo, 32},
    {Model::Lirra, 25},
    {Model::Lirra, 30},
    {Model::Lirra, 30},
    {Model::Lirra, 32},
    {Model::Lirra, 32},
    {Model::Lirra, 32},
    {Model::Lirra, 32},
    // Q-407's wreck, the birds
    {Model::Wreck, 29},
    {Model::Wreck, 59},
    {Model::Wreck, 90},
    {Model::WingT, 60},
    {Model::WingT, 30},
    {Model::WingP, 30},
    {Model::Ver1, 32},
};
// A motion needs at least three frames; Q408's two-frame pose is played at that.
constexpr int32_t kQ2Frames = 2;
// GetEndAction adds the action's index to this, so actions sharing a model still ask for different
// motions: index 2 passes 9802.
constexpr int32_t kVariant = 9800;

// The root is the first entry of the module's object table. Null when the module content is not
// found, which GetEndAction passes on to its caller.
OBJECT* CharacterRoot(const char* objects) {
    void* table = GetModuleContent("chrmodels", objects);
    return table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
}

OBJECT* Box(VECTOR centre, VECTOR half, uint32_t colour) {
    return BuildBoxObject(centre, half, colour);
}

// Shapes built here are function statics, made when their case is first reached, so the three
// wreck actions share one tree. Character roots are looked up again on each call.
OBJECT* ModelOf(Model m) {
    constexpr int32_t kFigureNodes = 24, kOanuFigure = 7400;
    constexpr int32_t kBirdNodes = 10;
    switch (m) {
    case Model::Brudo:
        return CharacterRoot("___BRUDO_OBJECTS");
    case Model::Oanu:
        return GetLinkedFigure(kFigureNodes, kOanuFigure);
    // The gems' centre height equals their half height, 1.5, so each box stands on its origin and
    // reaches up to 3. The light does the same with 2000, reaching 4000.
    case Model::GemWhite: {
        static OBJECT* o = Box({0, 1.5f, 0}, {1.2f, 1.5f, 1.2f}, 0xFFF0F0F8u);
        return o;
    }
    case Model::GemBlue: {
        static OBJECT* o = Box({0, 1.5f, 0}, {1.2f, 1.5f, 1.2f}, 0xFF4060F0u);
        return o;
    }
    case Model::GemGreen: {
        static OBJECT* o = Box({0, 1.5f, 0}, {1.2f, 1.5f, 1.2f}, 0xFF40E060u);
        return o;
    }
    case Model::GemPurple: {
        static OBJECT* o = Box({0, 1.5f, 0}, {1.2f, 1.5f, 1.2f}, 0xFFA040D0u);
        return o;
    }
    case Model::Light: {
        // A tall pale shaft standing on the altar.
        static OBJECT* o = Box({0, 2000.0f, 0}, {300.0f, 2000.0f, 300.0f}, 0x80F0FFF0u);
        return o;
    }
    case Model::Q408:
        return CharacterRoot("___Q408_OBJECTS");
    case Model::Torvo:
        return CharacterRoot("___TORVO_OBJECTS");
    case Model::Kipo:
        return CharacterRoot("___KIPO_OBJECTS");
    case Model::Lirra:
        return CharacterRoot("___LIRRA_OBJECTS");
    case Model::Wreck: {
        static OBJECT* o = BuildFigure(kFigureNodes, 0xFF584840u, 14.0f);
        return o;
    }
    case Model::WingT: {
        static OBJECT* o = BuildFigure(kBirdNodes, 0xFF60C0F0u, 3.0f);
        return o;
    }
    case Model::WingP: {
        static OBJECT* o = BuildFigure(kBirdNodes, 0xFFF090C0u, 3.0f);
        return o;
    }
    case Model::Ver1: {
        static OBJECT* o = BuildFigure(kBirdNodes, 0xFF70B0E0u, 3.0f);
        return o;
    }
    }
    return nullptr;
}

// Null marks an action not built yet.
ACTION* g_acts[int32_t(EndAct::kCount)] = {};

// A path of n points: position i of the function, heading from one point to the next.
template <typename F> ScriptMovePath* BuildPath(int32_t n, F at) {
    // The finished path keeps this array, so it has to outlive the function.
    auto* points = new ScriptMovePoint[n];
    for (int32_t i = 0; i < n; ++i) {
        // The function is also sampled at t = n for the last point's heading, so it must give a
        // sensible position one step past the end.
        const VECTOR p = at(float(i));
        const VECTOR q = at(float(i + 1));
        // A full turn is 256 units, with 0 facing +z; height plays no part. A kKipoAway step of x
        // -0.8, z -1.2 gives about -146 degrees, so -104.
        const float heading = std::atan2(q.x - p.x, q.z - p.z) / 6.2831853f * 256.0f;
        // The mask and cast wrap the heading into a signed byte: 128 becomes -128, the same half
        // turn.
        points[i] = ScriptMovePoint{0, int8_t(int32_t(std::lround(heading)) & 0xFF), 0, 0, p.x, p.y, p.z};
    }
    return new ScriptMovePath{n, points};
}

// The cells differ only in their last field, which holds the cell's own number, counting from 0.
SpriteRecord* FullScreen(TEXLIST* list, int16_t frames) {
    auto* cells = new SpriteAnimEntry[frames];
    for (int16_t i = 0; i < frames; ++i)
        cells[i] = SpriteAnimEntry{640, 480, 320, 240, 0, 0, 255, 255, i};
    return new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, list, cells};
}

} // namespace

TEXLIST* StoryEndList(int32_t n) {
    return n >= 0 && n < kEndListCount ? &StoryEndLists[n] : nullptr;
}

const char* StoryEndArchiveName(int32_t n) {
    return n >= 0 && n < kEndListCount ? kArchiveNames[n] : nullptr;
}

// For kQ2 this answers 2 although its motion is built with the table's count. An action out of
// range gives 0.
int32_t EndActionFrames(EndAct a) {
    const int32_t i = int32_t(a);
    if (i < 0 || i >= int32_t(EndAct::kCount)) return 0;
    return a == EndAct::kQ2 ? kQ2Frames : kActs[i].frames;
}

// A missing model returns null without being recorded, so a later call tries again once the
// character's module can be found.
ACTION* GetEndAction(EndAct a) {
    const int32_t i = int32_t(a);
    if (i < 0 || i >= int32_t(EndAct::kCount)) return nullptr;
    if (g_acts[i] == nullptr) {
        OBJECT* model = ModelOf(kActs[i].model);
        if (model == nullptr) return nullptr;
        // A track to spare: a character's figure may gain a node once the character is built (Oanu's
        // mouth).
        constexpr int32_t spare = 1;
        // Takes the length from the table, not from EndActionFrames, whose 2 for kQ2 is too short
        // for a motion. A tree of 10 nodes gets 11 tracks.
        g_acts[i] =
            BuildAction(model, BuildSwayMotion(CountTreeNodes(model) + spare, kVariant + i, kActs[i].frames));
    }
    return g_acts[i];
}

// Precondition: p is below kCount, as it indexes the cache directly. Positions are offsets from
// wherever the path is played.
const ScriptMovePath* GetEndPath(EndPath p) {
    static ScriptMovePath* paths[int32_t(EndPath::kCount)] = {};
    // A reference into the cache, so the assignments in the switch store the path for later calls.
    ScriptMovePath*& path = paths[int32_t(p)];
    if (path != nullptr) return path;
    switch (p) {
    // The sideways sway is multiplied by t, so it starts at nothing and widens as the sparkle
    // climbs.
    case EndPath::kSparkle: // up out of Brudo's hands, then off over the deck's edge
        path = BuildPath(120, [](float t) {
            return VECTOR{std::sin(t * 0.05f) * t * 0.1f, t * 0.35f, -t * 0.9f};
        });
        break;
    case EndPath::kKipoUp: // a climbing turn off the deck
        path = BuildPath(240, [](float t) {
            return VECTOR{std::sin(t * 0.02f) * 30.0f, t * 0.25f, -t * 0.6f};
        });
        break;
    case EndPath::kKipoAway:
        path = BuildPath(200, [](float t) { return VECTOR{-t * 0.8f, t * 0.3f, -t * 1.2f}; });
        break;
    case EndPath::kQ408Away:
        path = BuildPath(200, [](float t) { return VECTOR{t * 0.1f, 0.0f, t * 0.5f}; });
        break;
    // Subtracting 20 from the cosine term makes the loop start at the origin. One turn takes
    // kFallPathPoints steps, sinking 0.2 at each.
    case EndPath::kFall: // a slow loop down through the canopy
        path = BuildPath(kFallPathPoints, [](float t) {
            const float a = t / kFallPathPoints * 6.2831853f;
            return VECTOR{std::sin(a) * 20.0f, -t * 0.2f, std::cos(a) * 20.0f - 20.0f};
        });
        break;
    // One turn of radius 12, climbing from 30 to 39.3 at the last point, just under the height of
    // 40 where kBirdAway begins.
    case EndPath::kBirdCircle:
        path = BuildPath(32, [](float t) {
            const float a = t / 32.0f * 6.2831853f;
            return VECTOR{std::sin(a) * 12.0f, 30.0f + t * 0.3f, std::cos(a) * 12.0f};
        });
        break;
    case EndPath::kBirdAway:
        path = BuildPath(59, [](float t) { return VECTOR{t * 3.0f, 40.0f + t * 2.0f, -t * 4.0f}; });
        break;
    case EndPath::kCount:
        break;
    }
    return path;
}

// The last byte varies from entry to entry but is the same in every run. It stays within 228 to
// 252, beginning 228, 235, 242, 249, 231, and repeats after 25 entries because 7 and 25 share no
// factor.
const EventPadRecord* GetFallPadRecord() {
    static const EventPadRecord* record = [] {
        auto* entries = new EventPadEntry[kFallPadEntries];
        for (uint32_t i = 0; i < kFallPadEntries; ++i)
            entries[i] = EventPadEntry{0x04, 0, uint8_t(228 + (i * 7) % 25)};
        return new EventPadRecord{entries, kFallPadEntries};
    }();
    return record;
}

// The only one of the three memory sprites with a cell count taken from a constant; the other two
// have a single cell.
SpriteRecord* GetMemorySpriteC3() {
    static SpriteRecord* s = FullScreen(&StoryEndLists[kEndListMemoryC3], kMemoryC3Pictures);
    return s;
}

SpriteRecord* GetMemorySpriteC5() {
    static SpriteRecord* s = FullScreen(&StoryEndLists[kEndListMemoryC5], 1);
    return s;
}

SpriteRecord* GetMemorySpriteC7() {
    static SpriteRecord* s = FullScreen(&StoryEndLists[kEndListMemoryC7], 1);
    return s;
}

// Wraps the shared event cluster sprite instead of making its own, so a change to that sprite
// shows here too.
const EventSprite* GetEndingGlint() {
    static const EventSprite glint{GetEventClusterSprite(), kEventClusterCells};
    return &glint;
}
