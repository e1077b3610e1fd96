/*
 * Steps two barriers from whole through bursting to broken as their switches come on. The bursting
 * step runs once: it throws debris as child tasks, puffs smoke, starts the robot and changes the
 * barrier's land. Points and speeds are worked out in the barrier's own frame and turned into the
 * world by its Y angle. The pieces then run their own small state machine from the barrier's
 * RunChildTasks call, using the shared debris helpers for gravity, movement and landing. Both
 * barriers hold their land record in user0 and release it through the gears' destructor.
 */
#include "stages/cobbrithglass.h"

#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/cobbrithtankart.h"
#include "enemies/pursuer.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "player/lirrasupport.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrithgears.h"
#include "stages/drummetdebris.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRangeSq = 250000.0f, kLandNear = 148.0f;
constexpr uint32_t kLandAttr = 0x20000000u | kLandSolid; // solid: the player cannot pass
constexpr int32_t kGlassSound = 309, kWallSound = 329;
constexpr uint16_t kPieceFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
// A piece bounces on its first three landings and rests on the fourth.
constexpr int32_t kSmallPieces = 3, kRestLanding = 4, kSmokePuffs = 16;
constexpr float kLargeFloor = 3.0f, kSmallFloor = 5.0f, kSmallSpread = 10.0f;
constexpr float kSpinDamping = 0.6f, kPuffScale = 3.0f, kPuffLift = 0.2f;
constexpr int32_t kSpinWord = 1;
enum : uint8_t { PieceSetup = 0, PieceFlying = 1, SmallPieceRest = 2, LargePieceRest = 3 };

// Word use: user0 the land record; angle x and z cleared, y as placed.

SpriteEffectParams SmokeRecord() {
    // Position, velocity and scale stay zero here; the caller has to fill them in.
    SpriteEffectParams p{};
    p.growth = 0.038f;
    p.frameSpeed = 0.05f;
    p.drag = 0.03f;
    p.lift = 0.005f;
    p.alpha = p.red = p.green = p.blue = 1.0f;
    return p;
}

// v of the object's frame turned into the world by its Y angle.
VECTOR Turned(int32_t angleY, const VECTOR& v) {
    // At a quarter turn c = 0 and s = 1, so the object's +z (0, 0, 1) becomes the world's +x (1,
    // 0, 0). y passes through unchanged.
    const float c = hxCos(angleY), s = hxSin(angleY);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

VECTOR At(const TaskWork* w, const VECTOR& local) {
    const VECTOR t = Turned(w->angle.y, local);
    return {w->position.x + t.x, w->position.y + t.y, w->position.z + t.z};
}

VECTOR Normalised(const VECTOR& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector stays zero instead of being divided by its length, so a node at the origin
    // gets only the sideways push.
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{};
}

float Unit() {
    return StageRandomUnit();
}

void Draw(const OBJECT* object, const TaskWork* w, bool late) {
    if (DrawsSkipped() || object == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (late)
        LateDrawObjectClip(object, 0, 1.0f);
    else
        DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

void GlassDisplay(Task* task) {
    Draw(GetCobbrithTankArt().glassPane, task->work, true);
}
void WallDisplay(Task* task) {
    Draw(GetCobbrithTankArt().wall, task->work, false);
}
void BrokenWallDisplay(Task* task) {
    Draw(GetCobbrithTankArt().wallBroken, task->work, false);
}

// Overwrites user0 without releasing what it held, so an earlier record must go through
// ReleaseWorkDynamicLand16 first. With no model or no free record it leaves user0 as it is.
void TakeLand(Task* task, const OBJECT* model) {
    TaskWork* w = task->work;
    OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return;
    land->flags = model->flags;
    land->model = model->model;
    land->pos = {w->position.x + model->pos.x, w->position.y + model->pos.y, w->position.z + model->pos.z};
    land->ang = {0, w->angle.y, 0};
    land->scl = {1.0f, 1.0f, 1.0f};
    w->user0.p = land;
    AddDynamicLand(kLandAttr, task, land);
}

// With test on, the land is active only while the player is within 148 of the barrier. With test
// off the flag keeps its last value.
void LandFollows(Task* task, const OBJECT* model, bool test) {
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p); land != nullptr && model != nullptr) {
        land->pos = {w->position.x + model->pos.x, w->position.y + model->pos.y,
                     w->position.z + model->pos.z};
        land->ang = {0, w->angle.y, 0};
    }
    if (!test) return;
    if (IsPlayerInSphere(&w->position, kLandNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Pieces: bounce count in userByte, the spin z in the MotionWork's word 1, the floor in its last word; a
// large piece's model in user1 (a small piece keeps the kit's model and material), a glass piece's flag
// in subMode.

void PieceStep(Task* task, bool large) {
    // Needs the MotionWork that kPieceFlags asks for. The first step only sets the debris
    // parameters and does not move the piece; DebrisLand closes the step in every mode, rest
    // included.
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == PieceSetup) {
        SetDebrisParams(task, nullptr);
        w->mode = PieceFlying;
    } else if (w->mode == PieceFlying) {
        if ((w->flags & kDebrisOnFloor) != 0) {
            // Counts landings 1 to 4. A spin of 1024 drops to 614, 368 and 220 over the three
            // bounces, and the fourth landing stops it.
            if (++w->userByte >= kRestLanding) {
                m->words[kSpinWord].i = 0;
                w->mode = large ? LargePieceRest : SmallPieceRest;
            } else {
                DebrisBounce(w, m);
                m->words[kSpinWord].i = static_cast<int32_t>(float(m->words[kSpinWord].i) * kSpinDamping);
                // Smoke rises once per large piece, on its first landing.
                if (large && w->userByte == 1) {
                    SpriteEffectParams puff = SmokeRecord();
                    puff.scale = kPuffScale;
                    puff.position = w->position;
                    puff.velocity = {Unit() - 0.5f, kPuffLift, Unit() - 0.5f};
                    CreateCobbrithSmoke(&puff);
                }
            }
        }
        // The mode is tested again because the landing above may just have ended the flight; a
        // piece that has come to rest must not take gravity or spin in the same step.
        if (w->mode == PieceFlying) {
            DebrisGravity(w, m);
            DebrisMove(w, m);
            w->angle.z = (w->angle.z + m->words[kSpinWord].i) & 0xFFFF;
        }
    }
    DebrisLand(w, m);
}

void LargePieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    auto* model = static_cast<MODEL*>(w->user1.p);
    if (DrawsSkipped() || model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    // Glass pieces go through the late draw, as the whole pane does.
    if (w->subMode != 0)
        LateDrawModelClip(model, 0, 1.0f);
    else
        DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

void SmallPieceDisplay(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    // scale.x is the one size factor for all three axes, so pieces keep their proportions.
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawDebrisPiece(w);
    hxPopMatrix1();
}

void LargePieceExec(Task* task) {
    PieceStep(task, true);
    LargePieceDisplay(task);
}

void SmallPieceExec(Task* task) {
    PieceStep(task, false);
    SmallPieceDisplay(task);
}

// The pieces of every node of the broken chain, pushed along +z (glass) or -z (wall) of the object.
void Debris(Task* task, const OBJECT* chain, float side, bool glass) {
    // Each node gives one large piece and three small ones. A child task that cannot be created is
    // skipped together with its random draws.
    const TaskWork* w = task->work;
    uint8_t flag = 0;
    for (const OBJECT* n = chain; n != nullptr; n = n->sibling, flag ^= 1) {
        const VECTOR d = Normalised(n->pos);
        if (Task* p = CreateChildTask(kPieceFlags, LargePieceExec, task)) {
            p->work->position = At(w, n->pos);
            // The piece flies away from the chain's origin, with an extra push toward side. A draw
            // of 0.5 on the glass adds 1 + 1.25 = 2.25 to z, before the turn into the world.
            p->motionWork->speed = Turned(w->angle.y, {d.x, d.y, d.z + side * (1.0f + 2.5f * Unit())});
            p->work->user1.p = n->model;
            p->work->angle = {0, w->angle.y, 0};
            p->motionWork->words[kSpinWord].i = 1024 + static_cast<int32_t>(Unit() * 1024.0f);
            // The floor is a fixed height above the barrier's own position, not a test of the
            // ground below the piece.
            p->motionWork->words[kDebrisFloorWord].f = w->position.y + kLargeFloor;
            p->work->scale.x = 1.0f;
            p->work->subMode = glass ? 1 : 0;
            p->work->id = flag;
            p->display = LargePieceDisplay;
        }
        for (int32_t k = 0; k < kSmallPieces; ++k)
            if (Task* p = CreateChildTask(kPieceFlags, SmallPieceExec, task)) {
                // Braced values are evaluated from left to right, so the draws go to x, y and z in
                // that order; reordering them changes which value each axis gets.
                const VECTOR off{n->pos.x + (Unit() - 0.5f) * kSmallSpread,
                                 n->pos.y + (Unit() - 0.5f) * kSmallSpread,
                                 n->pos.z + (Unit() - 0.5f) * kSmallSpread};
                p->work->position = At(w, off);
                const VECTOR u = Normalised(off);
                // Small pieces get a stronger minimum push than the large one: 2 against 1.
                p->motionWork->speed = Turned(w->angle.y, {u.x, u.y, u.z + side * (2.0f + 2.0f * Unit())});
                p->work->angle = {static_cast<int32_t>(Unit() * 65536.0f), w->angle.y,
                                  static_cast<int32_t>(Unit() * 65536.0f)};
                p->work->scale.x = 0.5f + Unit();
                // The spin can go either way: a draw of 0.25 gives 1024 - 2048 = -1024, and 0.5
                // gives no spin.
                p->motionWork->words[kSpinWord].i = static_cast<int32_t>(Unit() * 4096.0f) - 2048;
                p->motionWork->words[kDebrisFloorWord].f = w->position.y + kSmallFloor;
                PickDebrisPiece(p->work, n->model);
                p->display = SmallPieceDisplay;
            }
    }
}

void SmokeRing(const TaskWork* w) {
    for (int32_t k = 0; k < kSmokePuffs; ++k) {
        // Sixteen steps of 0x1000 make exactly one full turn of 0x10000.
        const int32_t a = k * 0x1000;
        SpriteEffectParams puff = SmokeRecord();
        puff.scale = 6.0f + 3.0f * Unit();
        const float h = 10.0f + 20.0f * Unit();
        // The ring stands upright in the object's y-z plane. At k = 4 the sine is 1 and the cosine
        // 0, so the puff starts h above the centre; its velocity leads outward along the same ray
        // while vx carries it along the object's x.
        puff.position = At(w, {0.0f, h * hxSin(a), h * hxCos(a)});
        const float vx = 0.8f + 4.0f * Unit(), f = 0.5f + 0.8f * Unit();
        puff.velocity = Turned(w->angle.y, {vx, f * hxSin(a), f * hxCos(a)});
        CreateCobbrithSmoke(&puff);
    }
}

// Both points are given in the object's frame; At adds the barrier's position and turn.
void Release(const TaskWork* w, VECTOR from, VECTOR to) {
    const PursuerStartRecord record{PursuerSpawnRunIn, At(w, from), At(w, to)};
    CreatePursuerRobot(&record);
}

// Does nothing after the first call. It ends in the whole mode, so the caller's switch statement
// handles that mode in the same call. Tilt is cleared because the draw and the land use only the Y
// angle.
bool Setup(Task* task, TaskFunc display, const OBJECT* model) {
    TaskWork* w = task->work;
    if (w->mode != kBarrierSetup) return false;
    w->angle = {0, w->angle.y, 0};
    task->display = display;
    task->destructor = ReleaseWorkDynamicLand16;
    TakeLand(task, model);
    w->mode = kBarrierWhole;
    return true;
}

} // namespace

void BreakGlassExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    Setup(task, GlassDisplay, art.glassPane);
    switch (w->mode) {
    case kBarrierWhole:
        GlassDisplay(task);
        LandFollows(task, art.glassPane, true);
        // The burst itself waits for the next call, so a switch that is already on at set-up still
        // leaves the pane whole for one step.
        if (GetSwitchState(kBreakGlassSwitch) != 0) {
            PlaySE(kGlassSound, task, 1, 0);
            w->mode = kBarrierBursting;
        }
        break;
    case kBarrierBursting:
        GlassDisplay(task);
        // Drawn one last time above; from here on the pane has no display and only its pieces are
        // seen.
        task->display = nullptr;
        Release(w, {0.0f, 0.0f, -10.0f}, {0.0f, 1.0f, 40.0f});
        Debris(task, art.glassPaneBroken, 1.0f, true);
        SmokeRing(w);
        // The pane's record stays in user0 for the destructor and is only made inactive. The
        // broken mode must not call LandFollows with its test on, or the flag would come back when
        // the player is near.
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        w->mode = kBarrierBroken;
        break;
    default:
        break;
    }
    // Runs the pieces Debris created as children, so it must be reached in the broken mode too.
    // The early return on the range test skips them along with the barrier.
    RunChildTasks(task);
}

void BreakKabeExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithTankArt& art = GetCobbrithTankArt();
    Setup(task, WallDisplay, art.wall);
    switch (w->mode) {
    case kBarrierWhole:
        WallDisplay(task);
        LandFollows(task, art.wall, true);
        if (GetSwitchState(kBreakKabeSwitch) != 0) {
            w->mode = kBarrierBursting;
            PlaySE(kWallSound, task, 1, 0);
        }
        break;
    case kBarrierBursting:
        BrokenWallDisplay(task);
        task->display = BrokenWallDisplay;
        Debris(task, art.wallBrokenChain, -1.0f, false);
        SmokeRing(w);
        // The whole wall's record has to go before TakeLand stores the shell's in user0; otherwise
        // it would stay listed with nothing left to release it.
        ReleaseWorkDynamicLand16(task);
        TakeLand(task, art.wallBroken);
        // The robot runs toward -z, the side the wall's debris is pushed to; for the glass both go
        // toward +z.
        Release(w, {0.0f, 10.0f, 0.0f}, {0.0f, 10.0f, -20.0f});
        w->mode = kBarrierBroken;
        break;
    case kBarrierBroken:
        BrokenWallDisplay(task);
        // Keeps the shell's land in place without the nearness test, so the active flag is not
        // touched here.
        LandFollows(task, art.wallBroken, false);
        break;
    default:
        break;
    }
    RunChildTasks(task);
}
