/*
 * Supplies the art and recorded data of the Lirra events: texture lists, actions, sprites,
 * movement paths, a camera track and pad recordings. The getters take a label, an owner or an
 * index and give null when it is out of range or a needed model table is missing. Character, city
 * and Pomi models come from the linked module content, while the birds, bag, craft and pendant are
 * figures built here. What is built is made on the first request and kept in statics or in one of
 * two action caches, so repeated calls return the same pointers and callers must not free them.
 */
#include "content/lirraeventart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/types.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The lists' entries, constant-initialised so that the event headers can name them; the memory archive
// holds three pictures, the others four textures each.
TEXNAME g_torvoNames[] = {
    {const_cast<char*>("TORVO_0"), 0u, nullptr},
    {const_cast<char*>("TORVO_1"), 0u, nullptr},
    {const_cast<char*>("TORVO_2"), 0u, nullptr},
    {const_cast<char*>("TORVO_3"), 0u, nullptr},
};
// The const_cast is there because the name field is a plain char pointer. The names remain string
// literals, which must not be written to.
TEXNAME g_bagNames[] = {
    {const_cast<char*>("FPACK_0"), 0u, nullptr},
    {const_cast<char*>("FPACK_1"), 0u, nullptr},
    {const_cast<char*>("FPACK_2"), 0u, nullptr},
    {const_cast<char*>("FPACK_3"), 0u, nullptr},
};
TEXNAME g_craftNames[] = {
    {const_cast<char*>("EV_S_MSBODY_0"), 0u, nullptr},
    {const_cast<char*>("EV_S_MSBODY_1"), 0u, nullptr},
    {const_cast<char*>("EV_S_MSBODY_2"), 0u, nullptr},
    {const_cast<char*>("EV_S_MSBODY_3"), 0u, nullptr},
};
// Sized by kMemoryPictures, which also sets the list's count and the frames of GetMemorySprite.
// Raising it without adding names would leave entries with a null name.
TEXNAME g_pictureNames[kMemoryPictures] = {
    {const_cast<char*>("ICM0060_0"), 0u, nullptr},
    {const_cast<char*>("ICM0060_1"), 0u, nullptr},
    {const_cast<char*>("ICM0060_2"), 0u, nullptr},
};
TEXNAME g_bird1Names[] = {
    {const_cast<char*>("VER1_WING_0"), 0u, nullptr},
    {const_cast<char*>("VER1_WING_1"), 0u, nullptr},
    {const_cast<char*>("VER1_WING_2"), 0u, nullptr},
    {const_cast<char*>("VER1_WING_3"), 0u, nullptr},
};
TEXNAME g_bird2Names[] = {
    {const_cast<char*>("VER2_WING_0"), 0u, nullptr},
    {const_cast<char*>("VER2_WING_1"), 0u, nullptr},
    {const_cast<char*>("VER2_WING_2"), 0u, nullptr},
    {const_cast<char*>("VER2_WING_3"), 0u, nullptr},
};
TEXNAME g_bird3Names[] = {
    {const_cast<char*>("VER3_WING_0"), 0u, nullptr},
    {const_cast<char*>("VER3_WING_1"), 0u, nullptr},
    {const_cast<char*>("VER3_WING_2"), 0u, nullptr},
    {const_cast<char*>("VER3_WING_3"), 0u, nullptr},
};
TEXNAME g_captorNames[] = {
    {const_cast<char*>("LIRRA_KLONKET_0"), 0u, nullptr},
    {const_cast<char*>("LIRRA_KLONKET_1"), 0u, nullptr},
    {const_cast<char*>("LIRRA_KLONKET_2"), 0u, nullptr},
    {const_cast<char*>("LIRRA_KLONKET_3"), 0u, nullptr},
};

TEXNAME g_oanuNames[] = {
    {const_cast<char*>("OANU_0"), 0u, nullptr},
    {const_cast<char*>("OANU_1"), 0u, nullptr},
    {const_cast<char*>("OANU_2"), 0u, nullptr},
    {const_cast<char*>("OANU_3"), 0u, nullptr},
};

TEXNAME g_Bird4Names[] = {
    {const_cast<char*>("VER4_WING_0"), 0u, nullptr},
    {const_cast<char*>("VER4_WING_1"), 0u, nullptr},
    {const_cast<char*>("VER4_WING_2"), 0u, nullptr},
    {const_cast<char*>("VER4_WING_3"), 0u, nullptr},
};
TEXNAME g_FamilyPNames[] = {
    {const_cast<char*>("WING_P_0"), 0u, nullptr},
    {const_cast<char*>("WING_P_1"), 0u, nullptr},
    {const_cast<char*>("WING_P_2"), 0u, nullptr},
    {const_cast<char*>("WING_P_3"), 0u, nullptr},
};
TEXNAME g_FamilyTNames[] = {
    {const_cast<char*>("WING_T_0"), 0u, nullptr},
    {const_cast<char*>("WING_T_1"), 0u, nullptr},
    {const_cast<char*>("WING_T_2"), 0u, nullptr},
    {const_cast<char*>("WING_T_3"), 0u, nullptr},
};
TEXNAME g_LocketNames[] = {
    {const_cast<char*>("LOCKET_0"), 0u, nullptr},
    {const_cast<char*>("LOCKET_1"), 0u, nullptr},
    {const_cast<char*>("LOCKET_2"), 0u, nullptr},
    {const_cast<char*>("LOCKET_3"), 0u, nullptr},
};
// Sized by kPendantPictures in the same way, and shown by GetPendantSprite one picture per frame.
TEXNAME g_pendantNames[kPendantPictures] = {
    {const_cast<char*>("ICM006D_0"), 0u, nullptr},
    {const_cast<char*>("ICM006D_1"), 0u, nullptr},
};
TEXNAME g_skyGemNames[] = {
    {const_cast<char*>("M_JQ_SKY_0"), 0u, nullptr},
};

// Runs parallel to EventArchiveLists: FindEventArchiveList finds a name here and returns the list
// at the same index, so "ICM0060" at index 3 must match the memory pictures at index 3 there. A
// new archive needs a row in both tables. A row missing here would be a null name, which strcmp
// can't take.
constexpr const char* kArchiveNames[kEventArchiveCount] = {
    "TORVO", "FPACK",     "EV_S_MSBODY", "ICM0060", "VER1_WING", "VER2_WING", "VER3_WING", "LIRRA_KLONKET",
    "OANU",  "VER4_WING", "WING_P",      "WING_T",  "LOCKET",    "ICM006D",   "M_JQ_SKY",
};

// Track counts for the sway motions of Lirra and Torvo, whose trees come from module content. They
// are fixed here and not counted from the tree, so they have to follow the models if those change.
constexpr int32_t kLirraNodes = 78;
constexpr int32_t kTorvoNodes = 73;
constexpr int32_t kBagNodes = 3;
// Shared by the three event birds, their motions and the family birds of the story scenes.
constexpr int32_t kEventBirdNodes = 10;
constexpr int32_t kCraftNodes = 6;

// Motion lengths by label (0: no such label).
constexpr int32_t kLirraFrames[40] = {0,  60, 5,  30, 31, 32, 32, 32, 0,  0,  0,  0, 0,  0,
                                      45, 5,  30, 5,  21, 5,  45, 32, 70, 32, 5,  5, 21, 54,
                                      17, 33, 32, 20, 5,  55, 5,  32, 81, 30, 13, 5};
// Labels 1 to 14. Slot 0 only fills the place of the unused label 0, so a label indexes the table
// directly.
constexpr int32_t kTorvoFrames[15] = {0, 15, 15, 15, 15, 15, 60, 8, 32, 15, 15, 15, 15, 15, 32};
constexpr int32_t kBagFrames[11] = {0, 32, 13, 5, 81, 5, 20, 5, 55, 30, 33};
constexpr int32_t kBirdActionFrames[19] = {0, 5,  31, 32, 30, 40, 30, 21, 5, 31,
                                           5, 32, 30, 70, 60, 32, 5,  45, 5};
constexpr int32_t kCraftFrames = 30;

// Variants keep the motions of one owner apart from every other sway of the content.
constexpr int32_t kLirraVariant = 6000, kTorvoVariant = 6100, kBagVariant = 6200, kBirdVariant = 6300;
// The owners' variants lie 100 apart and the label is added on top. Lirra's highest is 6000 + 39 =
// 6039, well short of Torvo's 6100. A new owner needs a free block, also clear of the bases
// declared further down.
constexpr int32_t kCraftVariant = 6400;

// A character's content is a table of model pointers, and its first entry is the tree the actions
// are built on. A missing table gives null, which Cached passes on as a null action.
OBJECT* CharacterRoot(const char* objects) {
    void* table = GetModuleContent("chrmodels", objects);
    return table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
}

// Returns the action stored under key, building it on the first request. On a later hit the tree,
// variant and frames are ignored, so a key must stand for one fixed combination. The getters keep
// to that by giving each owner its own block of a thousand: Lirra 1000, Torvo 2000, the bag 3000
// and so on up to Q408 at 8000.
ACTION* Cached(std::map<int32_t, ACTION*>& cache, int32_t key, OBJECT* tree, int32_t nodes, int32_t variant,
               int32_t frames) {
    // Tested before the map is touched, so a refused request leaves no entry, and one that failed
    // for want of a tree can succeed later. The frames test also turns the labels with length 0
    // into null.
    if (tree == nullptr || frames <= 0) return nullptr;
    ACTION*& a = cache[key];
    if (a == nullptr) a = BuildAction(tree, BuildSwayMotion(nodes, variant, frames));
    return a;
}

// Made on first use and never deleted, so the actions handed out stay valid until the process
// ends.
std::map<int32_t, ACTION*>& Cache() {
    static auto* cache = new std::map<int32_t, ACTION*>();
    return *cache;
}

// Builds each of the three birds once. The version is not checked: callers must pass 0, 1 or 2, as
// GetLirraBirdAction and StoryOwnerModel do.
OBJECT* BirdModel(int32_t version) {
    static OBJECT* models[3] = {};
    constexpr uint32_t kColours[3] = {0xFF70B0E0u, 0xFF60A0E0u, 0xFF5090D0u};
    constexpr float kBirdHeight = 3.0f;
    OBJECT*& m = models[version];
    if (m == nullptr) m = BuildFigure(kEventBirdNodes, kColours[version], kBirdHeight);
    return m;
}

// The module's tables hold different kinds of pointers, so this gives them untyped and each caller
// casts the entry it takes.
void** PeopleTable(const char* name) {
    return static_cast<void**>(GetModuleContent("kuv00models", name));
}

// A run along x with a slight weave, `count` points `step` apart, starting at the origin of `at`.
std::vector<ScriptMovePoint> Run(int32_t count, float step, VECTOR at, float weave, int8_t heading) {
    std::vector<ScriptMovePoint> points;
    for (int32_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i);
        points.push_back(
            ScriptMovePoint{0, heading, 0, 0, at.x + t * step, at.y, at.z + weave * std::sin(t * 0.2f)});
    }
    return points;
}

} // namespace

// The order must follow kArchiveNames. Each count is the length of its name array: four for most,
// three and two for the picture archives, one for the last.
TEXLIST EventArchiveLists[kEventArchiveCount] = {
    {g_torvoNames, 4},   {g_bagNames, 4},
    {g_craftNames, 4},   {g_pictureNames, kMemoryPictures},
    {g_bird1Names, 4},   {g_bird2Names, 4},
    {g_bird3Names, 4},   {g_captorNames, 4},
    {g_oanuNames, 4},    {g_Bird4Names, 4},
    {g_FamilyPNames, 4}, {g_FamilyTNames, 4},
    {g_LocketNames, 4},  {g_pendantNames, kPendantPictures},
    {g_skyGemNames, 1},
};

const char* EventArchiveName(int32_t n) {
    return n >= 0 && n < kEventArchiveCount ? kArchiveNames[n] : nullptr;
}

// The match is exact, including case. The null test is needed because strcmp must not be given a
// null pointer.
TEXLIST* FindEventArchiveList(const char* archive) {
    if (archive == nullptr) return nullptr;
    for (int32_t n = 0; n < kEventArchiveCount; ++n)
        if (std::strcmp(archive, kArchiveNames[n]) == 0) return &EventArchiveLists[n];
    return nullptr;
}

// Label 36, for example, uses key 1036, variant 6036 and 81 frames. Labels 8 to 13 are in range
// but have length 0, so they give null like a label outside 1 to 39.
ACTION* GetLirraEventAction(int32_t label) {
    if (label < 1 || label >= 40) return nullptr;
    return Cached(Cache(), 1000 + label, CharacterRoot("___LIRRA_OBJECTS"), kLirraNodes,
                  kLirraVariant + label, kLirraFrames[label]);
}

ACTION* GetTorvoEventAction(int32_t label) {
    if (label < 1 || label >= 15) return nullptr;
    return Cached(Cache(), 2000 + label, CharacterRoot("___TORVO_OBJECTS"), kTorvoNodes,
                  kTorvoVariant + label, kTorvoFrames[label]);
}

// The figure is built on the first valid label, and the ten motions share it. Its colour and size
// are therefore the same in all of them.
ACTION* GetBagAction(int32_t label) {
    if (label < 1 || label >= 11) return nullptr;
    static OBJECT* bag = BuildFigure(kBagNodes, 0xFFC08040u, 2.0f);
    return Cached(Cache(), 3000 + label, bag, kBagNodes, kBagVariant + label, kBagFrames[label]);
}

// Labels 1, 4 and 12 to 18 fall through to the second model (version 1). The version is not part
// of the cache key, because the label alone decides it.
ACTION* GetLirraBirdAction(int32_t label) {
    if (label < 1 || label >= 19) return nullptr;
    // W2, W3 and W5-W10 on the first model (the flying ship's scene), W11 on the third.
    const int32_t version = label == 2 || label == 3 || (label >= 5 && label <= 10) ? 0 : label == 11 ? 2 : 1;
    return Cached(Cache(), 4000 + label, BirdModel(version), kEventBirdNodes, kBirdVariant + label,
                  kBirdActionFrames[label]);
}

// The craft has a single motion, so it takes no label and uses the fixed key 5000.
ACTION* GetCraftAction() {
    static OBJECT* craft = BuildFigure(kCraftNodes, 0xFF607080u, 12.0f);
    return Cached(Cache(), 5000, craft, kCraftNodes, kCraftVariant, kCraftFrames);
}

// The figure is the linked one, and its tracks are counted from the tree, so the motions follow
// the figure if its nodes change.
ACTION* GetOanuEventAction(int32_t label) {
    constexpr int32_t kFrames[5] = {0, 20, 91, 50, 33};
    // Her cutscene figure (the one her character draws).
    constexpr int32_t kOanuFigureNodes = 24, kOanuFigureVariant = 7400, kOanuVariant = 6500;
    if (label < 1 || label >= 5) return nullptr;
    OBJECT* figure = GetLinkedFigure(kOanuFigureNodes, kOanuFigureVariant);
    return Cached(Cache(), 6000 + label, figure, CountTreeNodes(figure), kOanuVariant + label,
                  kFrames[label]);
}

// Three labels, of 40, 30 and 30 frames, on the first tree of the Q408 table. The keys start at
// 8000 and the variants at 6700.
ACTION* GetQ408EventAction(int32_t label) {
    constexpr int32_t kFrames[4] = {0, 40, 30, 30};
    constexpr int32_t kQ408Variant = 6700;
    if (label < 1 || label >= 4) return nullptr;
    OBJECT* body = CharacterRoot("___Q408_OBJECTS");
    return Cached(Cache(), 8000 + label, body, CountTreeNodes(body), kQ408Variant + label, kFrames[label]);
}

// Unlike the characters, this one is the second entry of its module's object table.
ACTION* GetPomiAction(int32_t label) {
    constexpr int32_t kFrames[4] = {0, 29, 29, 50};
    constexpr int32_t kPomiVariant = 6600;
    if (label < 1 || label >= 4) return nullptr;
    void* table = GetModuleContent("kuv03models", "___KUV03_OBJECTS");
    OBJECT* body = table != nullptr ? static_cast<OBJECT**>(table)[1] : nullptr;
    return Cached(Cache(), 7000 + label, body, CountTreeNodes(body), kPomiVariant + label, kFrames[label]);
}

TEXLIST* GetPomiTexList() {
    void* table = GetModuleContent("kuv03models", "___KUV03_TEXLISTS");
    return table != nullptr ? static_cast<TEXLIST**>(table)[0] : nullptr;
}

// Gives 0 for a null action, so a getter's result can be passed straight in without a test.
int32_t EventActionFrames(const ACTION* action) {
    return action != nullptr && action->motion != nullptr ? static_cast<int32_t>(action->motion->frameCount)
                                                          : 0;
}

// The index is checked against the module's own count, so the table can grow without a change
// here.
OBJECT* GetCityPersonObject(int32_t n) {
    void** t = PeopleTable("___MODEL_QM_PEOPLE_OBJECTS");
    const int32_t count = GetModuleContentCount("kuv00models", "___MODEL_QM_PEOPLE_OBJECTS");
    return t != nullptr && n >= 0 && n < count ? static_cast<OBJECT*>(t[n]) : nullptr;
}

// Has its own table and count: an index that is good for a person's object is not thereby good for
// a motion.
MOTION* GetCityPersonMotion(int32_t n) {
    void** t = PeopleTable("___MODEL_QM_PEOPLE_MOTIONS");
    const int32_t count = GetModuleContentCount("kuv00models", "___MODEL_QM_PEOPLE_MOTIONS");
    return t != nullptr && n >= 0 && n < count ? static_cast<MOTION*>(t[n]) : nullptr;
}

// The list is a fixed entry of the module's texture lists, so the table must hold at least seven.
TEXLIST* GetCityPeopleTexList() {
    constexpr int32_t kPeopleList = 6;
    void** t = PeopleTable("___KUV00_TEXLISTS");
    return t != nullptr ? static_cast<TEXLIST*>(t[kPeopleList]) : nullptr;
}

// One frame per memory picture, with i choosing the texture. 280 and 200 are half of 560 and 400,
// which centres the picture. The sprite points at the archive's entry in EventArchiveLists, so it
// shows the textures found there.
SpriteRecord* GetMemorySprite() {
    static SpriteRecord* record = [] {
        auto* frames = new SpriteAnimEntry[kMemoryPictures];
        for (int16_t i = 0; i < static_cast<int16_t>(kMemoryPictures); ++i)
            frames[i] = SpriteAnimEntry{560, 400, 280, 200, 0, 0, 255, 255, i};
        return new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, &EventArchiveLists[kEventArchivePictures], frames};
    }();
    return record;
}

// An explosion made from one picture: the texture stays the same and only the size grows from
// frame to frame. The texture list is looked up once, on the first call, and kept from then on.
SpriteRecord* GetBlastSprite() {
    static SpriteRecord* record = [] {
        constexpr int16_t kExplosionPicture = 4;
        auto* frames = new SpriteAnimEntry[kBlastFrames];
        for (int16_t i = 0; i < kBlastFrames; ++i) {
            // Frame 0 is 16 wide and frame 10 is 16 + 40 = 56, each centred by halving the side.
            // The step is even so that the half stays a whole number.
            const int16_t side = static_cast<int16_t>(16 + i * 4);
            frames[i] = SpriteAnimEntry{side,
                                        side,
                                        static_cast<int16_t>(side / 2),
                                        static_cast<int16_t>(side / 2),
                                        0,
                                        0,
                                        255,
                                        255,
                                        kExplosionPicture};
        }
        return new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, GetLinkedTexList("EFF_REGULAR"), frames};
    }();
    return record;
}

// Paths are numbered from 1. The first run ends at x = 119 * 1.5 = 178.5 and the second starts at
// 180, one step further on, so along x the two join up.
const ScriptMovePath* GetMemoryPath(int32_t n) {
    static const std::vector<ScriptMovePoint>* runs[3] = {
        new std::vector<ScriptMovePoint>(Run(120, 1.5f, VECTOR{0, 250.5f, 0}, 6.0f, 64)),
        new std::vector<ScriptMovePoint>(Run(120, 1.5f, VECTOR{180.0f, 250.5f, 20.0f}, 4.0f, 64)),
        new std::vector<ScriptMovePoint>(Run(200, 2.0f, VECTOR{-40.0f, 320.0f, -80.0f}, 20.0f, 64)),
    };
    // Initialised after runs because it reads their sizes and data pointers. The vectors must not
    // be changed afterwards: growing one could move its points and leave the path pointing at
    // freed memory.
    static const ScriptMovePath paths[3] = {
        {static_cast<int32_t>(runs[0]->size()), runs[0]->data()},
        {static_cast<int32_t>(runs[1]->size()), runs[1]->data()},
        {static_cast<int32_t>(runs[2]->size()), runs[2]->data()},
    };
    return n >= 1 && n <= 3 ? &paths[n - 1] : nullptr;
}

const EventCameraTrack* GetCrashCameraTrack() {
    static const EventCameraTrack* track = [] {
        // A rising swing round the spot where the bird comes down, looking up at the sky.
        auto* keys = new EventCameraTrackEntry[kCrashTrackKeys];
        // t runs from 0 to 1 over the keys, which needs at least two of them. The position goes
        // round the point x 140, z 760 at radius 40, from (180, 12, 760) to about (154.5, 22,
        // 797.3). The factor 10430 is about 65536 / (2 * pi) and turns radians into 16-bit angle
        // units. At the last key the first angle is about 0x4000 + 12516 = 28900, which still fits
        // the signed field.
        for (int32_t i = 0; i < kCrashTrackKeys; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kCrashTrackKeys - 1);
            const float turn = 1.2f * t;
            keys[i] =
                EventCameraTrackEntry{static_cast<int16_t>(0x4000 + static_cast<int32_t>(turn * 10430.0f)),
                                      static_cast<int16_t>(-0x0800 - static_cast<int32_t>(t * 0x1000)),
                                      0,
                                      0,
                                      140.0f + 40.0f * std::cos(turn),
                                      12.0f + 10.0f * t,
                                      760.0f + 40.0f * std::sin(turn)};
        }
        return new EventCameraTrack{0, static_cast<float>(kCrashTrackKeys), keys};
    }();
    return track;
}

// Builds a stick recording of 231 entries, one per step: 228 with the stick held and 3 neutral
// ones that let it go at the end.
const EventPadRecord* GetTorvoRunPadRecord() {
    static const EventPadRecord* record = [] {
        constexpr uint32_t kCount = 231, kNeutral = 3;
        auto* e = new EventPadEntry[kCount];
        // The stick held hard while its angle swings from 187 down to 149, back up through 250 and past 0
        // to 12, settling at 250.
        for (uint32_t i = 0; i < kCount - kNeutral; ++i) {
            // Kept as a wide integer because the second leg runs past 255: at i = 159 it is 149 +
            // 117 = 266, which the mask below wraps to 10. The third leg starts at 250 and is down
            // to 18 by i = 199. The byte is then stored signed with its bits unchanged, so 250 is
            // held as -6.
            int32_t angle;
            if (i < 60)
                angle = 187 - static_cast<int32_t>(i * 38 / 60);
            else if (i < 160)
                angle = 149 + static_cast<int32_t>((i - 60) * 119 / 100);
            else if (i < 200)
                angle = 250 - static_cast<int32_t>((i - 160) * 238 / 40);
            else
                angle = 250;
            // A repeating ripple between 212 and 248, strong throughout and within a byte.
            const auto strength = static_cast<uint8_t>(212 + (i * 7) % 37);
            e[i] = EventPadEntry{0, static_cast<int8_t>(static_cast<uint8_t>(angle & 0xFF)), strength};
        }
        for (uint32_t i = kCount - kNeutral; i < kCount; ++i)
            e[i] = EventPadEntry{0, 0, 0};
        return new EventPadRecord{e, kCount};
    }();
    return record;
}

// Builds a recording of 168 entries: a long push, a short release, a brief push nearly the
// opposite way (angles 131 to 135 against 4 to 8) and then 65 neutral entries. The light entries
// soften the start and end of each push.
const EventPadRecord* GetLirraDashPadRecord() {
    static const EventPadRecord* record = [] {
        std::vector<EventPadEntry> e;
        constexpr uint8_t kLight = 40;
        e.push_back({0, 6, kLight});
        // The angle cycles through 4 to 8 round the middle value 6, and the strength stays between
        // 211 and 252, so it can't overflow the byte.
        for (int32_t i = 0; i < 84; ++i)
            e.push_back({0, static_cast<int8_t>(4 + i % 5), static_cast<uint8_t>(211 + (i * 5) % 42)});
        e.push_back({0, 6, kLight});
        e.push_back({0, 0, 0});
        e.push_back({0, 6, kLight});
        for (int32_t i = 0; i < 14; ++i)
            e.push_back({0, static_cast<int8_t>(static_cast<uint8_t>(131 + i % 5)),
                         static_cast<uint8_t>(235 + (i * 3) % 14)});
        e.push_back({0, static_cast<int8_t>(static_cast<uint8_t>(133)), kLight});
        for (int32_t i = 0; i < 65; ++i)
            e.push_back({0, 0, 0});
        // The vector ends with the lambda, so the entries are copied to an array that lives as
        // long as the record that points to it.
        auto* entries = new EventPadEntry[e.size()];
        std::copy(e.begin(), e.end(), entries);
        return new EventPadRecord{entries, static_cast<uint32_t>(e.size())};
    }();
    return record;
}

namespace {

constexpr int32_t kStoryVariant = 6800;
constexpr int32_t kPendantNodes = 3;
// Tracks added beyond a character's own nodes, for nodes that a scene links into the tree.
constexpr int32_t kSpareTracks = 16;

// Finds the tree a story motion is built for. Characters are looked up in the module content on
// each call, the first two birds are the ones GetLirraBirdAction uses, and the others are built
// once and kept in props. An owner without a case gives null.
OBJECT* StoryOwnerModel(int32_t owner) {
    static OBJECT* props[kStoryOwnerCount] = {};
    switch (owner) {
    case StoryOwnerLirra:
        return CharacterRoot("___LIRRA_OBJECTS");
    case StoryOwnerTorvo:
        return CharacterRoot("___TORVO_OBJECTS");
    case StoryOwnerKipo:
    case StoryOwnerKipoFlying: {
        void* table = GetModuleContent("chrmodels", "___KIPO_OBJECTS");
        const int32_t count = GetModuleContentCount("chrmodels", "___KIPO_OBJECTS");
        // The flying Kipo is the second tree of the table if there is one, otherwise the ordinary
        // Kipo takes its place.
        const int32_t n = owner == StoryOwnerKipoFlying && count > 1 ? 1 : 0;
        return table != nullptr ? static_cast<OBJECT**>(table)[n] : nullptr;
    }
    case StoryOwnerBird1:
        return BirdModel(0);
    case StoryOwnerBird2:
        return BirdModel(1);
    case StoryOwnerBird4:
    case StoryOwnerFamilyP:
    case StoryOwnerFamilyT:
    case StoryOwnerPendant: {
        OBJECT*& m = props[owner];
        if (m == nullptr) {
            if (owner == StoryOwnerPendant) {
                m = BuildFigure(kPendantNodes, 0xFFE0C040u, 1.0f);
            } else {
                constexpr uint32_t kColours[3] = {0xFF4080C0u, 0xFFE09060u, 0xFF80C060u};
                constexpr float kHeights[3] = {3.0f, 3.6f, 3.3f};
                // Counts from StoryOwnerBird4, so the enum must keep Bird4, FamilyP and FamilyT
                // next to each other and in the order of the two arrays above.
                const int32_t k = owner - StoryOwnerBird4;
                m = BuildFigure(kEventBirdNodes, kColours[k], kHeights[k]);
            }
        }
        return m;
    }
    default:
        return nullptr;
    }
}

// A flight of `count` points from the origin: along +z, rising to `rise` and weaving `weave` to the side.
std::vector<ScriptMovePoint> FlightPoints(int32_t count, float length, float rise, float weave, float side) {
    std::vector<ScriptMovePoint> points;
    for (int32_t i = 0; i < count; ++i) {
        // Goes from 0 at the first point to exactly 1 at the last, and the guard avoids a division
        // by zero for a single point. The weave makes one full swing and is back near 0 at the
        // end, while the rise follows a quarter sine and levels off at its full height. The city
        // flight thus ends close to (-30, -35, 260).
        const float t = static_cast<float>(i) / static_cast<float>(count > 1 ? count - 1 : 1);
        points.push_back(ScriptMovePoint{0, 0, 0, 0, side * t + weave * std::sin(t * 6.2831853f),
                                         rise * std::sin(t * 1.5707963f), length * t});
    }
    return points;
}

} // namespace

// Gives the sway of one owner for a length and a key, building it on the first request. Unlike the
// labelled getters it takes the length from the caller, so the same key with another length is a
// separate action.
ACTION* GetLirraStoryAction(int32_t owner, int32_t frames, int32_t key) {
    OBJECT* model = StoryOwnerModel(owner);
    if (model == nullptr || frames <= 0) return nullptr;
    static auto* cache = new std::map<int64_t, ACTION*>();
    // Packs the three values into one number: the key in the low 20 bits, the frames above it and
    // the owner from bit 40. Frames must stay below 1048576 to keep out of the owner's bits. The
    // casts come before the shifts because 32 bits could not hold the result.
    ACTION*& a = (*cache)[int64_t(owner) << 40 | int64_t(frames) << 20 | (key & 0xFFFFF)];
    // The characters' trees are drawn with nodes a scene may link in (Torvo's gesture) and the cast's own
    // figures: their motions carry tracks to spare.
    const int32_t tracks = CountTreeNodes(model) + (owner <= StoryOwnerKipoFlying ? kSpareTracks : 0);
    // Only the low six bits of the key reach the variant, which keeps each owner within its block
    // of 64. Keys 1 and 65 are therefore two cached actions with the same variant.
    if (a == nullptr)
        a = BuildAction(model, BuildSwayMotion(tracks, kStoryVariant + owner * 64 + (key & 63), frames));
    return a;
}

// Builds a path from its row in kShapes when it is first asked for. Paths count from 0 here, where
// GetMemoryPath counts from 1.
const ScriptMovePath* GetLirraStoryPath(int32_t n) {
    struct Shape {
        int32_t count;
        float length, rise, weave, side;
    };
    // The row number is the path number, so new shapes go at the end, together with a higher
    // kStoryPathCount.
    constexpr Shape kShapes[kStoryPathCount] = {
        {102, 260.0f, -35.0f, 12.0f, -30.0f}, // the city flight, coming down
        {240, 120.0f, 45.0f, 4.0f, 0.0f},     // Kipo lifts Lirra off the deck
        {200, 700.0f, 160.0f, 30.0f, 80.0f},  // and flies away
        {200, 500.0f, 220.0f, 20.0f, -60.0f}, // Q408's take-off
        {12, 30.0f, 18.0f, 2.0f, 0.0f},       // the bird and its family fly a round
        {11, 28.0f, 16.0f, 2.0f, -6.0f},      {11, 28.0f, 16.0f, 2.0f, 6.0f},
    };
    static const ScriptMovePath* paths[kStoryPathCount] = {};
    if (n < 0 || n >= kStoryPathCount) return nullptr;
    if (paths[n] == nullptr) {
        const Shape& k = kShapes[n];
        // The vector is never deleted, as the path keeps a pointer to its points.
        auto* points =
            new std::vector<ScriptMovePoint>(FlightPoints(k.count, k.length, k.rise, k.weave, k.side));
        paths[n] = new ScriptMovePath{static_cast<int32_t>(points->size()), points->data()};
    }
    return paths[n];
}

// Made like the memory sprite, with one centred frame per pendant picture.
SpriteRecord* GetPendantSprite() {
    static SpriteRecord* record = [] {
        auto* frames = new SpriteAnimEntry[kPendantPictures];
        for (int16_t i = 0; i < static_cast<int16_t>(kPendantPictures); ++i)
            frames[i] = SpriteAnimEntry{560, 400, 280, 200, 0, 0, 255, 255, i};
        return new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, &EventArchiveLists[kEventArchivePendant], frames};
    }();
    return record;
}

// A single box node, the same one on each call, so a link or a change made to it by one scene is
// still there for the next. One spare track of the story motions is enough to cover it.
OBJECT* GetTorvoGestureNode() {
    static OBJECT* node = BuildBoxObject({0.0f, 0.0f, 1.2f}, {0.5f, 0.5f, 0.9f}, 0xFFF0D0B0u);
    return node;
}
