/*
 * Runs a relay of light between placed objects that never call one another but meet in
 * TeshvanPuzzle. A grabbed mirror publishes its id in turnedId, the large mirror with the same id
 * tests whether it stands at the aim point and answers through aimed and litId, and the turning
 * mirror then lets the player go. Pillars, torches and the next mirrors react to litId, while the
 * dark room turns fogSwitch, turning and lightPoint into a fog distance each frame. Answers are
 * flags that stay set until read, so the link works whichever of the two mirrors runs first in a
 * frame.
 */
#include "stages/teshvanlight.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shapemath.h"
#include "content/effectsprites.h"
#include "content/teshvan.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/rendererstate.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/teshvanbg.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

// These values must stay equal to those in ResetTeshvanPuzzle, in the struct's field order. The
// -100.0f is kDarkStart, which is declared only further down.
TeshvanPuzzleState TeshvanPuzzle = {0, 0, 0, 0, 0, kTeshvanLightPoint, 1, -100.0f, kTeshvanDarkCap};
uint8_t TeshvanFogOverride = 0;

namespace {

using shapemath::Dot;
using shapemath::Normalised;
using shapemath::Sub;
using shapemath::TurnAboutUp;

constexpr uint32_t kObjectKind = 4;
// Two reaches keep the fog from flickering at the border. With the 8 units of allowance, player 0
// enters at 808 from the hall's centre but leaves only beyond 858.
constexpr float kEnterReach = 800.0f, kStayReach = 850.0f, kBodyAllowance = 8.0f;
constexpr float kDarkStart = -100.0f, kSwitchedTarget = -70.0f, kDarkStep = 10.0f;
constexpr float kDarkFogNear = 8.0f;
constexpr uint32_t kDarkFogColour = 0xFF000000u;
constexpr int32_t kCameraHoldFrames = 120;
constexpr int32_t kGrabAction = 12, kReleaseAction = 24;
constexpr int32_t kTurnCameraMode = 0x41;

// The mirror's modes (its TaskWork mode byte): standing (the sub-mode tells whether it was turned) and
// turning in the player's hands; the torch's: set-up, waiting for the light and lit.
enum MirrorMode : uint8_t { kMirrorStanding = 1, kMirrorTurning = 2 };
enum TorchMode : uint8_t { kTorchSetUp = 0, kTorchWaiting = 1, kTorchLit = 3 };
constexpr int32_t kTurnSound = 197;
constexpr float kHoldReach = 10.0f, kCameraRaise = 10.0f;
constexpr float kAimRaise = 12.0f, kAimReach = 40.0f, kAimX = 340.0f, kAimY = 240.0f;
constexpr uint8_t kLitState = 2;
constexpr uint8_t kDone = 1;
constexpr int32_t kCapMirror = 5;
constexpr float kSmokeSize = 2.0f;
constexpr float kTorchFlameReach = 2.0f, kTorchFlameRaise = 10.0f;
constexpr float kFogSwitchUnit = 14.0f;
constexpr float kFireScaleUnit = 0.12f;
constexpr int32_t kDepthLessEqual = 3, kDepthLess = 1;
constexpr float kGlareRaise = 20.0f, kGlareSize = 11.0f, kGlareGrowth = 1.5f, kGlarePull = 10.0f;
constexpr float kGlareFalloff = 1.4f, kGlareFloor = 0.4f, kGlareTilt = -0.1f;
constexpr int32_t kBlendSourceAlpha = 8, kBlendOne = 10, kBlendInverse = 6;
constexpr int32_t kGlareAttributes = 0x22;
constexpr int32_t kGlowSpriteType = 6; // the common glow
constexpr float kFireGlowSize = 0.35f;
constexpr float kFireGlowColour[4] = {1.0f, 0.14f, 0.11f, 0.0f};

// The torch uses this sphere too, and the darkness switch copies it and replaces the radius, so a
// change here reaches all three.
constexpr CollisionShape kMirrorShape{0,    ShapeSphere, 0xF0, 0,    0,        {0.0f, 0.0f, 0.0f},
                                      6.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kPillarShape{0,     ShapeBox, 0x77,  0,    0,        {0.0f, -49.0f, 0.0f},
                                      17.0f, 60.0f,    17.0f, 0.0f, {0, 0, 0}};

// Ids are placed as floats in the scale fields, so they are rounded rather than cut: 4.9999 gives
// 5. An id of 0 equals the reset value of turnedId and litId and so matches before any mirror has
// been turned.
uint8_t Id(float v) {
    return static_cast<uint8_t>(std::lround(v));
}

float DistanceOfPlayer0(const VECTOR& at) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity puts a missing player outside every reach, so the dark room takes its outside
    // branch without a null test of its own.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool HitByPlayer0(TaskWork* w) {
    if (IsCollisionHit(w) == 0) return false;
    // The null test matters because two null tasks would compare equal. The hitting task is read
    // before the hits are cleared, and they are cleared whoever made them, so the next frame sees
    // only new ones.
    const bool player0 = GetHitPlayerTask(w) == PlayerTasks[0] && PlayerTasks[0] != nullptr;
    ClearCollisionHits(w);
    return player0;
}

void PlaceAt(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    RotateAnglesZXY(&w->angle);
}

void DrawAt(const TaskWork* w, MODEL* model, bool late) {
    if (model == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    PlaceAt(w);
    if (late)
        LateDrawModel(model, 0);
    else
        DrawModel(model);
    hxPopMatrix1();
}

void DarkRoomRelease(Task*) {
    ResetTeshvanPuzzle();
    TeshvanFogOverride = 0;
}

// ---- "O RMIRROR" ----

void MirrorDisplay(Task* task) {
    const TaskWork* w = task->work;
    const TeshvanArt& art = GetTeshvanArt();
    DrawAt(w, art.mirrorStand, false);
    if (TeshvanPuzzle.turning != 1) {
        DrawAt(w, art.mirrorFace, false);
        return;
    }
    // While a mirror turns, every face leans back against the camera's roll and pitch.
    if (art.mirrorFace == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    PlaceAt(w);
    if (CameraTaskWork != nullptr) {
        hxRotateZ(nullptr, -CameraTaskWork->angle.z);
        hxRotateX(nullptr, -CameraTaskWork->angle.x);
    }
    LateDrawModel(art.mirrorFace, 0);
    hxPopMatrix1();
}

void MirrorExec(Task* task);

// Runs every frame while the mirror is held, in place of the rest of MirrorExec, so a held mirror
// neither registers its collision nor looks at hits. Setting turning and turnedId again each frame
// is what keeps the matching large mirror testing its aim.
void MirrorTurning(Task* task) {
    TaskWork* w = task->work;
    TeshvanPuzzleState& s = TeshvanPuzzle;
    s.turning = 1;
    s.turnedId = Id(w->scale.x);
    const float a = float(w->angle.y) * 6.2831853f / 65536.0f;
    // Pins the player 10 units from the mirror, using the angle of the frame before. 65536 is a
    // full turn: angle 0 puts the player at x + 10, angle 0x4000 at z - 10.
    SetPlayerPosition(0, w->position.x + kHoldReach * std::cos(a), w->position.y,
                      w->position.z - kHoldReach * std::sin(a));
    // The mirror faces half a turn from the camera, so steering the camera steers the mirror. The
    // cast wraps the sum to 16 bits: 0x9000 + 0x8000 becomes 0x1000.
    if (CameraTaskWork != nullptr) w->angle.y = static_cast<int16_t>(CameraTaskWork->angle.y + 0x8000);
    MirrorDisplay(task);
    if (s.aimed != 1) return;
    // TeshvanDarkRoom counts this down and gives the free camera back, so the dark room has to be
    // running for the camera to be released.
    s.cameraTimer = kCameraHoldFrames;
    // Only turning is cleared. turnedId keeps its value, so the light shaft of this mirror stays
    // drawn until another mirror is turned.
    s.turning = 0;
    s.aimed = 0;
    w->mode = kMirrorStanding;
    // A finished mirror can't be grabbed again, as MirrorExec returns on this sub-mode before it
    // touches the camera.
    w->subMode = kDone;
    // The lower cap pushes the nearest fog end out from 210 + 110 = 320 to 210 + 175 = 385. It
    // holds until the puzzle is reset.
    if (Id(w->scale.x) == kCapMirror) s.darknessCap = kTeshvanDarkCapLit;
    CameraRestore();
    StopSE(kTurnSound);
    ForcePlayerAction(0, kReleaseAction);
}

void MirrorExec(Task* task) {
    if (CheckRangeOutDist(task, 25000000.0f) != 0) return;
    TaskWork* w = task->work;
    TeshvanPuzzleState& s = TeshvanPuzzle;
    if (w->mode == kMirrorTurning) {
        MirrorTurning(task);
        return;
    }
    // This stands before the test that sets the lit state, so userByte follows one frame later and
    // then stays set.
    if (w->id == kLitState) w->userByte = 1;
    // The held mirror has returned above, so only standing mirrors get here. While another mirror
    // turns, one whose scale.y equals litId becomes the light point. scale.y names the mirror that
    // feeds this one, while scale.x is its own id.
    if (s.turning == 1) {
        if (Id(w->scale.y) == s.litId) {
            s.lightPoint = w->position;
            w->id = kLitState;
        }
        // Smoke rises from a mirror that has had the light while the mirror named by its scale.y
        // is turned again or still held.
        if (Id(w->scale.y) == s.turnedId && w->userByte != 0) {
            const VECTOR still{0.0f, 0.0f, 0.0f};
            CreateSmoke(&w->position, &still, kSmokeSize);
        }
    }
    MirrorDisplay(task);
    // With no hit pending the mirror registers for the next collision pass and is finished. A
    // frame that handles a hit doesn't register; the hits are cleared there, so registering
    // resumes on the next standing frame.
    if (IsCollisionHit(w) == 0) {
        RegisterCollision(w);
        return;
    }
    const bool player0 = HitByPlayer0(w);
    if (w->subMode == kDone || !player0) return;
    Camera.objectParam.position = {w->position.x, w->position.y + kCameraRaise, w->position.z};
    Camera.objectParam.a = 0;
    Camera.objectParam.b = w->angle.y;
    ForcePlayerAction(0, kGrabAction);
    // The free camera stays off through the whole turn and for 120 frames after the aim succeeds.
    CameraAllowFree(0);
    CameraSetMode(kTurnCameraMode, 0);
    if (PlayerTasks[0] != nullptr) ResetPlayerVelocity(PlayerTasks[0]->motionWork, PlayerWorks[0]);
    // The shared turning flag isn't set yet. MirrorTurning raises it on this mirror's next run.
    w->mode = kMirrorTurning;
}

// ---- "O BIGMR" ----

// The glare of a lit large mirror: brightest when its face turns toward the camera, and also when it turns
// well aside of it; nothing while the camera looks away from it.
void DrawMirrorGlare(const TaskWork* w) {
    const TaskWork* camera = CameraTaskWork;
    if (camera == nullptr) return;
    const VECTOR at{w->position.x, w->position.y + kGlareRaise, w->position.z};
    // The face direction lies a quarter turn from the mirror's own angle and leans slightly down,
    // so its dot product with the level vector c stays just below 1.
    const VECTOR f = Normalised(TurnAboutUp({0.0f, kGlareTilt, 1.0f}, w->angle.y + 0x4000));
    const VECTOR q = Normalised(Sub(at, camera->position));
    // This vector points out of the camera's back: a point in front of the camera gives a negative
    // product with q.
    const VECTOR c{hxSin(camera->angle.y), 0.0f, hxCos(camera->angle.y)};
    float s = 0.0f;
    const float e = Dot(f, c);
    // The denominator can't reach zero, since e * e is at most 1 against 1.4. At e = 1 the
    // strength would be 1 / 0.4 - 0.4 = 2.1, near e = 0.63 it falls to 0, and at e = 0 it is back
    // at 0.4, which is the second, weaker glare from the side.
    if (Dot(q, c) < 0.0f && e >= 0.0f) s = std::fabs(e * e / (kGlareFalloff - e * e) - kGlareFloor);
    const float scale = kGlareGrowth * s * kGlareSize;
    // The sprite is drawn nearer to the camera than the mirror, and a stronger glare comes nearer
    // still: strength 0 pulls 110 units, strength 1 gives scale 16.5 and pulls 291.5.
    const float pull = kGlareSize * (scale + kGlarePull);
    const float colour[4] = {s, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendOne);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x - q.x * pull, at.y - q.y * pull, at.z - q.z * pull);
    if (camera->angle.y != 0) hxRotateY(nullptr, camera->angle.y);
    if (camera->angle.x != 0) hxRotateX(nullptr, camera->angle.x);
    hxScale(nullptr, scale, scale, scale);
    SuspendFog();
    DrawSprite3D(GetLightGlareSprite(), 0, kGlareAttributes);
    RestoreFog();
    hxPopMatrix1();
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverse);
    ResetMaterialColor();
}

void BigMirrorDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SuspendFog();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    // Less-or-equal lets the mirror draw over surfaces at its own depth. The plain less test is
    // put back for the draws that follow.
    SetDepthCompare(kDepthLessEqual);
    DrawObject(GetTeshvanArt().bigMirror);
    SetDepthCompare(kDepthLess);
    hxPopMatrix1();
    RestoreFog();
    if (w->subMode == kDone) DrawMirrorGlare(w);
}

void BigMirrorExec(Task* task) {
    if (CheckRangeOutDist(task, 1000000.0f) != 0) return;
    TaskWork* w = task->work;
    TeshvanPuzzleState& s = TeshvanPuzzle;
    if (w->mode == kTaskSetUp) {
        task->display = BigMirrorDisplay;
        w->mode = kTaskRunning;
    }
    // Only the large mirror sharing the held mirror's id tests its aim, so pointing at another one
    // does nothing.
    if (s.turning == 1 && Id(w->scale.y) == s.turnedId) {
        const VECTOR p{w->position.x, w->position.y + kAimRaise, w->position.z};
        VECTOR2 screen{};
        hxProjectScreen(nullptr, &p, &screen);
        if (TeshvanAimHits(screen.x, screen.y)) {
            // Clearing the switch makes the fog follow the light point once the mirror is let go.
            // Player 0 can undo this by passing through a darkness switch.
            s.fogSwitch = 0;
            w->subMode = kDone;
            // aimed waits here until MirrorTurning reads it, in this frame or the next. litId is
            // what the pillars, the torch and the next mirrors compare with.
            s.aimed = 1;
            s.litId = Id(w->scale.y);
        }
    }
    BigMirrorDisplay(task);
}

// ---- "O FOG_LI", "O HOGHASIRA", "O_MRSNA" ----

void LightShaftDisplay(Task* task) {
    const TaskWork* w = task->work;
    // The test is on turnedId, not litId, so the shaft shows as soon as its mirror is grabbed,
    // before anything has been hit.
    if (TeshvanPuzzle.turnedId != Id(w->scale.y) || DrawsSkipped()) return;
    SuspendFog();
    DrawAt(w, GetTeshvanArt().lightShaft, true);
    RestoreFog();
}

void LightShaftExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    task->display = LightShaftDisplay;
    LightShaftDisplay(task);
}

void PillarDisplay(Task* task) {
    const TaskWork* w = task->work;
    const bool lit = TeshvanPuzzle.litId == Id(w->scale.y);
    // Drawn without fog, a lit pillar shows through the black. It sinks back into the fog when
    // litId moves on to another id.
    if (lit) SuspendFog();
    DrawAt(w, GetTeshvanArt().pillar, false);
    RestoreFog();
}

void PillarExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CreateCollision(task, &kPillarShape, 1, kObjectKind);
        task->display = PillarDisplay;
        w->mode = kTaskRunning;
    }
    PillarDisplay(task);
    RegisterCollision(w);
}

void TorchDisplay(Task* task) {
    DrawAt(task->work, GetTeshvanArt().torch, false);
}

void TorchExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTorchSetUp) {
        CreateCollision(task, &kMirrorShape, 1, kObjectKind);
        task->display = TorchDisplay;
        w->id = 1;
        w->mode = kTorchWaiting;
    }
    // Set-up falls through to this test, so a torch first run after its id was lit catches fire in
    // that same frame.
    if (w->mode == kTorchWaiting && TeshvanPuzzle.litId == Id(w->scale.y)) {
        // The mode changes before the flame is created, so one flame at most is made, and a failed
        // creation isn't tried again.
        w->mode = kTorchLit;
        if (Task* fire = CreateTask(kTaskFlagTaskWork, 2, TeshvanFireLoad)) {
            const float a = float(w->angle.y) * 6.2831853f / 65536.0f;
            fire->work->position = {w->position.x + kTorchFlameReach * std::sin(a),
                                    w->position.y + kTorchFlameRaise,
                                    w->position.z + kTorchFlameReach * std::cos(a)};
        }
    }
    TorchDisplay(task);
    RegisterCollision(w);
}

// ---- "O FOG_SW" ----

void FogSwitchExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        CollisionShape shape = kMirrorShape;
        // The placed scale widens the volume: scale.y 0 gives a radius of 14, scale.y 2 gives 42.
        shape.a = (w->scale.y + 1.0f) * kFogSwitchUnit;
        CreateCollision(task, &shape, 1, kObjectKind);
        w->mode = kTaskRunning;
    }
    // The switch flips on leaving, not on entering. Contact only sets userByte, and the first
    // frame without any hit toggles once, so standing inside doesn't flip it every frame.
    if (IsCollisionHit(w) != 0) {
        if (HitByPlayer0(w)) w->userByte = 1;
    } else if (w->userByte != 0) {
        TeshvanPuzzle.fogSwitch = TeshvanPuzzle.fogSwitch == 0 ? 1 : 0;
        w->userByte = 0;
    }
    RegisterCollision(w);
}

// ---- "O FIRE" ----

// The flame's glow: the common glow picture, billboarded, in the flame's red, added over the scene.
SpriteRecord FireGlowSprite() {
    SpriteRecord r{};
    // With no sprite type the record keeps a null texture list, which FireDisplay takes as the
    // sign to draw nothing.
    if (const SpriteTypeDef* type = GetCommonSpriteType(kGlowSpriteType)) {
        r.texList = type->texList;
        r.anim = type->frames;
    }
    r.sx = r.sy = kFireGlowSize;
    return r;
}

void FireDisplay(Task* task) {
    const TaskWork* w = task->work;
    const SpriteRecord glow = FireGlowSprite();
    if (DrawsSkipped() || glow.texList == nullptr) return;
    SetMaterialColor(kFireGlowColour);
    SetBlendMode(0, kBlendOne);
    SetBlendMode(1, kBlendOne);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (const TaskWork* camera = CameraTaskWork) {
        if (camera->angle.y != 0) hxRotateY(nullptr, camera->angle.y);
        if (camera->angle.x != 0) hxRotateX(nullptr, camera->angle.x);
    }
    SuspendFog();
    DrawSprite3D(&glow, 0, kGlareAttributes);
    RestoreFog();
    hxPopMatrix1();
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverse);
    ResetMaterialColor();
}

void FireExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = FireDisplay;
        w->mode = kTaskRunning;
    }
    // Off screen the flame neither draws nor creates new fire sprites.
    if (IsPointOnScreen(w) == 0) return;
    // A local copy takes the position and size, so FireDefaults stays unchanged for its other
    // users.
    SpriteEffectParams fire = FireDefaults;
    fire.position = w->position;
    fire.scale = (w->scale.y + 1.0f) * kFireScaleUnit;
    CreateFireEx(&fire);
    FireDisplay(task);
}

} // namespace

void ResetTeshvanPuzzle() {
    TeshvanPuzzle = TeshvanPuzzleState{0, 0, 0, 0, 0, kTeshvanLightPoint, 1, kDarkStart, kTeshvanDarkCap};
}

void TeshvanDarknessStep(float target, float step) {
    TeshvanPuzzleState& s = TeshvanPuzzle;
    // Moves by one step without passing the target, then applies the cap. From -110 towards -300
    // it gives -120, a fog end at 330. From -110 towards -70 it gives -100, which the cap brings
    // back to -110. A newly lowered cap therefore acts at once, not by steps.
    s.darkness =
        target <= s.darkness ? std::fmax(s.darkness - step, target) : std::fmin(s.darkness + step, target);
    s.darkness = std::fmin(s.darkness, s.darknessCap);
    LevelFog.nearZ = kDarkFogNear;
    LevelFog.farZ = kTeshvanDarkFogBase - s.darkness;
    LevelFog.colour = kDarkFogColour;
    if (!DrawsSkipped()) RestoreFog();
}

void TeshvanDarkRoom(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    // Level and act together mark where the task belongs: level 7, act 1 gives 0x701. When either
    // changes the task destroys itself, and its destructor resets the puzzle.
    const uint32_t key = static_cast<uint32_t>(gs.level << 8 | gs.act);
    TeshvanPuzzleState& s = TeshvanPuzzle;
    if (w->mode == kTaskSetUp) {
        task->destructor = DarkRoomRelease;
        s.darkness = kDarkStart;
        s.darknessCap = kTeshvanDarkCap;
        TeshvanDarknessStep(kTeshvanDarkCap, kDarkStep);
        w->userByte = 0;
        w->value = key;
        w->mode = kTaskRunning;
    }
    // The count is tested before it is lowered, so the camera is freed once, on the step from 1 to
    // 0, and not on every idle frame.
    if (s.cameraTimer > 0 && --s.cameraTimer == 0) CameraAllowFree(1);
    if (w->value != key) {
        DestroyTask(task);
        return;
    }
    const float d = DistanceOfPlayer0(kTeshvanDarkHallCentre) - kBodyAllowance;
    const bool inside = d <= (w->userByte != 0 ? kStayReach : kEnterReach);
    w->userByte = inside ? 1 : 0;
    if (inside) {
        TeshvanFogOverride = 1;
        // Standing 200 from the light point gives target -200 and a fog end of 410. The switched
        // target of -70 lies above both caps, so in effect it settles at the cap.
        const float target =
            s.fogSwitch == 0 && s.turning == 0 ? -DistanceOfPlayer0(s.lightPoint) : kSwitchedTarget;
        TeshvanDarknessStep(target, kDarkStep);
        return;
    }
    // Outside, the act's own fog row is written back every frame. The darkness value isn't touched
    // and carries on from there when player 0 returns.
    TeshvanActFogRow(gs.act, &LevelFog.nearZ, &LevelFog.farZ, &LevelFog.colour, &LevelFog.enabled);
    RestoreFog();
    TeshvanFogOverride = 0;
}

bool TeshvanAimHits(float screenX, float screenY) {
    const float dx = screenX - kAimX * ScreenScaleX(), dy = screenY - kAimY * ScreenScaleY();
    // Squared lengths are compared and the edge itself is a miss: at screen scale 1 the point
    // (364, 272) gives 576 + 1024 = 1600, which isn't below 1600.
    return dx * dx + dy * dy < kAimReach * kAimReach;
}

void TeshvanMirrorLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kMirrorShape, 1, kObjectKind);
    task->display = MirrorDisplay;
    w->mode = kMirrorStanding;
    // Swapping exec makes the collision set-up run once. The loaders below only swap, and those
    // that need a set-up do it in their first frame through mode.
    task->exec = MirrorExec;
}

void TeshvanBigMirrorLoad(Task* task) {
    task->exec = BigMirrorExec;
}

void TeshvanLightShaftLoad(Task* task) {
    task->exec = LightShaftExec;
}

void TeshvanLitPillarLoad(Task* task) {
    task->exec = PillarExec;
}

void TeshvanTorchLoad(Task* task) {
    task->exec = TorchExec;
}

void TeshvanFogSwitchLoad(Task* task) {
    task->exec = FogSwitchExec;
}

void TeshvanFireLoad(Task* task) {
    task->exec = FireExec;
}
