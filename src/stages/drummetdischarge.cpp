/*
 * Runs a hovering lamp enemy from alive through breaking and falling to done. After a first frame
 * spent on setup, each frame draws and then steps, so the picture shows what the previous step
 * left. The step picks its work by subMode and times the breaking and falling states with
 * userWord, while the blinking beam has its own timer in the record. The shell pieces are placed
 * relative to the lamp until they scatter; from then on they move freely in world space. The beam
 * lives both as a flag for drawing and as a collision shape, and while the lamp is alive the two
 * switch together.
 */
#include "stages/drummetdischarge.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/drummet.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/footprints.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kEnemyKind = 2;
constexpr float kRangeSq = 250000.0f, kBroadRadius = 200.0f;
constexpr float kGroundProbe = 10.0f;
constexpr float kSpinSpeed = 2.9f;
constexpr float kBob = 1.2f;
// A full turn is 65536, so one bob up and down takes 128 frames.
constexpr int32_t kBobStep = 512;
constexpr uint8_t kOffFlag = 0x2;
constexpr int32_t kBreakSound = 25;
constexpr uint8_t kDefenceBits = 0x0C;
constexpr int32_t kPuffs = 16;
constexpr float kPuffSpeed = 40.0f, kPuffScale = 1.4f;
constexpr VECTOR kCentre{0.0f, 14.0f, 0.0f};
constexpr int32_t kBreakFrames = 19;
constexpr float kShakeStart = 450.0f, kShakeFade = 15.0f;
constexpr float kFallShake = 1200.0f, kFallShakeFade = 30.0f;
constexpr int32_t kFallShakeFrames = 39, kBlastFrames = 130, kDoneAfter = 160;
constexpr float kBlastChance = 0.1f, kBlastSpread = 10.0f, kBlastSize = 0.2f;
constexpr float kPieceFloor = 1.0f, kPieceSlide = 0.93f, kPieceSpinDrag = 0.9f, kPieceDrag = 0.97f;
constexpr float kGravity = 0.027222222f;
constexpr int32_t kFireEvery = 4;
constexpr float kScatterOut = 0.9f, kScatterUp = 1.0f;
constexpr float kScatterSpin = 8192.0f;
constexpr float kShadeFall = 0.03f, kShadeLift = 0.2f, kShadeStretch = 1.4f;
constexpr int32_t kShadeLayDown = 0x4000;
// Kept apart from the shape table because the step rebuilds the live offsets from these heights
// plus the bob.
constexpr float kShapeY[3] = {13.0f, 5.2f, 5.0f};

// The order matters: entry 2 is the beam that kDischargeBeamShape switches, and entry 0 is the one
// whose damage bits Burst changes.
const CollisionShape kShapes[3] = {
    {0, ShapeSphere, 0, 0, ShapeDamageable, {0.0f, kShapeY[0], 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0, 0, 0, {0.0f, kShapeY[1], 0.0f}, 4.0f, 3.5f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x70, 0x2A, ShapeDamageable, {0.0f, kShapeY[2], 74.0f}, 1.0f, 1.0f, 68.0f, 0.0f, {0, 0, 0}},
};

struct Piece {
    VECTOR position, velocity;
    ANGLE3 angles, spins;
    MODEL* model;
};

// The lamp's record; the work keeps the state in subMode, the off flag in userByte, the beam effect's
// frame in user1 and the counter in userWord.
struct Record {
    float ground;
    float spinSpeed, spinFrame;
    int32_t bobPhase;
    float bob;
    int32_t shakeX, shakeZ;
    int32_t timer;
    Piece pieces[4];
};

// The puffs read their records while they live, so they are the module's, not the frame's.
SpriteEffectParams Puffs[kPuffs];

Record* RecordOf(const TaskWork* w) {
    return static_cast<Record*>(w->user0.p);
}

bool IsOff(const TaskWork* w) {
    return (w->userByte & kOffFlag) != 0;
}

float Wrap(float frame, uint32_t frames) {
    // The clip wraps at its last frame: with 30 frames the top is 29, so 30.9 becomes 1.9. A clip
    // of one frame or none uses 1, which keeps fmod from dividing by zero.
    const float top = frames > 1 ? float(frames - 1) : 1.0f;
    frame = std::fmod(frame, top);
    return frame < 0.0f ? frame + top : frame;
}

int32_t RandomSpin() {
    // The result lies between -8192 and 8192 angle units per frame; a draw of 0.75 gives 4096, a
    // sixteenth of a turn.
    return static_cast<int32_t>((StageRandomUnit() * 2.0f - 1.0f) * kScatterSpin);
}

// The lamp's matrix (translate to it, raised by the bob; turned by its angle y), with or without the
// translation.
void LampMatrix(const TaskWork* w, const Record* r, bool place, MATRIX* m) {
    hxUnitMatrix(m);
    // Directions such as velocities are turned without this step, or the lamp's position would be
    // added to them.
    if (place) hxTranslate(m, w->position.x, w->position.y + r->bob, w->position.z);
    hxRotateY(m, w->angle.y);
}

VECTOR LampPoint(const TaskWork* w, const Record* r, const VECTOR& local) {
    MATRIX m;
    LampMatrix(w, r, true, &m);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return out;
}

VECTOR Outward(const VECTOR& at) {
    // The height is ignored: (3, 5, 4) gives (0.6, 0, 0.8). A point on the lamp's axis has no
    // outward direction and gets zero instead of a division by zero.
    const float len = std::sqrt(at.x * at.x + at.z * at.z);
    return len > 0.0f ? VECTOR{at.x / len, 0.0f, at.z / len} : VECTOR{0.0f, 0.0f, 0.0f};
}

void PlacePieces(const TaskWork* w, Record* r, float distance) {
    const DrummetArt& art = GetDrummetArt();
    for (int32_t i = 0; i < 4; ++i) {
        const VECTOR& at = art.dischargePieceAt[i];
        const VECTOR out = Outward(at);
        Piece& p = r->pieces[i];
        // Worked out afresh from the rest point on each call, so the pieces follow the bob and a
        // growing distance does not add up from frame to frame.
        p.position = LampPoint(w, r, {at.x + out.x * distance, at.y, at.z + out.z * distance});
        p.model = art.dischargePieces[i];
    }
}

// Sets speeds only. The pieces start from wherever the last PlacePieces left them, so that call
// has to come first.
void ScatterPieces(const TaskWork* w, Record* r) {
    MATRIX turn;
    LampMatrix(w, r, false, &turn);
    for (int32_t i = 0; i < 4; ++i) {
        Piece& p = r->pieces[i];
        const VECTOR out = Outward(GetDrummetArt().dischargePieceAt[i]);
        const VECTOR local{kScatterOut * out.x, kScatterUp, kScatterOut * out.z};
        hxTransformPoint(&turn, &local, &p.velocity);
        p.spins = {RandomSpin(), RandomSpin(), RandomSpin()};
    }
}

// Moves the lamp from alive to breaking. The beam's shape is disabled at once, but the off flag is
// left alone, so a beam that was lit is still drawn until the pieces scatter.
void Burst(Task* task, Record* r) {
    TaskWork* w = task->work;
    PlaySE(kBreakSound, nullptr, 0, 0);
    ReleaseLockOnMarker(task);
    w->collision->shapes[0].damage |= kDefenceBits;
    w->collision->flags &= static_cast<uint16_t>(~CollisionNearTarget);
    DisableCollisionShape(w, kDischargeBeamShape);
    const VECTOR centre = LampPoint(w, r, kCentre);
    MATRIX turn;
    LampMatrix(w, r, false, &turn);
    for (int32_t i = 0; i < kPuffs; ++i) {
        // Sixteen steps of 0x1000 make one full turn. Puff 4, for example, has the angle 0x4000
        // and leaves along local z at speed 40.
        const int32_t a = i * 0x1000;
        const VECTOR local{kPuffSpeed * hxCos(a), 0.0f, kPuffSpeed * hxSin(a)};
        SpriteEffectParams& puff = Puffs[i];
        puff = SmokeDefaults;
        puff.scale = kPuffScale;
        puff.position = centre;
        hxTransformPoint(&turn, &local, &puff.velocity);
        CreateSmokeEx(&puff);
    }
    PlacePieces(w, r, 0.0f);
    w->subMode = kDischargeBreaking;
    w->userWord = 0;
}

void Shake(Record* r, int32_t counter, float amplitude) {
    // The x angle steps a quarter turn per frame and so runs 0, +, 0, -, while z steps 0x3000 and
    // repeats after 16 frames. The differing rhythms make the shake look irregular. The amplitude
    // is in angle units.
    r->shakeX = static_cast<int32_t>(hxSin(counter * 0x4000) * amplitude);
    r->shakeZ = static_cast<int32_t>(hxSin(counter * 0x3000) * amplitude);
}

void FallPieces(Record* r, int32_t counter) {
    for (Piece& p : r->pieces) {
        p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
        p.angles = {p.angles.x + p.spins.x, p.angles.y + p.spins.y, p.angles.z + p.spins.z};
        const auto drag = [](ANGLE3& s, float f) {
            s = {static_cast<int32_t>(float(s.x) * f), static_cast<int32_t>(float(s.y) * f),
                 static_cast<int32_t>(float(s.z) * f)};
        };
        // On the floor the piece is put back on its surface, loses some slide and spin, and has
        // its fall reversed: -1.0 becomes 0.86, and then about 0.83 after this frame's gravity. In
        // the air a lighter drag applies to speed and spin alike.
        if (p.position.y < r->ground + kPieceFloor) {
            p.position.y = r->ground + kPieceFloor;
            p.velocity = {p.velocity.x * kPieceSlide, -kDischargePieceBounce * p.velocity.y,
                          p.velocity.z * kPieceSlide};
            drag(p.spins, kPieceSpinDrag);
        } else {
            p.velocity = {p.velocity.x * kPieceDrag, p.velocity.y * kPieceDrag, p.velocity.z * kPieceDrag};
            drag(p.spins, kPieceDrag);
        }
        // Applied after both branches, so a piece that has just bounced is also pulled down.
        p.velocity.y -= kGravity;
        if (counter % kFireEvery == 0) CreateFire(&p.position, &p.velocity, 1.0f);
    }
}

void DischargeLampStep(Task* task) {
    TaskWork* w = task->work;
    Record* r = RecordOf(w);
    const DrummetArt& art = GetDrummetArt();
    // Read before the state runs. A change of state zeroes userWord and the increment at the end
    // makes it 1, so the first step of breaking or falling sees 1.
    const int32_t counter = w->userWord;
    r->spinFrame = Wrap(r->spinFrame + r->spinSpeed, art.dischargeBody->motion->frameCount);
    r->bob = hxSin(r->bobPhase) * kBob;
    r->bobPhase += kBobStep;
    switch (w->subMode) {
    case kDischargeAlive: {
        w->user1.f = Wrap(w->user1.f + 1.0f, art.dischargeBeam->motion->frameCount);
        const float offTime = w->scale.x, onTime = w->scale.y;
        // With 60 frames off and 30 on, the lamp starts lit, goes dark on the 30th step and lights
        // again 60 steps later. The timer restarts at each switch. An off time below 1 enters
        // neither branch while lit, so the beam stays on.
        if (IsOff(w)) {
            if (float(++r->timer) >= offTime) {
                w->userByte &= static_cast<uint8_t>(~kOffFlag);
                r->timer = 0;
                EnableCollisionShape(w, kDischargeBeamShape);
            }
        } else if (offTime >= 1.0f) {
            if (float(++r->timer) >= onTime) {
                w->userByte |= kOffFlag;
                r->timer = 0;
                DisableCollisionShape(w, kDischargeBeamShape);
            }
        }
        // Tested after the beam's timer, so a beam enabled in this same frame is still disabled by
        // Burst.
        if ((w->flags & CollisionWorkDamaged) != 0) Burst(task, r);
        break;
    }
    case kDischargeBreaking:
        r->spinSpeed += 2.0f + 4.0f * StageRandomUnit();
        Shake(r, counter, kShakeStart - kShakeFade * float(counter));
        // The shell opens by 0.1 a frame and reaches its full distance of 1 on the tenth step,
        // halfway through the breaking state.
        PlacePieces(w, r, std::min(1.0f, 0.1f * float(counter)));
        if (counter > kBreakFrames) {
            PlaySE(kBreakSound, nullptr, 0, 0);
            const VECTOR centre = LampPoint(w, r, kCentre);
            CreateExplosionSprite(&centre, 1.0f);
            ScatterPieces(w, r);
            // From here the beam is no longer drawn either; its collision shape went in Burst.
            w->userByte |= kOffFlag;
            w->subMode = kDischargeFalling;
            w->userWord = 0;
        }
        break;
    case kDischargeFalling:
        // The fade reaches zero at 40. Without the cut-off the amplitude would turn negative and
        // grow again.
        Shake(r, counter, counter > kFallShakeFrames ? 0.0f : kFallShake - kFallShakeFade * float(counter));
        if (counter < kBlastFrames && StageRandomUnit() < kBlastChance) {
            const VECTOR at{w->position.x + (StageRandomUnit() * 2.0f - 1.0f) * kBlastSpread,
                            w->position.y + (StageRandomUnit() * 2.0f - 1.0f) * kBlastSpread,
                            w->position.z + (StageRandomUnit() * 2.0f - 1.0f) * kBlastSpread};
            CreateExplosionSprite(&at, kBlastSize);
        }
        FallPieces(r, counter);
        // Once done, the pieces stop moving and stay drawn where they lie, because the display
        // treats this state like falling.
        if (counter > kDoneAfter) w->subMode = kDischargeDone;
        break;
    default:
        break;
    }
    // Rebuilt from the fixed heights in all states, so the shapes ride the bob without drifting.
    for (int32_t i = 0; i < 3; ++i)
        w->collision->shapes[i].offset.y = r->bob + kShapeY[i];
    // A done lamp keeps stepping, so the counter stops at its top value instead of overflowing.
    if (w->userWord < INT16_MAX) ++w->userWord;
    RegisterCollision(w);
}

void DrawPieces(const Record* r) {
    for (const Piece& p : r->pieces) {
        // The record starts zeroed, so a piece has no model until PlacePieces gives it one.
        if (p.model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &p.position);
        hxRotateXYZ(nullptr, p.angles.x, p.angles.y, p.angles.z);
        DrawModelClip(p.model, 1.0f);
        hxPopMatrix1();
    }
}

void DischargeLampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const Record* r = RecordOf(w);
    if (r == nullptr) return;
    const DrummetArt& art = GetDrummetArt();
    // The shade on the ground, smaller the higher the lamp hovers; it stands in x and y, laid down here.
    const float c = 1.0f / (std::fabs(w->position.y + r->bob - r->ground) * kShadeFall + 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, r->ground + kShadeLift, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, kShadeLayDown);
    // At ground level c is 1; 20 units up it is 1 / (0.6 + 1) = 0.625, which shrinks the shade as
    // the lamp rises.
    hxScale(nullptr, c, c, kShadeStretch * c);
    SetCommonTexList();
    LateDrawObjectClipBias(art.dischargeShade, kShadeStretch * c);
    hxPopMatrix1();
    // The shade used the common textures, so the lamp's own list must be set before its parts are
    // drawn.
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + r->bob, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (w->subMode == kDischargeAlive) {
        if (!IsOff(w)) DrawActionLateEx(art.dischargeBeam, w->user1.f, 1, 1);
        DrawActionEx(art.dischargeBody, r->spinFrame, 1);
        hxPopMatrix1();
        return;
    }
    hxRotateX(nullptr, r->shakeX);
    hxRotateZ(nullptr, r->shakeZ);
    if (w->subMode == kDischargeBreaking && !IsOff(w)) DrawActionLateEx(art.dischargeBeam, w->user1.f, 1, 1);
    DrawActionEx(art.dischargeBroken, 0.0f, 1);
    hxPopMatrix1();
    DrawPieces(r);
}

// The record, or false when the heap refuses it.
bool DischargeLampSetup(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) return false;
    ANGLE3 slope{};
    // Sampled once, from 10 above the lamp, since the lamp keeps its place. The shade and the
    // pieces' floor both rest on this height.
    r->ground = GetGroundHeight(w->position.x, w->position.y + kGroundProbe, w->position.z, &slope);
    r->spinSpeed = kSpinSpeed;
    w->user0.p = r;
    return true;
}

void DischargeLampInit(Task* task) {
    TaskWork* w = task->work;
    // Cleared before the display is installed, because the display and GetDischargeLampState take
    // a null record to mean that setup is not finished.
    w->user0.p = nullptr;
    task->display = DischargeLampDisplay;
    task->destructor = FreeMainWorkBlock;
    if (InitEnemyWork(task) == nullptr) return;
    // Without its shapes or its record the lamp cannot run, so either failure ends the task. The
    // mode changes only at the end of a successful setup.
    if (CreateCollision(task, kShapes, 3, kEnemyKind) == 0 || !DischargeLampSetup(task)) {
        DestroyTask(task);
        return;
    }
    w->collision->flags |= CollisionNearTarget;
    SetCollisionRadius(w->collision, kBroadRadius);
    EnableCollisionShape(w, kDischargeBeamShape);
    w->subMode = kDischargeAlive;
    w->userByte = 0;
    w->userWord = 0;
    w->user1.f = 0.0f;
    w->mode = kTaskRunning;
}

} // namespace

void DischargeLampExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) {
        DischargeLampInit(task);
        return;
    }
    DischargeLampDisplay(task);
    DischargeLampStep(task);
}

DischargeLampState GetDischargeLampState(const Task* task, int32_t piece) {
    if (task == nullptr || task->exec != DischargeLampExec || task->work == nullptr ||
        RecordOf(task->work) == nullptr || piece < 0 || piece >= 4)
        return {};
    const TaskWork* w = task->work;
    const Record* r = RecordOf(w);
    // Read from the collision shape, not the drawing flag, so a breaking lamp reports its beam off
    // while it may still be drawn.
    const bool on = (w->collision->shapes[kDischargeBeamShape].flags & ShapeDisabled) == 0;
    return {w->subMode, on, r->pieces[piece].position.y, r->pieces[piece].velocity.y};
}
