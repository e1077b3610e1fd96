/*
 * Runs the wind effects of a level: updraft volumes that push players up, drifting leaves, paths
 * that carry a player along, and leaf spirals round the vertical axis. Each exec function advances
 * its task by one frame, and those with a setup mode spend their first call filling in state and
 * return before moving or drawing anything. The two updraft volumes share PushPlayer for the lift
 * and NewLeaf for their leaves, while the two path tasks share the per-player bits and 16-bit
 * counters packed into TaskWork. What a TaskWork or MotionWork word means depends on the exec
 * function that owns the task, so a change to one layout must be followed through its creator, its
 * exec and its draw.
 */
#include "stages/thimbraywind.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/thimbray.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/placedobject.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kPlayers = 2;
constexpr int32_t kLowDetail = 2;
constexpr int32_t kEnterCap = 32;
constexpr float kPushClosing = 0.1f;
constexpr int32_t kLeafLevel = 6;
constexpr float kDegToAngle = 65536.0f / 360.0f;

float Random() {
    return StageRandomUnit();
}
int32_t RandomAngle() {
    return static_cast<int32_t>(Random() * 65536.0f);
}
// Gates most leaf spawning and leaf drawing: a ClipLevel of 0 or 1 passes, 2 and above does not.
// Pushes and rides do not depend on it, so play stays the same at low detail.
bool Detailed() {
    return ClipLevel < kLowDetail;
}
float Square(float v) {
    return v * v;
}
float Distance(const VECTOR& a, const VECTOR& b) {
    return std::sqrt(Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z));
}
float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    return std::sqrt(Square(a.x - b.x) + Square(a.z - b.z));
}
float Clamp(float v, float lo, float hi) {
    // NaN falls to the low end
    return v >= lo ? (v <= hi ? v : hi) : lo;
}

// Per-player bytes kept in one word: byte n for player n.
int32_t ByteOf(uint32_t word, int32_t n) {
    // The shift binds tighter than the mask, so the byte is moved down first and then cut out.
    // With word 0x0503, player 0 reads 3 and player 1 reads 5.
    return static_cast<int32_t>(word >> (8 * n) & 0xFF);
}
void SetByteOf(uint32_t& word, int32_t n, int32_t v) {
    const uint32_t shift = 8 * static_cast<uint32_t>(n);
    // Byte n is cleared before the new value is merged in, which leaves the other player's counter
    // untouched. Values are cut to 8 bits, so a counter kept here must be capped below 256.
    word = (word & ~(0xFFu << shift)) | (static_cast<uint32_t>(v) & 0xFF) << shift;
}

// Leaves. TaskWork: mode, subMode the kind (0-2), userByte the scale (16..48, drawn at /16), userWord the
// life left, angle x and y the spins, position. MotionWork: speed the velocity, words 0 and 1 the spin
// speeds, 2 the top height, 3 the player (player leaves) or the path (stream leaves), 4 the stream leaf's
// point index, 5 its distance along the path, 6 its speed, 7 the swing (spout leaves: angle, speed).
enum : uint8_t { kLeafStart = 0, kLeafStreamRun = 2, kLeafRising = 4, kLeafFalling = 7, kLeafGather = 8 };
constexpr int32_t kLeafLife = 100, kPlayerLeafLife = 300;
constexpr float kLeafSpinRange = 6553.6f;
constexpr float kLeafRiseStep = 0.1f;
constexpr float kLeafFallFloor = -1.0f;

// Position, top height and upward speed are set here because the leaf's own first frame builds on
// them; it adds only the random parts. Returns null when no task could be made, so callers that
// write more words must test the result.
Task* NewLeaf(TaskFunc exec, const VECTOR& at, float top, float upward) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kLeafLevel, exec);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->motionWork->words[2].f = top;
    t->motionWork->speed = {0.0f, upward, 0.0f};
    return t;
}

void RandomLeafLook(TaskWork* w, MotionWork* m) {
    w->angle.x = RandomAngle();
    w->angle.y = RandomAngle();
    // The spin is centred on zero: at most about 3276 units either way per frame, which is 18
    // degrees of a 65536-unit turn.
    m->words[0].i = static_cast<int32_t>((Random() - 0.5f) * kLeafSpinRange);
    m->words[1].i = static_cast<int32_t>((Random() - 0.5f) * kLeafSpinRange);
    w->userByte = static_cast<uint8_t>(16 + static_cast<int32_t>(Random() * 32.0f));
    // The remainder keeps the model index valid even if the random value were exactly 1.0, where
    // the product would be 3.
    w->subMode = static_cast<uint8_t>(static_cast<int32_t>(Random() * 3.0f) % kThimbrayLeaves);
}

void MoveAndSpin(TaskWork* w, const MotionWork* m) {
    w->position = {w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    w->angle.x += m->words[0].i;
    w->angle.y += m->words[1].i;
}

// The rising and falling of a volume leaf about its top.
void RiseOrFall(TaskWork* w, MotionWork* m) {
    VECTOR& v = m->speed;
    if (w->mode == kLeafRising) {
        // The leaf's current angles steer it: heading y gives the direction of a 0.1 sideways
        // step, and twice the tumble angle x gives the lift. As the lift term swings both ways
        // while the leaf tumbles, the climb comes mainly from the upward speed the leaf was
        // created with.
        v.x += kLeafRiseStep * hxSin(w->angle.y);
        v.z += kLeafRiseStep * hxCos(w->angle.y);
        v.y += kLeafRiseStep * hxSin(2 * w->angle.x);
        if (w->position.y > m->words[2].f) w->mode = kLeafFalling;
    } else if (w->mode == kLeafFalling) {
        // Passing the top does not stop the leaf at once. One that crosses it at 2.0 a frame loses
        // 0.1 a frame, so it climbs for about 20 more frames, then sinks at no more than 1.0 a
        // frame until it is below the top and switches back to rising.
        v.y = std::fmax(v.y - kLeafRiseStep, kLeafFallFloor);
        if (w->position.y < m->words[2].f) w->mode = kLeafRising;
    }
}

// True once the leaf's life is over (the task is then destroyed).
bool Aged(Task* task) {
    // The count is lowered before the test, so a life of 100 gives 99 more frames of motion and
    // ends on the 100th call. A caller must return at once on true, since its task has just been
    // destroyed.
    if (--task->work->userWord > 0) return false;
    DestroyTask(task);
    return true;
}

void DrawLeafAt(const TaskWork* w) {
    const OBJECT* leaf = GetThimbrayArt().leaves[w->subMode % kThimbrayLeaves];
    const float s = static_cast<float>(w->userByte) / 16.0f;
    hxPushCurrentMatrix();
    // Move, turn, then scale: the model is scaled and turned about its own origin before being put
    // in place. A userByte of 24 draws it at 1.5 times its size.
    hxTranslateCurrentV(&w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, s, s, s);
    LateDrawObjectClip(leaf, 0, s);
    hxPopMatrix1();
}

// The upward push of both volumes. Counters are the bytes of `counters`; `inside` says whether player n is
// inside this frame. Returns whether the player was pushed.
bool PushPlayer(uint32_t& counters, int32_t n, bool inside, float power) {
    if (!inside) {
        // A single frame outside restarts the count, so a player who slips out has to sit through
        // the catch frames again.
        SetByteOf(counters, n, 0);
        return false;
    }
    const int32_t frames = ByteOf(counters, n) < kEnterCap ? ByteOf(counters, n) + 1 : kEnterCap;
    SetByteOf(counters, n, frames);
    const MotionWork* m = PlayerMotionWorks[n];
    const float rising = m != nullptr ? m->speed.y : 0.0f;
    // The push closes a tenth of the gap between the wind's power and the player's present
    // vertical speed, so the speed settles near the power instead of growing without end. With
    // power 8 and a speed of 3 it is 0.5; a player rising faster than the power gets a negative
    // push. During the first kUpdraftCatchFrames frames it is 0.
    const float push = frames <= kUpdraftCatchFrames ? 0.0f : kPushClosing * (power - rising);
    // This call is made, and true returned, during the catch frames as well, so a caller that
    // reacts to the result does so on entry and not when the lift begins.
    ForcePlayerPush(n, 0.0f, push, 0.0f);
    // A leaf or two round the blown player.
    if (Detailed() && Random() < 0.5f) {
        // PlayerTaskWorks[n] is used without a test here, so callers must skip absent players
        // first, as both volumes do. The player's present height becomes the leaf's top, and word
        // 3 tells the leaf whom to circle.
        const VECTOR& p = PlayerTaskWorks[n]->position;
        if (Task* leaf = NewLeaf(PlayerWindLeafExec, p, p.y, power)) leaf->motionWork->words[3].i = n;
    }
    return true;
}

// "WC WIND": mode, userByte 1 while active, user1 the enter counters, user0 the swirl level, subMode the
// swirl phase; angle x bit 0 the rising mode.
constexpr float kColumnRadiusMin = 1.0f, kColumnRadiusMax = 100.0f;
constexpr float kColumnHeightMin = 10.0f, kColumnHeightMax = 100.0f;
constexpr float kColumnPowerMin = 1.0f, kColumnPowerMax = 10.0f;
constexpr float kColumnLevelLow = -50.0f;
constexpr float kColumnNearMargin = 30.0f;
constexpr float kColumnBaseMargin = 10.0f;

bool AnyPlayerWithin(const VECTOR& at, float radius) {
    for (int32_t n = 0; n < kPlayers; ++n)
        if (PlayerTaskWorks[n] != nullptr && Distance(PlayerTaskWorks[n]->position, at) < radius) return true;
    return false;
}

void ColumnLeaves(const TaskWork* w) {
    const float r = w->scale.x, h = w->scale.y;
    // The chance of a leaf grows with the column's size: radius 50 and height 40 give 0.1 + 0.3 =
    // 0.4 a frame, while radius 100 and height 100 give more than 1, so a leaf every frame. The
    // detail test comes first, so no random number is drawn at low detail.
    if (!Detailed() || Random() >= r * r * h * 0.000001f + 0.3f) return;
    const VECTOR& c = w->position;
    const VECTOR at{c.x + (Random() - 0.5f) * r, c.y - kColumnBaseMargin + Random() * (h + kColumnBaseMargin),
                    c.z + (Random() - 0.5f) * r};
    NewLeaf(WindLeafExec, at, c.y + h, w->scale.z);
}

// "PU WIND": mode, user1 the enter counters, userByte 1 once player 0 has entered (sound 56 played),
// userWord the leaf counter.
constexpr float kBoxSizeMin = 10.0f, kBoxSizeMax = 200.0f;
constexpr int32_t kBoxPowerMin = 1, kBoxPowerMax = 8;
constexpr int32_t kBoxLeafEvery = 5;
constexpr int32_t kBoxSound = 56;

bool InsideBox(const TaskWork* box, const VECTOR& p) {
    const VECTOR& c = box->position;
    const float halfHeight = box->scale.y * 0.5f;
    if (p.y < c.y - halfHeight || p.y > c.y + halfHeight) return false;
    // Into the box's own frame: its x axis is (cos, 0, -sin) of the turn, its z axis (sin, 0, cos).
    const float dx = p.x - c.x, dz = p.z - c.z;
    const float s = hxSin(box->angle.y), k = hxCos(box->angle.y);
    // Only the horizontal offset is turned, as the box turns about y alone. For a quarter turn the
    // sine is 1 and the cosine 0, so along is -dz and across is dx: a box of x size 200 and z size
    // 20 then holds a player 40 away in z but not one 40 away in x.
    const float along = dx * k - dz * s, across = dx * s + dz * k;
    return std::fabs(along) <= box->scale.x * 0.5f && std::fabs(across) <= box->scale.z * 0.5f;
}

// Wind streams: mode, userByte the riding bits, user1 the two cooldowns (u16 each), subMode the leaf
// index, userWord the leaf counter; user0 the path, value the level/act key.
enum : uint8_t { kStreamFirstFrame = 0, kStreamRunning = 1 };
constexpr float kStreamTake = 50.0f;
constexpr int32_t kStreamSound = 59, kStreamSoundFrames = 60, kStreamSoundPriority = 1;
constexpr int32_t kStreamLeafEvery = 6;
constexpr int32_t kStreamLeafIndices = 17;
constexpr int32_t kStreamLeafSlices = 20;
constexpr float kStreamLeafBehind = 120.0f;
constexpr float kStreamLeafClosing = 0.89f;
constexpr int32_t kStreamLeafGather = 60;
constexpr float kStreamLeafDraw = 700.0f, kStreamLeafGone = 1400.0f;

const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

bool KeyChanged(Task* task) {
    // The low 16 bits of value name the level and act the path belongs to. Once the game has moved
    // on from them the task removes itself, and the caller must return without touching it again.
    if ((task->work->value & 0xFFFF) == static_cast<uint32_t>(GetLevelAct())) return false;
    DestroyTask(task);
    return true;
}

// Both path tasks keep one 16-bit number per player in user1 and read it through here: a wind
// stream counts frames since the last ride, the ride path stores the distance travelled.
int32_t Cooldown(const TaskWork* w, int32_t n) {
    return static_cast<int32_t>(w->user1.u >> (16 * n) & 0xFFFF);
}
void SetCooldown(TaskWork* w, int32_t n, int32_t v) {
    const uint32_t shift = 16 * static_cast<uint32_t>(n);
    w->user1.u = (w->user1.u & ~(0xFFFFu << shift)) | (static_cast<uint32_t>(v) & 0xFFFF) << shift;
}
bool Bit(uint8_t bits, int32_t n) {
    return (bits >> n & 1) != 0;
}
void SetBit(uint8_t& bits, int32_t n, bool on) {
    bits = static_cast<uint8_t>(on ? bits | 1 << n : bits & ~(1 << n));
}

void StepToward(VECTOR& v, const VECTOR& target, float step) {
    // Each axis moves on its own by at most step and stops exactly on the target. From 0 toward 2
    // with a step of 0.89 the values are 0.89, 1.78 and 2, so there is no overshoot to swing back
    // from.
    auto one = [step](float& c, float t) { c = c < t ? std::fmin(c + step, t) : std::fmax(c - step, t); };
    one(v.x, target.x);
    one(v.y, target.y);
    one(v.z, target.z);
}

// The ride path: mode, userByte the riding bits, subMode the arrived bits, user1 the two distances (u16
// each), scale.x the end distance.
enum : uint8_t { RideSetup = 0, RideRunning = 2 };
constexpr VECTOR kRidePosition{5281.0f, -6748.0f, 881.0f};
constexpr float kRideStep = 10.0f;
constexpr float kRideEndMargin = 10.0f;
constexpr float kRideLetGo = 200.0f;
constexpr int32_t kActionRideHeld = 14, kActionRelease = 24;
constexpr CollisionShape kRideShape{0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 30.0f, 0.0f, 0.0f, 0.0f, {}};
constexpr uint32_t kRideKind = 4;

bool Touched(const TaskWork* w, const TaskWork* player) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || player == nullptr) return false;
    // Free entries are skipped before their partner is compared, so only an entry in use can count
    // as a touch.
    for (const CollisionHit& h : c->hits)
        if (h.partnerShape != kCollisionFreeEntry && h.partner == player) return true;
    return false;
}

// Spout leaves: MotionWork word 7 the swing angle (low 16 bits) and speed (high 16 bits, signed).
constexpr float kScatterRange = 20.0f;
constexpr float kScatterScale = 0.02f, kScatterLift = 0.2f;
constexpr float kSpoutFall = 0.05f;
constexpr int32_t kSwingRise = 2048, kSwingAccel = 384;
constexpr float kSwingDrift = 0.5f;
constexpr float kSpoutSpinRange = 512.0f;

// Leaf spirals.
constexpr float kSpiralRange = 1200.0f;
constexpr int32_t kSpiralBase = 40;
constexpr int32_t kSpiralFrames = 150;
constexpr float kSpiralRadius = 100.0f;
constexpr float kSpiralBand = 70.0f;

} // namespace

// Updraft columns ------------------------------------------------------------------------------------------

void UpdraftColumnExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const bool rising = (w->angle.x & 1) != 0;
    if (w->mode == UpdraftColumnSetup) {
        // Placement data is forced into range once, on the first frame; from then on scale holds
        // radius, height and power, and the later code relies on these limits. A radius of 0
        // becomes 1.
        w->scale = {Clamp(w->scale.x, kColumnRadiusMin, kColumnRadiusMax),
                    Clamp(w->scale.y, kColumnHeightMin, kColumnHeightMax),
                    Clamp(w->scale.z, kColumnPowerMin, kColumnPowerMax)};
        w->mode = rising ? UpdraftColumnBlowing : UpdraftColumnResting;
        w->user0.f = rising ? kColumnLevelLow : 0.0f;
        w->user1.u = 0;
        task->display = DrawUpdraftColumn;
        return;
    }
    const bool near = AnyPlayerWithin(w->position, w->scale.x + kColumnNearMargin);
    if (w->mode == UpdraftColumnBlowing) {
        w->userByte = 1;
        if (near) {
            // With a player near, the level climbs by 1 a frame: from -50 it passes -1 on the 50th
            // frame and the column goes to rest. With nobody near it sinks back by 0.5 a frame, so
            // a short visit uses up only part of the blowing time.
            w->user0.f += 1.0f;
            if (w->user0.f > -1.0f) w->mode = UpdraftColumnResting;
        } else {
            w->user0.f = std::fmax(w->user0.f - 0.5f, kColumnLevelLow);
        }
    } else {
        w->userByte = 0;
        w->user0.f = -Random();
        // A rested column starts again only when no player is within its radius plus 30, so
        // standing in it does not bring the wind back. With bit 0 of angle x clear it stays at
        // rest.
        if (rising && !near) w->mode = UpdraftColumnBlowing;
    }
    ++w->subMode;
    if (w->userByte == 0) {
        // Clearing both counters at rest makes the catch frames start over when the column blows
        // again, even for a player who stayed inside.
        w->user1.u = 0;
    } else {
        ColumnLeaves(w);
        const VECTOR& c = w->position;
        for (int32_t n = 0; n < kPlayers; ++n) {
            const TaskWork* p = PlayerTaskWorks[n];
            if (p == nullptr) continue;
            // The base reaches 10 below the column's position, so a player standing slightly lower
            // than it is still caught. Height and horizontal distance are tested apart, which
            // gives an upright cylinder.
            const bool inside = p->position.y >= c.y - kColumnBaseMargin &&
                                p->position.y <= c.y + w->scale.y &&
                                HorizontalDistance(p->position, c) <= w->scale.x;
            PushPlayer(w->user1.u, n, inside, w->scale.z);
        }
    }
    DrawUpdraftColumn(task);
}

void DrawUpdraftColumn(Task* task) {
    const TaskWork* w = task->work;
    // A level at its lowest value counts as fully sunk and is not drawn.
    if (!Detailed() || DrawsSkipped() || !(w->user0.f > kColumnLevelLow)) return;
    const float r = w->scale.x;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + w->user0.f, w->position.z);
    // subMode is an 8-bit count that wraps at 256. At 0x400 a frame a full turn takes 64 frames,
    // so the wrap falls after exactly four turns and the swirl does not jump.
    const int32_t turn = w->angle.y + w->subMode * 0x400;
    if (turn != 0) hxRotateY(nullptr, turn);
    hxScale(nullptr, r, 1.0f, r);
    LateDrawObjectClip(GetThimbrayArt().leaves[0], 0, std::fmax(r, 1.0f));
    hxPopMatrix1();
}

int32_t GetUpdraftEnterFrames(const Task* task, int32_t n) {
    // A missing task and a player index out of range both read as 0, the same as a player who is
    // outside. Otherwise the result runs up to kEnterCap.
    if (task == nullptr || task->work == nullptr || n < 0 || n >= kPlayers) return 0;
    return ByteOf(task->work->user1.u, n);
}

// Updraft boxes ---------------------------------------------------------------------------------------------

int32_t UpdraftBoxPower(int32_t angleX) {
    // Only the low byte counts, so 0x10C is read as 12 and limited to 8, while 0 is raised to 1.
    const int32_t p = angleX & 0xFF;
    return p < kBoxPowerMin ? kBoxPowerMin : p > kBoxPowerMax ? kBoxPowerMax : p;
}

void UpdraftBoxExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == UpdraftBoxSetup) {
        w->scale = {Clamp(w->scale.x, kBoxSizeMin, kBoxSizeMax), Clamp(w->scale.y, kBoxSizeMin, kBoxSizeMax),
                    Clamp(w->scale.z, kBoxSizeMin, kBoxSizeMax)};
        // From here on angle x holds the wind's power and is no longer an angle.
        w->angle.x = UpdraftBoxPower(w->angle.x);
        w->user1.u = 0;
        w->userByte = 0;
        w->userWord = 0;
        w->mode = UpdraftBoxRunning;
        return;
    }
    const VECTOR& c = w->position;
    const VECTOR& s = w->scale;
    const float power = static_cast<float>(w->angle.x);
    // The counter moves only on frames where the chance succeeds, and a leaf comes on the sixth
    // success. A box of 200 on each side succeeds every frame, so it makes a leaf every 6 frames;
    // a very small one succeeds about 3 times in 10, so about every 20.
    if (Random() < s.x * s.y * s.z * 0.000000125f + 0.3f && ++w->userWord > kBoxLeafEvery) {
        w->userWord = 0;
        if (Detailed()) {
            const VECTOR at{c.x + (Random() - 0.5f) * s.x, c.y + (Random() - 0.5f) * s.y,
                            c.z + (Random() - 0.5f) * s.z};
            NewLeaf(WindLeafExec, at, c.y + s.y * 0.5f, power);
        }
    }
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const bool inside = InsideBox(w, p->position);
        // PushPlayer has to stay first in this condition: it must run for each player on each
        // frame to keep the counters and the push going. The other tests only limit the sound to
        // player 0's first entry, since userByte is not cleared again while the box runs.
        if (PushPlayer(w->user1.u, n, inside, power) && n == 0 && w->userByte == 0) {
            w->userByte = 1;
            PlaySE(kBoxSound, w, 1, 0);
        }
    }
}

// Leaves
// ------------------------------------------------------------------------------------------------------

// The spout's modes: its first frame, then blowing leaves out.
enum : uint8_t { kSpoutSetUp = 0, kSpoutBlowing = 2 };

void LeafSpoutExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSpoutSetUp) {
        w->subMode = static_cast<uint8_t>(static_cast<int32_t>(Random() * 3.0f) % kThimbrayLeaves);
        w->mode = kSpoutBlowing;
        return;
    }
    ++w->userWord;
    // The mask 13 tests bits 0, 2 and 3, so only counts that leave 0 or 2 when divided by 16 pass.
    // Leaves come at counts 2, 16, 18, 32, 34 and so on, in pairs 2 frames apart.
    if ((w->userWord & 13) != 0) return;
    Task* leaf = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kLeafLevel, SpoutLeafExec);
    if (leaf == nullptr) return;
    leaf->work->position = w->position;
    auto k = [] { return 1.0f + (Random() - 0.5f) * 0.5f; };
    const float speed = w->scale.x;
    const float cx = hxCos(w->angle.x);
    const float k1 = k(), k2 = k(), k3 = k();
    // Angle y gives the heading and angle x the pitch, and each axis gets its own factor around 1,
    // from 0.75 to 1.25, so the leaves fan out. With speed 4 and both angles 0, z lies between 3
    // and 5 and x stays 0.
    leaf->motionWork->speed = {speed * hxSin(w->angle.y) * cx * k1, speed * hxSin(w->angle.x) * k2,
                               speed * hxCos(w->angle.y) * cx * k3};
}

int32_t GetLeafScatterPush(const TaskWork* work, float out[3]) {
    const TaskWork* nearest = nullptr;
    float best = kScatterRange;
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float d = Distance(p->position, work->position);
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    // out is left unwritten when nobody is within 20, so callers must check the result before
    // using it.
    if (nearest == nullptr) return 0;
    float dx = work->position.x - nearest->position.x, dz = work->position.z - nearest->position.z;
    const float h = std::sqrt(dx * dx + dz * dz);
    // A player exactly above or below the leaf gives no horizontal direction; skipping the
    // division leaves dx and dz at 0, and the leaf only gets the lift.
    if (h > 0.0f) {
        dx /= h;
        dz /= h;
    }
    // The push fades evenly to the edge of the range: 0.3 at a distance of 5, nothing at 20. The
    // lift does not fade.
    const float f = (kScatterRange - best) * kScatterScale;
    out[0] = dx * f;
    out[1] = kScatterLift;
    out[2] = dz * f;
    return 1;
}

void SpoutLeafExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == kLeafStart) {
        w->userWord = kLeafLife;
        RandomLeafLook(w, m);
        // These two writes must follow RandomLeafLook, which fills the same words with the faster
        // spin of the other leaves. Word 0 turns a spout leaf about y here, while its x angle
        // comes from the swing.
        m->words[0].i = static_cast<int32_t>((Random() - 0.5f) * kSpoutSpinRange);
        m->words[1].i = 0;
        m->words[7].u = static_cast<uint32_t>(RandomAngle()) & 0xFFFF;
        task->display = DrawWindLeaf;
        w->mode = kLeafRising;
        return;
    }
    if (Aged(task)) return;
    VECTOR& v = m->speed;
    float push[3];
    if (GetLeafScatterPush(w, push)) {
        v.x += push[0];
        v.y += push[1];
        v.z += push[2];
    }
    v.y -= kSpoutFall;
    int32_t swing = static_cast<int32_t>(m->words[7].u & 0xFFFF);
    // The cast to 16 bits brings back the sign of the swing speed, which was packed into the upper
    // half of the word.
    int32_t swingSpeed = static_cast<int16_t>(m->words[7].u >> 16);
    if (v.y > 0.0f) {
        // While the leaf still climbs, the swing simply turns with its speed: at 2 a frame it
        // advances 4096 units, a sixteenth of a turn.
        swing += static_cast<int32_t>(kSwingRise * v.y);
    } else {
        // A pendulum: the swing speed pulls back toward the middle of the swing.
        swingSpeed += hxSin(swing) > 0.0f ? -kSwingAccel : kSwingAccel;
        // The speed must fit the signed 16 bits it is stored in; without this limit it would
        // change sign when packed.
        swingSpeed = swingSpeed > 0x7FFF ? 0x7FFF : swingSpeed < -0x8000 ? -0x8000 : swingSpeed;
        swing += swingSpeed;
        const float drift = kSwingDrift * hxSin(swing);
        // Once the leaf falls, its x and z speeds are replaced, not added to, so the launch speed
        // is gone and the leaf sways along its heading.
        v.x = drift * hxSin(w->angle.y);
        v.z = drift * hxCos(w->angle.y);
    }
    v.y = std::fmax(v.y, kLeafFallFloor);
    m->words[7].u = (static_cast<uint32_t>(swing) & 0xFFFF) | (static_cast<uint32_t>(swingSpeed) & 0xFFFF)
                                                                  << 16;
    w->angle.x = swing;
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    w->angle.y += m->words[0].i;
    DrawWindLeaf(task);
}

void WindLeafExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->mode == kLeafStart) {
        w->userWord = kLeafLife;
        // Only x and z are set, because y already holds the upward speed given by NewLeaf.
        m->speed.x = Random() - 0.5f;
        m->speed.z = Random() - 0.5f;
        RandomLeafLook(w, m);
        task->display = DrawWindLeaf;
        w->mode = kLeafRising;
        return;
    }
    if (Aged(task)) return;
    RiseOrFall(w, m);
    MoveAndSpin(w, m);
    DrawWindLeaf(task);
}

void PlayerWindLeafExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const int32_t n = m->words[3].i;
    const TaskWork* p = n >= 0 && n < kPlayers ? PlayerTaskWorks[n] : nullptr;
    if (w->mode == kLeafStart) {
        w->userWord = kPlayerLeafLife;
        const int32_t a = RandomAngle();
        const float r = Random() * 10.0f;
        w->position = {w->position.x + r * hxCos(a), w->position.y - Random() * 20.0f,
                       w->position.z + r * hxSin(a)};
        m->speed = {Random() - 0.5f, m->speed.y, Random() - 0.5f};
        RandomLeafLook(w, m);
        task->display = DrawWindLeaf;
        w->mode = kLeafRising;
        return;
    }
    if (Aged(task)) return;
    RiseOrFall(w, m);
    if (p != nullptr) {
        // This comes after RiseOrFall, which turns a falling leaf below its top back to rising.
        // Setting the mode again here makes a leaf more than 30 below the player lose speed on the
        // next frame too, instead of following upward.
        if (p->position.y - w->position.y > 30.0f) w->mode = kLeafFalling;
        const float d = Distance(p->position, w->position);
        if (d < 30.0f) {
            // Away from the player close in, toward it farther out: the leaves circle it.
            const float step = d < 10.0f ? -0.2f : 0.2f;
            auto pull = [step](float& v, float from, float to) { v += to > from ? step : -step; };
            pull(m->speed.x, w->position.x, p->position.x);
            pull(m->speed.y, w->position.y, p->position.y);
            pull(m->speed.z, w->position.z, p->position.z);
        }
    }
    MoveAndSpin(w, m);
    DrawWindLeaf(task);
}

void DrawWindLeaf(Task* task) {
    if (DrawsSkipped() || !Detailed()) return;
    DrawLeafAt(task->work);
}

void StreamLeafExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const PathRecord* path = static_cast<const PathRecord*>(m->words[3].p);
    if (path == nullptr || path->count == 0) {
        DestroyTask(task);
        return;
    }
    const VECTOR camera = CameraTaskWork != nullptr ? CameraTaskWork->position : w->position;
    // The first frame is exempt because the emitter gives the leaf no position; the start case
    // below works it out. Without a camera the distance is 0, so the leaf is kept.
    if (w->mode != kLeafStart && Distance(camera, w->position) > kStreamLeafGone) {
        DestroyTask(task);
        return;
    }
    // The emitter's index picks a point by twentieths of the path: with 40 points, index 5 starts
    // at point 10 and index 16 at point 32. The count is known to be above zero from the test at
    // the top, which this remainder needs.
    const uint32_t point = static_cast<uint32_t>(path->count) * static_cast<uint32_t>(m->words[4].i) /
                           kStreamLeafSlices % path->count;
    const VECTOR& start = path->points[point].position;
    switch (w->mode) {
    case kLeafStart: {
        // Behind the point along its segment, gathering toward it.
        const VECTOR& next = path->points[point + 1 < path->count ? point + 1 : point].position;
        VECTOR d{next.x - start.x, next.y - start.y, next.z - start.z};
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Dividing by the segment's length makes the setback 12 to 132 units whatever the spacing
        // of the points. At the last point next is the point itself, so the length is 0, the
        // divisor becomes 1 and the leaf starts on the point.
        const float back = (Random() + 0.1f) * kStreamLeafBehind / (len > 0.0f ? len : 1.0f);
        w->position = {start.x - d.x * back, start.y - d.y * back, start.z - d.z * back};
        m->speed = {Random() - 0.5f, Random() - 0.5f, Random() - 0.5f};
        RandomLeafLook(w, m);
        w->userWord = kStreamLeafGather;
        task->display = DrawStreamLeaf;
        w->mode = kLeafGather;
        return;
    }
    case kLeafGather:
        // The target speed is the whole remaining offset, which would reach the point in one
        // frame, but each axis may change by only 0.89 a frame. The leaf therefore picks up speed
        // gradually and curves in.
        StepToward(m->speed, {start.x - w->position.x, start.y - w->position.y, start.z - w->position.z},
                   kStreamLeafClosing);
        MoveAndSpin(w, m);
        // After 60 frames the leaf is set down near the point, wherever it has got to, so that its
        // place agrees with the path distance it starts from. About one leaf in twenty strays up
        // to 25 on each axis and may run faster.
        if (--w->userWord <= 0) {
            const bool wide = Random() < 0.05f;
            const float spread = wide ? 25.0f : 5.0f;
            w->position = {start.x + (Random() * 2.0f - 1.0f) * spread,
                           start.y + (Random() * 2.0f - 1.0f) * spread,
                           start.z + (Random() * 2.0f - 1.0f) * spread};
            float distance = 0.0f;
            GetPathDistanceToPoint(path, point, &distance);
            m->words[5].f = distance;
            m->words[6].f = Random() * (wide ? 5.0f : 1.5f) + 1.0f;
            w->mode = kLeafStreamRun;
        }
        break;
    default: {
        m->words[5].f += m->words[6].f;
        PathSample s{};
        s.distance = m->words[5].f;
        // Running past the path's end, or failing to get a sample, ends the leaf; s.position is
        // used only after both tests pass.
        if (m->words[5].f > path->total || GetPathPointAtDistance(path, &s) == 0) {
            DestroyTask(task);
            return;
        }
        StepToward(m->speed,
                   {s.position.x - w->position.x, s.position.y - w->position.y, s.position.z - w->position.z},
                   kStreamLeafClosing);
        MoveAndSpin(w, m);
        break;
    }
    }
    DrawStreamLeaf(task);
}

void DrawStreamLeaf(Task* task) {
    if (DrawsSkipped() || !Detailed() || CameraTaskWork == nullptr) return;
    // Leaves stop being drawn at 700 from the camera but live on to 1400, so one that comes back
    // into range appears again in mid-flight.
    if (Distance(CameraTaskWork->position, task->work->position) > kStreamLeafDraw) return;
    DrawLeafAt(task->work);
}

// Wind streams and the ride path
// -----------------------------------------------------------------------------

void WindStreamPathExec(Task* task) {
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    if (path == nullptr || path->count == 0) {
        DestroyTask(task);
        return;
    }
    if (w->mode == kStreamFirstFrame) {
        // Both counters start full, so a player can be taken on the first running frame.
        SetCooldown(w, 0, kWindStreamCooldown);
        SetCooldown(w, 1, kWindStreamCooldown);
        w->userByte = 0;
        w->mode = kStreamRunning;
        return;
    }
    if (KeyChanged(task)) return;
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        if (Bit(w->userByte, n)) {
            // The stream does not move the rider itself; it watches the attached flag and takes
            // its clearing as the end of the ride. The counter then restarts from 0, which keeps a
            // player still near the start from being taken again at once.
            if ((p->flags & kTaskWorkAttached) == 0) {
                SetBit(w->userByte, n, false);
                SetCooldown(w, n, 0);
            }
            continue;
        }
        if (Cooldown(w, n) < kWindStreamCooldown) {
            SetCooldown(w, n, Cooldown(w, n) + 1);
            continue;
        }
        if (Distance(p->position, path->points[0].position) >= kStreamTake) continue;
        PlaySETimed(kStreamSound, nullptr, kStreamSoundPriority, 0, kStreamSoundFrames);
        ForcePlayerAction1(n, path);
        SetBit(w->userByte, n, true);
    }
    if (++w->userWord >= kStreamLeafEvery) {
        w->userWord = 0;
        if (ClipLevel == 0 || ClipLevel == 1) {
            Task* leaf = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kLeafLevel, StreamLeafExec);
            if (leaf != nullptr) {
                // The path and the index are all the leaf needs from here, as it derives its
                // starting place from them on its first frame.
                leaf->motionWork->words[3].p = const_cast<PathRecord*>(path);
                leaf->motionWork->words[4].i = w->subMode;
            }
            w->subMode = static_cast<uint8_t>((w->subMode + 1) % kStreamLeafIndices);
        }
    }
}

int32_t IsRidingWindPath(const Task* task, int32_t n) {
    if (task == nullptr || task->work == nullptr || n < 0 || n >= kPlayers) return 0;
    return Bit(task->work->userByte, n) ? 1 : 0;
}

int32_t PlacePlayerOnWindPath(int32_t n, const PathRecord* path, float distance) {
    TaskWork* p = n >= 0 && n < kPlayers ? PlayerTaskWorks[n] : nullptr;
    if (p == nullptr || path == nullptr || path->count == 0) return 0;
    PathSample s{};
    s.distance = distance;
    if (GetPathPointAtDistance(path, &s) == 0) return 0;
    // Beyond 200 from the sample the player is left where it is and 0 is returned, before any of
    // its fields are changed.
    if (Distance(p->position, s.position) > kRideLetGo) return 0;
    // The player's offset from the sample, turned back into the path's frame, gives its heading.
    MATRIX m;
    hxUnitMatrix(&m);
    if (s.angleX != 0) hxRotateX(&m, -s.angleX);
    if (s.angleZ != 0) hxRotateZ(&m, -s.angleZ);
    const VECTOR offset{p->position.x - s.position.x, p->position.y - s.position.y,
                        p->position.z - s.position.z};
    VECTOR local{};
    hxTransformVector(&m, &offset, &local);
    p->angle.y = 0x4000 - ToAngle16(std::atan2(local.x, local.z));
    p->angle.x = s.angleX;
    p->angle.z = s.angleZ;
    // The position is written last because the heading above is worked out from where the player
    // stood before being moved onto the path.
    p->position = s.position;
    return 1;
}

void WindRidePathExec(Task* task) {
    TaskWork* w = task->work;
    const PathRecord* path = PathOf(task);
    if (path == nullptr || path->count == 0) {
        DestroyTask(task);
        return;
    }
    if (w->mode == RideSetup) {
        w->position = kRidePosition;
        CreateCollision(task, &kRideShape, 1, kRideKind);
        // The end lies 10 before the path's full length, and a rider advances 10 a frame, so the
        // first distance past it is still on the path. With a length of 1004 the end is 994, and
        // release comes at 1000.
        w->scale.x = path->total - kRideEndMargin;
        w->userByte = 0;
        w->subMode = 0;
        w->user1.u = 0;
        w->mode = RideRunning;
        return;
    }
    if (KeyChanged(task)) return;
    for (int32_t n = 0; n < kPlayers; ++n) {
        TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        if (!Bit(w->userByte, n)) {
            if (Touched(w, p)) {
                ForcePlayerAction(n, kActionRideHeld);
                SetBit(w->userByte, n, true);
                SetCooldown(w, n, 0);
            }
            continue;
        }
        // The riding bit stays set after release, so this arrived bit is what stops the path from
        // pulling the player back; the same player is not taken a second time by this task.
        if (Bit(w->subMode, n)) continue;
        const int32_t distance = (Cooldown(w, n) + static_cast<int32_t>(kRideStep)) & 0xFFFF;
        SetCooldown(w, n, distance);
        if (PlacePlayerOnWindPath(n, path, static_cast<float>(distance)) == 0) {
            SetBit(w->subMode, n, false);
            break;
        }
        if (static_cast<float>(distance) > w->scale.x) {
            ForcePlayerAction(n, kActionRelease);
            SetBit(w->subMode, n, true);
            const int32_t heading = p->angle.y;
            // The release speed follows the heading PlacePlayerOnWindPath has just set, with 1
            // upward: heading 0 sends the player along positive x.
            SetPlayerVelocity(n, hxCos(heading), 1.0f, -hxSin(heading));
        }
    }
    RegisterCollision(w);
}

// Leaf spirals ---------------------------------------------------------------------------------------------

void LeafSpiralEmitterExec(Task* task) {
    // The range is passed as a squared distance, hence the Square.
    if (CheckRangeOutDist(task, Square(kSpiralRange))) return;
    TaskWork* w = task->work;
    // scale y lengthens the pause between spirals: 20 gives one group every 60 frames.
    if (++w->userWord < static_cast<int32_t>(w->scale.y) + kSpiralBase) return;
    w->userWord = 0;
    Task* group = CreateTask(kTaskFlagTaskWork, 3, LeafSpiralGroupExec);
    // Only the emitter's height is handed on. The pieces circle the line x = 0, z = 0, wherever
    // the emitter stands.
    if (group != nullptr) group->work->position = {0.0f, w->position.y, 0.0f};
}

void LeafSpiralGroupExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const ThimbrayArt& art = GetThimbrayArt();
        for (int32_t i = 0; i < kThimbraySpiralPieces; ++i) {
            Task* piece = CreateChildTask(kTaskFlagTaskWork, LeafSpiralPieceExec, task);
            if (piece == nullptr) continue;
            piece->work->position = w->position;
            // The model must be set here, since a piece without one is skipped when drawn. If a
            // child cannot be made, the spiral runs with fewer pieces.
            piece->work->user0.p = art.spiralPieces[i];
        }
        CameraAllowFree(1);
        w->mode = kTaskRunning;
        return;
    }
    if (++w->userWord > kSpiralFrames) {
        // The children are freed before their group, which holds them and is what runs them each
        // frame.
        FreeChildTasks(task);
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

void LeafSpiralPieceExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->user1.f = Random();          // size
        w->scale.x = Random() * 360.0f; // angle in degrees
        task->display = DrawLeafSpiralPiece;
        w->mode = kTaskRunning;
        return;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    const float top = CameraTaskWork != nullptr ? CameraTaskWork->position.y : w->position.y;
    // A piece moves only between 70 below player 0 and the camera's height, and only while
    // visible; otherwise it waits in place. The negated comparisons also stop a piece whose height
    // is not a number.
    if (p == nullptr || !(w->position.y > p->position.y - kSpiralBand) || !(w->position.y < top) ||
        IsSphereVisible(&w->position, 5.0f) == 0)
        return;
    const float size = w->user1.f;
    // The cast drops the fraction, so the step is 8 or 9 whole degrees: size 0.5 gives 8.75 and
    // turns by 8, size 0.7 gives 9.05 and turns by 9.
    w->scale.x += static_cast<float>(static_cast<int32_t>(size * 1.5f + 8.0f));
    const int32_t a = static_cast<int32_t>(-w->scale.x * kDegToAngle);
    w->position.x = kSpiralRadius * hxCos(a);
    w->position.z = kSpiralRadius * hxSin(a);
    // Larger pieces climb faster: size 0.5 rises between 0.65 and 4.05 a frame. Together with the
    // fixed radius this draws the pieces out into a helix.
    w->position.y += size * 1.3f + Random() * 3.4f;
    w->angle.x -= static_cast<int32_t>(2.0f * size * kDegToAngle);
    w->angle.y += static_cast<int32_t>(5.0f * size * kDegToAngle);
    w->angle.z -= static_cast<int32_t>(2.0f * size * kDegToAngle);
    DrawLeafSpiralPiece(task);
}

void DrawLeafSpiralPiece(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* piece = static_cast<const OBJECT*>(w->user0.p);
    if (piece == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    RotateAnglesZXY(&w->angle);
    LateDrawObjectClip(piece, 0, 1.0f);
    hxPopMatrix1();
}
