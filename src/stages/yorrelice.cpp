/*
 * Set objects are given their collision shapes by a load function, which then hands over to an
 * exec that checks the range, tests, registers collision and draws. Crystals carry their state in
 * mode, flags and an animation frame. Both kinds of ice block share LoadIce and IceBlockDisplay
 * and differ in their exec. A breakable block switches itself to IceShatterExec, which serves as
 * exec and display at once and counts on the values IceBlockBreakLoad stored. Hit reports are read
 * before Register, since Register clears them.
 */
#include "stages/yorrelice.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/yorrel.h"
#include "gamedraw.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

namespace {

constexpr uint32_t kKindObject = 4;
enum : uint8_t { kCrystalToppling = 0, kCrystalSmall = 1, kCrystalMiddle = 2, kCrystalTiny = 4 };
// These are all the bits except 0x100 and 0x200, so the crystal starts neither toppling nor down.
constexpr uint16_t kCrystalFlags = 0xFCFF;
constexpr uint16_t kToppling = 0x100, kDown = 0x200;
constexpr float kToppleNear = 850.0f;
// The frame climbs 2, 4 and so on to 28; the next step gives 30, which is cut to 29, so the fall
// takes 15 runs.
constexpr float kToppleStep = 2.0f, kToppleEnd = 29.0f;
constexpr int32_t kToppleSound = 224;
constexpr float kSparkleChance = 0.01f, kSparkleScale = 0.03f;
constexpr int32_t kSparkleSpin = 64;
constexpr uint32_t kNoLightBit = 0x80000;

constexpr CollisionShape kToppleShapes[2] = {
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 44.0f, 0.0f}, 60.0f, 45.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {180.0f, 44.0f, 0.0f}, 50.0f, 45.0f, 0.0f, 0, {}}};
constexpr CollisionShape kCrystalShapes[3] = {
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 8.0f, 0.0f}, 9.0f, 9.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 6.0f, 0.0f}, 7.0f, 7.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 4.0f, 0.0f}, 5.0f, 5.0f, 0.0f, 0, {}}};

constexpr CollisionShape kIceShapes0[1] = {
    {0, ShapeCapsule, 0x20, 0xE0, 0, {0.0f, 50.0f, 0.0f}, 26.0f, 50.0f, 0.0f, 0, {}}};
constexpr CollisionShape kIceShapes1[2] = {
    {0, ShapeCapsule, 0x20, 0xE0, 0, {-25.0f, 30.0f, 0.0f}, 45.0f, 22.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x20, 0xE0, 0, {25.0f, 20.0f, -35.0f}, 25.0f, 15.0f, 0.0f, 0, {}}};
constexpr CollisionShape kIceShapes2[1] = {
    {0, ShapeCapsule, 0x20, 0xE0, 0, {0.0f, 40.0f, 0.0f}, 38.0f, 40.0f, 0.0f, 0, {}}};
constexpr float kShatterLift = 3.0f, kShatterGone = -10.0f, kShatterFall = 0.2f, kShatterSpread = 1.0f;
constexpr int32_t kShatterSpin = 1024;
constexpr float kPieceShrink = 50.0f;
constexpr int32_t kShatterSound = 236;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Values from kIceBlockKinds upwards fall back to kind 0, which keeps every lookup by kind below
// that limit.
uint8_t Kind(const TaskWork* w) {
    return static_cast<uint8_t>(w->value < static_cast<uint32_t>(kIceBlockKinds) ? w->value : 0);
}

// Clearing the hit flags after registering means that a flag found on the next run was raised in
// between. An exec that wants to know about a hit has to look before it calls this.
void Register(TaskWork* w) {
    if (w->collision == nullptr) return;
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
}

// Works on the current matrix, so callers push before and pop after. The order z, x, y matters:
// the same angles applied in another order would tilt the model differently.
void PlaceZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
}

// Compares squared lengths and so needs no square root. Without a player 0 nothing counts as near.
bool PlayerWithin(const TaskWork* w, float r) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz < r * r;
}

// Sets the shapes and the display but no exec; each of the two loaders must add its own.
void LoadIce(Task* task) {
    TaskWork* w = task->work;
    switch (Kind(w)) {
    case 0:
        CreateCollision(task, kIceShapes0, 1, kKindObject);
        break;
    case 1:
        CreateCollision(task, kIceShapes1, 2, kKindObject);
        break;
    default:
        CreateCollision(task, kIceShapes2, 1, kKindObject);
        break;
    }
    task->display = IceBlockDisplay;
}

} // namespace

void CrystalLoad(Task* task) {
    TaskWork* w = task->work;
    // Only the low byte of the list value is kept. Modes other than 0, 1 and 2 take the smallest
    // shape here and the third model in CrystalDisplay.
    w->mode = static_cast<uint8_t>(w->value);
    switch (w->mode) {
    case kCrystalToppling:
        w->flags = kCrystalFlags;
        w->user0.f = 0.0f;
        CreateCollision(task, kToppleShapes, 2, kKindObject);
        break;
    case kCrystalSmall:
        CreateCollision(task, &kCrystalShapes[0], 1, kKindObject);
        break;
    case kCrystalMiddle:
        CreateCollision(task, &kCrystalShapes[1], 1, kKindObject);
        break;
    default:
        CreateCollision(task, &kCrystalShapes[2], 1, kKindObject);
        break;
    }
    task->exec = CrystalExec;
    task->display = CrystalDisplay;
}

void CrystalExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kCrystalToppling) {
        // The flag is never taken back, so the crystal goes on falling when the player moves away
        // again.
        if ((w->flags & kToppling) == 0 && PlayerWithin(w, kToppleNear)) w->flags |= kToppling;
        if ((w->flags & kToppling) != 0 && (w->flags & kDown) == 0) {
            w->user0.f += kToppleStep;
            if (w->user0.f > kToppleEnd) {
                w->user0.f = kToppleEnd;
                // Setting this flag stops the animation at its last frame and makes the sound play
                // a single time.
                w->flags |= kDown;
                PlaySE(kToppleSound, nullptr, 0, 0);
            }
        }
    } else if (Random01() < kSparkleChance) {
        // With a chance of 0.01 a run, a sparkle comes about once in 100 frames. It appears 7 to
        // 11 above the crystal's position and up to 4 along x and z.
        const VECTOR at{w->position.x + 4.0f * Random01(), w->position.y + 7.0f + 4.0f * Random01(),
                        w->position.z + 4.0f * Random01()};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSparkle(&at, &still, kSparkleScale, kSparkleSpin);
    }
    Register(w);
    CrystalDisplay(task);
}

void CrystalDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    SetTexList(art.objectTexList);
    // The material attributes are saved before the no-light bit is disabled and restored at the
    // end, so the change does not reach later draws.
    SaveMaterialAttr();
    DisableMaterialAttr(0, kNoLightBit);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    if (w->mode == kCrystalToppling)
        DrawActionEx(art.topplingCrystal, w->user0.f, 0);
    else
        DrawObjectClip(art.crystals[w->mode == kCrystalSmall ? 0 : w->mode == kCrystalMiddle ? 1 : 2], 1.0f);
    hxPopMatrix1();
    RestoreMaterialAttr();
}

void IceBlockLoad(Task* task) {
    LoadIce(task);
    task->exec = IceBlockExec;
}

void IceBlockBreakLoad(Task* task) {
    LoadIce(task);
    // IceShatterExec sets no starting values of its own, so its lift, spread and spin must be
    // ready before the block can break.
    task->work->user0.f = kShatterLift;
    task->work->user1.f = 0.0f;
    task->work->userWord = 0;
    task->exec = IceBlockBreakExec;
}

void IceBlockExec(Task* task) {
    if (CheckRangeOut(task)) return;
    Register(task->work);
    IceBlockDisplay(task);
}

void IceBlockBreakExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Drawing comes before the hit test, so the block is still shown whole on the frame in which
    // it breaks.
    IceBlockDisplay(task);
    if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
        // The shatter takes over from the next call. The block is registered one last time below;
        // after that nothing registers it, and the pieces have no collision.
        task->exec = IceShatterExec;
        task->display = IceShatterExec;
        PlaySE(kShatterSound, nullptr, 0, 0);
        StartVibration(0, 0);
    }
    Register(w);
}

void IceBlockDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawModelMeshSortedClip(art.iceBlocks[Kind(w)][0], 0, 1.0f);
    DrawModelMeshSortedClip(art.iceBlocks[Kind(w)][1], 0, 1.0f);
    hxPopMatrix1();
}

void IceShatterExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // The lift falls from 3.0 by 0.2 a frame and so needs about 65 steps to pass -10, when the
    // object is deleted.
    if (w->user0.f < kShatterGone) {
        DeleteSetObject(task);
        return;
    }
    // The function is also the display callback, so motion is held during a pause while the pieces
    // are still drawn.
    if (IsGamePaused() == 0) {
        w->userWord = static_cast<int16_t>(w->userWord + kShatterSpin);
        w->user1.f += kShatterSpread;
        w->user0.f -= kShatterFall;
        // Position adds up the lift frame by frame, and the piece offset below adds the current
        // lift once more. On the first step the lift is 2.8: the block rises by 2.8 and its pieces
        // are drawn 2.8 higher still.
        w->position.y += w->user0.f;
    }
    // Leaving only after the motion step keeps the shatter on time when drawing is skipped.
    if (DrawsSkipped()) return;
    const YorrelArt& art = GetYorrelArt();
    const uint8_t kind = Kind(w);
    const float r = w->user1.f, lift = w->user0.f;
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    for (int32_t i = 0; i < kIcePieceCounts[kind]; ++i) {
        const IcePiece& piece = art.icePieces[kind][i];
        hxPushCurrentMatrix();
        // Each piece leaves its own offset along its own direction, r units out after r steps,
        // while all share one spin angle and one shrinking scale.
        hxTranslate(nullptr, hxSin(piece.direction) * r + piece.offset.x, lift + piece.offset.y,
                    hxCos(piece.direction) * r + piece.offset.z);
        hxRotateY(nullptr, w->userWord);
        const float s = 1.0f - r / kPieceShrink;
        hxScale(nullptr, s, s, s);
        DrawModelPolySortedClip(piece.model, 0, s);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}
