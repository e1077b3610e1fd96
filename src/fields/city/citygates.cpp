/*
 * Runs the city's gates and barriers: loaders choose a starting state from the character and the
 * story flags, then execs step a mode, register collision and draw. The objects signal each other
 * through event flags: the button sets one that the button door reads, and the broken barricade
 * sets one that starts the office door's opening. Where a part moves, an amount kept in the task
 * work drives it from frame to frame. The fence works with child tasks, its targets, which report
 * hits by writing into its work.
 */
#include "fields/city/citygates.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/citygates.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/fieldshape.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

// Sub-mode of a fence: set by a piece struck this frame, so that the fence shakes.
enum FenceStruckSubMode : uint8_t { kFenceNotStruck = 0, kFenceStruck = 1 };

constexpr uint32_t kKind = 4;
constexpr int32_t kTorvo = 0, kKipo = 2, kBrudo = 3, kLirra = 5, kQ408 = 6, kDunmo = 7;
constexpr int32_t kCaptionCell = 10 << 16 | 8;
constexpr int32_t kButtonAct = 1, kBarricaddeAct = 3;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr uint32_t kFadeAttr = 0x100000u;
constexpr uint16_t kWallFlags = 0x2000;

int32_t Area() {
    return GetGameState().act & 0xFF;
}

bool Flag(int32_t n) {
    return GetEventFlag(n) != 0;
}

constexpr CollisionShape Box(VECTOR at, float a, float b, float c, int32_t turn = 0) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, at, a, b, c, 0, {0, turn, 0}};
}
constexpr CollisionShape Post(VECTOR at, float r, float b) {
    return CollisionShape{0, ShapeCylinder, 0x77, 0xE0, 0, at, r, b, 0.0f, 0, {0, 0, 0}};
}

// Draws `object` at the work's position turned by its heading (and `extraTurn`).
void DrawPlaced(const TaskWork* w, const OBJECT* object, int32_t extraTurn = 0) {
    if (object == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y + extraTurn != 0) hxRotateY(nullptr, w->angle.y + extraTurn);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

// ---- The office door ----

constexpr int32_t kOfficeShapes = 7;
// Index of the single box across the whole front, solid while the door is shut; it spans -40 to 40
// and so covers both leaves and both side panels.
constexpr int32_t kOfficeDoorway = 4;
constexpr float kOfficeRadius = 20.0f, kOfficeStep = 0.01f;
constexpr int16_t kOfficeHold = 120;
constexpr int32_t kOfficeSwing = 13653; // 75 degrees
const CollisionShape kOfficeShapeTable[kOfficeShapes] = {
    Box({10.0f, 20.5f, 0.0f}, 10.0f, 16.0f, 1.0f), Box({-10.0f, 20.5f, 0.0f}, 10.0f, 16.0f, 1.0f),
    Box({30.0f, 20.5f, 0.0f}, 10.0f, 16.5f, 1.0f), Box({-30.0f, 20.5f, 0.0f}, 10.0f, 16.5f, 1.0f),
    Box({0.0f, 20.5f, 0.0f}, 40.0f, 16.5f, 1.0f),  Post({40.0f, 20.5f, 0.0f}, 5.0f, 16.5f),
    Post({-40.0f, 20.5f, 0.0f}, 5.0f, 16.5f)};

// user0 holds how far the leaves are open, from 0 shut to 1 at 75 degrees; drawing, collision and
// the exec share it.
float& OfficeAmount(TaskWork* w) {
    return w->user0.f;
}

int32_t OfficeAngle(TaskWork* w) {
    return static_cast<int32_t>(OfficeAmount(w) * kOfficeSwing);
}

// Shut, the full-width box and the posts are solid (shapes 4 to 6). Otherwise box 4 gives way to
// the two leaves and the side panels, and the leaf boxes follow the swing about hinges at x = 20
// and -20. At b = 0 leaf 1 is centred at x -10, z 0; at 75 degrees it is at about x -17.4, z -9.7.
void OfficeCollision(TaskWork* w) {
    const bool shut = w->mode == kOfficeClosed || w->mode == kOfficeLocked || w->mode == kOfficeWaiting;
    for (int32_t n = 0; n < kOfficeShapes; ++n)
        SwitchFieldShape(w, n, shut ? n >= kOfficeDoorway : n != kOfficeDoorway);
    if (!shut) {
        const int32_t b = OfficeAngle(w);
        const float x = 10.0f * hxCos(b) - 20.0f, z = -10.0f * hxSin(b);
        if (CollisionShape* s = GetCollisionShape(w, 1)) {
            s->offset = {x, s->offset.y, z};
            s->rot.y = b;
        }
        if (CollisionShape* s = GetCollisionShape(w, 0)) {
            s->offset = {-x, s->offset.y, z};
            s->rot.y = -b;
        }
    }
    RegisterCollision(w);
}

void OfficeDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const CityGateArt& art = GetCityGateArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.officeFrame, 1.0f);
    const int32_t b = OfficeAngle(w);
    const float hinge[2] = {20.0f, -20.0f};
    // Signs and hinges match the boxes in OfficeCollision: leaf 0 at +20 turns by -b, leaf 1 at
    // -20 by b.
    const int32_t turn[2] = {-b, b};
    for (int32_t n = 0; n < 2; ++n) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, hinge[n], 0.0f, 0.0f);
        if (turn[n] != 0) hxRotateY(nullptr, turn[n]);
        DrawObjectClip(art.officeLeaves[n], 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

bool PlayerNear(const TaskWork* w, float radius) {
    return IsPlayerInSphere(&w->position, radius) != 0;
}

// ---- The office barricade ----

constexpr float kPushStep = 13.0f, kRiseStep = 0.1f, kFadeStep = 0.01f;
constexpr int32_t kPushTurn = 128;
constexpr int32_t kHitSound = 538, kBreakSound = 539;
constexpr float kBlockSpacing = 26.0f, kUpperRow = 15.0f;
const CollisionShape kBarricadeShape = {0,     ShapeBox, 0x77, 0xE0, ShapeDamageable, {0.0f, 15.0f, 0.0f},
                                        39.0f, 15.0f,    0.5f, 0,    {0, 0, 0}};
// A wide wall, 300 to either side and 200 high, that stands with the small damageable shape until
// the barricade breaks; it is not drawn.
const CollisionShape kBarricadeWall = {0,      ShapeBox, 0x77, 0xE0, kWallFlags, {0.0f, 100.0f, 0.0f},
                                       300.0f, 100.0f,   0.5f, 0,    {0, 0, 0}};

void BarricadeWallExec(Task* task) {
    RegisterCollision(task->work);
}

// Draws two rows of three blocks. The lower row uses the starting height in user1 and no tilt, the
// upper row the moving height and angle.z, so a push lifts and tips the upper row while both slide
// along z.
void BarricadeDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* block = GetCityGateArt().barricadeBlock;
    SetLevelTexList();
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    SetMaterialARGB(w->user0.f, 0.0f, 0.0f, 0.0f);
    for (int32_t row = 0; row < 2; ++row) {
        hxPushCurrentMatrix();
        const float y = row == 0 ? w->user1.f : w->position.y + kUpperRow;
        hxTranslate(nullptr, w->position.x, y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        if (row == 1 && w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        for (int32_t n = -1; n <= 1; ++n) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, kBlockSpacing * static_cast<float>(n), 0.0f, 0.0f);
            DrawObjectClip(block, 1.0f);
            hxPopMatrix1();
        }
        hxPopMatrix1();
    }
    ResetMaterialColor();
    RestoreMaterialAttr();
}

// ---- The button and its door ----

constexpr float kButtonOut = 11.25f, kButtonIn = 8.25f, kButtonStep = 0.15f, kButtonShapeAhead = 2.0f;
// 3276.8 is a twentieth of a 65536-unit turn, and the travel of 3 at 0.15 takes about 20 frames,
// so the button turns once on its way in.
constexpr float kButtonSpin = 3276.8f;
constexpr uint32_t kShapeTurnStep = 500;
constexpr int16_t kBlinkCycle = 60, kBlinkLitFrom = 30;
const CollisionShape kButtonShape = {0,    ShapeSphere, 0x77, 0xE0, 0,        {0.0f, 0.0f, 14.0f},
                                     8.0f, 0.0f,        0.0f, 0,    {0, 0, 0}};

constexpr int32_t kButtonDoorShapes = 5;
constexpr int32_t kDoorSwing = 2731; // 15 degrees
constexpr float kDoorSpeed = 0.02f;
constexpr int32_t kDoorSound = 530, kNightNear = 1069, kNightFar = 1067;
constexpr float kNightNearSq = 2500.0f, kNightFarSq = 32400.0f;
constexpr int32_t kNight = 2;
const CollisionShape kButtonDoorShapeTable[kButtonDoorShapes] = {
    Box({0.0f, 12.0f, 0.0f}, 23.0f, 12.0f, 1.0f, 0x2000), Post({24.0f, 12.0f, 0.0f}, 5.0f, 12.0f),
    Post({-24.0f, 12.0f, 0.0f}, 5.0f, 12.0f), Box({24.0f, 12.0f, 12.0f}, 1.0f, 12.0f, 10.0f),
    Box({-24.0f, 12.0f, 12.0f}, 1.0f, 12.0f, 10.0f)};

void ButtonDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const CityGateArt& art = GetCityGateArt();
    // The button model is shared art, so its diffuse colour is written before the draw; otherwise
    // it would keep the colour of the last button or state drawn.
    if (art.button != nullptr && art.button->model != nullptr && art.button->model->materialCount > 0)
        art.button->model->materials[0].diffuse = w->userByte != 0 ? kCityButtonLit : kCityButtonUnlit;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.buttonBase, 1.0f);
    hxTranslate(nullptr, 0.0f, 0.0f, w->user0.f);
    const int32_t spin = static_cast<int32_t>(w->scale.z);
    if (spin != 0) hxRotateX(nullptr, spin);
    DrawObjectClip(art.button, 1.0f);
    hxPopMatrix1();
}

void ButtonDoorDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const CityGateArt& art = GetCityGateArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.buttonFrame, 1.0f);
    hxTranslate(nullptr, -23.0f, 0.0f, 0.0f);
    const int32_t turn = static_cast<int32_t>(w->user0.f * kDoorSwing);
    if (turn != 0) hxRotateY(nullptr, turn);
    DrawObjectClip(art.buttonDoor, 1.0f);
    hxPopMatrix1();
}

// The frame posts stay solid throughout. The door box goes as soon as the mode leaves shut, so it
// no longer blocks from the first swinging frame, and the two side boxes take its place.
void ButtonDoorCollision(TaskWork* w) {
    const bool shut = w->mode == kButtonDoorShut;
    SwitchFieldShape(w, 0, shut);
    SwitchFieldShape(w, 1, true);
    SwitchFieldShape(w, 2, true);
    SwitchFieldShape(w, 3, !shut);
    SwitchFieldShape(w, 4, !shut);
}

// ---- Station back wall, station barricade, shutter ----

const CollisionShape kStationBackShapes[3] = {Box({0.0f, 30.0f, 0.0f}, 2.0f, 30.0f, 40.0f),
                                              Post({0.0f, 30.0f, 40.0f}, 3.0f, 30.0f),
                                              Post({0.0f, 30.0f, -40.0f}, 3.0f, 30.0f)};

int32_t StationBackFlag(int32_t character) {
    switch (character) {
    case kTorvo:
        return 136;
    case kKipo:
        return 203;
    case kBrudo:
        return 265;
    case kLirra:
        return 327;
    default:
        return -1;
    }
}

bool StationBackGone() {
    const int32_t flag = StationBackFlag(GetPlayerCharacter(0));
    return flag >= 0 && Flag(flag);
}

void StationBackDraw(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    DrawPlaced(task->work, GetCityGateArt().stationBack, kQuarterTurn);
}

constexpr uint32_t kBarricaddeLandFlags = 0x18000001u, kBarricaddeNodeFlags = 0x10u;
constexpr uint32_t kShutterLandFlags = 0x68001001u, kShutterNodeFlags = 0x34u;
constexpr float kShutterRise = 0.2f, kShutterTop = 50.0f;
constexpr int32_t kShutterMoving = 535, kShutterStop = 534;
constexpr int32_t kShutterFlagTorvo = 140, kShutterFlagKipo = 198;
enum : uint8_t { kShutterClosed = 0, kShutterRising = 1, kShutterOpen = 2 };

void StationBarricadeDraw(Task* task) {
    if (DrawsSkipped() || task->work->user0.p == nullptr) return;
    SetLevelTexList();
    DrawObjectClip(GetCityGateArt().barricaddeLand, 1.0f); // built in world coordinates
}

void StationBarricadeEnd(Task* task) {
    FreeObjectLand(task);
    FreeChildTasks(task);
}

void ShutterDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const CityGateArt& art = GetCityGateArt();
    SetLevelTexList();
    DrawPlaced(w, w->mode == kShutterOpen ? art.shutterOpen : art.shutterClosed);
}

// ---- The fence ----

constexpr int32_t kTargets = 3;
constexpr uint16_t kPieceTaskFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint16_t kTargetTaskFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int16_t kShakeFrames = 36;
constexpr int32_t kShakeTurn = 500;
// The tilt grows by speed times its own sine, so it has to start above 0: at 0 the sine is 0 and
// the fence would stand still.
constexpr float kFallStart = 35.0f, kFallAccel = 30.0f;
constexpr float kFenceFade = 0.05f;
constexpr float kPieceLift = 2.6f, kPieceGravity = 0.1f;
constexpr int32_t kPieceSpinY = 2000, kPieceSpinX = 5000;
constexpr int16_t kPieceSolidFrames = 13, kSmokeEvery = 3;
constexpr uint8_t kTargetHit = 1;
const CollisionShape kFenceShapes[3] = {Box({0.0f, 0.0f, 0.0f}, 2.0f, 180.0f, 40.0f),
                                        Post({0.0f, 20.0f, 38.0f}, 3.0f, 20.0f),
                                        Post({0.0f, 20.0f, -38.0f}, 3.0f, 20.0f)};
const CollisionShape kTargetShape = {0,    ShapeSphere, 0x77, 0, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                     7.0f, 0.0f,        0.0f, 0, {0, 0, 0}};
constexpr uint32_t kTargetKind = 2;

// For kTorvo and kDunmo the fence exists between two flags, after the first is set and before the
// second; other characters have it at all times.
bool FencePresent(int32_t character) {
    if (character == kTorvo) return Flag(166) && !Flag(167);
    if (character == kDunmo) return Flag(469) && !Flag(470);
    return true;
}

void FenceDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kFenceGone) return;
    SetLevelTexList();
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    SetMaterialARGB(w->user0.f, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    const OBJECT* fence = GetCityGateArt().fence;
    // Draws the fence's own model and not its child nodes, which FenceLoad uses as the places of
    // the targets.
    if (fence != nullptr) DrawModelClip(fence->model, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreMaterialAttr();
}

void PieceDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    SetMaterialARGB(w->user0.f, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawObjectClip(GetCityGateArt().piece, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreMaterialAttr();
}

void TargetDraw(Task* task) {
    if (DrawsSkipped()) return;
    SetLevelTexList();
    DrawPlaced(task->work, GetCityGateArt().target);
}

} // namespace

// ---- The office door ----

int32_t OfficeDoorWorks(int32_t character) {
    // The door works for kBrudo alone, once the barricade is broken, and not while flag 288 is set
    // with 287 unset.
    return character == kBrudo && Flag(kBarricadeFlag) && !(Flag(288) && !Flag(287)) ? 1 : 0;
}

void OfficeDoorLoad(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    if (!MakeFieldCollision(task, kOfficeShapeTable, kOfficeShapes, kKind)) return;
    OfficeAmount(w) = 0.0f;
    w->userWord = 0;
    w->mode = OfficeDoorWorks(GetPlayerCharacter(0)) != 0 ? kOfficeClosed : kOfficeLocked;
    // A link flag left over from before would send the locked door straight to kOfficeWaiting; it
    // is cleared so that the signal has to come after this load.
    ClearEventFlag(kOfficeLinkFlag);
    task->exec = OfficeDoorExec;
    task->display = OfficeDraw;
}

// The automatic cycle is closed, opening, held, closing. A locked door leaves its state either for
// that cycle or, through waiting, to open for good. Steps of 0.01 make a full swing about 100
// frames.
void OfficeDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    float& o = OfficeAmount(w);
    switch (w->mode) {
    case kOfficeClosed:
        if (PlayerNear(w, kOfficeRadius)) w->mode = kOfficeOpening;
        break;
    case kOfficeOpening:
    case kOfficeOpeningForGood:
        o += kOfficeStep;
        if (o >= 1.0f) {
            o = 1.0f;
            w->userWord = 0;
            w->mode = w->mode == kOfficeOpening ? kOfficeHeld : kOfficeOpenForGood;
        }
        break;
    case kOfficeHeld:
        // Held for 121 frames, counted from the 0 set when the swing ended, whether or not the
        // player is still near.
        if (++w->userWord > kOfficeHold) w->mode = kOfficeClosing;
        break;
    case kOfficeClosing:
        if (PlayerNear(w, kOfficeRadius)) {
            w->mode = kOfficeOpening;
        } else {
            o -= kOfficeStep;
            if (o <= 0.0f) {
                o = 0.0f;
                w->mode = kOfficeClosed;
            }
        }
        break;
    case kOfficeLocked:
        // The barricade sets flag 256 with the link flag: the broken barricade wins, so the door opens
        // for good rather than turning automatic.
        if (Flag(kOfficeLinkFlag)) {
            w->userWord = 0;
            w->mode = kOfficeWaiting;
        } else if (OfficeDoorWorks(GetPlayerCharacter(0)) != 0) {
            w->mode = kOfficeClosed;
        }
        break;
    case kOfficeWaiting:
        // The door is still solid while this delay runs; the swing follows with no further look at
        // the player.
        if (++w->userWord > kOfficeHold) w->mode = kOfficeOpeningForGood;
        break;
    default:
        break;
    }
    OfficeCollision(w);
    OfficeDraw(task);
}

// ---- The office barricade ----

void OfficeBarricadeLoad(Task* task) {
    if (GetPlayerCharacter(0) != kBrudo || Flag(kBarricadeFlag)) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    ClearEventFlag(kOfficeLinkFlag);
    if (!MakeFieldCollision(task, &kBarricadeShape, 1, kKind)) return;
    // Kept for the lower row, since position.y rises while the barricade is pushed.
    w->user1.f = w->position.y;
    w->user0.f = 0.0f;
    w->mode = kBarricadeStanding;
    // The wall is a child task, registered through RunChildTasks while the barricade stands or
    // moves. If it cannot be created, the barricade works without it.
    if (Task* wall = CreateChildTask(kTaskFlagTaskWork, BarricadeWallExec, task)) {
        if (CreateCollision(wall, &kBarricadeWall, 1, kKind) != 0) CalcCollisionRadius(wall->work);
    }
    task->exec = OfficeBarricadeExec;
    task->display = BarricadeDraw;
    task->destructor = FreeChildTasksStub;
}

// One hit starts the whole sequence: the barricade moves 13 along -z a frame, tilting and rising,
// until kBarricadeStopZ, where both flags are set and the blocks begin to fade over about 100
// frames.
void OfficeBarricadeExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBarricadeStanding:
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
            PlaySE(kHitSound, w, 0, 0);
            w->mode = kBarricadePushed;
        }
        break;
    case kBarricadePushed:
        w->position.z -= kPushStep;
        w->angle.z += kPushTurn;
        w->position.y += kRiseStep;
        if (w->position.z <= kBarricadeStopZ) {
            w->position.z = kBarricadeStopZ;
            w->user0.f = 0.0f;
            w->mode = kBarricadeFading;
            CreateExplosionSprite(&w->position, 1.5f);
            PlaySE(kBreakSound, w, 0, 0);
            // The first flag keeps the barricade away at later loads and is one of the conditions
            // in OfficeDoorWorks; the second is the signal to the locked office door.
            SetEventFlag(kBarricadeFlag);
            SetEventFlag(kOfficeLinkFlag);
        }
        break;
    case kBarricadeFading:
        w->user0.f -= kFadeStep;
        if (w->user0.f <= -1.0f) {
            w->user0.f = -1.0f;
            w->mode = kBarricadeGone;
        }
        break;
    default:
        break;
    }
    // From fading on, neither the barricade nor its child wall registers, so they stop blocking
    // while the blocks are still visible.
    if (w->mode == kBarricadeStanding || w->mode == kBarricadePushed) {
        RunChildTasks(task);
        RegisterCollision(w);
    }
    BarricadeDraw(task);
}

// ---- The button ----

int32_t ButtonFlag(int32_t character) {
    switch (character) {
    case kTorvo:
        return 135;
    case kKipo:
        return 197;
    case kBrudo:
        return 259;
    default:
        return -1;
    }
}

void ButtonLoad(Task* task) {
    if (Area() != kButtonAct) {
        DebugPrintString(kCaptionCell, "ACT LUMBRIO ONLY !");
        return;
    }
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    if (!MakeFieldCollision(task, &kButtonShape, 1, kKind)) return;
    const int32_t flag = ButtonFlag(GetPlayerCharacter(0));
    // A flag already set puts the button in its pressed end state at load, with no jingle or
    // travel.
    const bool pressed = flag >= 0 && Flag(flag);
    w->user0.f = pressed ? kButtonIn : kButtonOut;
    w->mode = pressed ? kButtonPressed : kButtonWaiting;
    w->scale.z = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    w->value = 0;
    // The sphere sits 2 ahead of the button: 13.25 while out, 10.25 when in.
    if (CollisionShape* s = GetCollisionShape(w, 0)) s->offset.z = w->user0.f + kButtonShapeAhead;
    task->exec = ButtonExec;
    task->display = ButtonDraw;
}

void ButtonExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    CollisionShape* shape = GetCollisionShape(w, 0);
    switch (w->mode) {
    case kButtonWaiting: {
        // Counts 0 to 59; the light is off for 0 to 29 and on for 30 to 59.
        w->userWord = static_cast<int16_t>((w->userWord + 1) % kBlinkCycle);
        w->userByte = w->userWord >= kBlinkLitFrom ? 1 : 0;
        const CollisionInfo* c = w->collision;
        // Contact counts when the last partner exists and is of kind 0; a touch by another kind
        // does not press the button.
        if ((w->flags & CollisionWorkTouched) != 0 && c != nullptr && c->lastPartner != nullptr &&
            c->lastPartner->kind == 0) {
            w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkTouched);
            w->mode = kButtonGoingDown;
            w->userByte = 0;
            const int32_t flag = ButtonFlag(GetPlayerCharacter(0));
            // Set at the first touch, before the button has travelled; ButtonDoorCondition reads
            // the same flag. Characters without one still see the button go down.
            if (flag >= 0) SetEventFlag(flag);
            PlayBGMOnce(kGateJingle);
        }
        break;
    }
    case kButtonGoingDown:
        w->user0.f -= kButtonStep;
        if (w->user0.f <= kButtonIn) {
            w->user0.f = kButtonIn;
            w->mode = kButtonPressed;
        }
        w->scale.z -= kButtonSpin;
        if (shape != nullptr) shape->offset.z = w->user0.f + kButtonShapeAhead;
        break;
    default:
        break;
    }
    // A slow turn of the sphere shape, masked to 16 bits and separate from the drawn spin in
    // scale.z; 500 a frame makes a full turn in about 131 frames.
    w->value += kShapeTurnStep;
    if (shape != nullptr) shape->rot.y = static_cast<int32_t>(w->value & 0xFFFF);
    RegisterCollision(w);
    ButtonDraw(task);
}

// ---- The button door ----

int32_t ButtonDoorCondition(int32_t character) {
    // The door opens with the flag the button sets, but shuts again while a second flag is set and
    // a third is not: for kTorvo, 135 and 168 without 172 gives 0. For kKipo that closing is held
    // off while an event is active.
    switch (character) {
    case kTorvo:
        return Flag(135) && !(Flag(168) && !Flag(172)) ? 1 : 0;
    case kKipo:
        return Flag(197) && !(Flag(226) && !Flag(228) && EV_IsActive() == 0) ? 1 : 0;
    case kBrudo:
        return Flag(259) && !(Flag(287) && !Flag(289)) ? 1 : 0;
    default:
        return 0;
    }
}

void ButtonDoorLoad(Task* task) {
    if (Area() != kButtonAct) {
        DebugPrintString(kCaptionCell, "ACT LUMBRIO ONLY !");
        return;
    }
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    if (!MakeFieldCollision(task, kButtonDoorShapeTable, kButtonDoorShapes, kKind)) return;
    w->scale.x = 0.0f;
    if (ButtonDoorCondition(GetPlayerCharacter(0)) != 0) {
        w->user0.f = 1.0f;
        w->mode = kButtonDoorOpen;
    } else {
        w->user0.f = 0.0f;
        w->mode = kButtonDoorShut;
    }
    ButtonDoorCollision(w);
    task->exec = ButtonDoorExec;
    task->display = ButtonDoorDraw;
}

// Asks ButtonDoorCondition every frame, so the door follows the story flags in both directions: it
// swings open over many frames but closes at once.
void ButtonDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const bool open = ButtonDoorCondition(GetPlayerCharacter(0)) != 0;
    if (GetTimeOfDay() == kNight) {
        VECTOR p{};
        if (GetPlayerHistory(0, 0, &p, nullptr) != 0) {
            const float dx = p.x - w->position.x, dz = p.z - w->position.z;
            const float e = dx * dx + dz * dz;
            // Height is ignored. Within 50 of an open door the near sound plays; a shut door at
            // that distance, or either kind out to 180, gets the far one.
            if (e < kNightNearSq && open)
                PlaySETimed(kNightNear, w, 0, 0, 2);
            else if (e < kNightFarSq)
                PlaySETimed(kNightFar, w, 0, 0, 2);
        }
    }
    float& o = w->user0.f;
    switch (w->mode) {
    case kButtonDoorShut:
        if (open) {
            w->scale.x = kDoorSpeed;
            w->mode = kButtonDoorSwinging;
            PlaySE(kDoorSound, w, 0, 0);
        }
        break;
    case kButtonDoorSwinging: {
        // The step depends on the amount itself: with v = 0.02 it is 0.01 at 0, 0.03 at 0.2, 0.04
        // from 0.3 to 0.7, then falls towards 0.028 near 1. The added 0.1 gets the door moving
        // from 0.
        const float v = w->scale.x, a = std::fabs(o);
        if (a < 0.3f)
            o += (a + 0.1f) * v * 5.0f;
        else if (a < 0.7f)
            o += 2.0f * v;
        else
            o += 1.4f * v / a;
        if (o > 1.0f) {
            o = 1.0f;
            w->mode = kButtonDoorOpen;
        }
        break;
    }
    case kButtonDoorOpen:
        // Shuts in one frame with no swing or sound, and ButtonDoorCollision below makes the door
        // box solid again in the same frame.
        if (!open) {
            w->mode = kButtonDoorShut;
            o = 0.0f;
        }
        break;
    default:
        break;
    }
    ButtonDoorCollision(w);
    RegisterCollision(w);
    ButtonDoorDraw(task);
}

// ---- The station back wall ----

void StationBackLoad(Task* task) {
    if (StationBackGone()) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    if (!MakeFieldCollision(task, kStationBackShapes, 3, kKind)) return;
    task->exec = StationBackExec;
    task->display = StationBackDraw;
}

void StationBackExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    // Checked here as well as at load, so the wall goes as soon as its flag is set; characters
    // whose flag is -1 keep it.
    if (StationBackGone()) {
        DeleteSetObject(task);
        return;
    }
    RegisterCollision(task->work);
    StationBackDraw(task);
}

// ---- The station barricade ----

int32_t StationBarricadeOpen(int32_t character) {
    // For kTorvo a playing event also opens the way, even with flag 128 unset.
    switch (character) {
    case kBrudo:
    case kLirra:
    case kQ408:
    case kDunmo:
        return 1;
    case kTorvo:
        return Flag(128) || EV_IsPlaying() != 0 ? 1 : 0;
    case kKipo:
        return Flag(192) ? 1 : 0;
    default:
        return 0;
    }
}

void StationBarricadeLoad(Task* task) {
    if (Area() != kBarricaddeAct) {
        DebugPrintString(kCaptionCell, "ACT STATION ONLY !");
        return;
    }
    TaskWork* w = task->work;
    // Cleared first because null tells the draw and the exec that there is no land, which is the
    // case when the way is already open at load.
    w->user0.p = nullptr;
    if (StationBarricadeOpen(GetPlayerCharacter(0)) == 0) {
        const OBJECT* art = GetCityGateArt().barricaddeLand;
        if (OBJECT* land = art != nullptr ? AddObjectDynamicLand(art, task, kBarricaddeLandFlags) : nullptr) {
            // The land model is built in world coordinates: the node stays at the origin, unturned.
            land->flags = kBarricaddeNodeFlags;
            land->pos = {0.0f, 0.0f, 0.0f};
            land->ang = {0, 0, 0};
            land->scl = {1.0f, 1.0f, 1.0f};
            w->user0.p = land;
        }
    }
    task->exec = StationBarricadeExec;
    task->display = StationBarricadeDraw;
    task->destructor = StationBarricadeEnd;
}

// The land is added in the loader alone, so once it is freed here this exec does not bring it
// back, even if StationBarricadeOpen later returns 0.
void StationBarricadeExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (task->work->user0.p != nullptr && StationBarricadeOpen(GetPlayerCharacter(0)) != 0)
        FreeObjectLand(task);
    StationBarricadeDraw(task);
}

// ---- The shutter ----

void QMShutterLoad(Task* task) {
    TaskWork* w = task->work;
    const int32_t character = GetPlayerCharacter(0);
    if (character == kTorvo && Flag(kShutterFlagTorvo)) {
        DeleteSetObject(task);
        return;
    }
    w->angle.x = 0;
    w->angle.z = 0;
    // kKipo's flag gives the open model at load; for kTorvo a set flag has already deleted the
    // object above.
    w->mode = character == kKipo && Flag(kShutterFlagKipo) ? kShutterOpen : kShutterClosed;
    const CityGateArt& art = GetCityGateArt();
    const OBJECT* model = w->mode == kShutterOpen ? art.shutterOpen : art.shutterClosed;
    OBJECT* land = model != nullptr ? AddObjectDynamicLand(model, task, kShutterLandFlags) : nullptr;
    if (land != nullptr) {
        land->flags = kShutterNodeFlags;
        land->scl = {1.0f, 1.0f, 1.0f};
    }
    w->user0.p = land;
    w->flags |= kTaskWorkLandActive;
    w->user1.f = w->position.y;
    task->exec = QMShutterExec;
    task->display = ShutterDraw;
    task->destructor = FreeObjectLand;
}

void QMShutterExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    auto* land = static_cast<OBJECT*>(w->user0.p);
    const int32_t character = GetPlayerCharacter(0);
    if (character == kTorvo) {
        // Two separate tests rather than an else, so that the shutter already rises in the frame
        // its flag is first seen. At 0.2 a frame the height of 50 takes about 250 frames.
        if (w->mode == kShutterClosed && Flag(kShutterFlagTorvo)) w->mode = kShutterRising;
        if (w->mode == kShutterRising) {
            w->position.y += kShutterRise;
            PlaySETimed(kShutterMoving, w, 0, 0, 2);
            if (w->position.y >= w->user1.f + kShutterTop) {
                w->position.y = w->user1.f + kShutterTop;
                if (land != nullptr) land->pos = w->position;
                DeleteSetObject(task);
                PlaySE(kShutterStop, w, 0, 0);
                return;
            }
            // The land node follows the work each frame; otherwise the solid shutter would stay
            // where it was while the drawn one rose.
            if (land != nullptr) land->pos = w->position;
        }
    } else if (character == kKipo && w->mode == kShutterClosed && Flag(kShutterFlagKipo)) {
        w->mode = kShutterOpen;
        const OBJECT* open = GetCityGateArt().shutterOpen;
        if (land != nullptr && open != nullptr) land->model = open->model;
    }
    ShutterDraw(task);
}

// ---- The fence ----

void FenceLoad(Task* task) {
    const int32_t character = GetPlayerCharacter(0);
    if (!FencePresent(character)) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    w->mode = kFenceStanding;
    w->subMode = kFenceNotStruck;
    w->userWord = 0;
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    // Targets exist for kQ408, except while flag 411 is set and 412 is not.
    const bool targets = character == kQ408 && !(Flag(411) && !Flag(412));
    // With targets the two posts are left out and the tall box stands alone.
    if (!MakeFieldCollision(task, kFenceShapes, targets ? 1 : 3, kKind)) return;
    w->userByte = 0;
    if (targets) {
        const OBJECT* fence = GetCityGateArt().fence;
        // A child node of the fence model marks the place of a target, and its offset is turned by
        // the fence's heading: at 0 it is simply added, at 0x4000 an x offset of 10 becomes -10 in
        // z. userByte counts the targets made, at most 3.
        for (const OBJECT* spot = fence != nullptr ? fence->child : nullptr;
             spot != nullptr && w->userByte < kTargets; spot = spot->sibling) {
            Task* target = CreateChildTask(kTargetTaskFlags, FenceTargetExec, task);
            if (target == nullptr) break;
            const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
            target->work->position = {w->position.x + c * spot->pos.x + s * spot->pos.z,
                                      w->position.y + spot->pos.y,
                                      w->position.z - s * spot->pos.x + c * spot->pos.z};
            ++w->userByte;
        }
    }
    task->exec = FenceExec;
    task->display = FenceDraw;
    task->destructor = FreeChildTasksStub;
}

// Children run first, so a target struck in this frame has already lowered userByte and set
// subMode, and the shake starts in the same call. Collision is registered while the fence stands
// or shakes; once it falls it no longer blocks.
void FenceExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (!FencePresent(GetPlayerCharacter(0))) {
        DeleteSetObject(task);
        return;
    }
    RunChildTasks(task);
    if (w->subMode != kFenceNotStruck && (w->mode == kFenceStanding || w->mode == kFenceShaking)) {
        w->subMode = kFenceNotStruck;
        w->userWord = 0;
        w->mode = kFenceShaking;
    }
    switch (w->mode) {
    case kFenceShaking: {
        static constexpr int32_t kShake[3] = {kShakeTurn, 0, -kShakeTurn};
        // The tilt runs 500, 0, -500 and repeats, twelve times in 36 frames.
        w->angle.z = kShake[w->userWord % 3];
        if (++w->userWord >= kShakeFrames) {
            w->angle.z = 0;
            // With targets left the fence settles again; with the last one gone it falls.
            if (w->userByte > 0) {
                w->mode = kFenceStanding;
            } else {
                w->mode = kFenceFalling;
                w->user1.f = kFallStart;
                w->scale.y = 0.0f;
            }
        }
        break;
    }
    case kFenceFalling:
        w->scale.y += kFallAccel;
        // In the first frame the speed of 30 times the sine of 35 units, about 0.0034, adds 0.1.
        // The growth feeds on itself until the tilt passes a quarter turn and is clamped there.
        w->user1.f += w->scale.y * hxSin(static_cast<int32_t>(w->user1.f));
        if (w->user1.f > static_cast<float>(kQuarterTurn)) {
            w->user1.f = static_cast<float>(kQuarterTurn);
            w->mode = kFenceFading;
        }
        w->angle.z = static_cast<int32_t>(w->user1.f);
        break;
    case kFenceFading:
        w->user0.f -= kFenceFade;
        if (w->user0.f <= -1.0f) {
            w->user0.f = -1.0f;
            w->mode = kFenceGone;
        }
        break;
    default:
        break;
    }
    if (w->mode == kFenceStanding || w->mode == kFenceShaking) RegisterCollision(w);
    FenceDraw(task);
}

// Run through the fence's RunChildTasks. The first call creates the enemy work and the collision;
// later calls look for a hit. A hit throws off a flying piece, tells the fence and marks the
// target, which is freed on its next run.
void FenceTargetExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTargetHit) {
        FreeTask(task);
        return;
    }
    EnemyWork* ew = GetEnemyWork(task);
    // Missing enemy work marks the first call; if it cannot be made, the next call tries again.
    if (ew == nullptr) {
        ew = InitEnemyWork(task);
        if (ew == nullptr) return;
        if (CreateCollision(task, &kTargetShape, 1, kTargetKind) == 0) {
            DestroyTask(task);
            return;
        }
        CalcCollisionRadius(w);
        task->display = TargetDraw;
    }
    if (EnemyCheckHit(w, ew) != 0) {
        w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
        CreateExplosionSprite(&w->position, 1.0f);
        // The piece is a task of its own, not a child, so it goes on after the target is freed.
        if (Task* piece = CreateTask(kPieceTaskFlags, 3, FencePieceExec)) {
            piece->work->position = w->position;
            piece->work->angle = w->angle;
            piece->work->scale.x = kPieceLift;
            piece->work->user0.f = 0.0f;
            piece->work->userWord = 0;
            piece->display = PieceDraw;
        }
        if (Task* fence = task->parent) {
            // Guarded so that the unsigned count cannot wrap from 0 to 255.
            if (fence->work->userByte > 0) --fence->work->userByte;
            fence->work->subMode = kFenceStruck;
        }
        w->mode = kTargetHit;
        return;
    }
    RegisterCollision(w);
    TargetDraw(task);
}

// Throws the piece up at 2.6 a frame, less 0.1 each frame, so it climbs for about 26 frames while
// it spins. It stays solid for 13 frames and then fades by 0.05, which ends the task after about
// 33.
void FencePieceExec(Task* task) {
    TaskWork* w = task->work;
    w->position.y += w->scale.x;
    w->scale.x -= kPieceGravity;
    w->angle.y += kPieceSpinY;
    w->angle.x += kPieceSpinX;
    // Smoke comes at counts 0, 3, 6, 9 and 12. The count stops at 13, which 3 does not divide, so
    // the fading piece leaves no smoke; a limit divisible by 3 would make a puff in every fading
    // frame.
    if (w->userWord % kSmokeEvery == 0) {
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&w->position, &still, 1.0f);
    }
    if (w->userWord < kPieceSolidFrames) {
        ++w->userWord;
    } else {
        w->user0.f -= kFenceFade;
        if (w->user0.f <= -1.0f) {
            DestroyTask(task);
            return;
        }
    }
    PieceDraw(task);
}
