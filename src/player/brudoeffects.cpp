// Brudo's effect tasks.
#include "player/brudoeffects.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/smallanimals.h"
#include "orv/DataModule.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kCharacterId = kCharacterBrudo;

// Textures of the effect list.
constexpr int16_t kTexturePunchSpark = 3;
constexpr int32_t kPunchSparkFrames = 6;
constexpr int16_t kTextureSparkle = 9;
constexpr int16_t kTextureDirt = 10;
constexpr int16_t kTextureHud = 11;
constexpr int32_t kHudFrames = 10;
constexpr uint32_t kGlowTexture = 1;
constexpr uint32_t kFlashTexture = 2;

// Objects of his objects table.
constexpr int32_t kObjDashFlash = 46;
constexpr int32_t kObjGlow = 47;

constexpr int32_t kLateSpriteAttr = 0x32;
constexpr int32_t kDirtAttr = 0x20;
constexpr int32_t kHudAttr = 0x22;
constexpr int32_t kQueueOverlay = 4;
constexpr int32_t kStripFlags = 0x62;
constexpr int32_t kHalfTurn = 0x8000;

constexpr float kPunchSparkStep = 0.5f;
constexpr float kWaveLifeStep = 0.083333336f;
constexpr float kWaveRadius = 8.0f;
constexpr float kWaveAlpha = 0.8f;
constexpr int16_t kBurstFrames = 31;
constexpr int32_t kBurstCount = 10;
constexpr float kBurstLift = 0.1f;
constexpr float kBurstDrag = -0.05f;
constexpr float kBurstMin = 0.001f;
constexpr int16_t kClodFrames = 48;
constexpr float kClodGravity = 0.2f;
constexpr float kClodSink = 0.2f;
constexpr float kClodStretch = 0.25f;
constexpr int16_t kChipFrames = 60;
constexpr float kChipGravity = 0.1f;
constexpr float kChipFallLimit = -2.0f;
constexpr int32_t kChipCount = 4;
constexpr int32_t kFountainRings = 32;
constexpr int32_t kFountainWait = 18;
constexpr float kFountainBurst = 5.1f;
constexpr float kFountainDrop = 8.0f;
constexpr int32_t kFountainSpread = 2048;
constexpr float kSparkLifeStep = 0.055555556f;
constexpr float kSparkTrailStep = 0.16666667f;

constexpr int32_t kTrailRings = 16;
constexpr int32_t kTrailPoints = 8;
constexpr int32_t kStripVertices = 2 * kTrailPoints + 2;

// Random animals: four ordinary kinds and the special kind of each of levels 0 to 12.
constexpr int32_t kAnimalLevels = 13;
constexpr uint8_t kLevelAnimals[kAnimalLevels][5] = {
    {0, 0, 0, 0, 0},    {0, 1, 2, 7, 13},  {5, 4, 3, 0, 12},   {6, 8, 7, 11, 13}, {6, 8, 7, 4, 13},
    {9, 11, 10, 5, 12}, {5, 4, 3, 10, 14}, {9, 11, 10, 1, 12}, {0, 1, 2, 9, 12},  {5, 4, 3, 7, 13},
    {6, 8, 7, 9, 12},   {0, 0, 0, 0, 0},   {0, 1, 2, 6, 14}};
constexpr float kSpecialShare = 0.1f;
constexpr float kOrdinaryScale = 3.99f;

enum : uint8_t { kPhaseStart = 0, kPhaseRun = 1, kPhaseSink = 2 };

// With host::rand() in 0 to 32767 the result is at least 0 and below 1; a draw of 16384 gives 0.5.
// The truncated table index in SpawnRandomAnimal relies on that range.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void Blend(int32_t source, int32_t dest) {
    SetBlendMode(0, source);
    SetBlendMode(1, dest);
}
void AlphaBlend() {
    Blend(8, 6);
}
void Additive() {
    Blend(8, 10);
}
void Tint(float alpha) {
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
}

TEXLIST* EffectList() {
    return GetCharacterTexList(kCharacterId);
}

// Gives null while the table is not bound, so callers test the object before drawing it.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.BRUDO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

// Sets the texture of the object's first material (changed in place, never restored).
void SetFirstTexture(OBJECT* object, uint32_t texture) {
    if (object == nullptr || object->model == nullptr || object->model->materials == nullptr ||
        object->model->materialCount == 0)
        return;
    uint32_t& t = object->model->materials[0].texture;
    // Replaces the low 16 bits and keeps the upper ones: 0x00050003 with texture 2 becomes
    // 0x00050002. The number passed must fit in 16 bits.
    t = (t & ~0xFFFFu) | texture;
}

SpriteAnimEntry Frame(int16_t side, int16_t texture) {
    // Half the side becomes the centre, so a 10-unit frame is anchored at 5, 5 and turns or scales
    // about its middle.
    const auto half = static_cast<int16_t>(side / 2);
    return SpriteAnimEntry{side, side, half, half, 0, 0, 255, 255, texture};
}

struct Frames {
    SpriteAnimEntry punch[kPunchSparkFrames];
    SpriteAnimEntry sparkle;
    SpriteAnimEntry dirt;
    SpriteAnimEntry hud[kHudFrames];
};

// Built on the first call and kept for the whole run, so the frame pointers stored in sprite
// records stay valid after the display function that made them returns.
const Frames& TheFrames() {
    static const Frames f = [] {
        Frames out{};
        for (int16_t i = 0; i < kPunchSparkFrames; ++i)
            out.punch[i] = Frame(10, static_cast<int16_t>(kTexturePunchSpark + i));
        out.sparkle = Frame(16, kTextureSparkle);
        out.dirt = Frame(4, kTextureDirt);
        for (int16_t i = 0; i < kHudFrames; ++i)
            out.hud[i] = Frame(64, static_cast<int16_t>(kTextureHud + i));
        return out;
    }();
    return f;
}

// The position stays at the origin because the 3D displays place the sprite through the matrix;
// DrawScaledHudSprite fills it in itself. The cast only fits the record's pointer type, as the
// frames are shared.
SpriteRecord Sprite(const SpriteAnimEntry* frames, float scale, int32_t angle) {
    return SpriteRecord{
        {0.0f, 0.0f, 0.0f}, scale, scale, angle, EffectList(), const_cast<SpriteAnimEntry*>(frames)};
}

void PushAt(const VECTOR& p) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, p.x, p.y, p.z);
}

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR BodyCentre(const TaskWork* p) {
    const CollisionInfo* info = p->collision;
    // The first shape's offset serves as a world position here; a character without shapes uses
    // its own position.
    return info != nullptr && info->shapeCount > 0 && info->shapes != nullptr ? info->shapes[0].offset
                                                                              : p->position;
}

// The rotation of a character: about z, x, then y by 0x8000 minus its heading.
void CharacterRotation(MATRIX* m, const ANGLE3& a) {
    hxUnitMatrix(m);
    if (a.z != 0) hxRotateZ(m, a.z);
    if (a.x != 0) hxRotateX(m, a.x);
    // The mask wraps the turn into 0 to 0xFFFF, so a heading of 0x8000 gives 0 and needs no
    // rotation.
    const int32_t y = (kHalfTurn - a.y) & 0xFFFF;
    if (y != 0) hxRotateY(m, y);
}

void RunDisplay(Task* task) {
    if (task->display != nullptr) task->display(task);
}

// Punch spark: user0 the frame value. ------------------------------------------------------------------

void PunchSparkDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto frame = static_cast<int32_t>(w->user0.f);
    // Checked before the value is used as a frame index, as the table holds frames 0 to 5.
    if (frame < 0 || frame >= kPunchSparkFrames) return;
    Tint(0.5f);
    Additive();
    PushAt(w->position);
    const SpriteRecord sprite = Sprite(TheFrames().punch, 1.0f, kHalfTurn);
    LateDrawSprite3D(&sprite, frame, kLateSpriteAttr, 0);
    hxPopMatrix1();
    ResetMaterialColor();
    // The additive displays of these effects end by restoring the tint and this blend, so that
    // later draws do not inherit them.
    AlphaBlend();
}

// Punch wave: user0 life. --------------------------------------------------------------------------------

void PunchWaveDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // Fades with the life: 0.8 when new, 0.4 at half life.
    Tint(w->user0.f * kWaveAlpha);
    Additive();
    PushAt(w->position);
    const SpriteRecord sprite = Sprite(&TheFrames().sparkle, 1.2f, kHalfTurn);
    DrawSprite3D(&sprite, 0, kLateSpriteAttr);
    hxPopMatrix1();
    ResetMaterialColor();
    AlphaBlend();
}

const CollisionShape kWaveShape = {0,           ShapeSphere, 0x70, 0x41, 0x400,    {0.0f, 0.0f, 0.0f},
                                   kWaveRadius, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Hit burst ---------------------------------------------------------------------------------------------

void HitBurstDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The counter is raised before drawing, so the first picture has 29/30 of the tint and the
    // thirtieth has 0, one call before the task ends.
    Tint(static_cast<float>(30 - w->userWord) / 30.0f);
    Additive();
    PushAt(w->position);
    const SpriteRecord sprite = Sprite(&TheFrames().sparkle, 0.1f, kHalfTurn);
    DrawSprite3D(&sprite, 0, kLateSpriteAttr);
    hxPopMatrix1();
    ResetMaterialColor();
    AlphaBlend();
}

// The velocity is kept in scale. A drag of length 0.05 against it, tilted a little downward by the
// lift of 0.1, is added on each call, so a spark slows at a constant rate and sags instead of
// stopping dead.
void HitBurstExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userWord >= kBurstFrames) {
        DestroyTask(task);
        return;
    }
    VECTOR d{w->scale.x, w->scale.y + kBurstLift, w->scale.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A velocity of (1, 0, 0) becomes (1, 0.1, 0), normalised to about (0.995, 0.0995, 0), and so
    // changes by about (-0.05, -0.005, 0). The fixed direction for length 0 avoids dividing by
    // zero.
    d = len > 0.0f ? VECTOR{d.x / len, d.y / len, d.z / len} : VECTOR{1.0f, 0.0f, 0.0f};
    for (float* c : {&d.x, &d.y, &d.z}) {
        *c *= kBurstDrag;
        // Drops tiny corrections, so a nearly still axis is not nudged back and forth.
        if (std::fabs(*c) < kBurstMin) *c = 0.0f;
    }
    w->scale = Add(w->scale, d);
    w->position = Add(w->position, w->scale);
    RunDisplay(task);
    CheckRangeOut(task);
}

// Dirt: a clod keeps user0 size, user1 floor and angle.x its mirror (+1 or -1); a chip its spin in angle.y.

void DirtClodDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    AlphaBlend();
    SetTexList(EffectList());
    PushAt(w->position);
    // Stretches the clod by its vertical speed, limited to a quarter: rising at 1 or more it is
    // 0.75 wide and 1.25 high, falling at 1 or more 1.25 wide and 0.75 high. The speed is not
    // changed while sinking, so the clod keeps its last falling shape.
    float a = w->scale.y * kClodStretch;
    if (a > kClodStretch) a = kClodStretch;
    if (a < -kClodStretch) a = -kClodStretch;
    if (const TaskWork* cam = CameraTaskWork) {
        // Turning by the camera's own angles keeps the flat sprite facing the view.
        if (cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
        const int32_t x = (cam->angle.x + kHalfTurn) & 0xFFFF;
        if (x != 0) hxRotateX(nullptr, x);
    }
    const float size = w->user0.f;
    const auto mirror = static_cast<float>(w->angle.x);
    // A mirror of -1 negates x and z together while y keeps its sign, so the clod is flipped
    // sideways but stays upright.
    hxScale(nullptr, size * (1.0f - a) * mirror, size * (1.0f + a), size * (1.0f - a) * mirror);
    const SpriteRecord sprite = Sprite(&TheFrames().dirt, 1.0f, 0);
    DrawSprite3D(&sprite, 0, kDirtAttr);
    hxPopMatrix1();
}

void DirtChipDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    AlphaBlend();
    SetTexList(EffectList());
    PushAt(w->position);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    const SpriteRecord sprite = Sprite(&TheFrames().dirt, 0.25f, 0);
    DrawSprite3D(&sprite, 0, kDirtAttr);
    hxPopMatrix1();
}

void DirtChipExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userWord >= kChipFrames) DestroyTask(task);
    w->scale.y -= kChipGravity;
    // The fall speed is capped before the move, so a chip drops at most 2 per call.
    if (w->scale.y < kChipFallLimit) w->scale.y = kChipFallLimit;
    w->position = Add(w->position, w->scale);
    // One spin value drives both axes; the mask keeps the angles within a full turn.
    w->angle.x = (w->angle.x + w->angle.y) & 0xFFFF;
    w->angle.z = (w->angle.z + w->angle.y) & 0xFFFF;
    RunDisplay(task);
}

// A ring of clods from a random angle (velocity sideways r, up by `up` + r x `rise`), then the chips.
void DirtRing(const VECTOR& at, int32_t spread, float up, float rise, float chipRise) {
    // The random start lies within the first step, so the clod count does not depend on it: a
    // spread of 2048 gives 65536 / 2048 = 32. The spread must be above 0 or the loop would not
    // advance.
    for (int32_t a = static_cast<int32_t>(R() * static_cast<float>(spread)); a < 0x10000; a += spread) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, BrudoDirtClodExec);
        if (t == nullptr) continue;
        t->work->position = at;
        // The x and z reach are drawn separately, so the clods leave at uneven distances and not
        // as an exact circle.
        const float r1 = R();
        const float r2 = R();
        const float r3 = R();
        t->work->scale = {hxSin(a) * r1, up + r2 * rise, hxCos(a) * r3};
    }
    const VECTOR base{0.0f, chipRise, 0.0f};
    CreateBrudoDirtChips(&at, &base);
}

// Ring fountain: user0 rings left, user1 wait. ----------------------------------------------------------

void RingFountainExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPhaseStart) {
        w->user0.i = kFountainRings;
        w->user1.i = kFountainWait;
        w->mode = kPhaseRun;
    } else if (--w->user1.i < 1) {
        w->user1.i = kFountainWait;
        // The truncated draw gives 0 to 5, so a burst can be empty. The clamp keeps the last one
        // from exceeding the rings left: with 2 left, a draw of 4 scatters 2.
        int32_t n = static_cast<int32_t>(R() * kFountainBurst);
        if (n > w->user0.i) n = w->user0.i;
        ScatterRingsAt(w->position.x, w->position.y - kFountainDrop, w->position.z, n);
        w->user0.i -= n;
        if (w->user0.i <= 0) {
            DestroyTask(task);
            return;
        }
    }
    if (++w->userWord % 8 == 0) DirtRing(w->position, kFountainSpread, 0.25f, 1.75f, 1.0f);
}

// Charge sparks: user0 life, user1 strength, scale.x height, scale.y radius, scale.z the alpha drawn,
// angle.x the angle around player 0, angle.y its step. --------------------------------------------------

void ChargeSparkDisp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(EffectList());
    Additive();
    Tint(w->scale.z);
    PushAt(w->position);
    const SpriteRecord sprite = Sprite(&TheFrames().sparkle, 0.25f, kHalfTurn);
    LateDrawSprite3D(&sprite, 0, kLateSpriteAttr, 0);
    hxPopMatrix1();
    ResetMaterialColor();
    AlphaBlend();
}

void ChargeSparkTrailExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.f += kSparkTrailStep;
    if (w->user0.f >= 1.0f) {
        DestroyTask(task);
        return;
    }
    // Here user1 is the alpha the spark had when it left this point, so the trail fades from that
    // level and not from full strength.
    w->scale.z = (1.0f - w->user0.f) * w->user1.f;
    RunDisplay(task);
}

// Circles player 0 for about 18 calls, following the player as it moves, and ends early if that
// player is gone.
void ChargeSparkExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.f += kSparkLifeStep;
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (w->user0.f >= 1.0f || p0 == nullptr) {
        DestroyTask(task);
        return;
    }
    w->angle.x = (w->angle.x + w->angle.y) & 0xFFFF;
    w->position = {p0->position.x + hxCos(w->angle.x) * w->scale.y, p0->position.y + w->scale.x,
                   p0->position.z + hxSin(w->angle.x) * w->scale.y};
    w->scale.z = (1.0f - w->user0.f) * w->user1.f;
    RunDisplay(task);
    // A still copy is left at each new position. It moves no further and fades in about six calls,
    // which draws the tail behind the spark.
    if (Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, ChargeSparkTrailExec)) {
        t->work->position = w->position;
        t->work->user1.f = w->scale.z;
        t->display = ChargeSparkDisp;
    }
}

// Charge flashes: user0 life, user1 the life step, scale (start scale, end scale, 0). -------------------

constexpr float kFlashStartAlpha = 0.0f;
constexpr float kFlashEndAlpha = -1.0f;

void ChargeFlashDisp(Task* task) {
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (DrawsSkipped() || p0 == nullptr) return;
    const TaskWork* w = task->work;
    OBJECT* glow = Obj(kObjGlow);
    if (glow == nullptr) return;
    SetFirstTexture(glow, kFlashTexture);
    const float life = w->user0.f;
    // The value passed runs from 0 at life 0 to -1 at life 1, so half way it is -0.5.
    Tint(kFlashStartAlpha + (kFlashEndAlpha - kFlashStartAlpha) * life);
    PushAt(BodyCentre(p0));
    // Linear between the two scales: the full-charge flash, from 6 to 1.2, is at 3.6 half way.
    const float s = w->scale.x + life * (w->scale.y - w->scale.x);
    hxScale(nullptr, s, s, s);
    SetTexList(EffectList());
    LateDrawObject(glow, kQueueOverlay);
    hxPopMatrix1();
    ResetMaterialColor();
}

void ChargeFlashExec(Task* task) {
    TaskWork* w = task->work;
    if (PlayerTaskWorks[0] == nullptr) {
        DestroyTask(task);
        return;
    }
    // The life is raised before the draw, so the first picture is one step in and life 1 is not
    // drawn.
    w->user0.f += w->user1.f;
    if (w->user0.f >= 1.0f) {
        DestroyTask(task);
        return;
    }
    RunDisplay(task);
}

// The step sets the length: 1/18 gives about 18 calls. A step of 0 would leave the flash running
// for as long as player 0 exists.
void CreateFlash(float from, float to, float step) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, ChargeFlashExec);
    if (t == nullptr) return;
    t->work->user0.f = 0.0f;
    t->work->user1.f = step;
    t->work->scale = {from, to, 0.0f};
    t->display = ChargeFlashDisp;
}

// The charge trail's history. ------------------------------------------------------------------------

struct TrailHistory {
    int32_t count = 0;
    VECTOR rings[kTrailRings][kTrailPoints] = {};
    float points[kStripVertices * 3] = {};
    uint32_t colours[kStripVertices] = {};
};

TrailHistory g_trail;

// Animals ----------------------------------------------------------------------------------------------

const uint8_t* AnimalRow() {
    const int32_t level = GetGameState().level;
    // Levels outside 0 to 12 have no row; the spawners then fall back to kind 0.
    return level >= 0 && level < kAnimalLevels ? kLevelAnimals[level] : nullptr;
}

void SpawnAnimalKind(float x, float y, float z, int32_t kind) {
    // An unknown kind becomes 0 before it indexes the entry table.
    if (kind < 0 || kind >= kSmallAnimalKinds) kind = 0;
    CreateAnimalTask(x, y, z, SmallAnimalEntries[kind]);
}

} // namespace

// The frame value rises by 0.5 per call and is truncated for drawing, so each of the six pictures
// shows twice: 0 and 0.5 both give picture 0, and 5.5 is the last value drawn.
void BrudoPunchSparkExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPhaseStart) {
        w->user0.f = 0.0f;
        w->mode = kPhaseRun;
        task->display = PunchSparkDisp;
    } else {
        w->user0.f += kPunchSparkStep;
        if (w->user0.f >= static_cast<float>(kPunchSparkFrames)) {
            DestroyTask(task);
            return;
        }
    }
    RunDisplay(task);
    CheckRangeOut(task);
}

// The first call sets life and collision without moving; later calls shrink the life by a twelfth,
// move by the velocity kept in scale and register the collision again.
void BrudoPunchWaveExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPhaseStart) {
        w->user0.f = 1.0f;
        CreateCollision(task, &kWaveShape, 1, 4);
        w->mode = kPhaseRun;
        task->display = PunchWaveDisp;
    } else {
        w->user0.f -= kWaveLifeStep;
        if (w->user0.f <= 0.0f) {
            DestroyTask(task);
            return;
        }
        w->position = Add(w->position, w->scale);
        if (w->collision != nullptr) {
            // Resized before it is registered, so this frame's hit test uses the new size: at life
            // 0.5 it is 4 instead of 8.
            w->collision->shapes[0].a = w->user0.f * kWaveRadius;
            RegisterCollision(w);
        }
    }
    RunDisplay(task);
    CheckRangeOut(task);
}

void BrudoDirtClodExec(Task* task) {
    TaskWork* w = task->work;
    // The counter limits the whole life, flight and sinking together, to 48 calls.
    if (++w->userWord > kClodFrames) {
        DestroyTask(task);
        return;
    }
    if (w->mode == kPhaseStart) {
        // Each clod gets its own floor, up to 1 below its start, so a ring does not come to rest
        // at one height. Size varies from 1 to 2. This call neither moves nor draws.
        w->user1.f = w->position.y - R();
        w->user0.f = 1.0f + R();
        w->angle.x = R() < 0.5f ? 1 : -1;
        w->mode = kPhaseRun;
        task->display = DirtClodDisp;
        return;
    }
    if (w->mode == kPhaseRun) {
        w->scale.y -= kClodGravity;
        w->position = Add(w->position, w->scale);
        // Crossing the floor ends the free fall; from the next call on the clod sinks at a steady
        // 0.2 until its time runs out.
        if (w->user1.f > w->position.y) w->mode = kPhaseSink;
    } else {
        w->position.y -= kClodSink;
    }
    RunDisplay(task);
    CheckRangeOut(task);
}

// Lives for a single drawn picture: the caller supplies position, angles and the frame value in
// user1, and the task ends itself after drawing. A flash over several frames therefore takes a new
// task for each.
void BrudoDashFlashExec(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float f = w->user1.f;
    // A tent between 20 and 30: 0 at 20, 0.75 at 25 and 0 again at 30. Values outside that span
    // give a negative alpha.
    const float a = f < 25.0f ? (f - 20.0f) * 0.15f : (30.0f - f) * 0.15f;
    if (OBJECT* flash = Obj(kObjDashFlash)) {
        Tint(a);
        PushAt(w->position);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        const int32_t y = (kHalfTurn - w->angle.y) & 0xFFFF;
        if (y != 0) hxRotateY(nullptr, y);
        // One unit of the frame value is a tenth of a turn, so 25 gives 163840, which is two and a
        // half turns.
        const auto spin = static_cast<int32_t>(f * 6553.6f);
        if (spin != 0) hxRotateX(nullptr, spin);
        hxScale(nullptr, 1.0f, 2.0f, 2.0f);
        SetTexList(EffectList());
        LateDrawObject(flash, kQueueOverlay);
        hxPopMatrix1();
        ResetMaterialColor();
    }
    DestroyTask(task);
}

void CreateBrudoHitBurst(const VECTOR* position, int32_t) {
    for (int32_t i = 0; i < kBurstCount; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, HitBurstExec);
        // A failed creation costs one spark; the loop goes on with the rest.
        if (t == nullptr) continue;
        t->work->position = *position;
        // Maps a draw of 0 to 2, 0.5 to 0 and close to 1 to nearly -2, so the sparks fly to all
        // sides.
        t->work->scale.x = (1.0f - 2.0f * R()) * 2.0f;
        t->work->scale.y = (1.0f - 2.0f * R()) * 2.0f;
        t->work->scale.z = (1.0f - 2.0f * R()) * 2.0f;
        t->display = HitBurstDisp;
    }
}

int32_t CreateBrudoDirtChips(const VECTOR* position, const VECTOR* base) {
    for (int32_t i = 0; i < kChipCount; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, DirtChipExec);
        if (t == nullptr) continue;
        TaskWork* w = t->work;
        w->position = *position;
        // The scatter is within half a unit around the base velocity: with DirtRing's base of (0,
        // 1, 0) the chips start upward at above 0.5 and at most 1.5.
        w->scale.x = 0.5f - R() + base->x;
        w->scale.y = 0.5f - R() + base->y;
        w->scale.z = 0.5f - R() + base->z;
        w->angle.x = static_cast<int32_t>(R() * 65536.0f);
        // The spin stays within 2048 units per call either way, a thirty-second of a turn.
        w->angle.y = static_cast<int32_t>((0.5f - R()) * 4096.0f);
        w->angle.z = static_cast<int32_t>(R() * 65536.0f);
        t->display = DirtChipDisp;
    }
    return 0;
}

void CreateBrudoRingFountain(const VECTOR* position) {
    if (Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, RingFountainExec))
        t->work->position = *position;
}

// The strength sets both the brightness and the turning speed. Null comes back when player 0 is
// missing or no task could be made.
Task* CreateBrudoChargeSpark(float strength) {
    if (PlayerTaskWorks[0] == nullptr) return nullptr;
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, ChargeSparkExec);
    if (t == nullptr) return nullptr;
    TaskWork* w = t->work;
    w->scale.x = 1.0f + R() * 8.0f;
    w->scale.y = 2.5f + R() * 2.5f;
    w->angle.x = static_cast<int32_t>(R() * 65536.0f);
    // Strength 1 gives 4112 units per call, about a sixteenth of a turn; the added 16 keeps a
    // spark of strength 0 moving. Half of the sparks, on average, then turn the other way.
    int32_t speed = static_cast<int32_t>(4096.0f * strength) + 16;
    if (R() < 0.5f) speed = -speed;
    w->angle.y = speed;
    w->user0.f = 0.0f;
    w->user1.f = strength;
    t->display = ChargeSparkDisp;
    return t;
}

void DrawBrudoChargeGlow(const VECTOR* position, float pulse) {
    if (DrawsSkipped()) return;
    OBJECT* glow = Obj(kObjGlow);
    if (glow == nullptr) return;
    SetFirstTexture(glow, kGlowTexture);
    Tint(-0.6f * pulse);
    PushAt(*position);
    // The glow shrinks as the pulse grows: scale 2 at pulse 0, 1.75 at 0.5 and 1 at 1.
    const float s = 2.0f - pulse * pulse;
    hxScale(nullptr, s, s, s);
    // A pulse from 0 to 1 covers four full turns; 0.125 gives 32768, half a turn.
    const auto turn = static_cast<int32_t>(pulse * 262144.0f) & 0xFFFF;
    if (turn != 0) hxRotateY(nullptr, turn);
    SetTexList(EffectList());
    LateDrawObject(glow, kQueueOverlay);
    hxPopMatrix1();
    ResetMaterialColor();
}

void CreateBrudoChargeFullFlash() {
    CreateFlash(6.0f, 1.2f, 0.0555556f);
}

void CreateBrudoChargeReleaseFlash() {
    // Grows where the full-charge flash shrinks, and lasts about 24 calls instead of 18.
    CreateFlash(0.6f, 4.5f, 0.0416667f);
}

void ResetBrudoChargeTrail() {
    // Dropping the count is enough, as no ring beyond it is read. Without this, a new trail would
    // be joined to the place where the last one ended.
    g_trail.count = 0;
}

// Records a new ring on every call, even when draws are skipped, so the trail has no gap
// afterwards. Two rings are needed for a strip, so the first call after a reset draws nothing.
void DrawBrudoChargeTrail(const TaskWork* work) {
    TrailHistory& h = g_trail;
    // Copies from the oldest ring down, because going upward would overwrite a ring before it had
    // been passed on. With 16 rings stored, the last one drops out.
    for (int32_t k = h.count < kTrailRings - 1 ? h.count : kTrailRings - 1; k >= 1; --k)
        for (int32_t i = 0; i < kTrailPoints; ++i)
            h.rings[k][i] = h.rings[k - 1][i];
    MATRIX m;
    CharacterRotation(&m, work->angle);
    for (int32_t i = 0; i < kTrailPoints; ++i) {
        // Eight points 45 degrees apart on a circle of radius 5, set 7.5 back along the
        // character's local x; the centre is then raised by 7.5.
        const VECTOR local{-7.5f, hxSin(i * 8192) * 5.0f, hxCos(i * 8192) * 5.0f};
        VECTOR turned{};
        hxTransformVector(&m, &local, &turned);
        h.rings[0][i] = {work->position.x + turned.x, work->position.y + turned.y + 7.5f,
                         work->position.z + turned.z};
    }
    if (h.count < kTrailRings) ++h.count;
    if (DrawsSkipped()) return;
    Additive();
    for (int32_t j = 0; j < h.count - 1; ++j) {
        const float f0 = static_cast<float>(j) / static_cast<float>(h.count);
        // Rises to 0.5 over the newest fifth, then falls towards 0 at the old end; both formulas
        // give 0.5 at 0.2. With 16 rings, strip 3 gets 0.1875 x 2.5 = 0.46875, an alpha of 120,
        // and strip 14 gets 20.
        const float f = f0 < 0.2f ? f0 * 2.5f : (1.0f - f0) * 0.625f;
        const uint32_t alpha = static_cast<uint32_t>(static_cast<int32_t>(f * 256.0f)) & 0xFFu;
        const uint32_t colour = alpha << 24 | 0x00FF0000u;
        for (int32_t v = 0; v < kStripVertices; ++v) {
            // Even vertices come from ring j and odd ones from the next older ring. The modulo
            // makes the last pair, 16 and 17, repeat points 0 of both rings, which closes the
            // tube.
            const VECTOR& p = h.rings[j + (v & 1)][(v / 2) % kTrailPoints];
            h.points[3 * v] = p.x;
            h.points[3 * v + 1] = p.y;
            h.points[3 * v + 2] = p.z;
            h.colours[v] = colour;
        }
        const PolygonRecord strip{h.points, h.colours, nullptr, kStripVertices};
        LateDrawFanOrStrip(&strip, kStripVertices - 2, kStripFlags, kQueueOverlay);
    }
    AlphaBlend();
}

void DrawScaledHudSprite(float x, float y, int32_t frame, float scale, float alpha) {
    // The frame must be 0 to 9; any other number draws nothing.
    if (DrawsSkipped() || frame < 0 || frame >= kHudFrames) return;
    Tint(alpha);
    AlphaBlend();
    SpriteRecord sprite = Sprite(TheFrames().hud, scale, 0);
    sprite.pos = {x - 30.0f, y, 0.0f};
    SetTexList(EffectList());
    float depth = scale * 0.01f - 2.0f;
    // A scale of 1 gives -1.99, which lies in the range and becomes 22046.01. A larger scale
    // yields a larger depth.
    if (depth >= -3.0f && depth < 12048.0f) depth += 22048.0f;
    LateDrawSprite(&sprite, frame, depth, kHudAttr, kQueueOverlay);
    ResetMaterialColor();
}

// About one animal in ten is the level's special kind, the rest come evenly from its four ordinary
// ones. A kind listed twice in a row would be picked twice as often.
void SpawnRandomAnimal(int32_t, float x, float y, float z) {
    const uint8_t* row = AnimalRow();
    if (row == nullptr) {
        SpawnAnimalKind(x, y, z, 0);
        return;
    }
    if (R() < kSpecialShare) {
        SpawnAnimalKind(x, y, z, row[4]);
        return;
    }
    // The factor 3.99 keeps the truncated index at 3 or below: a draw of 0.5 gives 1.995, so
    // column 1. Column 4 is left to the special kind.
    SpawnAnimalKind(x, y, z, row[static_cast<int32_t>(R() * kOrdinaryScale)]);
}

void SpawnSpecialAnimal(float x, float y, float z) {
    const uint8_t* row = AnimalRow();
    SpawnAnimalKind(x, y, z, row != nullptr ? row[4] : 0);
}
