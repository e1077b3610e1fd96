/*
 * Keeps four light slots and one current light set, fills them from two installed tables and turns
 * them into renderer lights. SetupLighting remaps the game's level and act, rebuilds the slots,
 * then sends either the slots (LoadSlots) or a chosen set (SelectLightSet, then ApplyLightSet). A
 * set without its own direction borrows that of slot 0, so the slots must be filled first. The
 * setters and the override task write into the same slots, which each fill replaces whole.
 */
#include "render/stagelights.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/shaderconst.h"
#include "task.h"

namespace {

constexpr int32_t kSlots = 4;
constexpr int32_t kScanLimit = 255;
constexpr uint8_t kLightOn = 0x01;
// kOverrideDirection is a mask of two bits tested for non-zero, so either bit applies the
// direction. It includes the kOverrideSwitch bit: flags 0x02 both switch the slot on and set its
// direction.
constexpr uint8_t kOverrideAmbient = 0x01, kOverrideSwitch = 0x02, kOverrideDirection = 0x0A,
                  kOverrideSpecular = 0x10;
constexpr uint8_t kSetEnabled = 0x01, kSetOwnDirection = 0x02, kSetNegate = 0x04, kSetBackLight = 0x08;
constexpr uint32_t kDirectionalLight = 3;
constexpr int32_t kBackLight = 3;
constexpr int32_t kModeSlots = 0, kModeSet0 = 2, kModeSet6 = 4, kModeSet8 = 6;
constexpr int8_t kKind6 = 6, kKind8 = 8;
constexpr int32_t kHubLevel = 26, kStoryLevel = 29, kTownLevel = 33;
constexpr int32_t kRotatedLevel = 9, kBackLitLevel = 8, kBossShadeLevel = 19;
constexpr int32_t kRsShadeMode = 1;
constexpr int32_t kEngineOn = 1;
constexpr float kBackLightSpecular = 0.2f;

const StageLight kDefaultLight = {
    0, 0, 0, kLightOn, {0.0f, -1.0f, 0.0f}, 0.8f, 1.0f, {1, 1, 1}, {0.75f, 0.75f, 0.75f}};

StageLight* g_lights = nullptr;
LightSet* g_sets = nullptr;
int32_t (*g_placeQuery)() = nullptr;
StageLight g_default = kDefaultLight;
std::array<StageLight, kSlots> g_slots = {kDefaultLight, {}, {}, {}};
std::array<uint8_t, kSlots> g_overrides = {};
LightSet g_currentSet = {};
int32_t g_blockAngleY = 0, g_blockAngleZ = 0, g_blockWord = 0;
// LoadSlots writes this for each lit slot in level 9 act 0, so the last lit slot wins.
// ApplyLightSet reads it, so light sets there follow the latest mode 0 set-up.
VECTOR g_level9Direction = {0.0f, -1.0f, 0.0f};

VECTOR Unit(const VECTOR& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The negated test also catches a NaN length; such a vector, or a zero one, comes back
    // unchanged. (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    if (!(length > 0.0f)) return v;
    return VECTOR{v.x / length, v.y / length, v.z / length};
}

VECTOR Negated(const VECTOR& v) {
    return VECTOR{-v.x, -v.y, -v.z};
}

void Colour(float* out, float r, float g, float b, float a) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

void Direction(LightRecord& light, const VECTOR& v) {
    light.direction[0] = v.x;
    light.direction[1] = v.y;
    light.direction[2] = v.z;
}

bool InLevel9Act0() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kRotatedLevel && gs.act == 0;
}

// The slot's direction turned by the light block's angles (Y first, then Z), each when not 0.
VECTOR Level9Direction(const VECTOR& v) {
    MATRIX m;
    VECTOR out = v;
    if (g_blockAngleY != 0) {
        hxUnitMatrix(&m);
        hxRotateY(&m, g_blockAngleY);
        hxTransformVector(&m, &out, &out);
    }
    if (g_blockAngleZ != 0) {
        hxUnitMatrix(&m);
        hxRotateZ(&m, g_blockAngleZ);
        hxTransformVector(&m, &out, &out);
    }
    return out;
}

void SendLight(int32_t n, const LightRecord& light) {
    if (Renderer* r = GetRenderer()) {
        r->SetLight(n, &light);
        r->EnableLight(n, true);
    }
}

void DisableLight(int32_t n) {
    if (Renderer* r = GetRenderer()) r->EnableLight(n, false);
}

void SetLitStates() {
    SetDeviceRenderState(kRsAlphaBlend, kEngineOn);
    SetDeviceRenderState(kRsShadeMode, kEngineOn);
}

// One record is reused for all the slots. Ambient and specular are filled at slot 0 only, so later
// slots are sent with slot 0's values, or with the caller's zeros when slot 0 is off. Diffuse and
// direction are set anew for each lit slot.
void LoadSlots(LightRecord& light) {
    const GameStateWords& gs = GetGameState();
    for (int32_t n = 0; n < kSlots; ++n) {
        const StageLight& s = g_slots[static_cast<size_t>(n)];
        if ((s.flags & kLightOn) == 0) {
            DisableLight(n);
            SetShaderFlag35(false);
            continue;
        }
        if (n == 0) {
            if (Renderer* r = GetRenderer()) r->SetPixelColor9(0);
            Colour(light.ambient, s.ambient[0], s.ambient[1], s.ambient[2], light.ambient[3]);
            Colour(light.specular, s.specularLevel, s.specularLevel, s.specularLevel, light.specular[3]);
        }
        Colour(light.diffuse, s.colour[0] * s.intensity, s.colour[1] * s.intensity, s.colour[2] * s.intensity,
               1.0f);
        if (InLevel9Act0()) {
            g_level9Direction = Level9Direction(s.direction);
            Direction(light, g_level9Direction);
        } else {
            Direction(light, Unit(s.direction));
        }
        SendLight(n, light);
        SetShaderFlag35(true);
        SetShaderFlag18(gs.level == kBossShadeLevel);
        SetLitStates();
        SetShaderFlag19(true);
    }
}

bool SlotInRange(int32_t n) {
    return n >= 1 && n < kSlots;
}

// Stores the level and act when it applies the record, then compares them on each later run. A
// change only sets the end mode; the default case destroys the task on the run after that. A null
// record changes no light, yet the task still waits.
void LightOverrideExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    const int32_t key = gs.level << 8 | gs.act;
    switch (w->mode) {
    case kLightOverrideApply: {
        w->user1.i = key;
        const auto* o = static_cast<const LightOverride*>(w->user0.p);
        if (o != nullptr) {
            // The flags go first because SetLightIntensity reads them back to decide whether the
            // specular level and ambient grey count. In the other order it would use the slot's
            // previous flags.
            SetLightFlags(3, o->flags);
            SetLightIntensity(3, o->specularLevel, o->intensity, o->ambientGrey);
            SetLightColor(3, o->colour[0], o->colour[1], o->colour[2]);
            if ((o->flags & kOverrideDirection) != 0)
                SetLightDirection(3, o->direction.x, o->direction.y, o->direction.z);
        }
        w->mode = kLightOverrideHeld;
        break;
    }
    case kLightOverrideHeld:
        if (w->user1.i != key) w->mode = kLightOverrideEnd;
        break;
    default:
        DestroyTask(task);
        break;
    }
}

void StageLightTaskExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kStageLightSetUp:
        PrepareLightTable();
        SetStageLights();
        w->mode = kStageLightIdle;
        break;
    case kStageLightIdle:
        break;
    default:
        DestroyTask(task);
        break;
    }
}

} // namespace

// Only the pointers are kept, so both arrays must outlive every later lighting call. With null
// tables the scans find nothing and slot 0 gets the default light.
void InstallLightTables(StageLight* lights, LightSet* sets) {
    g_lights = lights;
    g_sets = sets;
}

void SetLightPlaceQuery(int32_t (*query)()) {
    g_placeQuery = query;
}

void SetupLighting(int32_t mode) {
    // Integer division maps modes 0, 2, 4 and 6 to ramps 0, 1, 2 and 3; an odd mode shares the
    // ramp of the even mode below it.
    if (GetSelectedColorRamp() != mode / 2) SelectColorRamp(mode / 2);
    LightRecord light = {};
    light.type = kDirectionalLight;
    int32_t level = 0, act = 0;
    GetLightLevelAct(&level, &act);
    // Must come before the sets, which read slot 0's direction. It runs even when draws are
    // skipped, so the slots match the current level although nothing is sent.
    FillLightSlots(level, act);
    if (DrawsSkipped()) return;
    switch (mode) {
    case kModeSlots:
        LoadSlots(light);
        break;
    case kModeSet0:
        SelectLightSet(level, act, 0);
        ApplyLightSet();
        break;
    case kModeSet6:
        SelectLightSet(level, act, kKind6);
        ApplyLightSet();
        break;
    case kModeSet8:
        if (GetGameState().level == kBossShadeLevel) break;
        SelectLightSet(level, act, kKind8);
        ApplyLightSet();
        break;
    default:
        break;
    }
}

void ApplyLightSet() {
    const LightSet& s = g_currentSet;
    LightRecord light = {};
    light.type = kDirectionalLight;
    const float d = s.groups[0].level;
    Colour(light.diffuse, d, d, d, 1.0f);
    Colour(light.ambient, s.groups[0].red, s.groups[0].green, s.groups[0].blue, 0.0f);
    Colour(light.specular, s.groups[2].red, s.groups[2].green, s.groups[2].blue, 0.0f);
    // Level 9 act 0 comes before the set's own direction, and that before slot 0's. The negate
    // flag is applied afterwards, so it reverses whichever was picked.
    VECTOR dir = InLevel9Act0() ? g_level9Direction
                                : ((s.flags & kSetOwnDirection) != 0 ? s.direction : g_slots[0].direction);
    if ((s.flags & kSetNegate) != 0) dir = Negated(dir);
    Direction(light, dir);
    SendLight(0, light);
    SetShaderFlag35(true);
    SetShaderFlag18(true);
    SetLitStates();
    // The back light reuses the record just sent, so it keeps the same diffuse and ambient parts
    // and points the opposite way. Only level 8 replaces its specular colour, with grey 0.2.
    const bool backLit = GetGameState().level == kBackLitLevel || (s.flags & kSetBackLight) != 0;
    if (backLit) {
        if (GetGameState().level == kBackLitLevel)
            Colour(light.specular, kBackLightSpecular, kBackLightSpecular, kBackLightSpecular,
                   light.specular[3]);
        Direction(light, Negated(dir));
        SendLight(kBackLight, light);
    }
    // Switches off lights that an earlier mode 0 set-up may have left on, sparing light 3 when it
    // has just been sent as the back light.
    for (int32_t n = 1; n < kSlots; ++n)
        if (n != kBackLight || !backLit) DisableLight(n);
}

// The scan ends at the first record of the wanted kind, but the kind 0 fallback is settled only at
// the table's end, where the last such record is returned. With kind -8, a kind 8 record wins even
// if a kind 0 record stands before it.
const LightSet* FindLightSetEntry(int32_t level, int32_t act, int32_t kind) {
    if (g_sets == nullptr) return nullptr;
    const int32_t wanted = std::abs(kind);
    const LightSet* fallback = nullptr;
    for (int32_t i = 0; i < kScanLimit && g_sets[i].level != kLightTableEnd; ++i) {
        const LightSet& s = g_sets[i];
        if (s.level != level || s.act != act) continue;
        if (s.kind == wanted) return &s;
        if (kind < 0 && s.kind == 0) fallback = &s;
    }
    return fallback;
}

void SelectLightSet(int32_t level, int32_t act, int32_t kind) {
    g_currentSet = LightSet{};
    const LightSet* s = FindLightSetEntry(level, act, kind);
    // The kind 0 fallback works inside each lookup, ahead of the wider ones: for level 5, act 2,
    // kind -8, a kind 0 record of act 2 beats a kind 8 record of act 0.
    if (s == nullptr) s = FindLightSetEntry(level, 0, kind);
    if (s == nullptr) s = FindLightSetEntry(0, 0, kind);
    if (s == nullptr) return;
    g_currentSet = *s;
    const int32_t k = std::abs(kind);
    // A negative kind may have been answered by a kind 0 record, so the copy is labelled with the
    // kind asked for.
    if (k == kKind6 || k == kKind8) g_currentSet.kind = static_cast<int8_t>(k);
    if ((g_currentSet.flags & kSetOwnDirection) == 0) g_currentSet.direction = g_slots[0].direction;
}

void SelectStageLightSets(int32_t level, int32_t act) {
    auto enabled = [](int32_t l, int32_t a) {
        const LightSet* s = FindLightSetEntry(l, a, 0);
        return s != nullptr && s->kind == 0 && (s->flags & kSetEnabled) != 0;
    };
    // Without an enabled kind 0 record for the pair, act 0 of the level is tried, then level 0,
    // which is taken without this check.
    if (!enabled(level, act)) {
        act = 0;
        if (!enabled(level, 0)) level = 0;
    }
    // Each call overwrites the current set, so kind 0 has to come last to be the one left in
    // place.
    SelectLightSet(level, act, -kKind8);
    SelectLightSet(level, act, -kKind6);
    SelectLightSet(level, act, 0);
}

void FillLightSlots(int32_t level, int32_t act) {
    g_slots = {};
    g_slots[0] = g_default;
    g_slots[0].level = static_cast<uint8_t>(level);
    g_slots[0].act = static_cast<uint8_t>(act);
    g_slots[0].slot = 0;
    g_slots[0].flags = kLightOn;
    for (int32_t n = 1; n < kSlots; ++n)
        g_slots[static_cast<size_t>(n)].slot = static_cast<uint8_t>(n);
    if (g_lights == nullptr) return;
    for (int32_t i = 0; i < kScanLimit && g_lights[i].level != kLightTableEnd; ++i) {
        const StageLight& r = g_lights[i];
        // Later matches overwrite earlier ones, so table order decides: an act's own record
        // replaces an act 0 record only if it stands after it. The slot test keeps the index
        // inside the array.
        if (r.level != level || (r.act != act && r.act != 0) || r.slot >= kSlots) continue;
        StageLight& s = g_slots[r.slot];
        // The flags are copied too, so a record can leave even slot 0 off. The requested pair is
        // then written over the record's own.
        s = r;
        s.level = static_cast<uint8_t>(level);
        s.act = static_cast<uint8_t>(act);
    }
}

void SetStageLights() {
    int32_t level = 0, act = 0;
    GetLightLevelAct(&level, &act);
    SetStageLightsCleared(level, act);
}

void SetStageLightsFor(int32_t level, int32_t act) {
    RemapLightLevelAct(&level, &act);
    FillLightSlots(level, act);
    SelectStageLightSets(level, act);
}

void SetStageLightsCleared(int32_t level, int32_t act) {
    g_blockAngleY = g_blockAngleZ = g_blockWord = 0;
    SetStageLightsFor(level, act);
}

void ResetStageLights() {
    SetLevelAct(0, 1);
    PrepareLightTable();
    SetStageLightsCleared(0, 0);
}

void PrepareLightTable() {
    if (g_lights == nullptr) return;
    if (g_lights[0].level == 0) {
        g_default = g_lights[0];
        g_default.level = g_default.act = g_default.slot = 0;
        g_default.flags = kLightOn;
    }
    g_lights[0].level = 0;
    // This writes at index 255, so an installed table with fewer than 256 records would be
    // overrun.
    g_lights[kLightTableRecords - 1].level = kLightTableEnd;
}

void GetLightLevelAct(int32_t* level, int32_t* act) {
    const GameStateWords& gs = GetGameState();
    *level = gs.level;
    *act = gs.act;
    RemapLightLevelAct(level, act);
}

void RemapLightLevelAct(int32_t* level, int32_t* act) {
    if (*level == kHubLevel) {
        if (*act == 2) return;
        if (*act == 5 || (*act == 4 && g_placeQuery != nullptr && g_placeQuery() == 2)) {
            *act = 0;
            return;
        }
        // Times 0, 1 and 2 give acts 0, 1 and 3, and a time outside that range gives act 0. Act 2
        // comes out only through the early return above.
        static constexpr int32_t kByTime[] = {0, 1, 3};
        const int32_t t = GetTimeOfDay();
        *act = t >= 0 && t < 3 ? kByTime[t] : 0;
    } else if (*level == kTownLevel) {
        if (*act <= 2) *act = GetTimeOfDay();
    } else if (*level == kStoryLevel) {
        *level = 1;
        *act = 0;
    }
}

// Takes the first exact match and never falls back to act 0, so it can differ from the record
// FillLightSlots put in the slot.
const StageLight* FindLightRecord(int32_t level, int32_t act, int32_t slot) {
    if (g_lights == nullptr) return nullptr;
    for (int32_t i = 0; i < kScanLimit && g_lights[i].level != kLightTableEnd; ++i) {
        const StageLight& r = g_lights[i];
        if (r.level == level && r.act == act && r.slot == slot) return &r;
    }
    return nullptr;
}

void SetLightFlags(int32_t n, uint32_t flags) {
    if (!SlotInRange(n)) return;
    g_overrides[static_cast<size_t>(n)] = static_cast<uint8_t>(flags);
    if ((flags & kOverrideSwitch) != 0) g_slots[static_cast<size_t>(n)].flags |= kLightOn;
}

uint32_t GetLightFlags(int32_t n) {
    return SlotInRange(n) ? g_overrides[static_cast<size_t>(n)] : 0u;
}

void ClearLightFlags(int32_t n) {
    if (!SlotInRange(n)) return;
    g_overrides[static_cast<size_t>(n)] = 0;
    g_slots[static_cast<size_t>(n)].flags &= static_cast<uint8_t>(~kLightOn);
}

// The intensity is always taken, the other two only as the slot's flags allow: after flags 0x11
// all three change, after 0x02 just the intensity.
void SetLightIntensity(int32_t n, float specularLevel, float intensity, float ambientGrey) {
    if (!SlotInRange(n)) return;
    StageLight& s = g_slots[static_cast<size_t>(n)];
    const uint8_t o = g_overrides[static_cast<size_t>(n)];
    s.intensity = intensity;
    if ((o & kOverrideSpecular) != 0) s.specularLevel = specularLevel;
    if ((o & kOverrideAmbient) != 0) s.ambient[0] = s.ambient[1] = s.ambient[2] = ambientGrey;
}

void SetLightColor(int32_t n, float red, float green, float blue) {
    if (!SlotInRange(n)) return;
    StageLight& s = g_slots[static_cast<size_t>(n)];
    s.colour[0] = red;
    s.colour[1] = green;
    s.colour[2] = blue;
}

void SetLightDirection(int32_t n, float x, float y, float z) {
    if (!SlotInRange(n)) return;
    g_slots[static_cast<size_t>(n)].direction = VECTOR{x, y, z};
}

int32_t GetLightTurnY() {
    return g_blockAngleY;
}

void SetLightTurnY(int32_t y) {
    g_blockAngleY = y;
}

void SetLightBlockAngles(int32_t y, int32_t z) {
    g_blockAngleY = y;
    g_blockAngleZ = z;
}

const StageLight& GetLightSlot(int32_t n) {
    // The mask wraps the index: 5 reads slot 1 and -1 reads slot 3. The reference shows the live
    // slot, so later fills change what it holds.
    return g_slots[static_cast<size_t>(n & (kSlots - 1))];
}

const LightSet& GetCurrentLightSet() {
    return g_currentSet;
}

void SetStageLight(const VECTOR* direction, int32_t red, int32_t green, int32_t blue, float intensity1,
                   float intensity2, float intensity3) {
    StageLight& s = g_slots[0];
    if (direction != nullptr) s.direction = *direction;
    // Nothing is clamped: 255 becomes 1.0, 51 becomes 0.2, and a larger input gives a value above
    // 1.
    s.colour[0] = static_cast<float>(red) / 255.0f;
    s.colour[1] = static_cast<float>(green) / 255.0f;
    s.colour[2] = static_cast<float>(blue) / 255.0f;
    s.intensity = intensity1;
    s.specularLevel = intensity2;
    s.ambient[0] = s.ambient[1] = s.ambient[2] = intensity3;
    s.flags |= kLightOn;
}

void CreateLightTask() {
    CreateTask(kTaskFlagTaskWork, 0, StageLightTaskExec);
}

Task* CreateLightOverrideTask(Task* parent, int32_t value, const LightOverride* record) {
    if (parent == nullptr || parent->work == nullptr) return nullptr;
    Task* t = CreateChildTask(kTaskFlagTaskWork, LightOverrideExec, parent);
    if (t == nullptr || t->work == nullptr) return t;
    VECTOR offset = record != nullptr ? record->offset : VECTOR{0.0f, 0.0f, 0.0f};
    const ANGLE3& a = parent->work->angle;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateYXZ(&m, a.x, a.y, a.z);
    hxTransformVector(&m, &offset, &offset);
    const VECTOR& p = parent->work->position;
    t->work->position = VECTOR{p.x + offset.x, p.y + offset.y, p.z + offset.z};
    t->work->value = static_cast<uint32_t>(value);
    // The pointer is stored, not the record's contents, so the record must stay valid until the
    // task has applied it. LightOverrideExec only reads through it, despite the cast.
    t->work->user0.p = const_cast<LightOverride*>(record);
    return t;
}
