/*
 * Runs the gaming hall's scenery: picture signs, signal lamps, a light ball, a flame jet, a giant
 * coin, a crystal and a gear. A loader sets up collision or ground, puts start values in the
 * task's work and installs the routines, and each exec step ends early when the range check says
 * so. The models come from one shared art block, so a display that changes UVs or material
 * attributes puts them back before it returns. Work fields change meaning between objects: user1
 * is an art pointer for a transfer sign but a level key for the light ball.
 */
#include "stages/lumbrioscenery.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "content/lumbriodecor.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/RenderStates.h"
#include "render/stagelights.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbrioteleport.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSignRange = 360010.0f, kFarRange = 490010.0f, kLampRange = 640010.0f;
constexpr float kGearRange = 62510.0f;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kKind = 4;
constexpr ANGLE3 kLyingX{0x4000, 0, 0};
// Three pictures follow one another in these frame tables, so picture p, counted from 1, starts at
// (p - 1) times the entries of one picture. Picture 0 applies nothing and shows the model's own
// UVs.
constexpr int32_t kKbsAll = kKbsEntries * 3, kKbcAll = kKbcEntries * 3;
constexpr int32_t kScrollBuffer = 100;
constexpr uint32_t kTransferLand = 0x40001001u;
constexpr float kTurnRadians = 6.283184f;
constexpr float kLampView = 220.0f, kBallView = 40.0f, kKbcView = 40.0f, kCrystalView = 20.0f;
constexpr int32_t kGearReach = 97;
constexpr uint32_t kGearLand = 0x8000000u;
constexpr int32_t kGearSound = 274;
constexpr uint32_t kCoinLightAttr = 0x80000u;

const CollisionShape kKbsShape = {0,     ShapeTube, kPush, 0,    0,      {-1.7f, 10.0f, 0.42f},
                                  26.8f, 3.2f,      0.0f,  0.0f, kLyingX};
const CollisionShape kKbcShapes[2] = {
    {0, ShapeTube, kPush, 0, 0, {16.36f, 15.5f, -1.5f}, 25.0f, 3.7f, 0.0f, 0.0f, kLyingX},
    {0, ShapeTube, kPush, 0, 0, {-17.0f, 15.5f, -1.16f}, 25.0f, 3.7f, 0.0f, 0.0f, kLyingX},
};
const CollisionShape kLampShape = {0,    ShapeSphere, kPush, 0,    0, {0.0f, 4.0f, 0.0f},
                                   8.0f, 0.0f,        0.0f,  0.0f, {}};
const CollisionShape kBallShape = {0, ShapeSphere, kPush, 0, 0, {}, 100.0f, 0.0f, 0.0f, 0.0f, {}};
const CollisionShape kFlameShape = {0,    ShapeSphere, 0x07, 0x2b, ShapeDamageable, {}, 5.0f,
                                    0.0f, 0.0f,        0.0f, {}};
const CollisionShape kCoinShape = {0, ShapeTube, kPush, 0, 0, {}, 5.0f, 0.7f, 0.0f, 0.0f, {0, 0, 0x4000}};
const CollisionShape kCrystalShape = {0,     ShapeSphere, kPush, 0,    0, {0.0f, 10.0f, 0.0f},
                                      10.0f, 0.0f,        0.0f,  0.0f, {}};

int32_t PitchOf(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.z);
}

// A sign whose flip-book copies were refused stays on picture 0.
void AdvancePicture(TaskWork* w) {
    // The advance runs even for a sign without copies, so its counter keeps moving; only the
    // resulting picture is dropped.
    const int32_t picture = AdvanceUvPicture(w->subMode, &w->userWord, PitchOf(w), 3);
    w->subMode = static_cast<uint8_t>(FlipBookLive(w) ? picture : 0);
}

// Counts steps and stops at 65535 instead of wrapping to 0. The cast lets a stored -1 compare
// equal to 0xFFFF.
void CountUp(TaskWork* w) {
    if (static_cast<uint16_t>(w->userWord) != 0xFFFF) ++w->userWord;
}

// Packs the level above the act: level 2, act 1 gives 0x201. Two keys match only when both parts
// do, as long as act stays below 256.
int32_t LevelActKey() {
    const GameStateWords& gs = GetGameState();
    return (static_cast<int32_t>(gs.level) << 8) | gs.act;
}

bool Visible(const TaskWork* w, float radius) {
    return IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, radius) != 0;
}

// Leaves a matrix pushed, so the caller owes one hxPopMatrix1 after drawing. Only the Y angle is
// applied; the x and z angles have no effect on what is drawn through it.
void Place(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
}

// LoadTransfer sets user1 before it installs the routines that call this. The pointer leads to
// shared art, which the task must not free.
const TransferSignArt* Transfer(const Task* task) {
    return static_cast<const TransferSignArt*>(task->work->user1.p);
}

} // namespace

// --- "O KBS" ---

void LoadKbsSign(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    w->subMode = 0;
    if (!CreateUvFrames(GetLumbrioDecorArt().kbsFrames, kKbsAll)) w->flags |= kNoFlipBook;
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, &kKbsShape, 1, kKind);
    task->exec = KbsSignExec;
    task->display = KbsSignDisplay;
    task->destructor = [](Task* self) {
        if (FlipBookLive(self->work)) ReleaseUvFrames(GetLumbrioDecorArt().kbsFrames, kKbsAll);
    };
}

void KbsSignExec(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    KbsSignDisplay(task);
    AdvancePicture(w);
    if (w->collision != nullptr) RegisterCollision(w);
}

void KbsSignDisplay(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const LumbrioDecorArt& art = GetLumbrioDecorArt();
    const int32_t p = w->subMode;
    if (p > 0 && p <= 3) ApplyUvFrame(&art.kbsFrames[(p - 1) * kKbsEntries], kKbsEntries);
    SetLumbrioTexList(kLumbrioHallList);
    Place(w);
    DrawObjectClip(art.kbs, 1.0f);
    hxPopMatrix1();
    RestoreUvFrame(art.kbsFrames, kKbsAll);
}

// --- "O KBC" ---

void LoadKbcSign(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    w->user0.f = 0.0f;
    w->userWord = 0;
    w->subMode = 0;
    if (!CreateUvFrames(GetLumbrioDecorArt().kbcFrames, kKbcAll)) w->flags |= kNoFlipBook;
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, kKbcShapes, 2, kKind);
    task->exec = KbcSignExec;
    task->display = KbcSignDisplay;
    task->destructor = [](Task* self) {
        if (FlipBookLive(self->work)) ReleaseUvFrames(GetLumbrioDecorArt().kbcFrames, kKbcAll);
    };
}

void KbcSignExec(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    KbcSignDisplay(task);
    const float frames = static_cast<float>(GetLumbrioDecorArt().kbc->motion->frameCount);
    w->user0.f += std::fabs(w->scale.y);
    // The frame restarts at 0 and drops the excess: with 60 frames and a speed of 2, 59 becomes 61
    // and is stored as 0. Taking the absolute speed makes a negative scale.y play forwards too.
    if (w->user0.f >= frames) w->user0.f = 0.0f;
    AdvancePicture(w);
    if (w->collision != nullptr) RegisterCollision(w);
}

void KbcSignDisplay(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!Visible(w, kKbcView)) return;
    const LumbrioDecorArt& art = GetLumbrioDecorArt();
    const int32_t p = w->subMode;
    if (p > 0 && p <= 3) ApplyUvFrame(&art.kbcFrames[(p - 1) * kKbcEntries], kKbcEntries);
    // Changed only after the visibility test, so no early return can leave the altered depth
    // compare behind for later drawing.
    SetDepthCompare(3);
    SetLumbrioTexList(kLumbrioHallList);
    Place(w);
    DrawActionEx(art.kbc, w->user0.f, 0);
    hxPopMatrix1();
    ResetDepthCompare();
    RestoreUvFrame(art.kbcFrames, kKbcAll);
}

// --- "O TENSS", "O TENSC" ---

namespace {

// Common loader of both transfer signs, which differ only in their art block. The flip-book
// copies, the saved scroll UVs and the land node taken here are given back in the destructor
// below, so a change to one side needs its match in the other.
void LoadTransfer(Task* task, const TransferSignArt* t) {
    if (CheckRangeOutDist(task, kFarRange) != 0) return;
    TaskWork* w = task->work;
    w->user1.p = const_cast<TransferSignArt*>(t);
    w->userWord = 0;
    w->mode = 0;
    w->subMode = 0;
    if (!CreateUvFrames(t->frames, t->perPicture * 3)) w->flags |= kNoFlipBook;
    SaveScrollUvs(t->scroll, t->scrollCount);
    w->user0.p = nullptr;
    // A refused node leaves user0 null. The sign still draws and collides but has no ground, and
    // both the exec routine and the destructor test for that.
    if (OBJECT* node = AllocDynamicLand()) {
        *node = *t->root;
        // These fields have to be set after the whole root is copied, or the copy would overwrite
        // them. They give the node the sign's place and turn instead of the model's.
        node->flags = 0;
        node->pos = w->position;
        node->ang.y = t->root->ang.y + w->angle.y;
        AddDynamicLand(kTransferLand, task, node);
        w->user0.p = node;
    }
    // The ground starts switched off and waits for an exec step that finds the player near.
    w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    CreateCollision(task, t->shapes, t->shapeCount, kKind);
    task->exec = TransferSignExec;
    task->display = TransferSignDisplay;
    task->destructor = [](Task* self) {
        const TransferSignArt* art = Transfer(self);
        if (FlipBookLive(self->work)) ReleaseUvFrames(art->frames, art->perPicture * 3);
        RestoreScrollUvs(art->scroll, art->scrollCount);
        if (auto* node = static_cast<OBJECT*>(self->work->user0.p)) {
            // Taken off the land list before it is freed, so that the list doesn't keep a freed
            // node.
            RemoveDynamicLand(self, node);
            FreeDynamicLand(node);
            self->work->user0.p = nullptr;
        }
    };
}

} // namespace

void LoadTransferSignS(Task* task) {
    LoadTransfer(task, &GetLumbrioDecorArt().transfer[0]);
}

void LoadTransferSignC(Task* task) {
    LoadTransfer(task, &GetLumbrioDecorArt().transfer[1]);
}

void TransferSignExec(Task* task) {
    if (CheckRangeOutDist(task, kFarRange) != 0) return;
    TaskWork* w = task->work;
    const TransferSignArt* t = Transfer(task);
    TransferSignDisplay(task);
    AdvancePicture(w);
    if (const auto* node = static_cast<const OBJECT*>(w->user0.p)) {
        // The ground is live only while the player is within the view radius plus 16 units,
        // measured from the land node.
        if (IsPlayerInSphere(&node->pos, t->viewRadius + 16.0f) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    // The signs scroll only while a teleport runs.
    w->mode = IsTeleportActive() ? static_cast<uint8_t>(w->mode + static_cast<int32_t>(w->scale.y)) : 0;
    if (w->collision != nullptr) RegisterCollision(w);
}

void TransferSignDisplay(Task* task) {
    if (CheckRangeOutDist(task, kFarRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TransferSignArt* t = Transfer(task);
    if (!Visible(w, t->viewRadius)) return;
    const int32_t p = w->subMode;
    if (p > 0 && p <= 3) ApplyUvFrame(&t->frames[(p - 1) * t->perPicture], t->perPicture);
    MESHSET_UV buffer[kScrollBuffer];
    // mode is the scroll count, a byte moved by the whole part of scale.y. At 4 a step it goes
    // from 252 back to 0, and that step shows the sign unscrolled. The buffer lives only for this
    // call, so the scroll has to be undone before returning.
    if (w->mode != 0) ScrollUvs(t->scroll, t->scrollCount, buffer, kScrollBuffer, 2 * w->mode);
    SetLumbrioTexList(kLumbrioHallList);
    Place(w);
    DrawObjectClip(t->root, 1.0f);
    hxPopMatrix1();
    if (w->mode != 0) RestoreScrollUvs(t->scroll, t->scrollCount);
    RestoreUvFrame(t->frames, t->perPicture * 3);
}

// --- signal lamps ---

namespace {

void LoadLamp(Task* task, int32_t colour) {
    if (CheckRangeOutDist(task, kLampRange) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, &kLampShape, 1, kKind);
    w->user0.f = 0.0f;
    w->user1.p = GetLumbrioDecorArt().signalLamps[colour];
    task->exec = SignalLampExec;
    task->display = SignalLampDisplay;
}

} // namespace

void LoadSignalLampB(Task* task) {
    LoadLamp(task, 0);
}
void LoadSignalLampG(Task* task) {
    LoadLamp(task, 1);
}
void LoadSignalLampR(Task* task) {
    LoadLamp(task, 2);
}
void LoadSignalLampY(Task* task) {
    LoadLamp(task, 3);
}

void SignalLampExec(Task* task) {
    if (CheckRangeOutDist(task, kLampRange) != 0) return;
    TaskWork* w = task->work;
    const auto* action = static_cast<const ACTION*>(w->user1.p);
    // Wrapped before the draw: with 31 frames, a value of 30 or more restarts at 0. The speed is
    // added after the draw, so a new lamp shows frame 0 first.
    if (w->user0.f >= static_cast<float>(action->motion->frameCount) - 1.0f) w->user0.f = 0.0f;
    SignalLampDisplay(task);
    if (w->collision != nullptr) RegisterCollision(w);
    w->user0.f += w->scale.y;
}

void SignalLampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!Visible(w, kLampView)) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    DrawActionLateEx(static_cast<ACTION*>(w->user1.p), w->user0.f, 4, 0);
    hxPopMatrix1();
}

// --- "O MB" ---

void LoadLightBall(Task* task) {
    if (CheckRangeOutDist(task, kFarRange) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, &kBallShape, 1, kKind);
    // Remembers which level and act the ball belongs to. The exec and destroy routines change the
    // light only while the game still reports the same pair.
    w->user1.i = LevelActKey();
    w->subMode = static_cast<uint8_t>(GetLightTurnY() & 0xFF);
    task->exec = LightBallExec;
    task->display = LightBallDisplay;
    task->destructor = LightBallDestroy;
}

void LightBallExec(Task* task) {
    if (CheckRangeOutDist(task, kFarRange) != 0) return;
    TaskWork* w = task->work;
    LightBallDisplay(task);
    // scale.x adds to a base of 2 degrees a step: 0 gives 364 units, about 180 steps for a full
    // turn, and -2 stops the ball. The mask keeps the angle within 0 to 65535 even when it turns
    // backwards.
    w->angle.y = (w->angle.y + static_cast<int32_t>((w->scale.x + 2.0f) * 65536.0f / 360.0f)) & 0xFFFF;
    if (w->collision != nullptr) RegisterCollision(w);
    if (w->user1.i == LevelActKey()) SetLightTurnY(w->angle.y);
}

void LightBallDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!Visible(w, kBallView)) return;
    SetLumbrioTexList(kLumbrioHallList);
    Place(w);
    DrawObjectClip(GetLumbrioDecorArt().ball, 1.0f);
    hxPopMatrix1();
}

void LightBallDestroy(Task* task) {
    // A ball destroyed after the level or act has changed leaves the new one's light alone.
    if (task->work->user1.i == LevelActKey()) SetLightTurnY(task->work->subMode);
}

// --- "O FL" ---

namespace {

// One block shared by all the jets. LumbrioFlameJetExec writes its values just before
// CreateFireEx, so one jet's position and speed can't leak into another's flame.
SpriteEffectParams g_flame = {};

} // namespace

void LoadLumbrioFlameJet(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    CreateCollision(task, &kFlameShape, 1, kKind);
    task->work->userWord = 0;
    task->exec = LumbrioFlameJetExec;
}

void LumbrioFlameJetExec(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    // About three steps in ten make a flame. This draw happens on every step in range and the
    // jitter takes three more when a flame is made, so adding or dropping a draw shifts the
    // numbers that later callers get.
    if (StageRandomUnit() <= 0.3f) {
        const float a = static_cast<float>(w->angle.y) * kTurnRadians / 65536.0f;
        const float c = std::cos(a), s = std::sin(a);
        const VECTOR& p = w->scale;
        // scale is used as the flame's velocity, turned by the placed Y angle: at 0x4000, (0, 0,
        // 1) becomes (1, 0, 0). The jitter below then moves each axis by up to 0.1 either way.
        const VECTOR v{p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
        g_flame.scale = 5.0f;
        g_flame.growth = 0.03f;
        g_flame.frameSpeed = 0.13f;
        g_flame.drag = 0.1f;
        g_flame.lift = 0.08f;
        g_flame.position = w->position;
        const float jx = (StageRandomUnit() - 0.5f) * 2.0f * 0.1f;
        const float jy = (StageRandomUnit() - 0.5f) * 2.0f * 0.1f;
        const float jz = (StageRandomUnit() - 0.5f) * 2.0f * 0.1f;
        g_flame.velocity = {v.x + jx, v.y + jy, v.z + jz};
        g_flame.alpha = g_flame.red = g_flame.green = g_flame.blue = 1.0f;
        CreateFireEx(&g_flame);
    }
    ++w->userWord;
    if (w->collision != nullptr) RegisterCollision(w);
}

// --- "O KINKA" ---

void LoadGiantCoin(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, &kCoinShape, 1, kKind);
    // scale holds additions to a size of 1, so 0 means natural size. The view radius follows
    // scale.x alone: a value of 1 gives 16.
    w->user1.f = (1.0f + w->scale.x) * 8.0f;
    w->user0.i = 0;
    w->userWord = 0;
    w->mode = 0;
    task->exec = GiantCoinExec;
    task->display = GiantCoinDisplay;
}

void GiantCoinExec(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    GiantCoinDisplay(task);
    w->user0.i = (w->user0.i + kGiantCoinSpin) & 0xFFFF;
    if (w->collision != nullptr && w->collision->shapeCount >= 1) {
        CollisionShape& s = w->collision->shapes[0];
        s.rot.x = w->user0.i + 8192;
        // The shape's sizes are worked out from scale on every step: scale.x 1 and scale.y 0 give
        // 10 and 0.7. With both at 0 they equal the sizes in kCoinShape.
        s.a = (1.0f + w->scale.x) * 5.0f;
        s.b = (1.0f + w->scale.y) * 0.7f;
        RegisterCollision(w);
    }
    CountUp(w);
}

void GiantCoinDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!Visible(w, w->user1.f)) return;
    const float sx = 1.0f + w->scale.x, sy = 1.0f + w->scale.y;
    SetLumbrioTexList(kLumbrioHallList);
    // Saved before the change and restored after the draw, so the attribute change stays with the
    // coin. Both early returns come before the save and leave nothing to undo.
    SaveMaterialAttr();
    DisableMaterialAttr(kCoinLightAttr, kCoinLightAttr);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->user0.i + w->angle.y);
    // Left out when the sum is zero, where it would turn nothing. Because the spin is applied to
    // the matrix before this tilt, the coin turns about the vertical however it is tilted.
    if (w->angle.x != -0x4000) hxRotateX(nullptr, w->angle.x + 0x4000);
    hxScale(nullptr, sx, sy, sx);
    DrawModelClip(GetLumbrioDecorArt().giantCoin, std::max(sx, sy));
    hxPopMatrix1();
    RestoreMaterialAttr();
}

// --- "O CRYSTAL" ---

void LoadLumbrioCrystal(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, &kCrystalShape, 1, kKind);
    w->user0.i = 0;
    w->userWord = 0;
    w->mode = 0;
    task->exec = LumbrioCrystalExec;
    task->display = LumbrioCrystalDisplay;
}

void LumbrioCrystalExec(Task* task) {
    if (CheckRangeOutDist(task, kSignRange) != 0) return;
    TaskWork* w = task->work;
    // Out of view a crystal neither turns nor collides.
    if (!Visible(w, kCrystalView)) return;
    // The visibility test sits in this routine because the display routine draws without one. The
    // step counter below also stands still while the crystal is unseen.
    LumbrioCrystalDisplay(task);
    w->user0.i = (w->user0.i + kGiantCoinSpin) & 0xFFFF;
    if (w->collision != nullptr) RegisterCollision(w);
    CountUp(w);
}

void LumbrioCrystalDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->user0.i + w->angle.y);
    DrawModelClip(GetLumbrioDecorArt().crystal, 1.0f);
    hxPopMatrix1();
}

// --- "O HAGURUMA" ---

void LoadLumbrioGear(Task* task) {
    if (CheckRangeOutDist(task, kGearRange) != 0) return;
    TaskWork* w = task->work;
    // The ground is added once and kept for the gear's life, unlike a tube's, which is replaced on
    // every step. ReleaseWorkDynamicLand is installed below to give it back.
    AddLumbrioDynamicLand(task, GetLumbrioDecorArt().gear, kGearReach, kGearLand);
    w->userWord = 0;
    w->mode = 0;
    task->exec = LumbrioGearExec;
    task->display = LumbrioGearDisplay;
    task->destructor = ReleaseWorkDynamicLand;
}

void LumbrioGearExec(Task* task) {
    if (CheckRangeOutDist(task, kGearRange) != 0) return;
    TaskWork* w = task->work;
    LumbrioGearDisplay(task);
    PlaySETimed(kGearSound, w, 1, 0, 10);
    // The stored turn rate is always zero: the gear stands at its fixed angle, its sound playing.
    TurnLumbrioDynamicLand(task, nullptr, kGearAngle);
    // Follows the turn so that the update works with the angle just passed in.
    UpdateLumbrioDynamicLand(task, kGearReach);
    ++w->userWord;
}

void LumbrioGearDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    Place(w);
    SetLumbrioTexList(kLumbrioHallList);
    DrawObjectClip(GetLumbrioDecorArt().gear, 1.0f);
    hxPopMatrix1();
}
