/*
 * Runs the level's small breakable and touchable objects: cones, buckets, glass panels, the bell,
 * single rings and the arcade tops. An entry function creates the collision, sets the first state
 * and, while the object is in range, goes on to its running step in the same frame. A running step
 * reads the touch left on its work, reacts, then registers its collision and draws. Breaking swaps
 * the exec or the mode, so later frames move pieces or remove the object. The work's scale, user
 * and counter fields carry speeds, phases, colours or delays depending on the object, so a field's
 * meaning holds only within one object's functions.
 */
#include "stages/rastovinbreakables.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/objectmodels.h"
#include "content/rastovin.h"
#include "content/rastovinstreet.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/rastovin.h"
#include "stages/rastovinstreetkit.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kKind = 4;
// Angles are integers with 65536 to a turn, so one degree is about 182.04 units. The casts
// truncate: 1 degree becomes 182 and 2 degrees become 364.
constexpr float kDegree = 65536.0f / 360.0f;

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t push, uint8_t damage) {
    return CollisionShape{0, form, push, damage, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

// The heading from p to w, with x as the sine part and z as the cosine part. BucketPieceExec moves
// by the same convention, so a piece given this yaw flies away from the player.
int32_t AwayFrom(const TaskWork* w, const TaskWork* p) {
    return hxRadiansToAngle(std::atan2(w->position.x - p->position.x, w->position.z - p->position.z));
}

// The skip test comes before the push, so an early return leaves the matrix stack balanced.
void DrawTree(const TaskWork* w, const OBJECT* tree, bool late) {
    if (DrawsSkipped()) return;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    PlaceAtWorkZXY(w);
    if (late)
        LateDrawObject(tree, 0);
    else
        DrawObject(tree);
    hxPopMatrix1();
}

// Cones: the kind in userByte, the heading in user0, the speeds in scale x (horizontal) and y.
constexpr int32_t kSoundCone = 118;
const CollisionShape kConeShape = Shape(ShapeCapsule, {0.0f, 2.0f, 0.0f}, 3.0f, 1.5f, 0.0f, 0x20, 0xE0);

void DrawCone(Task* task) {
    const TaskWork* w = task->work;
    DrawTree(w, GetRastovinStreetArt().cone[w->userByte & 1], false);
}

// A cone is at rest when both speeds are zero, and only then does it take a touch; one in motion
// can't be kicked again until it stops. A kick at ground speed 3 gives 4.5 along the ground and 2
// upward.
void ConeExec(Task* task) {
    TaskWork* w = task->work;
    const bool moving = w->scale.x != 0.0f || w->scale.y != 0.0f;
    if (CheckRangeOut(task)) {
        if (moving) DeleteSetObject(task); // a kicked cone is gone for the act
        return;
    }
    if (moving) {
        // The ground is sampled before the move, so the test below compares the new height with
        // the ground under the old x and z.
        const float ground = GetGroundHeight(w->position.x, w->position.y + 2.0f, w->position.z, nullptr);
        w->position.x -= hxSin(w->user0.i) * w->scale.x;
        w->position.y += w->scale.y;
        w->position.z += hxCos(w->user0.i) * w->scale.x;
        if (ground == kNoGround || w->position.y > ground) {
            w->scale.y -= 0.1f;
        } else {
            // Each grounded frame takes 0.5 off the slide, so 4.5 is used up after nine of them. A
            // fall of -2 bounces back as 1, while one of -1 or gentler ends at 0, which lets the
            // cone come to rest.
            w->scale.x = std::max(0.0f, w->scale.x - 0.5f);
            w->scale.y = w->scale.y < -1.0f ? w->scale.y * -0.5f : 0.0f;
            w->position.y = ground;
        }
    } else if (TakeTouch(w) && PlayerTaskWorks[0] != nullptr) {
        const TaskWork* p = PlayerTaskWorks[0];
        const float s = PlayerGroundSpeed(0);
        w->scale.x = 1.5f * s;
        w->scale.y = s / 1.5f;
        // The quarter turn taken off matches the move above, which uses minus sine for x and
        // cosine for z. With the player straight behind on the x axis, atan2 gives 0, the heading
        // is -0x4000, and minus its sine is 1: the cone moves along +x, away from the player.
        w->user0.i =
            hxRadiansToAngle(std::atan2(w->position.z - p->position.z, w->position.x - p->position.x)) -
            0x4000;
        PlaySE(kSoundCone, nullptr, 0, 0);
    }
    RegisterCollision(w);
    DrawCone(task);
}

// The speeds must be zero before ConeExec runs, or it would treat the new cone as already kicked.
void ConeSetup(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->userByte = kind;
    w->scale = {0.0f, 0.0f, 0.0f};
    CreateCollision(task, &kConeShape, 1, kKind);
    task->exec = ConeExec;
    task->display = DrawCone;
    ConeExec(task);
}

// The bucket and its two pieces.
enum : uint8_t { kBucketSetup = 0, kBucketStanding = 1, kBucketBroken = 3 };
// A bucket piece's modes: its first frame, flying, and gone (removed).
enum : uint8_t { kBucketPieceSetUp = 0, kBucketPieceFlying = 1, kBucketPieceGone = 3 };
const CollisionShape kBucketShape = Shape(ShapeCylinder, {0.0f, 0.0f, 0.0f}, 5.0f, 12.0f, 0.0f, 0x00, 0xE0);

// Both pieces are drawn under one matrix, so together they show the whole bucket. The work's angle
// isn't applied here.
void DrawBucket(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    DrawObject(GetRastovinStreetArt().bucket[0]);
    DrawObject(GetRastovinStreetArt().bucket[1]);
    hxPopMatrix1();
}

// Piece work: mode, userByte landed, userWord counter, user0 spin yaw (degrees), user1 the model index,
// scale (horizontal speed, spin factor, y speed).
void DrawBucketPiece(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetRastovinObjectArt().list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + 3.0f, w->position.z);
    // user0 is a float in degrees here, unlike the integer angles, so it is converted at the draw.
    hxRotateY(nullptr, static_cast<int32_t>(w->user0.f * kDegree));
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawObject(GetRastovinStreetArt().bucket[w->user1.i & 1]);
    hxPopMatrix1();
}

// The piece hops with a falling launch speed until that speed is negative and it meets the ground,
// then follows the ground height while its slide runs out. The two pieces share this code and
// differ through scale y, which is 0 for the first and 1 for the second.
void BucketPieceExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBucketPieceSetUp) {
        w->mode = kBucketPieceFlying;
        w->userWord = 0;
    } else if (w->mode == kBucketPieceGone) {
        DestroyTask(task);
        return;
    }
    ANGLE3 slope{0, 0, 0};
    float ground = GetGroundHeight(w->position.x, w->position.y + 5.0f, w->position.z, &slope);
    // Ground tilted beyond about 45 degrees on one axis (cosine below 0.7) doesn't count as
    // ground; the low value lets a flying piece drop past it.
    if (hxCos(slope.x) * hxCos(slope.z) < 0.7f) ground = -10000.0f;
    const float factor = w->scale.y;
    if (w->userByte != 0) {
        w->position.y = ground;
    } else {
        // userWord counts frames since the last ground contact and acts as gravity. With scale z
        // at 1.5 the first step is 0.375 up, and the step turns downward at a count of 6.
        w->position.y += w->scale.z * 0.25f - static_cast<float>(w->userWord) * 0.0625f;
        w->scale.z -= 0.012f;
        const int32_t limit = slope.x + static_cast<int32_t>(factor * 90.0f * kDegree);
        // The first piece tips by 182 units a frame and the second by 364. The cap of 16748 above
        // the slope is 92 degrees, reached after about 92 and 46 frames.
        w->angle.x += static_cast<int32_t>((factor + 1.0f) * kDegree);
        if (w->angle.x > limit) w->angle.x = std::min(w->angle.x, slope.x + 16748);
        // Landing for good needs a negative launch speed. At 0.012 a frame, a start of 1.5 takes
        // about 125 frames; until then each contact only starts another hop.
        if (w->scale.z < 0.0f && w->position.y <= ground) w->userByte = 1;
        if (factor != 0.0f) w->user0.f += 1.0f;
        if (ground > w->position.y) {
            w->position.y = ground;
            // Clearing the counter removes the built-up gravity, so the next frame steps up again
            // with what is left of scale z.
            w->userWord = 0;
        }
    }
    // The second piece is turned 20 degrees from the first, so the two drift apart.
    const int32_t heading = w->angle.y + static_cast<int32_t>(factor * 20.0f * kDegree);
    w->position.x += hxSin(heading) * w->scale.x * 0.25f;
    w->position.z += hxCos(heading) * w->scale.x * 0.25f;
    ++w->userWord;
    w->scale.x = std::max(0.0f, w->scale.x - 0.01f);
    if (CheckRangeOut(task)) return;
    DrawBucketPiece(task);
}

// The broken bucket's task lives on without a shape or a drawing of its own, because the pieces
// are its children and run from here.
void BucketChildrenExec(Task* task) {
    if (CheckRangeOut(task)) return;
    RunChildTasks(task);
}

// Called each standing frame; it does nothing without a touch and a player 0. The mode change also
// tells BucketExec, after the call returns, not to register or draw the whole bucket.
void BucketBreak(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (!TakeTouch(w) || p == nullptr) return;
    // The floor of 0.5 makes even a slow touch throw the pieces, with 1 along the ground and 1.5
    // upward.
    const float s = std::max(PlayerGroundSpeed(0), 0.5f);
    w->mode = kBucketBroken;
    task->exec = BucketChildrenExec;
    task->display = nullptr;
    const int32_t yaw = AwayFrom(w, p);
    for (int32_t i = 0; i < 2; ++i) {
        Task* piece = CreateChildTask(kTaskFlagTaskWork, BucketPieceExec, task);
        if (piece == nullptr) break;
        piece->work->angle = {0, yaw, 0};
        piece->work->scale = {2.0f * s, static_cast<float>(i), 3.0f * s};
        piece->work->user1.i = i;
        piece->display = DrawBucketPiece;
    }
}

// The glass panels: userByte the break type, userWord the counter.
enum : uint8_t { kGlassCracking = 1, kGlassShattering = 2 };
constexpr int32_t kSoundCrack = 94, kSoundShatter = 95;
constexpr int16_t kCrackFrames = 5;
constexpr int32_t kGlassDelay = 60;
constexpr int16_t kShardLife = 200;
const CollisionShape kGlassShape = Shape(ShapeBox, {0.0f, -3.0f, 0.0f}, 20.0f, 6.0f, 20.0f, 0x77, 0xE0);
const CollisionShape kGlass2Shape = Shape(ShapeSphere, {0.0f, 0.0f, 0.0f}, 80.0f, 0.0f, 0.0f, 0xF0, 0x00);

// The glass goes through the late draw list, with the turns applied in x, y, z order.
void DrawGlass(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    LateDrawObject(GetRastovinStreetArt().glass, 0);
    hxPopMatrix1();
}

// Shard work: userByte type, userWord counter, user0 its OBJECT, scale (index, spin, delay).
void DrawShard(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    const auto* shard = static_cast<const OBJECT*>(w->user0.p);
    // Only the model is drawn, not the whole OBJECT: its pos was already added to the work's
    // position on the shard's first frame.
    if (shard != nullptr && shard->model != nullptr) LateDrawModel(shard->model, 0);
    hxPopMatrix1();
}

// A shard keeps its own copy of what it needs from the panel, since it outlives it. Its counter
// includes the waiting frames, so a shard with a delay of 60 moves for 140 frames before it is
// removed.
void GlassShardExec(Task* task) {
    TaskWork* w = task->work;
    const auto* shard = static_cast<const OBJECT*>(w->user0.p);
    const float i = w->scale.x;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        if (shard != nullptr)
            w->position = {w->position.x + shard->pos.x, w->position.y + shard->pos.y,
                           w->position.z + shard->pos.z};
        // Odd shards spin the other way, so neighbours don't turn alike.
        if (static_cast<int32_t>(i) % 2 != 0) w->scale.y = -w->scale.y;
        task->display = DrawShard;
    }
    ++w->userWord;
    // In the cracking type the shards hang in place for scale z frames. This matches the time
    // BreakGlass keeps the panel's collision, so the glass gives way as they start to move.
    if (w->userByte == kGlassCracking && w->userWord <= static_cast<int16_t>(w->scale.z)) {
        DrawShard(task);
        return;
    }
    if (w->userWord > kShardLife) {
        DestroyTask(task);
        return;
    }
    // Shards leave in a fan, 25 degrees apart by index: shard 0 along +x, shard 1 at 25 degrees,
    // shard 2 at 50.
    const float d = i * 25.0f;
    const auto da = static_cast<int32_t>(d * kDegree);
    const float spin = w->scale.y, n = static_cast<float>(w->userWord);
    const auto spinUnits = static_cast<int32_t>(spin * kDegree);
    if (w->userByte == kGlassShattering) {
        w->position.x += hxCos(da) * 0.5f;
        w->position.z += hxSin(da) * 0.5f;
        // Higher indexes are thrown higher. Shard 0 climbs until n is about 21 (1.3 / 0.0625),
        // shard 4 until 104.
        w->position.y += ((i + 1.0f) * 1.3f - n * 0.0625f) * 0.5f;
        w->angle.x += spinUnits;
        w->angle.y += spinUnits;
        w->angle.z += spinUnits;
    } else {
        // The counter already holds the delay, so these shards drop fast at once: after a delay of
        // 60, n is 61 and the first step is about 3.8 down, apart from the small spin term.
        w->position.y += spin * 0.1f - n * 0.0625f;
        w->position.x += hxCos(da) * 0.81f;
        w->position.z += hxSin(da) * 0.81f;
        w->angle.x += spinUnits;
        w->angle.y += 2 * spinUnits;
        w->angle.z += 2 * spinUnits;
    }
    DrawShard(task);
}

// Must first be called with userWord at 0, which is the sign that the shards haven't been made.
// They are free tasks, not children, so deleting the panel at the end leaves them flying. If a
// task can't be created, the panel breaks with fewer shards.
void BreakGlass(Task* task, int32_t delay) {
    TaskWork* w = task->work;
    if (w->userWord == 0) {
        const RastovinStreetArt& art = GetRastovinStreetArt();
        for (int32_t i = 0; i < kGlassShards; ++i) {
            Task* s = CreateTask(kTaskFlagTaskWork, 3, GlassShardExec);
            if (s == nullptr) break;
            s->work->position = w->position;
            s->work->user0.p = art.shards[i];
            s->work->userByte = w->userByte == kGlassCracking ? kGlassCracking : kGlassShattering;
            s->work->scale = {static_cast<float>(i), 2.0f * StreetRandom01(), static_cast<float>(delay)};
        }
    }
    ++w->userWord;
    // A cracking panel stays solid for delay calls and is deleted on the next one. The shattering
    // type skips this and goes on its first call.
    if (w->userByte == kGlassCracking && w->userWord <= delay) {
        RegisterCollision(w);
        return;
    }
    PlaySE(kSoundShatter, nullptr, 0, 0);
    DeleteSetObject(task);
}

// Draws first, because BreakGlass may delete the object. There is no range test here, so a break
// that has begun runs to its end.
void GlassBreakingExec(Task* task) {
    DrawGlass(task);
    BreakGlass(task, kGlassDelay);
}

// Contact from one side, chosen by whether angle z is zero, shatters the panel at once; other
// contact has to last before it cracks. Either way this frame still registers and draws the panel,
// and the break starts on the next.
void GlassRun(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const uint16_t above = w->flags & CollisionWorkTouchedAbove, below = w->flags & CollisionWorkStanding;
    if ((below != 0 && w->angle.z == 0) || (above != 0 && w->angle.z != 0)) {
        w->flags = static_cast<uint16_t>(w->flags & ~(CollisionWorkTouchedAbove | CollisionWorkStanding));
        w->userByte = kGlassShattering;
        w->userWord = 0;
        PlaySE(kSoundShatter, nullptr, 0, 0);
        task->exec = GlassBreakingExec;
    } else if ((w->flags & CollisionWorkTouched) != 0 || above != 0) {
        w->flags = static_cast<uint16_t>(
            w->flags & ~(CollisionWorkTouched | CollisionWorkTouchedAbove | CollisionWorkStanding));
        // The count needs touches on consecutive frames, since an untouched frame resets it. With
        // kCrackFrames at 5, the sixth touched frame starts the crack.
        if (++w->userWord > kCrackFrames) {
            w->userByte = kGlassCracking;
            w->userWord = 0;
            PlaySE(kSoundCrack, nullptr, 0, 0);
            task->exec = GlassBreakingExec;
        }
    } else {
        w->userWord = 0;
    }
    RegisterCollision(w);
    DrawGlass(task);
}

enum : uint8_t { kGlass2Setup = 0, kGlass2Waiting = 1, kGlass2Breaking = 2, kGlass2Gone = 3 };
constexpr float kGlass2Range = 2250000.0f;

// One touched frame is enough here, unlike GlassRun. The touch frame still draws the panel; from
// the next one only the shards are drawn.
void Glass2Run(Task* task) {
    if (CheckRangeOutDist(task, kGlass2Range)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kGlass2Waiting:
        if (TakeTouch(w)) {
            w->mode = kGlass2Breaking;
            w->userByte = kGlassCracking;
            w->userWord = 0;
        } else {
            RegisterCollision(w);
        }
        DrawGlass(task);
        break;
    case kGlass2Breaking:
        // With a delay of 1 the first call makes the shards and keeps the collision, and the
        // second plays the sound and deletes the panel.
        BreakGlass(task, 1);
        break;
    default:
        DeleteSetObject(task);
        break;
    }
}

// The bell: userByte the rings left, flags 0x100 hit registered and 0x200 swinging. The swinging child:
// the swing phase in user0, its swing direction in scale x and z, userByte 1 when touched this frame.
constexpr uint16_t kBellHit = 0x100, kBellSwinging = 0x200;
constexpr uint8_t kBellRings = 5;
constexpr int32_t kSoundBell = 93;
constexpr float kBellRingDrop = 70.0f;
constexpr int32_t kSwingStep = 1024;
constexpr float kSwingReach = 3094.0f;
const CollisionShape kBellShapes[2] = {
    Shape(ShapeCapsule, {0.0f, -30.0f, 0.0f}, 17.0f, 4.0f, 0.0f, 0x77, 0x00),
    Shape(ShapeCylinder, {0.0f, -48.0f, 0.0f}, 19.0f, 5.0f, 0.0f, 0x77, 0x00)};
const CollisionShape kBellSwingShape =
    Shape(ShapeCapsule, {0.0f, -60.0f, 0.0f}, 8.0f, 5.0f, 0.0f, 0x10, 0xEC);

// Runs inside the bell's matrix, so the body is placed by the frame's position and turn and adds
// only its own swing. It shares the hit and swinging bits in the bell's flags.
void RastovinBellSwingExec(Task* task) {
    TaskWork* w = task->work;
    Task* bell = task->parent;
    if (bell == nullptr) return;
    TaskWork* b = bell->work;
    if (!DrawsSkipped()) {
        hxPushCurrentMatrix();
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        DrawObject(GetRastovinStreetArt().bellBody);
        hxPopMatrix1();
    }
    const TaskWork* p = PlayerTaskWorks[0];
    w->userByte = static_cast<uint8_t>(TakeTouch(w)); // the bell reads it after this run
    if (w->userByte != 0 && (b->flags & kBellHit) == 0 && p != nullptr) {
        float v = PlayerGroundSpeed(0);
        // A slower touch starts no swing, but userByte still reports it, which keeps the bell from
        // clearing its hit bit.
        if (v >= 1.0f) {
            w->scale.x = hxSin(p->angle.y);
            w->scale.z = -hxCos(p->angle.y);
            v = std::min(v, 3.0f);
            b->flags = static_cast<uint16_t>(b->flags | kBellHit | kBellSwinging);
            // The speed is cut to a whole number of turns, 1 to 3, so the swing ends exactly at
            // phase 0. A speed of 2.7 gives 2 turns, which at 1024 a frame is 128 frames.
            w->user0.i = static_cast<int32_t>(v) * 65536;
        }
    }
    if ((b->flags & kBellSwinging) != 0) {
        if ((w->user0.i & 0x3FF00) == 0) {
            b->flags = static_cast<uint16_t>(b->flags & ~kBellSwinging);
        } else {
            const int32_t bits = (w->user0.i >> 8) & 0xFF;
            // These are the quarter points of a turn, where the sine is 1 or -1 and the swing is
            // widest. The step moves this byte by 4, so both values are met exactly and a turn
            // rings twice.
            if (bits == 0xC0 || bits == 0x40)
                PlaySE3D(kSoundBell, nullptr, 0, 64, w->position.x, w->position.y, w->position.z);
            w->user0.i -= kSwingStep;
            const float s = hxSin(w->user0.i);
            // The reach of 3094 is about 17 degrees. The last step brings the phase to 0 and both
            // angles with it, so the body hangs straight before the swinging bit is cleared.
            w->angle.x = static_cast<int32_t>(s * w->scale.x * kSwingReach);
            w->angle.z = static_cast<int32_t>(s * w->scale.z * kSwingReach);
        }
    } else {
        // Registered only while not swinging, so a swinging body takes no new touch.
        RegisterCollision(w);
    }
}

// The child runs before the bell tests its own touch. If both are touched in one frame and the
// child starts a swing, its hit bit is already set and the bell scatters no rings.
void RastovinBellExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // The bell's scale holds its colour, not a size; ResetStreetColour below keeps the colour from
    // reaching later draws.
    const float colour[4] = {0.0f, w->scale.x, w->scale.y, w->scale.z};
    SetMaterialColor(colour);
    PushRastovinObjectMatrix(w);
    hxPushCurrentMatrix();
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (!DrawsSkipped()) DrawObject(GetRastovinStreetArt().bellFrame);
    // Must stay between the push and the two pops, since the child draws with this matrix.
    RunChildTasks(task);
    hxPopMatrix1();
    hxPopMatrix1();
    ResetStreetColour();
    const TaskWork* swing = task->child != nullptr ? task->child->work : nullptr;
    const bool touched = TakeTouch(w) != 0;
    // userByte is the size of the next scatter: 5 rings, then 4, 3, 2 and 1, and after that only
    // the sound. The hit bit lets one contact count once; it clears when neither part is touched
    // and the swing is back at phase 0.
    if (touched && (w->flags & kBellHit) == 0) {
        const int32_t n = w->userByte;
        if (n > 0) {
            w->userByte = static_cast<uint8_t>(n - 1);
            ScatterRingsAt(w->position.x, w->position.y - kBellRingDrop, w->position.z, n);
        }
        PlaySE(kSoundBell, nullptr, 0, 0);
        w->flags = static_cast<uint16_t>(w->flags | kBellHit);
    } else if (!touched && (w->flags & (kBellHit | kBellSwinging)) == kBellHit &&
               (swing == nullptr || (swing->userByte == 0 && swing->user0.i == 0))) {
        w->flags = static_cast<uint16_t>(w->flags & ~kBellHit);
    }
    RegisterCollision(w);
}

// "O RING2".
enum : uint8_t { kRing2Setup = 0, kRing2Waiting = 1, kRing2Taken = 2 };
constexpr float kRing2Range = 250000.0f;
constexpr int32_t kRing2Spin = 364;
constexpr int32_t kSoundRing = 7;
const CollisionShape kRing2Shape = Shape(ShapeSphere, {0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0xB0, 0x00);
constexpr uint32_t kRingCollisionKind = 7;
constexpr uint32_t kNoLightAttr = 0x80000;

void DrawRing2(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SaveMaterialAttr();
    // The attribute change is held between the save and the restore, so it applies to the ring
    // alone.
    DisableMaterialAttr(kNoLightAttr, kNoLightAttr);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(GetSetObjectModel(SetObjectModel::kRing));
    hxPopMatrix1();
    RestoreMaterialAttr();
}

// The arcade tops: the index in userByte.
constexpr uint16_t kArcadeTopHit = CollisionWorkTouchedAbove;
constexpr float kArcadeBounce = 3.0f;
const CollisionShape kArcadeShapes[2] = {
    Shape(ShapeBox, {10.0f, -4.0f, 0.0f}, 10.0f, 2.0f, 28.0f, 0x20, 0xE0),
    Shape(ShapeBox, {10.0f, -6.0f, 0.0f}, 10.0f, 2.0f, 28.0f, 0x27, 0xE0)};

void DrawArcade(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushRastovinObjectMatrix(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    LateDrawObject(GetRastovinStreetArt().arcade[w->userByte % 3], 0);
    hxPopMatrix1();
}

// The touch bit only says that something is on top, so the hit list is searched for each of the
// two players, and one found there is bounced upward.
void ArcadeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if ((w->flags & kArcadeTopHit) != 0) {
        w->flags = static_cast<uint16_t>(w->flags & ~kArcadeTopHit);
        const CollisionInfo* info = w->collision;
        for (int32_t n = 0; n < 2 && info != nullptr; ++n) {
            const TaskWork* p = PlayerTaskWorks[n];
            if (p == nullptr) continue;
            // The second bound keeps the index inside the hit array whatever the count says.
            for (int32_t h = 0; h < info->hitCount && h < kCollisionHitSlots; ++h)
                if (info->hits[h].partner == p) {
                    // The break stops a player with several entries in the list from being bounced
                    // twice.
                    BouncePlayer(n, 0.0f, kArcadeBounce, 0.0f);
                    break;
                }
        }
    }
    DrawArcade(task);
    RegisterCollision(w);
}

} // namespace

void ConeInit(Task* task) {
    ConeSetup(task, 0);
}

void Cone2Init(Task* task) {
    ConeSetup(task, 1);
}

void BucketExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kBucketSetup) {
        CreateCollision(task, &kBucketShape, 1, kKind);
        task->display = DrawBucket;
        task->destructor = FreeChildTasksStub;
        w->mode = kBucketStanding;
    }
    // Runs before the collision is registered and the bucket drawn, so a bucket broken this frame
    // gets neither.
    BucketBreak(task);
    if (w->mode != kBucketStanding) return;
    RegisterCollision(w);
    DrawBucket(task);
}

// Until it is in range the panel stays in this exec. Once the collision exists GlassRun takes
// over, so the shape is created once.
void GlassExec(Task* task) {
    if (CheckRangeOut(task)) return;
    CreateCollision(task, &kGlassShape, 1, kKind);
    task->exec = GlassRun;
    task->display = DrawGlass;
    task->work->userWord = 0;
    GlassRun(task);
}

void Glass2Exec(Task* task) {
    if (CheckRangeOutDist(task, kGlass2Range)) return;
    TaskWork* w = task->work;
    if (w->mode == kGlass2Setup) {
        task->display = DrawGlass;
        // The radius is set only if the collision was made, since the call works on w->collision.
        if (CreateCollision(task, &kGlass2Shape, 1, kKind) != 0) SetCollisionRadius(w->collision, 200.0f);
        w->mode = kGlass2Waiting;
        task->exec = Glass2Run;
    }
    Glass2Run(task);
}

// The bell still works if the swinging child can't be created: RastovinBellExec accepts a missing
// child and uses its own two shapes.
void RastovinBellInit(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kBellShapes, 2, kKind);
    Task* swing = CreateChildTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3,
                                  RastovinBellSwingExec, task);
    if (swing != nullptr) {
        swing->work->angle = {0, w->angle.y, 0};
        swing->work->scale = {0.0f, 0.0f, 0.0f};
        CreateCollision(swing, &kBellSwingShape, 1, kKind);
    }
    w->flags = static_cast<uint16_t>(w->flags & ~(kBellHit | kBellSwinging));
    w->userByte = kBellRings;
    task->exec = RastovinBellExec;
    task->display = nullptr;
    task->destructor = FreeChildTasksStub;
    RastovinBellExec(task);
}

// A ring is counted once: the touch moves the mode on in the same step that adds it. It is still
// drawn that frame and is deleted on the next. The turn of 364 units is 2 degrees, so it spins
// round in about 180 frames.
void Ring2Exec(Task* task) {
    if (CheckRangeOutDist(task, kRing2Range)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kRing2Setup:
        CreateCollision(task, &kRing2Shape, 1, kRingCollisionKind);
        w->mode = kRing2Waiting;
        w->id = 11;
        task->display = DrawRing2;
        [[fallthrough]];
    case kRing2Waiting:
        if (TakeTouch(w)) {
            w->mode = kRing2Taken;
            AddRings(1);
            PlaySE(kSoundRing, nullptr, 0, 0);
        }
        RegisterCollision(w);
        w->angle.y += kRing2Spin;
        DrawRing2(task);
        break;
    default:
        DeleteSetObject(task);
        break;
    }
}

// Nothing is created while out of range. The index is kept in userByte and reduced modulo 3 when
// the model is picked.
void ArcadeInit(Task* task, int32_t index) {
    if (CheckRangeOut(task)) return;
    task->work->userByte = static_cast<uint8_t>(index);
    CreateCollision(task, kArcadeShapes, 2, kKind);
    task->exec = ArcadeExec;
    task->display = DrawArcade;
    ArcadeExec(task);
}
