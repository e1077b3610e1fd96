// Torvo's effect tasks: the flashes of the charge, the spin and the homing start, the stretched spin
// trail, the charged glow and the sparks with their ribbons.
#include "player/torvoeffects.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "bosses/altformeffects.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/effectsprites.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kTrailLevel = 6;
constexpr int32_t kFlashLevel = 5;
constexpr int32_t kSparkLevel = 2;
constexpr int32_t kStripLevel = 3;

// Entries of Torvo's object table.
constexpr int32_t kObjGlow = 54;
constexpr int32_t kObjFlash = 56;
constexpr int32_t kObjTrail = 57;

constexpr float kLateBias = 1000.0f;
constexpr uint32_t kFlashAttrBits = 0x2100000;
constexpr int32_t kFlashFrames = 5;
constexpr int32_t kHomingFrames = 10;
constexpr float kHomingScale = 3.0f;
constexpr float kHomingShrink = 0.4f;
constexpr float kEffectHeight = 5.0f;

constexpr int32_t kTrailFrames = 20;
constexpr int32_t kShortTrailFrames = 19;
constexpr uint16_t kTrailShort = 0x0008;
constexpr float kTrailUnit = 8.0f;
constexpr float kTrailWarp = 5.0f;

constexpr float kSparkStep = 3.0f;
constexpr int32_t kSparkPitchStep = 1024;
constexpr int32_t kSparkYawStep = 1792;
constexpr float kSparkLifeScale = 32.0f;
constexpr float kSparkSize = 0.2f;
constexpr int32_t kSparkSpriteType = 8;
constexpr uint32_t kStripColour = 0xFFFFFFFFu;
constexpr float kStripSide = 0.4f;
constexpr float kStripMinStep = 0.05f;
constexpr int32_t kStripRollStep = 384;

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Null while the table is not bound, and an entry may be null too, so callers test the result. The
// index itself is not checked.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

// The low three bits match what Start stores, and PlayerWorkOf then checks the number against the
// slot count.
int32_t PlayerNumber(const TaskWork* work) {
    return static_cast<int32_t>(work->value & 7);
}

// The player's records by number, or null when the slot is empty.
TaskWork* PlayerWorkOf(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount ? PlayerTaskWorks[n] : nullptr;
}

// The world centre: the first collision shape's centre, or the position without one.
VECTOR WorldCentre(const TaskWork* p) {
    if (p->collision != nullptr && p->collision->shapeCount > 0 && p->collision->shapes != nullptr)
        return p->collision->shapes[0].offset;
    return p->position;
}

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Sub(VECTOR a, VECTOR b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
float Length(VECTOR v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Unit matrix turned about z, x and minus y by the angles (each only when non-zero).
void PlayerRotation(MATRIX* m, const ANGLE3& a) {
    hxUnitMatrix(m);
    if (a.z != 0) hxRotateZ(m, a.z);
    if (a.x != 0) hxRotateX(m, a.x);
    if (a.y != 0) hxRotateY(m, -a.y);
}

// The transform would apply a translation as well. The matrices passed here hold only turns and
// scales, so the result stays an offset.
VECTOR Turn(const MATRIX* m, VECTOR v) {
    VECTOR out{};
    hxTransformPoint(m, &v, &out);
    return out;
}

// This is an offset from the player's origin; callers add the position where they need a world
// point.
VECTOR PlayerUp(const TaskWork* p, float height) {
    MATRIX m;
    PlayerRotation(&m, p->angle);
    return Turn(&m, {0.0f, height, 0.0f});
}

// The player is kept as a number and not as a pointer, so the effect tasks look him up again as
// they run and can end when his slot is empty.
Task* Start(TaskWork* player, int32_t level, TaskFunc exec) {
    Task* t = CreateTask(kTaskFlagTaskWork, level, exec);
    if (t != nullptr) t->work->value = static_cast<uint32_t>(PlayerNumberOf(player) & 7);
    return t;
}

TEXLIST* FlashList() {
    // The flash pictures come from the character's list (two of its textures, chosen at random).
    return GetCharacterTexList(kCharacterTorvo);
}

// Flashes -------------------------------------------------------------------------------------------------
// TaskWork: value player number, userWord frame counter, user0 texture list, scale offset, angle the
// stored angles, position the stored player position, user1 the homing flash's scale.

void FlashDraw(Task* task, int32_t frames, void (*place)(const TaskWork*)) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kFlashAttrBits);
    // The first component goes down to -1 over the effect's life: with 5 frames, counter 1 gives
    // -0.2 and counter 5 gives -1. The init functions draw once more at counter 0.
    const float colour[4] = {-static_cast<float>(w->userWord) / static_cast<float>(frames), 0.0f, 0.0f, 0.0f};
    SetMaterialColor(colour);
    if (auto* list = static_cast<TEXLIST*>(w->user0.p)) SetTexList(list);
    hxPushCurrentMatrix();
    // The place function works on the current matrix, so it must run between the push and the pop.
    place(w);
    GetDrawState().sortBias = kLateBias;
    if (OBJECT* flash = Obj(kObjFlash)) LateDrawObject(flash, kLatePlain);
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(clear);
    // The masks read at the start are put back here, so the added attribute bits do not reach
    // later draws.
    hxSetMaterialAttrMask(andMask, orMask);
}

void PlaceChargeDust(const TaskWork* w) {
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    if (p == nullptr) return;
    // The player's position and angles are read at draw time, so this flash moves with him, while
    // the random offset in scale stays as it was when the task began.
    hxTranslate(nullptr, w->scale.x + p->position.x, w->scale.y + p->position.y, w->scale.z + p->position.z);
    if (p->angle.z != 0) hxRotateZ(nullptr, p->angle.z);
    if (p->angle.x != 0) hxRotateX(nullptr, p->angle.x);
    if (p->angle.y != 0) hxRotateY(nullptr, -p->angle.y);
    hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
    // 0xE000 is seven eighths of a turn, the same as -45 degrees.
    hxRotateZ(nullptr, 0xE000);
    hxScale(nullptr, 0.7f, 1.1f, 0.8f);
}

void PlaceSpinFlash(const TaskWork* w) {
    hxTranslate(nullptr, w->scale.x + w->position.x, w->scale.y + w->position.y, w->scale.z + w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, -w->angle.y);
}

void PlaceHomingFlash(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->user1.f, w->user1.f, w->user1.f);
}

void ChargeDustDisplay(Task* task) {
    // PlaceChargeDust leaves the matrix unchanged without a player, which would draw the flash in
    // the wrong place, so the draw is skipped here.
    if (PlayerWorkOf(PlayerNumber(task->work)) == nullptr) return;
    FlashDraw(task, kFlashFrames, PlaceChargeDust);
}

void ChargeDustExec(Task* task) {
    TaskWork* w = task->work;
    const int16_t old = w->userWord++;
    if (old < kFlashFrames) {
        ChargeDustDisplay(task);
        return;
    }
    DestroyTask(task);
}

// A random turn about z, x and y applied to (0, length, 0).
VECTOR RandomSpray(float length, int32_t yAngle, bool randomY) {
    MATRIX m;
    hxUnitMatrix(&m);
    const int32_t z = static_cast<int32_t>(R() * 65536.0f);
    const int32_t x = static_cast<int32_t>(R() * 65536.0f);
    if (z != 0) hxRotateZ(&m, z);
    if (x != 0) hxRotateX(&m, x);
    const int32_t y = randomY ? static_cast<int32_t>(R() * 65536.0f) : yAngle;
    if (y != 0) hxRotateY(&m, y);
    return Turn(&m, {0.0f, length, 0.0f});
}

void ChargeDustInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    const VECTOR up = PlayerUp(p, kEffectHeight);
    // The flash lies between 0.2 and 1.2 from the point 5 above the player.
    const float length = R() + 0.2f;
    w->scale = Add(up, RandomSpray(length, 0, true));
    w->user0.p = FlashList();
    w->userWord = 0;
    task->exec = ChargeDustExec;
    task->display = ChargeDustDisplay;
    ChargeDustDisplay(task);
}

void SpinFlashDisplay(Task* task) {
    FlashDraw(task, kFlashFrames, PlaceSpinFlash);
}

void SpinFlashExec(Task* task) {
    TaskWork* w = task->work;
    const int16_t old = w->userWord++;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    if (old < kFlashFrames && p != nullptr) {
        // The flash is drawn before the player's new place is stored, so it trails him by one
        // frame.
        SpinFlashDisplay(task);
        w->position = p->position;
        w->angle = p->angle;
        return;
    }
    DestroyTask(task);
}

void SpinFlashInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    // The distance lies between 1 and 3, wider than for the charge.
    const float length = 2.0f * R() + 1.0f;
    w->scale = Add(PlayerUp(p, kEffectHeight), RandomSpray(length, p->angle.y, false));
    w->position = p->position;
    w->angle = p->angle;
    w->user0.p = FlashList();
    w->userWord = 0;
    task->exec = SpinFlashExec;
    task->display = SpinFlashDisplay;
    SpinFlashDisplay(task);
}

void HomingFlashDisplay(Task* task) {
    FlashDraw(task, kHomingFrames, PlaceHomingFlash);
}

void HomingFlashExec(Task* task) {
    TaskWork* w = task->work;
    const int16_t old = w->userWord++;
    if (old < kHomingFrames) {
        HomingFlashDisplay(task);
        // The size shrinks after the draw, so the draw in the init and the first one here both use
        // 3.0 and the next uses 2.6.
        w->user1.f -= kHomingShrink;
        return;
    }
    DestroyTask(task);
}

void HomingFlashInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    if (p == nullptr) {
        DestroyTask(task);
        return;
    }
    // The place is taken once and never renewed, so this flash stays where the homing began.
    w->position = Add(PlayerUp(p, kEffectHeight), p->position);
    w->user0.p = FlashList();
    w->user1.f = kHomingScale;
    w->userWord = 0;
    task->exec = HomingFlashExec;
    task->display = HomingFlashDisplay;
    HomingFlashDisplay(task);
}

// Spin trail --------------------------------------------------------------------------------------------
// TaskWork: value player number, flags bit 0x0008 the short variant, userWord frame counter, user0 the
// private copy of the trail object, angle its angles (x stays 0), position, scale.

struct TrailCopy {
    OBJECT object;
    MODEL model;
    VECTOR* points;
};

// The vertices go first because their pointer lives in the block, and clearing user0 makes a
// second call harmless.
void FreeTrailCopy(TaskWork* w) {
    auto* copy = static_cast<TrailCopy*>(w->user0.p);
    if (copy == nullptr) return;
    if (copy->points != nullptr) GameFree(copy->points);
    GameFree(copy);
    w->user0.p = nullptr;
}

void SpinTrailFree(Task* task) {
    FreeTrailCopy(task->work);
}

// The object, its model and its vertex array copied to the game heap; null when a copy fails.
TrailCopy* CopySpinTrailModel() {
    const OBJECT* source = Obj(kObjTrail);
    if (source == nullptr || source->model == nullptr) return nullptr;
    auto* copy = static_cast<TrailCopy*>(GameMalloc(sizeof(TrailCopy)));
    if (copy == nullptr) return nullptr;
    copy->object = *source;
    // The links are cut so that only this object is drawn, not the relatives of the table's
    // object.
    copy->object.child = nullptr;
    copy->object.sibling = nullptr;
    copy->model = *source->model;
    const uint32_t n = source->model->pointCount;
    copy->points = n > 0 ? static_cast<VECTOR*>(GameMalloc(sizeof(VECTOR) * n)) : nullptr;
    if (n > 0 && copy->points == nullptr) {
        GameFree(copy);
        return nullptr;
    }
    if (n > 0) std::memcpy(copy->points, source->model->points, sizeof(VECTOR) * n);
    copy->model.points = copy->points;
    copy->object.model = &copy->model;
    return copy;
}

// x 0, y = atan2(-v.z, v.x), z = asin(v.y / |v|).
ANGLE3 VectorAnglesYZ(VECTOR v) {
    const float len = Length(v);
    ANGLE3 a{0, 0, 0};
    // A zero vector has no direction, so it gives zero angles and avoids the division by zero
    // below.
    if (len <= 0.0f) return a;
    a.y = ToAngle16(std::atan2(-v.z, v.x));
    // The clamp keeps rounding from pushing the ratio outside the range of asin. For v = (0, 3, 4)
    // the length is 5, so y is -90 degrees and z is asin(0.6), about 36.9 degrees.
    a.z = ToAngle16(std::asin(std::fmax(-1.0f, std::fmin(1.0f, v.y / len))));
    return a;
}

VECTOR BodyCentreNow(const TaskWork* p) {
    const PlayerWork* pw = PlayerWorks[PlayerNumberOf(p) & 7];
    // Without a PlayerWork the height is 0 and the result is the player's position.
    const float h = pw != nullptr ? pw->params.centreHeight : 0.0f;
    return Add(PlayerUp(p, h), p->position);
}

void SpinTrailDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    auto* copy = static_cast<TrailCopy*>(w->user0.p);
    // Counter 1 draws the table's own object. The bend is made at counter 2, so from then on the
    // private copy has to be drawn.
    const OBJECT* drawn = w->userWord == 1 || copy == nullptr ? Obj(kObjTrail) : &copy->object;
    if (drawn == nullptr) return;
    if (TEXLIST* list = GetCharacterTexList(kCharacterTorvo)) SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    GetDrawState().sortBias = kLateBias;
    LateDrawObject(drawn, kLatePlain);
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}

// Bends every second vertex of the copy toward the player's new place.
void BendTrail(TaskWork* w, VECTOR v) {
    auto* copy = static_cast<TrailCopy*>(w->user0.p);
    if (copy == nullptr || copy->points == nullptr) return;
    const ANGLE3 b = VectorAnglesYZ(v);
    MATRIX m;
    hxUnitMatrix(&m);
    if (b.y != 0) hxRotateY(&m, b.y);
    if (b.z != 0) hxRotateZ(&m, b.z);
    hxScale(&m, w->scale.x, w->scale.y, w->scale.z);
    MATRIX back;
    const bool own = w->angle.y != 0 || w->angle.z != 0;
    if (own) {
        hxUnitMatrix(&back);
        if (w->angle.y != 0) hxRotateY(&back, w->angle.y);
        if (w->angle.z != 0) hxRotateZ(&back, w->angle.z);
        hxScale(&back, w->scale.x, w->scale.y, w->scale.z);
        // If the matrix cannot be inverted, no vertex has been changed yet and the trail stays
        // straight.
        if (hxInvertMatrix(&back) == 0) return;
    }
    // The odd vertices move and the even ones stay: of six points, 1, 3 and 5 are turned. Each
    // first has the trail's own turn and scale undone and then takes the new one.
    for (uint32_t i = 1; i < copy->model.pointCount; i += 2) {
        VECTOR p = copy->points[i];
        if (own) p = Turn(&back, p);
        copy->points[i] = Turn(&m, p);
    }
}

void SpinTrailExec(Task* task) {
    TaskWork* w = task->work;
    const int16_t c = w->userWord++;
    const int16_t n = w->userWord;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    // The long trail is drawn for counters 1 to 20 and the short one for 1 to 18. The variant is
    // chosen at counter 1, before the shorter limit can matter.
    if (c >= kTrailFrames || ((w->flags & kTrailShort) && n >= kShortTrailFrames) || p == nullptr) {
        DestroyTask(task);
        return;
    }
    if (n == 1) {
        const VECTOR centre = BodyCentreNow(p);
        // The vector runs from the player's present centre back to the one stored by the init, so
        // it must be taken before position is overwritten.
        const VECTOR v = Sub(w->position, centre);
        w->position = centre;
        w->angle = VectorAnglesYZ(v);
        // The stretch is the distance moved divided by 8: a move of 16 gives 2. A move of 40 or
        // more reaches 5 and ends the trail, so a sudden jump leaves no long streak.
        w->scale = {Length(v) / kTrailUnit, 1.0f, 1.0f};
        if (w->scale.x >= kTrailWarp) {
            DestroyTask(task);
            return;
        }
        // Torvo keeps his trail history (bit n: a trail left n frames ago) in his scratch area's first byte.
        const PlayerWork* pw = PlayerWorks[PlayerNumberOf(p) & 7];
        const uint8_t history = pw != nullptr ? pw->charScratch[0] : 0;
        // Both bits 1 and 2 must be set, that is, trails left one and two frames ago, for the long
        // variant; anything else gives the short one.
        if ((history & 0x06) == 0x06)
            w->flags &= static_cast<uint16_t>(~kTrailShort);
        else
            w->flags |= kTrailShort;
    } else if (n == 2) {
        const VECTOR v = Sub(w->position, BodyCentreNow(p));
        // With no further movement there is no direction to bend toward, and the copy keeps its
        // shape.
        if (v.x != 0.0f || v.y != 0.0f || v.z != 0.0f) BendTrail(w, v);
    }
    SpinTrailDisplay(task);
}

void SpinTrailInit(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerWorkOf(PlayerNumber(w));
    // The copy is made only when the player exists, so the early exit has nothing to free. Nothing
    // is drawn yet, since the trail's length needs the player's place on the next run.
    TrailCopy* copy = p != nullptr ? CopySpinTrailModel() : nullptr;
    if (copy == nullptr) {
        DestroyTask(task);
        return;
    }
    w->user0.p = copy;
    w->position = WorldCentre(p);
    w->userWord = 0;
    task->destructor = SpinTrailFree;
    task->exec = SpinTrailExec;
    task->display = SpinTrailDisplay;
}

// Sparks --------------------------------------------------------------------------------------------------
// Spark TaskWork: value player number, userByte variant, user1 life, angle x and y, position, scale the
// target. The strip keeps its state in a heap record of its own (user0).

constexpr CollisionShape kSparkShape{0,    ShapeSphere, 0xF0, 0x4D, 0x200400, {0, 0, 0},
                                     2.0f, 2.0f,        2.0f, 0,    {0, 0, 0}};

void SparkExec(Task* task);

// The strip task owns this record and its three arrays, which SparkStripInit allocates with count
// entries each (points with three floats per entry). used never exceeds count, and entries from
// used on are not initialised.
struct SparkStrip {
    uint8_t variant;
    int32_t count; // N
    uint32_t colour;
    Task* spark; // the spark whose position it follows, while that task runs
    int32_t roll;
    VECTOR head;
    VECTOR target;
    float* points;     // 3 N
    uint32_t* colours; // N
    PolygonUV* uvs;    // N
    int32_t used;
};

void SparkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const SpriteTypeDef* type = GetCommonSpriteType(kSparkSpriteType);
    if (type == nullptr) return;
    SpriteRecord sprite{{0.0f, 0.0f, 0.0f}, kSparkSize, kSparkSize, 0, type->texList, type->frames};
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const TaskWork* cam = CameraTaskWork) {
        // Turning by the camera's angles makes the flat sprite face the viewer.
        if (cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
        if (cam->angle.x != 0) hxRotateX(nullptr, cam->angle.x);
    }
    // The spark shrinks with its remaining life: 32 frames left give full size and 16 give half.
    const float s = static_cast<float>(w->user1.i) / kSparkLifeScale;
    hxScale(nullptr, s, s, s);
    SuspendFog();
    GetDrawState().sortBias = kLateBias;
    LateDrawSprite3D(&sprite, 0, 32, kLatePlain);
    GetDrawState().sortBias = 0.0f;
    RestoreFog();
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void SparkExec(Task* task) {
    TaskWork* w = task->work;
    // StartTorvoSparks stores count + 1, so a count of 10 gives 11 moving frames and the next one
    // destroys the task.
    if (w->user1.i-- < 1) {
        DestroyTask(task);
        return;
    }
    // The target follows the player; if his slot is empty, the spark goes on to the last centre it
    // saw.
    if (const TaskWork* p = PlayerWorkOf(PlayerNumber(w))) w->scale = WorldCentre(p);
    const VECTOR d = Sub(w->scale, w->position);
    const float len = Length(d);
    // This avoids a division by zero. A spark exactly on its target is neither drawn nor
    // registered for collision in this frame, but its life still runs down.
    if (len == 0.0f) return;
    const int32_t pitch = ToAngle16(-std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y / len))));
    const int32_t yaw = ToAngle16(std::atan2(d.x, d.z));
    // The heading turns toward the target in steps, about 5.6 degrees for pitch and 9.8 for yaw,
    // so the spark flies a curve and not straight at the player.
    w->angle.x = AdjustAngle(w->angle.x, pitch, kSparkPitchStep);
    w->angle.y = AdjustAngle(w->angle.y, yaw, kSparkYawStep);
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    // The move is at most 3 along the present heading. With 2 left to the target it is 2, so an
    // aimed spark does not overshoot.
    w->position = Add(w->position, Turn(&m, {0.0f, 0.0f, std::fmin(len, kSparkStep)}));
    SparkDisplay(task);
    RegisterCollision(w);
}

void SparkStripFree(Task* task) {
    auto* s = static_cast<SparkStrip*>(task->work->user0.p);
    if (s == nullptr) return;
    if (s->points != nullptr) GameFree(s->points);
    if (s->colours != nullptr) GameFree(s->colours);
    if (s->uvs != nullptr) GameFree(s->uvs);
    GameFree(s);
    task->work->user0.p = nullptr;
}

// The order of the tests matters: both ends get the outer columns and the middle alternates
// between 112 and 144. With n = 10, index 6 gives {112, 0}, 8 gives {255, 0} and 9 gives {255,
// 255}.
PolygonUV StripUv(int32_t i, int32_t n) {
    if (i == 1) return {0, 255};
    if (i == n - 1) return {255, 255};
    if (i == n - 2) return {255, 0};
    switch (i % 4) {
    case 2:
        return {112, 0};
    case 3:
        return {112, 255};
    case 0:
        return {144, 0};
    default:
        return {144, 255};
    }
}

// Adds up to k points along the way to the target; answers how many it added.
int32_t ExtendSparkStrip(SparkStrip* s, int32_t k) {
    int32_t added = 0;
    if (s->used >= s->count) return 0;
    // The side comes from the number of points so far, so the zigzag carries on across calls.
    // After the first point used is 1 and the next point goes to +0.4.
    float side = (s->used & 1) ? kStripSide : -kStripSide;
    for (int32_t j = 0; j < k && s->used < s->count; ++j) {
        const VECTOR d = Sub(s->target, s->head);
        const float len = Length(d);
        // What is left is shared among the points still to add: for k = 2 and a length of 10, the
        // steps are 5 and then 5. With k = 1 the head reaches the target at once.
        const float step = len / static_cast<float>(k - j);
        // This also protects the division below, because a step above 0.05 means that len is not
        // zero.
        if (step <= kStripMinStep) break;
        const int32_t x = ToAngle16(-std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y / len))));
        const int32_t y = ToAngle16(std::atan2(d.x, d.z));
        // Each point adds about 2.1 degrees of roll, which slowly twists the ribbon along its
        // length.
        s->roll = (s->roll + kStripRollStep) & 0xFFFF;
        MATRIX m;
        hxUnitMatrix(&m);
        if (y != 0) hxRotateY(&m, y);
        if (x != 0) hxRotateX(&m, x);
        if (s->roll != 0) hxRotateZ(&m, s->roll);
        s->head = Add(s->head, Turn(&m, {0.0f, 0.0f, step}));
        // The point is set one more step ahead of the moved head and 0.4 to one side, so
        // neighbouring points form the two edges of the ribbon.
        const VECTOR point = Add(s->head, Turn(&m, {side, 0.0f, step}));
        side = -side;
        const int32_t i = s->used;
        s->points[3 * i] = point.x;
        s->points[3 * i + 1] = point.y;
        s->points[3 * i + 2] = point.z;
        s->colours[i] = s->colour;
        s->uvs[i] = StripUv(i, s->count);
        ++s->used;
        ++added;
    }
    return added;
}

void SparkStripDisplay(Task* task) {
    const auto* s = static_cast<const SparkStrip*>(task->work->user0.p);
    // Fewer than three points make no triangle; otherwise the strip has used - 2 of them, so 10
    // points give 8.
    if (s == nullptr || s->used < 3 || DrawsSkipped()) return;
    TEXLIST* list = GetCharacterTexList(kCharacterTorvo);
    if (list == nullptr || TexListNotReady(list)) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetTexList(list);
    SetTexture(0);
    PolygonRecord strip{s->points, s->colours, s->uvs, s->used};
    GetDrawState().sortBias = kLateBias;
    LateDrawFanOrStrip(&strip, s->used - 2, static_cast<int32_t>(0x80000062u), kLatePlain);
    GetDrawState().sortBias = 0.0f;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void SparkStripFadeExec(Task* task) {
    auto* s = static_cast<SparkStrip*>(task->work->user0.p);
    SparkStripDisplay(task);
    bool any = false;
    for (int32_t i = 0; s != nullptr && i < s->used; ++i) {
        const uint32_t a = s->colours[i] >> 24;
        // Each frame takes 5 from an alpha above 8. From 255 this reaches 5 after 50 frames, and
        // the next frame finds nothing left to fade and destroys the task.
        if (a > 8) {
            s->colours[i] = (s->colours[i] & 0x00FFFFFFu) | (a - 5) << 24;
            any = true;
        }
    }
    if (!any) DestroyTask(task);
}

// The spark's position while the spark still runs; the last one seen otherwise.
void FollowSpark(SparkStrip* s) {
    const Task* spark = s->spark;
    // The spark does not clear this pointer when it ends, so its exec is compared first. Once the
    // test fails the pointer is dropped and the target stays at the last position.
    if (spark != nullptr && spark->exec == SparkExec && spark->work != nullptr)
        s->target = spark->work->position;
    else
        s->spark = nullptr;
}

void SparkStripExec(Task* task) {
    auto* s = static_cast<SparkStrip*>(task->work->user0.p);
    FollowSpark(s);
    const int32_t added = ExtendSparkStrip(s, 1);
    SparkStripDisplay(task);
    // After the spark has ended the head catches up with the fixed target, no point can be added
    // and the fade begins. A full array begins it as well, since no entry is left.
    if (added == 0 || s->used >= s->count) task->exec = SparkStripFadeExec;
}

void SparkStripInit(Task* task) {
    auto* s = static_cast<SparkStrip*>(task->work->user0.p);
    const size_t n = s != nullptr && s->count > 0 ? static_cast<size_t>(s->count) : 0;
    if (n > 0) {
        s->points = static_cast<float*>(GameMalloc(sizeof(float) * 3 * n));
        s->colours = static_cast<uint32_t*>(GameMalloc(sizeof(uint32_t) * n));
        s->uvs = static_cast<PolygonUV*>(GameMalloc(sizeof(PolygonUV) * n));
    }
    // The destructor is in place before the failure test, so whichever arrays were allocated are
    // freed. It accepts null pointers for the rest.
    task->destructor = SparkStripFree;
    if (n == 0 || s->points == nullptr || s->colours == nullptr || s->uvs == nullptr) {
        DestroyTask(task);
        return;
    }
    s->points[0] = s->head.x;
    s->points[1] = s->head.y;
    s->points[2] = s->head.z;
    s->colours[0] = s->colour;
    s->uvs[0] = {0, 0};
    s->used = 1;
    FollowSpark(s);
    // The ribbon starts with one point at the head, and up to two more are tried at once because
    // drawing needs three.
    ExtendSparkStrip(s, 2);
    task->exec = SparkStripExec;
    task->display = SparkStripDisplay;
    if (s->count < 3 || s->used >= s->count) {
        DestroyTask(task);
        return;
    }
    SparkStripDisplay(task);
}

} // namespace

Task* StartTorvoSpinTrail(TaskWork* work) {
    return Start(work, kTrailLevel, SpinTrailInit);
}
Task* StartTorvoSpinFlash(TaskWork* work) {
    return Start(work, kFlashLevel, SpinFlashInit);
}
Task* StartTorvoChargeDust(TaskWork* work) {
    return Start(work, kFlashLevel, ChargeDustInit);
}
Task* StartTorvoHomingFlash(TaskWork* work) {
    return Start(work, kFlashLevel, HomingFlashInit);
}
Task* StartTorvoAltSpinEffect(TaskWork* work) {
    return Start(work, kTrailLevel, Nyru7StreakInit);
}
Task* StartTorvoAltSpinEffect2(TaskWork* work) {
    return Start(work, kFlashLevel, Nyru7SparkleAttachedInit);
}
Task* StartTorvoAltHomingEffect(TaskWork* work) {
    return Start(work, kFlashLevel, Nyru7SparkleLeftInit);
}

Task* StartTorvoSparks(TaskWork* work, int32_t count) {
    const int32_t n = PlayerNumberOf(work) & 7;
    const PlayerWork* player = PlayerWorks[n];
    Task* spark = CreateTask(kTaskFlagTaskWork, kSparkLevel, SparkExec);
    if (spark == nullptr) return nullptr;
    TaskWork* w = spark->work;
    w->value = static_cast<uint32_t>(n);
    w->userByte = player != nullptr && (player->upgrades & 0x0001) ? 1 : 0;
    w->scale = WorldCentre(work);
    const float g = 15.0f * R() + 25.0f;
    const int32_t a1 = static_cast<int32_t>(R() * 65536.0f);
    // The elevation runs from -2048 to just under 10240, about -11 to 56 degrees, so most sparks
    // start above the player's centre.
    const int32_t a2 = static_cast<int32_t>(R() * 12288.0f - 2048.0f);
    const float c2 = hxCos(a2);
    // Multiplying the horizontal parts by the cosine of the elevation keeps the start exactly g,
    // from 25 to 40, away from the centre in whatever direction was drawn.
    w->position = Add(w->scale, {c2 * hxSin(a1) * g, hxSin(a2) * g, c2 * hxCos(a1) * g});
    w->angle.y = (0x8000 - work->angle.y) & 0xFFFF;
    w->user1.i = count + 1;

    Task* strip = CreateTask(kTaskFlagTaskWork, kStripLevel, SparkStripInit);
    auto* s = strip != nullptr ? static_cast<SparkStrip*>(GameMalloc(sizeof(SparkStrip))) : nullptr;
    // A spark is not kept without its ribbon: if either the strip task or its record fails, both
    // tasks go and the caller gets null.
    if (s == nullptr) {
        if (strip != nullptr) DestroyTask(strip);
        DestroyTask(spark);
        return nullptr;
    }
    *s = SparkStrip{};
    s->variant = w->userByte;
    s->count = count;
    s->colour = kStripColour;
    s->spark = spark;
    s->head = w->position;
    s->target = w->position;
    strip->work->user0.p = s;
    // SparkStripInit sets the same destructor, but setting it here also frees the record if the
    // strip is destroyed before its first run. The record has to be filled by then, as the init
    // reads count, head and target from it.
    strip->destructor = SparkStripFree;
    if (CreateCollision(spark, &kSparkShape, 1, 1) != 0) spark->display = SparkDisplay;
    return spark;
}

void DrawTorvoChargeGlow(TaskWork*, PlayerWork* player) {
    if (DrawsSkipped() || player == nullptr) return;
    float s = static_cast<float>(GetPlayFrames() & 0x7F);
    // The low seven bits of the frame count become a wave from 0 to 1 and back: frame 32 gives
    // 0.5, 64 gives 1 and 96 gives 0.5 again.
    if (s >= 64.0f) s = 128.0f - s;
    s /= 64.0f;
    const AnimCtrl& anim = player->anim;
    MOTION* motion = nullptr;
    // The glow must take the pose of the body: during a blend the motion comes from the link,
    // otherwise from the requested animation's table entry. Without a motion nothing is drawn.
    if (anim.mode == kAnimModeBlending && anim.link != nullptr)
        motion = anim.link->motion;
    else if (anim.table != nullptr && anim.table[anim.reqAnim].action != nullptr)
        motion = anim.table[anim.reqAnim].action->motion;
    OBJECT* glow = Obj(kObjGlow);
    if (glow == nullptr || motion == nullptr) return;
    ACTION action{glow, motion};
    hxPushMatrix(nullptr);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(28);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    const float colour[4] = {0.8f, 0.0f, 0.2f - 0.1f * s, 0.7f - 0.1f * s};
    SetMaterialColor(colour);
    DrawActionPolySorted(&action, anim.frame, 0);
    // The scales multiply on the same matrix, so the three passes are drawn at 1, 1.05 and 1.1025,
    // forming shells around the body. The pop at the end removes both scales.
    hxScale(nullptr, 1.05f, 1.05f, 1.05f);
    DrawActionPolySorted(&action, anim.frame, 0);
    hxScale(nullptr, 1.05f, 1.05f, 1.05f);
    DrawActionPolySorted(&action, anim.frame, 0);
    hxSetControlFlags(control);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}
