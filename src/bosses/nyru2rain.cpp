/*
 * Runs the blob rain as a boss state plus short-lived tasks. The state function is called every
 * frame with the boss's task; on its first pass it creates the blobs, the core and the effects,
 * then watches counters in Nyru2BattleBlock. Blobs report by lowering blobsLeft and raising
 * merged; the core publishes its work pointer in core and raises coreHit, which the hopping blobs
 * read. The puddle's size follows blobsLeft, and the state ends when that count reaches zero. Each
 * task here steps its state first and then calls its own draw function.
 */
#include "bosses/nyru2rain.h"

#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/nyru2.h"
#include "bosses/nyru2ball.h"
#include "bosses/nyrubody.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyruservices.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kEnd = kNyru2SubEnding;
constexpr float kBall = kNyru2BallHeight;
// Integer division gives 182 units a degree, so 90 degrees comes to 16380 units instead of 16384.
// The headings built from it can bear that small error.
constexpr int32_t kDegree = 65536 / 360;
constexpr int32_t kBlobFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int16_t kFlashes = 5, kRings = 1, kEffectPause = 60;
constexpr float kMergedKick = 0.15f, kMergedLow = 0.05f, kPuddleDecay = 0.92f;
constexpr int32_t kPuddleStep = 4551;
constexpr int32_t kBurstSound = 346, kHomeSound = 347, kShotSound = 348;
// Blobs.
constexpr float kEdgeSquared = 8100.0f, kHopRate = 0.054444443f, kHopFrames = 36.734695f;
constexpr float kPunchHop = 50.0f, kShotFrames = 30.0f, kShotTop = 60.0f;
constexpr int32_t kFacingWindow = 0x2000;
constexpr int8_t kHops = 5;
constexpr float kFlow = 0.25f, kHome = 10.0f, kShrink = 0.97f, kGone = 0.1f;
constexpr int32_t kSquashStep = 3640;
constexpr float kSquashDecay = 0.98f, kFrameStep = 0.26666668f, kFrames = 8.0f;
constexpr uint16_t kAirborne = 0x100, kFlat = 0x200;
constexpr float kDrawScale = 0.4f;
constexpr uint32_t kControlAdd = 32;
// The core.
constexpr float kCoreRise = 0.3f, kCoreUp = 1.5f, kCoreLow = 30.0f, kCoreHigh = 60.0f, kCoreReach = 30.0f;
constexpr float kCoreFall = 0.16333333f, kCoreGone = -5.0f;
constexpr int32_t kSparkEvery = 31;
constexpr int8_t kCoreHitBlobs = 12;
constexpr uint32_t kControlNoFog = 16;
// Effects.
constexpr float kTrailFade = 0.06666667f, kLightLife = 0.16666667f, kLightEnd = 15.0f;
constexpr float kFadeFrom = 0.7f, kFadeRate = 3.3333333f;
constexpr int32_t kBlendAdd = 10, kBlendSource = 8, kBlendDest = 6;

// One per blob, owned by the blob task through work->user0.p. hops counts landings, and setting it
// to kHops makes the next landing the last. size serves as collision radius, draw scale and splash
// strength, so a change to it shows in all three.
struct BlobRecord {
    int32_t heading;
    int8_t hops;
    int32_t squashPhase;
    float squashAmplitude;
    float size;
};

constexpr CollisionShape Sphere(uint8_t damage, uint32_t flags, float r) {
    return CollisionShape{0, ShapeSphere, 0x77, damage, flags, {0, 0, 0}, r, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
}

// Builds the sprite tables on the first call and returns one of three shared records: 0 the burst,
// 1 the glow, 2 the trail. The index is not checked. The burst uses cells 0 to 7 of the effect
// textures, the glow 8 to 15 and the trail 16. The building has no lock, so it must stay on the
// game thread.
SpriteRecord* Sprite(int32_t which) {
    static SpriteAnimEntry burst[8], glow[8], trail[1];
    static SpriteRecord sprites[3] = {};
    static bool made = false;
    if (!made) {
        for (int16_t i = 0; i < 8; ++i) {
            burst[i] = SpriteAnimEntry{64, 64, 32, 32, 0, 0, 255, 255, i};
            glow[i] = SpriteAnimEntry{8, 8, 4, 4, 0, 0, 255, 255, int16_t(8 + i)};
        }
        trail[0] = SpriteAnimEntry{6, 6, 3, 3, 0, 0, 255, 255, 16};
        sprites[0] = SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, nullptr, burst};
        sprites[1] = SpriteRecord{{0, 0, 0}, 0.5f, 0.5f, 0, nullptr, glow};
        sprites[2] = SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, nullptr, trail};
        made = true;
    }
    SpriteRecord* s = &sprites[which];
    // The texture list is fetched again on each call instead of being kept from the first, so the
    // record follows the art currently loaded.
    s->texList = GetNyru2Art()->effectList;
    return s;
}

// Turns the current matrix by the camera's yaw and then its pitch, so a flat sprite drawn next
// faces the viewer. Call it after the translation; with no camera the matrix stays as it is.
void FaceCamera() {
    if (const TaskWork* cam = CameraTaskWork) {
        if (cam->angle.y != 0) hxRotateY(nullptr, cam->angle.y);
        if (cam->angle.x != 0) hxRotateX(nullptr, cam->angle.x);
    }
}

// Switching off sets a fixed source and destination pair; it does not bring back what was set
// before. Calls therefore cannot be nested, and each caller switches it off itself.
void Additive(bool on) {
    SetBlendMode(0, on ? kBlendAdd : kBlendSource);
    SetBlendMode(1, on ? kBlendAdd : kBlendDest);
}

BlobRecord* Record(Task* task) {
    return static_cast<BlobRecord*>(task->work->user0.p);
}

// Runs as the task's destructor, so the record is freed both when a blob ends itself and when the
// boss frees its children. The pointer is cleared so that Record then gives null.
void BlobDestroy(Task* task) {
    if (BlobRecord* r = Record(task)) GameFree(r);
    task->work->user0.p = nullptr;
}

// Measured on the floor plane from the world origin, not from the boss. Kept squared to spare a
// root; the limit 8100 is a distance of 90.
float FromCentreSquared(const TaskWork* w) {
    return w->position.x * w->position.x + w->position.z * w->position.z;
}

// Starts a jump that covers length along the heading by the time it is back at launch height.
// kHopRate and kHopFrames are twice and one over the same gravity, about 0.0272, so they must
// change together and match kNyru2Gravity. Example: a draw of 0 asks for a height of 10, giving vy
// 0.738 and 54.2 frames of flight; a length of 10 then needs a speed of 0.184 a frame.
void Hop(TaskWork* w, MotionWork* m, BlobRecord* r, float length) {
    const float vy = std::sqrt((Nyru2Random() * 10.0f + 10.0f) * kHopRate);
    const float t = vy * 2.0f * kHopFrames;
    const float speed = length / t;
    m->speed = VECTOR{hxCos(r->heading) * speed, vy, hxSin(r->heading) * speed};
    r->squashPhase = 0;
    r->squashAmplitude = 0.2f;
    w->mode = kNyru2BlobAirborne;
}

// Takes away all speed and lets the blob drop where it is. With hops already at kHops, its next
// touch of the floor counts as the final landing and it does not hop again.
void StopBlob(TaskWork* w, MotionWork* m, BlobRecord* r) {
    NyruSpawnSplash(w, 8, 1.2f, 0.0f);
    m->speed = VECTOR{0.0f, 0.0f, 0.0f};
    r->hops = kHops;
    w->mode = kNyru2BlobDropping;
}

Task* Boss(Task* task) {
    return task->parent;
}

void DrawLightRing(const TaskWork* w, float alpha) {
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kControlAdd);
    SetTexList(GetNyru2Art()->effectList);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + 0.5f, w->position.z);
    LateDrawObject(GetNyru2Art()->flash, 0);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
}

} // namespace

// Called each frame while the state lasts. Both ways out clear b.core together with the child
// tasks, because that pointer leads into the core task's work.
void Nyru2BlobRainState(Task* task, TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    if (w->subMode == kEnd) {
        FreeChildTasks(task);
        b.core = nullptr;
        return;
    }
    if (w->subMode == kNyru2RainStart) {
        NyruGlowVisible = 0;
        const int32_t c = NyruAngleToPlayer(w, 0);
        b.blobsLeft = 0;
        for (int32_t i = 0; i < kNyru2Blobs; ++i) {
            Task* blob = CreateChildTask(kBlobFlags, Nyru2BlobExec, task);
            // blobsLeft counts only the blobs really created. If creation stops early the rain
            // runs with fewer, and the puddle starts at the missing share of its size; with none
            // at all the state ends in this same call.
            if (blob == nullptr) break;
            blob->work->position = VECTOR{w->position.x, w->position.y + kBall, w->position.z};
            // The heading travels in user1.i until the blob's first step reads it. The spread is
            // about 90 degrees to either side of c, the angle toward the player.
            blob->work->user1.i = c + int32_t((90.0f - Nyru2Random() * 180.0f) * float(kDegree));
            ++b.blobsLeft;
        }
        NyruCreateChildTaskAt(kTaskFlagTaskWork, Nyru2CoreExec, task);
        if (Task* burst = NyruCreateChildTaskAt(kTaskFlagTaskWork, Nyru2BurstExec, task))
            burst->work->position.y += kBall;
        b.merged = b.coreHit = 0;
        body->displayFlags = uint16_t(body->displayFlags & ~Nyru2DisplayBall);
        Nyru2SetCollisionSet(w, Nyru2SetNone);
        body->bodyFlags |= NyruBodyHideDrips;
        b.flashesLeft = kFlashes;
        b.flashTimer = 0;
        b.ringsLeft = kRings;
        b.ringTimer = 0;
        PlaySE3D(kBurstSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        w->subMode = kNyru2RainFalling;
    }
    if (b.merged != 0) {
        body->displayFlags |= Nyru2DisplayPuddle;
        // The wobble is started again only once it has nearly died out, so blobs arriving close
        // together do not keep resetting it. From 0.15, at 0.92 a frame, it takes 14 frames to
        // fall below 0.05.
        if (b.puddleAmplitude < kMergedLow) b.puddleAmplitude = kMergedKick;
        b.merged = 0;
    }
    b.puddleAmplitude *= kPuddleDecay;
    b.puddlePhase += kPuddleStep;
    const float e = hxSin(b.puddlePhase) * b.puddleAmplitude;
    const float full = BossState.form->fullSize;
    // g is the share of blobs already home, with the wobble in it. Width takes the wobble twice
    // and height takes it once each way, so the puddle spreads as it flattens. With 12 of 24 left
    // and e at 0.1, g is 0.55, the width 0.605 and the height 0.495 of full size.
    const float g = (e + 1.0f) * float(kNyru2Blobs - b.blobsLeft) / float(kNyru2Blobs);
    NyruSetScale(body, (e + 1.0f) * full * g, g * full * (1.0f - e), (e + 1.0f) * full * g);
    // The timer starts at 0, so the first flash comes in the starting frame. Being tested below
    // zero after the decrement, a pause of 60 puts the flashes 61 frames apart.
    if (--b.flashTimer < 0 && b.flashesLeft > 0) {
        --b.flashesLeft;
        b.flashTimer = kEffectPause;
        Nyru2StartFlash(task, VECTOR{1.0f, 1.0f, 1.0f}, 0.0f);
    }
    if (--b.ringTimer < 0 && b.ringsLeft > 0) {
        --b.ringsLeft;
        b.ringTimer = kEffectPause;
        NyruCreateChildTaskAt(kTaskFlagTaskWork, Nyru2LightRingExec, task);
    }
    // Blobs leave the count when they reach the puddle, not when they vanish. The last ones may
    // still be shrinking here, and they are freed with the other children.
    if (b.blobsLeft > 0) return;
    Nyru2RequestWithFollowUp(w, kNyru2ModeRise, kNyru2ModeLeap);
    w->subMode = kEnd;
    FreeChildTasks(task);
    b.core = nullptr;
}

// Steps one blob through its modes. The switch picks the motion, the block after it applies
// gravity to hopping and dropping blobs, and the tail refreshes flags, collision radius and
// animation for whatever mode resulted. A blob set up in this call also makes its first hop in it.
void Nyru2BlobExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    Nyru2Block& b = Nyru2BattleBlock;
    // Both flags describe a single frame; they are cleared here and set again near the end from
    // the new mode.
    w->flags = uint16_t(w->flags & ~(kAirborne | kFlat));
    BlobRecord* r = Record(task);
    if (w->mode == kNyru2BlobStart) {
        r = static_cast<BlobRecord*>(GameCalloc(1, sizeof(BlobRecord)));
        if (r == nullptr) {
            // No record: this blob is dropped, and counts as home so the rain can end.
            --b.blobsLeft;
            FreeTask(task);
            return;
        }
        r->heading = w->user1.i;
        w->user0.p = r;
        // Set only once the record exists, so a blob freed before its first step has nothing to
        // release.
        task->destructor = BlobDestroy;
        VECTOR offset{Nyru2Random() * 5.0f + 12.0f, 0.0f, 0.0f};
        const int32_t tilt = int32_t(Nyru2Random() * 65536.0f);
        // Places the blob on a ring 12 to 17 units from the centre, standing upright along the
        // heading. The cosine part becomes distance along the heading and may be negative, so some
        // blobs start behind the centre.
        offset = VECTOR{offset.x * hxCos(tilt), offset.x * hxSin(tilt), 0.0f};
        const float c = hxCos(r->heading), s = hxSin(r->heading);
        w->position.x += offset.x * c, w->position.y += offset.y, w->position.z += offset.x * s;
        // Squaring favours small blobs. Sizes run from 2.5 to 4.75, and a draw of 0.5 gives 3.06
        // where an even spread would give 3.63.
        const float k = Nyru2Random() * 1.5f;
        r->size = k * k + 2.5f;
        NyruSpawnSplash(w, 8, 4.0f, 0.0f);
        // Shape 0 serves while the blob hops, and shape 1 starts disabled and replaces it only
        // during the flight at the core.
        const CollisionShape shapes[2] = {Sphere(0x21, ShapeDamageable, r->size),
                                          Sphere(0x41, ShapeDamageable | ShapeDisabled, r->size)};
        CreateCollision(task, shapes, 2, 2);
        // From here on user1 is the glow's animation frame. The heading it carried is already in
        // the record, and the old bits must not be read as a float.
        w->user1.f = 0.0f;
        task->display = Nyru2BlobDraw;
        w->mode = kNyru2BlobHop;
    }
    if (r == nullptr) return;
    switch (w->mode) {
    case kNyru2BlobHop:
        Hop(w, m, r, Nyru2Random() * 10.0f + 10.0f);
        break;
    case kNyru2BlobAirborne:
        // A core hit is noticed only in this mode. A blob flying at the core finishes its flight
        // first, and blobs on the floor are on their way home already.
        if (FromCentreSquared(w) >= kEdgeSquared || b.coreHit != 0) {
            StopBlob(w, m, r);
        } else if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags = uint16_t(w->flags & ~CollisionWorkDamaged);
            NyruSpawnSplash(w, 8, 1.2f, 0.0f);
            const TaskWork* p = Nyru2Player1();
            const TaskWork* boss = Boss(task) != nullptr ? Boss(task)->work : nullptr;
            if (p != nullptr && boss != nullptr) {
                const int32_t toBoss =
                    NyruBearing(p->position.x, p->position.z, boss->position.x, boss->position.z);
                // The player's facing is compared with the direction from player to boss. Within
                // 45 degrees either way the blob is shot at the core; otherwise it is knocked 50
                // units along the player's facing and lands for good.
                if (std::abs(DiffAngle(p->angle.y, toBoss)) < kFacingWindow) {
                    w->mode = kNyru2BlobShot;
                } else {
                    r->heading = p->angle.y;
                    Hop(w, m, r, kPunchHop);
                    r->hops = kHops;
                }
            }
        }
        break;
    case kNyru2BlobShot: {
        if (w->collision != nullptr) w->collision->kind = 1;
        const TaskWork* core = b.core;
        const VECTOR to = core != nullptr ? core->position : w->position;
        // Aims at where the core is now and would arrive in 30 frames. The speed is not corrected
        // later, so a core that moves in the meantime can be missed, and the blob flies on to the
        // edge or the height limit.
        m->speed = VECTOR{(to.x - w->position.x) / kShotFrames, (to.y - w->position.y) / kShotFrames,
                          (to.z - w->position.z) / kShotFrames};
        DisableCollisionShape(w, 0);
        EnableCollisionShape(w, 1);
        PlaySE3D(kShotSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        w->mode = kNyru2BlobFlying;
        break;
    }
    case kNyru2BlobFlying:
        w->position.x += m->speed.x, w->position.y += m->speed.y, w->position.z += m->speed.z;
        // The trail is a child of the boss, so it can outlast the blob and is still freed when the
        // rain ends. Its position is set after creation because it belongs at the blob.
        if (Task* t = NyruCreateChildTaskAt(kTaskFlagTaskWork, Nyru2BlobTrailExec, Boss(task)))
            t->work->position = w->position;
        if (FromCentreSquared(w) >= kEdgeSquared || w->position.y > kShotTop) {
            StopBlob(w, m, r);
            // Puts back the shape pair that the shot swapped.
            EnableCollisionShape(w, 0);
            DisableCollisionShape(w, 1);
        }
        break;
    case kNyru2BlobLanded:
        w->position.y = 0.0f;
        w->mode = kNyru2BlobFlowing;
        break;
    case kNyru2BlobFlowing:
    case kNyru2BlobShrinking:
        if (const Task* boss = Boss(task); boss != nullptr && boss->work != nullptr) {
            const float dx = boss->work->position.x - w->position.x,
                        dz = boss->work->position.z - w->position.z;
            const float d = std::sqrt(dx * dx + dz * dz);
            // The test for zero distance keeps the division valid when the blob lies exactly at
            // the boss. The flow goes on while shrinking, so the blob slides further in as it
            // disappears.
            if (d > 0.0f) w->position.x += dx / d * kFlow, w->position.z += dz / d * kFlow;
            if (w->mode == kNyru2BlobFlowing && d < kHome) w->mode = kNyru2BlobHome;
        }
        if (w->mode == kNyru2BlobShrinking) {
            // At 3 percent a frame, a blob of size 2.5 takes 106 frames to fall below 0.1 and one
            // of 4.75 takes 127. The return must follow FreeTask at once, since the code below
            // still uses w and r.
            r->size *= kShrink;
            if (r->size < kGone) {
                FreeTask(task);
                return;
            }
        }
        break;
    case kNyru2BlobHome:
        // This mode lasts one frame, so each blob is counted exactly once. The sound plays for
        // every second arrival, when the remaining count is even.
        --b.blobsLeft;
        b.merged = 1;
        if ((b.blobsLeft & 1) == 0)
            PlaySE3D(kHomeSound, w, 1, 0, w->position.x, w->position.y, w->position.z);
        w->mode = kNyru2BlobShrinking;
        break;
    default:
        break;
    }
    if (w->mode == kNyru2BlobAirborne || w->mode == kNyru2BlobDropping) {
        m->speed.y -= kNyru2Gravity;
        w->position.x += m->speed.x, w->position.y += m->speed.y, w->position.z += m->speed.z;
        if (w->position.y <= 0.0f) {
            w->position.y = 0.0f;
            // A blob left alone makes five hops: the first four landings send it back to the hop
            // mode, and the fifth leaves it on the floor.
            if (++r->hops >= kHops) {
                NyruSpawnSplash(w, 8, r->size * 0.6f, 0.0f);
                w->mode = kNyru2BlobLanded;
            } else {
                NyruSpawnSplash(w, 6, r->size * 0.3f, 0.0f);
                w->mode = kNyru2BlobHop;
            }
        }
    }
    // Relies on the order of the blob modes: everything up to kNyru2BlobFlying is off the floor
    // and everything after it is a puddle. A new mode must be placed on the right side.
    const bool up = w->mode <= kNyru2BlobFlying;
    if (up) w->flags |= kAirborne;
    r->squashPhase += kSquashStep;
    r->squashAmplitude *= kSquashDecay;
    if (!up) w->flags |= kFlat;
    // A blob on the floor keeps its shape but with radius 0.
    if (CollisionShape* s = GetCollisionShape(w, 0)) s->a = up ? r->size : 0.0f;
    w->user1.f += kFrameStep;
    // Subtracting keeps the fraction and holds the index within the glow's eight entries.
    if (w->user1.f >= kFrames) w->user1.f -= kFrames;
    Nyru2BlobDraw(task);
    RegisterCollision(w);
}

void Nyru2BlobDraw(Task* task) {
    const BlobRecord* r = Record(task);
    if (r == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const NyruBody* body = BossState.body;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kControlAdd);
    SetTexList(body != nullptr ? body->texList : GetNyru2Art()->bodyList);
    SetTexture(4);
    const float s = r->size * kDrawScale;
    // Width follows the cosine and height the sine, a quarter cycle apart, so the blob changes
    // shape instead of merely pulsing. The phase step is 20 degrees, which makes a cycle 18
    // frames.
    const float sx = (1.0f - hxCos(r->squashPhase) * r->squashAmplitude) * s;
    const float sy = (1.0f - hxSin(r->squashPhase) * r->squashAmplitude) * s;
    hxPushCurrentMatrix();
    const bool flat = (w->flags & kFlat) != 0;
    hxTranslate(nullptr, w->position.x, w->position.y + (flat ? 0.0f : r->size), w->position.z);
    // The squash is scaled inside its own matrix level, so the glow drawn afterwards keeps the
    // position but not the distortion.
    hxPushCurrentMatrix();
    hxScale(nullptr, sx, sy, sx);
    DrawObjectMeshSortedPreset(flat ? GetNyruArt()->puddle : GetNyru2Art()->blob);
    hxPopMatrix1();
    if (!flat) {
        Additive(true);
        SetMaterialARGB(1.0f, 0.0f, 0.0f, 0.0f);
        FaceCamera();
        DrawSprite3D(Sprite(1), int32_t(w->user1.f), 0x20);
        ResetMaterialColor();
        Additive(false);
    }
    hxPopMatrix1();
    hxSetControlFlags(control);
}

// Moves the core from the floor to its hover and down again. It has no collision until it reaches
// height 30, so it cannot be struck while rising, and the registration at the end is skipped until
// then.
void Nyru2CoreExec(Task* task) {
    TaskWork* w = task->work;
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->mode) {
    case kNyru2CoreSetUp:
        w->position.y = BossState.form->meltDepth * 0.5f;
        b.core = w;
        task->display = Nyru2CoreDraw;
        w->mode = kNyru2CoreRising;
        [[fallthrough]];
    case kNyru2CoreRising:
        w->position.y += kCoreRise;
        if (w->position.y >= kCoreLow) {
            const CollisionShape shape = Sphere(0x41, ShapeDamageable, 5.0f);
            CreateCollision(task, &shape, 1, 2);
            w->mode = kNyru2CoreHover;
        }
        break;
    case kNyru2CoreHover: {
        const TaskWork* p = Nyru2Player1();
        bool near = false;
        if (p != nullptr) {
            const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
            near = w->position.y - p->position.y < kCoreReach && std::sqrt(dx * dx + dz * dz) < kCoreReach;
        }
        // Climbs at 1.5 a frame while the player is near and sinks at 0.3 otherwise. The full way
        // from 30 to 60 takes at least 20 frames, and the way back 100.
        w->position.y = std::clamp(w->position.y + (near ? kCoreUp : -kCoreRise), kCoreLow, kCoreHigh);
        // With 11 or fewer blobs left the core falls by itself and coreHit stays 0, so the blobs
        // still hopping carry on.
        if (b.blobsLeft >= kCoreHitBlobs) {
            if ((w->flags & CollisionWorkDamaged) != 0) {
                w->flags = uint16_t(w->flags & ~CollisionWorkDamaged);
                NyruGlowVisible = 0;
                b.coreHit = 1;
                w->mode = kNyru2CoreStruck;
            }
        } else {
            w->user1.f = kCoreFall;
            w->mode = kNyru2CoreFalling;
        }
        break;
    }
    case kNyru2CoreStruck:
        w->user1.f = kCoreFall;
        w->mode = kNyru2CoreFalling;
        break;
    case kNyru2CoreFalling:
        // The speed starts slightly upward, so the core lifts a little before it drops.
        w->user1.f -= kNyru2Gravity;
        w->position.y += w->user1.f;
        if (w->position.y < kCoreGone) {
            NyruSpawnSplash(w, 16, 2.0f, 0.0f);
            // Only makes the puddle wobble; the core is not part of blobsLeft. The shared pointer
            // is cleared before the task goes, so that no blob aims at freed work.
            b.merged = 1;
            if (b.core == w) b.core = nullptr;
            FreeTask(task);
            return;
        }
        break;
    default:
        break;
    }
    // Every 31 calls, in all modes, a spark is made at the core and the glow is switched on again.
    // The spark is not a child of the boss, so the end of the rain does not free it.
    if (++w->userWord >= kSparkEvery) {
        w->userWord = 0;
        if (Task* spark = CreateTask(kTaskFlagTaskWork, 3, NyruHitSparkExec))
            spark->work->position = w->position;
        NyruGlowVisible = 1;
    }
    Nyru2CoreDraw(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void Nyru2CoreDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags((control & ~kControlNoFog) | kControlAdd);
    const NyruBody* body = BossState.body;
    SetTexList(body != nullptr ? body->texList : GetNyru2Art()->bodyList);
    // After a hit the core is drawn in the white material on odd frames of the body's counter.
    // coreHit stays set until the next rain, so the blinking lasts as long as the core does.
    const bool blink = Nyru2BattleBlock.coreHit != 0 && body != nullptr && (body->frameCounter & 1) != 0;
    if (blink) SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObjectMeshSortedPreset(GetNyru2Art()->brain);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(control);
}

void Nyru2BurstExec(Task* task) {
    TaskWork* w = task->work;
    task->display = Nyru2BurstDraw;
    w->user0.f += kFrameStep;
    // Tested before drawing, so the index never reaches 8, one past the last burst entry. The
    // animation takes about 30 frames.
    if (w->user0.f >= kFrames) {
        FreeTask(task);
        return;
    }
    Nyru2BurstDraw(task);
}

void Nyru2BurstDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    Additive(true);
    SetMaterialARGB(0.5f, 0.0f, 0.0f, 0.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    FaceCamera();
    LateDrawSprite3D(Sprite(0), int32_t(w->user0.f), 0x30, 4);
    hxPopMatrix1();
    ResetMaterialColor();
    Additive(false);
}

void Nyru2BlobTrailExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru2TrailSetUp) {
        w->user0.f = 1.0f;
        task->display = Nyru2BlobTrailDraw;
        w->mode = kNyru2TrailShown;
    }
    // The life falls from 1 by a fifteenth a frame, so a trail piece shows for about 14 frames.
    w->user0.f -= kTrailFade;
    if (w->user0.f <= 0.0f) {
        FreeTask(task);
        return;
    }
    Nyru2BlobTrailDraw(task);
}

void Nyru2BlobTrailDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float a = w->user0.f;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kControlAdd);
    Additive(true);
    // As a goes from 0.93 down to 0.07, the colour values go from -0.07 to -0.93 and the sprite
    // shrinks in step. The record is shared by all trails, so the size must be set before each
    // draw.
    SetMaterialARGB(0.0f, a - 1.0f, a - 1.0f, a - 1.0f);
    SpriteRecord* s = Sprite(2);
    s->sx = s->sy = a;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    FaceCamera();
    LateDrawSprite3D(s, 0, 0x30, 4);
    hxPopMatrix1();
    ResetMaterialColor();
    Additive(false);
    hxSetControlFlags(control);
}

void Nyru2LightRingExec(Task* task) {
    TaskWork* w = task->work;
    task->display = Nyru2LightRingDraw;
    // A sixth a frame up to 15 gives the ring a life of about 90 frames.
    w->user0.f += kLightLife;
    if (w->user0.f >= kLightEnd) {
        FreeTask(task);
        return;
    }
    Nyru2LightRingDraw(task);
}

void Nyru2LightRingDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float r = w->user0.f / kLightEnd;
    // Full strength for the first 70 percent of its life, then a straight fade to zero: at 0.85
    // the alpha is 0.5.
    DrawLightRing(w, r > kFadeFrom ? (r - kFadeFrom) * -kFadeRate + 1.0f : 1.0f);
}
