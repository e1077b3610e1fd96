/*
 * Gives each placed light or sign its collision shapes (the neon signs have none), installs a
 * per-frame routine and runs that routine at once, so the object already works on the frame it is
 * set up. The per-frame routines check the range first and do nothing more when the object is out
 * of it; otherwise they draw and step an animation phase kept in the task's work, in userWord or,
 * for the clock, in user0. Two of the lamps hand themselves to the common scenery code instead.
 * Fog, blend modes and the matrix stack are shared draw state, so a routine that changes one puts
 * it back before returning.
 */
#include "stages/rastovinlights.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/scenery.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "lib3d/drawstate.h"
#include "lib3d/fog.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/rastovin.h"
#include "stages/rastovinstreetkit.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
constexpr int32_t kLateBias = 4;
constexpr int32_t kGlowAttributes = 42;
constexpr float kGlowScale = 0.4f;

// The form decides which of the sizes a, b and c count: the sphere below passes one, cylinders and
// capsules two and boxes three. The other fields are the same for all the shapes built here.
CollisionShape Shape(uint8_t form, VECTOR at, float a, float b = 0.0f, float c = 0.0f) {
    return CollisionShape{0, form, 0x77, 0x00, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

// A radius of 0 keeps whatever CreateCollision set up. The radius is written only after a
// successful creation, because it goes through the work's collision pointer. Callers are not told
// of a failure and carry on.
void MakeCollision(Task* task, const CollisionShape* s, int32_t n, float radius) {
    if (CreateCollision(task, s, n, kKind) != 0 && radius > 0.0f)
        SetCollisionRadius(task->work->collision, radius);
}

// Angles are 65536 units to the turn, so 90 gives 16384; the integer division drops the fraction,
// so 1 gives 182.
int32_t Degrees(int32_t d) {
    return d * 65536 / 360;
}

// The caller must already have set the texture list, blend modes, colour and a camera-facing
// matrix; this adds just the fog switch around the sprite.
void DrawGlowSprite() {
    DisableFog();
    LateDrawSprite3D(GetStreetGlowSprite(kGlowScale), 0, kGlowAttributes, kLateBias);
    EnableFog();
}

// "O LAMP".
const VECTOR kLampGlows[2] = {{3.5f, 35.0f, 0.0f}, {-3.5f, 35.0f, 0.0f}};

void DrawLamp(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.lampPole, 1.0f);
    for (const VECTOR& g : kLampGlows) {
        // Each glow gets its own matrix, or the second offset would be added to the first. The
        // offsets are applied inside the pole's turn, so the glows stay on its two arms.
        hxPushCurrentMatrix();
        hxTranslate(nullptr, g.x, g.y, g.z);
        // Takes the pole's turn out again before FaceCamera, leaving the offset position but not
        // the heading.
        if (w->angle.y != 0) hxRotateY(nullptr, -w->angle.y);
        FaceCamera();
        DisableFog();
        LateDrawObjectClip(art.lampGlow, kLateBias, 1.0f);
        EnableFog();
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void LampRun(Task* task) {
    if (CheckRangeOut(task)) return;
    TakeTouch(task->work);
    RegisterCollision(task->work);
    DrawLamp(task);
}

// "O Lmpa".
constexpr VECTOR kLmpaGlow{0.0f, -0.65f, 7.379f};

void DrawLmpa(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The sphere is centred on the object's origin, and the glow's offset is about 7.4 long, so a
    // radius of 10 takes in its centre as well as the pole.
    if (!IsSphereVisible(&w->position, 10.0f)) return;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(art.lmpaPole);
    hxTranslate(nullptr, kLmpaGlow.x, kLmpaGlow.y, kLmpaGlow.z);
    const int32_t camY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    const int32_t camX = CameraTaskWork != nullptr ? CameraTaskWork->angle.x : 0;
    // The pole's yaw is already in the matrix, so subtracting it leaves the camera's yaw plus a
    // quarter turn. With the pole at 0x2000 and the camera at 0x6000 this turns by 0x8000, 0xA000
    // in all. Without a camera task both camera angles count as 0.
    hxRotateY(nullptr, camY - w->angle.y + 0x4000);
    hxRotateX(nullptr, camX);
    DisableFog();
    LateDrawObjectClip(art.lmpaGlow, kLateBias, 1.0f);
    EnableFog();
    hxPopMatrix1();
}

void LmpaExec(Task* task) {
    if (CheckRangeOut(task)) return;
    RegisterCollision(task->work);
    DrawLmpa(task);
}

// "O CLIGHT": the timer in userWord (degrees).
constexpr VECTOR kCornerGlow{0.0f, 10.0f, 0.0f};

void DrawCornerLight(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The visibility test covers the body alone; the glow below is drawn whatever its result.
    if (IsSphereVisible(&w->position, 14.0f)) {
        SetTexList(GetRastovinObjectArt().list);
        hxPushCurrentMatrix();
        PlaceAtWorkZXY(w);
        LateDrawObject(GetRastovinStreetArt().cornerLight, 0);
        hxPopMatrix1();
    }
    // The absolute value gives two pulses per turn of the timer: 0 at 0 degrees, 0.8 at 90, 0 at
    // 180 and 0.8 again at 270. At 4 degrees a frame that is one pulse every 45 frames.
    const float c = std::fabs(0.8f * hxSin(Degrees(static_cast<uint16_t>(w->userWord))));
    const float colour[4] = {1.0f, c, c, c};
    SetMaterialColor(colour);
    // The offset is turned here instead of through the matrix, so the glow follows the object's
    // tilt while its own matrix holds a plain translation for FaceCamera to work on.
    const VECTOR g = TurnByAnglesZXY(kCornerGlow, w->angle);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    SetTexList(GetRastovinStreetArt().glowList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + g.x, w->position.y + g.y, w->position.z + g.z);
    FaceCamera();
    LateDrawSprite3D(GetStreetGlowSprite(kGlowScale), 0, kGlowAttributes, kLateBias);
    hxPopMatrix1();
    // The colour and both blend modes outlive this object's drawing; left as they are, they would
    // carry over to whatever is drawn next.
    ResetStreetColour();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void CornerLightRun(Task* task) {
    if (CheckRangeOut(task)) return;
    // This return also leaves out the touch and collision work for the frame.
    if (DrawsSkipped()) return; // the light stops blinking while objects are not drawn
    TaskWork* w = task->work;
    w->userWord = static_cast<int16_t>(static_cast<uint16_t>(w->userWord) + 4);
    TakeTouch(w);
    RegisterCollision(w);
    DrawCornerLight(task);
}

// "O SLIGHT": the frame counter in userWord.
constexpr float kSearchRange = 25000000.0f;

void DrawSearchLight(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(art.searchBase);
    DisableFog();
    // The transforms from here on build on each other: the head sits 12.4 above the base, and the
    // beam 10.6 further along the head's tilted axis, so the beam swings with it. The one pop at
    // the end undoes them all.
    hxTranslate(nullptr, 0.0f, 12.4f, 0.0f);
    // The head swings 23 degrees to either side. The timer gains one degree a frame, so a full
    // swing there and back takes 360 frames.
    const float sweep = 23.0f * hxSin(Degrees(static_cast<uint16_t>(w->userWord)));
    hxRotateZ(nullptr, static_cast<int32_t>(sweep * 65536.0f / 360.0f));
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(art.searchHead);
    hxTranslate(nullptr, 0.0f, 10.6f, 0.0f);
    LateDrawObjectClip(art.searchBeam, kLateBias, 1.0f);
    EnableFog();
    hxPopMatrix1();
}

void SearchLightExec(Task* task) {
    if (CheckRangeOutDist(task, kSearchRange)) return;
    RegisterCollision(task->work);
    DrawSearchLight(task);
    // Stepped after drawing, so the first frame shows the timer's starting value.
    task->work->userWord = static_cast<int16_t>(static_cast<uint16_t>(task->work->userWord) + 1);
}

// "O Antena": the timer in userWord (degrees).
void DrawAntenna(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The inner matrix keeps the mast's angles away from the glow: after its pop the position
    // alone remains, and the glow sits 170 straight above it even when the mast leans.
    hxPushCurrentMatrix();
    RotateAnglesZXY(&w->angle);
    SetTexList(GetRastovinObjectArt().list);
    DrawObject(GetRastovinStreetArt().antenna);
    hxPopMatrix1();
    // Unlike the corner light this keeps the sign: c runs from 0.5 at 90 degrees to -0.5 at 270,
    // one cycle in 90 frames.
    const float c = 0.5f * hxSin(Degrees(static_cast<uint16_t>(w->userWord)));
    const float colour[4] = {-1.0f, c, c, c};
    SetMaterialColor(colour);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    hxTranslate(nullptr, 0.0f, 170.0f, 0.0f);
    FaceCamera();
    SetTexList(GetRastovinStreetArt().glowList);
    DrawGlowSprite();
    ResetStreetColour();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}

void AntennaExec(Task* task) {
    if (CheckRangeOut(task)) return;
    RegisterCollision(task->work);
    task->work->userWord = static_cast<int16_t>(static_cast<uint16_t>(task->work->userWord) + 4);
    DrawAntenna(task);
}

// Neon signs: the kind in userByte, the timer in userWord.
constexpr int32_t kNeonEarly = 60, kNeonHalf = 120, kNeonLate = 181, kNeonCycle = 240;

// Writes into the model's own materials, so the choice stays there until the next call. For kind
// 1, material 0 has texture 3 at t = 30, 1 at t = 90 and t = 150, and 3 again at t = 200, while
// material 2 changes from 4 to 2 in the second half.
void SetNeonMaterials(MATERIAL* m, int32_t kind, int32_t t) {
    // Replaces the low 16 bits, the texture number, and keeps the upper half of the word.
    auto set = [m](int32_t i, uint32_t tex) { m[i].texture = (m[i].texture & 0xFFFF0000u) | tex; };
    // At t = 0 and t = 120 neither branch is taken and the materials stay as the frame before left
    // them.
    if (t > 0 && t < kNeonHalf) {
        const bool early = t < kNeonEarly;
        switch (kind) {
        case 0:
            set(1, early ? 6 : 1), set(2, early ? 6 : 1), set(3, 5), set(4, 4);
            break;
        case 1:
            set(0, early ? 3 : 1), set(2, 4);
            break;
        case 2:
            set(0, early ? 4 : 2), set(3, 3);
            break;
        default:
            set(1, early ? 4 : 1), set(2, 5);
            break;
        }
    } else if (t > kNeonHalf) {
        const bool late = t >= kNeonLate;
        switch (kind) {
        case 0:
            set(3, 3), set(4, 2), set(1, late ? 6 : 1), set(2, late ? 6 : 1);
            break;
        case 1:
            set(0, late ? 3 : 1), set(2, 2);
            break;
        case 2:
            set(0, late ? 4 : 2), set(3, 5);
            break;
        default:
            set(2, 2), set(1, late ? 4 : 1);
            break;
        }
    }
}

void DrawNeon(Task* task) {
    TaskWork* w = task->work;
    // The mask keeps the index within the four kinds that the set-up routines hand out.
    const int32_t kind = w->userByte & 3;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    SetNeonMaterials(art.neon[kind]->model->materials, kind, w->userWord);
    // The timer wraps here and not in NeonExec, before the skip test, so the cycle goes on while
    // drawing is off. 241 still picks the late textures, then becomes 0, and NeonExec raises it to
    // 1; the running cycle is therefore 1 to 241.
    if (w->userWord > kNeonCycle) w->userWord = 0;
    if (DrawsSkipped()) return;
    SetTexList(art.neonLists[kind].list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    LateDrawObjectClip(art.neon[kind], kLateBias, 1.0f);
    hxPopMatrix1();
}

void NeonExec(Task* task) {
    if (CheckRangeOut(task)) return;
    DrawNeon(task);
    ++task->work->userWord;
}

void NeonInit(Task* task, uint8_t kind) {
    task->work->userByte = kind;
    task->work->userWord = 0;
    task->exec = NeonExec;
    // With no display routine the sign is drawn from exec alone, which keeps the timer's wrap and
    // its step paired.
    task->display = nullptr;
    NeonExec(task);
}

// "O Tokei": the pendulum's phase in user0, its angle in user1, the half flag in flags.
constexpr uint16_t kPendulumSecondHalf = 0x100;
// A step of 1024 makes a full swing in 64 frames; 896 units are about 4.9 degrees to either side.
constexpr int32_t kPendulumStep = 1024, kPendulumSwing = 896;
constexpr int32_t kSoundTick = 117;

void DrawClock(const TaskWork* w) {
    if (DrawsSkipped()) return;
    const RastovinStreetArt& art = GetRastovinStreetArt();
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(w);
    DrawObjectSortedClip(art.clockBody, 0, 1.0f);
    // Moves the origin up to the pendulum's pivot before turning, so it swings about that point
    // and not about the clock's foot.
    hxTranslate(nullptr, 0.0f, 45.0f, 0.0f);
    if (w->user1.i != 0) hxRotateX(nullptr, w->user1.i);
    DrawObjectSortedClip(art.clockPendulum, 0, 1.0f);
    hxPopMatrix1();
}

void ClockExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    RegisterCollision(w);
    DrawClock(w);
    // The cast to 16 bits wraps the phase at a full turn.
    const auto phase = static_cast<uint16_t>(w->user0.u + kPendulumStep);
    w->user0.u = phase;
    w->user1.i = static_cast<int32_t>(kPendulumSwing * hxSin(phase));
    if ((w->flags & kPendulumSecondHalf) != 0 && phase > 0xC000)
        w->flags = static_cast<uint16_t>(w->flags & ~kPendulumSecondHalf);
    else if ((w->flags & kPendulumSecondHalf) == 0 && phase > 0x4000)
        w->flags = static_cast<uint16_t>(w->flags | kPendulumSecondHalf);
    // True at phase 0 and 0x8000, where the pendulum passes its middle, so there is a tick every
    // 32 frames. This needs the phase to land exactly on those values: the step must divide 0x8000
    // and the phase must start on a multiple of the step.
    if ((phase & 0x7FFF) == 0)
        PlaySE3D(kSoundTick, nullptr, 0, -5, w->position.x, w->position.y, w->position.z);
}

void DrawClockDisplay(Task* task) {
    DrawClock(task->work);
}

} // namespace

void RastovinLampExec(Task* task) {
    // Leaving here keeps this routine as exec, with no collision made. Once in range it runs
    // through a single time and LampRun takes its place.
    if (CheckRangeOut(task)) return;
    const CollisionShape s = Shape(ShapeCylinder, {0.0f, 22.0f, 0.0f}, 3.0f, 22.0f);
    MakeCollision(task, &s, 1, 0.0f);
    task->destructor = nullptr;
    task->display = DrawLamp;
    task->exec = LampRun;
    LampRun(task);
}

void Lamp01Init(Task* task) {
    const CollisionShape s = Shape(ShapeCylinder, {0.0f, 22.0f, 0.0f}, 3.0f, 22.0f);
    MakeCollision(task, &s, 1, 0.0f);
    task->work->user0.p = GetRastovinStreetArt().lamp01;
    // The model in user0 and this flag have to be in the work before the scenery set-up, which
    // takes over the task from here.
    task->work->flags = static_cast<uint16_t>(task->work->flags | kScenerySortedOpaque);
    InitSceneryObjectHitMin(task);
}

void Lamp02Init(Task* task) {
    const CollisionShape s = Shape(ShapeCylinder, {0.0f, 22.0f, 0.0f}, 3.0f, 22.0f);
    MakeCollision(task, &s, 1, 0.0f);
    task->work->user0.p = GetRastovinStreetArt().lamp02;
    task->work->flags = static_cast<uint16_t>(task->work->flags | kScenerySortedOpaque);
    InitSceneryObjectHitMin(task);
}

void LmpaInit(Task* task) {
    if (CheckRangeOut(task)) return;
    const CollisionShape s = Shape(ShapeSphere, {0.0f, -1.0f, 7.0f}, 2.0f);
    // The sphere's far side is about 9.1 from the origin, within the radius of 9.7.
    MakeCollision(task, &s, 1, 9.7f);
    task->exec = LmpaExec;
    task->display = DrawLmpa;
    LmpaExec(task);
}

void CornerLightExec(Task* task) {
    if (CheckRangeOut(task)) return;
    const CollisionShape s = Shape(ShapeCapsule, {0.0f, 5.0f, 0.0f}, 5.0f, 3.0f);
    MakeCollision(task, &s, 1, 11.0f);
    task->destructor = nullptr;
    task->display = DrawCornerLight;
    task->exec = CornerLightRun;
    CornerLightRun(task);
}

void SearchLightInit(Task* task) {
    const CollisionShape s = Shape(ShapeCapsule, {0.0f, 15.0f, 0.0f}, 7.0f, 7.0f);
    MakeCollision(task, &s, 1, 25.0f);
    task->exec = SearchLightExec;
    task->display = DrawSearchLight;
    SearchLightExec(task);
}

void AntennaInit(Task* task) {
    // Two tiers, centred at heights 65 and 15, each made of one cylinder and two boxes.
    const CollisionShape s[6] = {Shape(ShapeCylinder, {-6.0f, 65.0f, -5.0f}, 14.0f, 40.0f),
                                 Shape(ShapeBox, {-6.0f, 65.0f, 0.0f}, 16.0f, 40.0f, 4.0f),
                                 Shape(ShapeBox, {-6.0f, 65.0f, -4.0f}, 14.0f, 40.0f, 4.0f),
                                 Shape(ShapeCylinder, {-6.0f, 15.0f, -5.0f}, 11.0f, 15.0f),
                                 Shape(ShapeBox, {-6.0f, 15.0f, 0.0f}, 12.0f, 15.0f, 4.0f),
                                 Shape(ShapeBox, {-6.0f, 15.0f, -4.0f}, 10.0f, 15.0f, 4.0f)};
    MakeCollision(task, s, 6, 0.0f);
    task->exec = AntennaExec;
    task->display = DrawAntenna;
    AntennaExec(task);
}

void Neon1Init(Task* task) {
    // The kind picks the model, the texture list and the case in SetNeonMaterials, where 3 is the
    // default case.
    NeonInit(task, 0);
}
void Neon2Init(Task* task) {
    NeonInit(task, 1);
}
void Neon3Init(Task* task) {
    NeonInit(task, 2);
}
void Neon4Init(Task* task) {
    NeonInit(task, 3);
}

void ClockInit(Task* task) {
    const CollisionShape s[3] = {Shape(ShapeBox, {0.0f, 2.0f, 0.0f}, 11.0f, 2.0f, 11.0f),
                                 Shape(ShapeCylinder, {0.0f, 14.0f, 0.0f}, 8.0f, 12.0f),
                                 Shape(ShapeCylinder, {0.0f, 38.5f, 0.0f}, 7.0f, 17.5f)};
    MakeCollision(task, s, 3, 0.0f);
    task->exec = ClockExec;
    task->display = DrawClockDisplay;
    ClockExec(task);
}
