/*
 * Animates small scenery: falling drops, flies, vapour and smoke emitters, and one manager for the
 * terrain's pictures and switched land. Drops and flies keep their records in an array owned by
 * the task, sized from the low byte of a placement angle, and their exec functions draw first and
 * then advance it. The emitters own no records and feed two shared ones to the sparkle code. The
 * manager saves textures and collects land entries when loaded, works on them while the level and
 * act stay the same, and puts the textures back when it ends.
 */
#include "stages/lumbrioswarm.h"

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/lumbrio.h"
#include "content/lumbriodecor.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriodirt.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Above 0 while a manager lives; a further manager that loads then deletes itself.
int32_t LumbrioTerrainCount = 0;
// 1 while the collected land is solid. The manager compares against it so that it writes the
// entries only on a change, except for Torvo.
int32_t LumbrioSwitchedLandOn = 0;

namespace {

constexpr float kSmallRange = 62510.0f;
constexpr uint32_t kTerrainLand = 0x80000003u;
constexpr float kTurnRadians = 6.283184f;

// Ends with a null entry, even when empty, so readers can walk it without a count. The pointers
// lead into the current land table and do not own anything.
std::vector<LANDENTRY*> g_switched = {nullptr};

// Packs level and act into one number: level 3, act 1 gives 0x301. OwnAct later takes the act back
// out of the low byte.
int32_t LevelActKey() {
    const GameStateWords& gs = GetGameState();
    return (static_cast<int32_t>(gs.level) << 8) | gs.act;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The scale holds half sizes, so its length is the box's half diagonal and the sphere covers the
// box however it is turned. Half sizes 30, 40 and 0 give 50 + 16 = 66.
bool HiddenOrPending(const TaskWork* w) {
    if (DrawsSkipped()) return true;
    const float r = Length(w->scale) + 16.0f;
    return IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, r) == 0;
}

// Only the low byte counts, so an object has at most 255 records. The arrays are sized by it once
// at load, so the angle must not change afterwards.
int32_t CountOf(const TaskWork* w) {
    return w->angle.z & 0xFF;
}

// A point of the world in the object's own frame (turned back by its Y angle).
VECTOR ToLocal(const TaskWork* w, const VECTOR& world) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateY(&m, -w->angle.y);
    const VECTOR d = Sub(world, w->position);
    VECTOR out;
    hxTransformVector(&m, &d, &out);
    return out;
}

// The null test also steps over the list's closing entry.
void SetSwitchedSolid(bool solid) {
    for (LANDENTRY* e : g_switched)
        if (e != nullptr) {
            if (solid)
                e->attributes |= kLandSolid;
            else
                e->attributes &= ~kLandSolid;
        }
}

// An upright cylinder of radius 160 about x 32.83, z -78.76. The lower limit is -110, as the other
// height test alone would reach down to -235.4; the top is just under 284.6.
bool InSwitchZone(const VECTOR& p) {
    const float dx = p.x - 32.83f, dz = p.z + 78.76f;
    return p.y >= -110.0f && std::fabs(p.y - 24.6f) < 260.0f && dx * dx + dz * dz < 25600.0f;
}

// Walks the art's list up to its null end, so that list must keep its terminator.
bool Listed(const OBJECT* object) {
    for (OBJECT* const* m = GetLumbrioDecorArt().switchedLand; *m != nullptr; ++m)
        if (*m == object) return true;
    return false;
}

int32_t OwnAct(const TaskWork* w) {
    return w->user1.i & 0xFF;
}

} // namespace

// The pointer goes stale when the manager loads again, since refilling the list can move its
// storage. Fetch it anew rather than keeping it.
LANDENTRY* const* GetLumbrioSwitchedLand() {
    return g_switched.data();
}

// Forgets the collected entries without changing their solid bits.
void ResetLumbrioSwarmState() {
    LumbrioTerrainCount = 0;
    LumbrioSwitchedLandOn = 0;
    g_switched.assign(1, nullptr);
}

// --- terrain manager ---

void LoadTerrainManager(Task* task) {
    // This way out comes before the destructor is installed, so a refused manager does not lower
    // the count.
    if (LumbrioTerrainCount != 0) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->user1.i = LevelActKey();
    w->user0.p = nullptr;
    w->mode = 0;
    if (GetGameState().act == 0) {
        const LumbrioDecorArt& art = GetLumbrioDecorArt();
        g_switched.clear();
        if (LANDTABLE* land = GetCurrentLandTable())
            for (int32_t i = 0; i < land->entryCount; ++i) {
                LANDENTRY& e = land->entries[i];
                // An entry must have a size class bit and be on the art's list. It is made solid
                // at once, to agree with the state of 1 set below.
                if ((e.attributes & kLandSizeClassMask) != 0 && Listed(e.object)) {
                    e.attributes |= kLandSolid;
                    g_switched.push_back(&e);
                }
            }
        g_switched.push_back(nullptr);
        LumbrioSwitchedLandOn = 1;
        // Must come before the first ApplySwapTextures, because the destructor restores what is
        // saved here.
        SaveSwapTextures(art.terrainSwaps, kTerrainPictures * kTerrainEntries);
        // The task works on its own copy of the land object, leaving the art untouched. If none
        // can be allocated, user0 stays null and the land steps are skipped.
        if (OBJECT* node = AllocDynamicLand()) {
            *node = *art.terrainLand;
            AddDynamicLand(kTerrainLand, task, node);
            w->user0.p = node;
        }
        PlaySEHeld(kTerrainSound, nullptr, 8, 0);
    }
    ++LumbrioTerrainCount;
    w->userWord = 0;
    task->exec = TerrainManagerExec;
    task->destructor = TerrainManagerDestroy;
}

void TerrainManagerExec(Task* task) {
    TaskWork* w = task->work;
    // Tested before the art is used, so nothing below runs with another act's data.
    if (w->user1.i != LevelActKey()) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    const TaskWork* p1 = PlayerTaskWorks[0];
    if (GetGameState().act == 0) {
        const LumbrioDecorArt& art = GetLumbrioDecorArt();
        if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
            bool active = false;
            // The land counts only while player 1 is above -17.5 and a player is within 16 of the
            // model's bounding sphere.
            if (p1 != nullptr && p1->position.y > -17.5f && node->model != nullptr) {
                const VECTOR c{node->pos.x + node->model->centre.x, node->pos.y + node->model->centre.y,
                               node->pos.z + node->model->centre.z};
                active = IsPlayerInSphere(&c, node->model->radius + 16.0f) != 0;
            }
            if (active)
                w->flags |= kTaskWorkLandActive;
            else
                w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        }
        // The sequence is a list of picture numbers closed by a negative one. With 0, 1, 2, -1 the
        // frames show 0, 1, 2, 0 and so on; the step looks ahead, so the closing value is never
        // used as a picture.
        const int32_t picture = art.terrainSequence[w->mode];
        ApplySwapTextures(&art.terrainSwaps[picture * kTerrainEntries], kTerrainEntries);
        ++w->mode;
        if (art.terrainSequence[w->mode] < 0) w->mode = 0;
        if (p1 != nullptr) {
            const bool torvo = GetPlayerCharacter(0) == kCharacterTorvo;
            const bool inside = InSwitchZone(p1->position);
            const bool below = p1->position.y < -110.0f;
            // For Torvo the land is opened on each frame. For others it opens on entering the zone
            // or dropping below -110, and closes once neither holds.
            if (torvo) {
                SetSwitchedSolid(false);
                LumbrioSwitchedLandOn = 0;
            } else if (LumbrioSwitchedLandOn == 1 && (inside || below)) {
                SetSwitchedSolid(false);
                LumbrioSwitchedLandOn = 0;
            } else if (LumbrioSwitchedLandOn == 0 && !below && !inside) {
                SetSwitchedSolid(true);
                LumbrioSwitchedLandOn = 1;
            }
        }
    } else if (GetGameState().act == 1) {
        // While player 1 carries the flag, the dirt level rises by one step a frame.
        const PlayerWork* pw = PlayerWorks[0];
        if (pw != nullptr && (pw->itemFlags & kLowerAreaDirtBit) != 0)
            SetLumbrioDirtLevel(GetLumbrioDirtLevel() + kLowerAreaDirtStep);
    }
    ++w->userWord;
}

void TerrainManagerDestroy(Task* task) {
    TaskWork* w = task->work;
    // The hall's pieces go by the act the manager was made in: it ends after the act has changed.
    if (OwnAct(w) == 0) {
        RestoreSwapTextures(GetLumbrioDecorArt().terrainSwaps, kTerrainPictures * kTerrainEntries);
        // The node is unregistered before it is freed, so the land list never holds a freed
        // object.
        if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
            RemoveDynamicLand(task, node);
            FreeDynamicLand(node);
            w->user0.p = nullptr;
        }
        StopSE(kTerrainSound);
        g_switched.assign(1, nullptr);
    }
    // The guard keeps the count from going negative when ResetLumbrioSwarmState has zeroed it
    // while a manager was still alive.
    if (LumbrioTerrainCount > 0) --LumbrioTerrainCount;
}

// --- drops ---

namespace {

// Puts the drop at rest on the top face, at a random spot across it. A height equal to half.y is
// what marks a drop as waiting.
void NewDropAt(WaterDropRecord& d, const VECTOR& half) {
    d.position = {(StageRandomUnit() - 0.5f) * 2.0f * half.x, half.y,
                  (StageRandomUnit() - 0.5f) * 2.0f * half.z};
    d.speed = 0.0f;
    d.splash = 0;
}

// Destructor for both drops and flies; user0 is null when the count was 0 or the allocation
// failed.
void FreeArray(Task* task) {
    if (task->work->user0.p != nullptr) GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

} // namespace

WaterDropRecord* GetDrops(Task* task) {
    return static_cast<WaterDropRecord*>(task->work->user0.p);
}

int32_t DropCount(const Task* task) {
    return CountOf(task->work);
}

// A failed allocation is not retried here, unlike with the flies: the task runs on without drops.
void LoadDrops(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    TaskWork* w = task->work;
    w->user0.p = nullptr;
    w->userWord = 0;
    const int32_t n = CountOf(w);
    if (n > 0) w->user0.p = GameCalloc(static_cast<std::size_t>(n), sizeof(WaterDropRecord));
    InitDrops(task);
    task->exec = DropsExec;
    task->display = DropsDisplay;
    task->destructor = FreeArray;
}

void InitDrops(Task* task) {
    WaterDropRecord* drops = GetDrops(task);
    if (drops == nullptr) return;
    for (int32_t i = 0; i < DropCount(task); ++i)
        NewDropAt(drops[i], task->work->scale);
}

// Each drop waits at the top, falls, spends its splash pictures at the bottom and starts over.
// Nothing advances while the box is out of view.
void DropsExec(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    TaskWork* w = task->work;
    if (HiddenOrPending(w)) return;
    DropsDisplay(task);
    WaterDropRecord* drops = GetDrops(task);
    const VECTOR& half = w->scale;
    const float c = std::sqrt(std::fabs(half.y * 2.5f / kDropGravity));
    for (int32_t i = 0; drops != nullptr && i < DropCount(task); ++i) {
        WaterDropRecord& d = drops[i];
        // A drop waiting at the top starts with chance 1/c (at once when c is 0).
        const bool moving = d.position.y < half.y || StageRandomUnit() * c < 1.0f;
        if (!moving) continue;
        if (d.position.y <= -half.y) {
            // One splash picture a frame; after the last one the drop returns to the top.
            if (++d.splash > kDropSplashPictures) NewDropAt(d, half);
        } else {
            // Gravity goes in before the damping, so the speed levels off instead of growing
            // without end.
            d.speed = kDropKeep * (d.speed + kDropGravity);
            d.position.y += d.speed;
        }
    }
    ++w->userWord;
}

void DropsDisplay(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    const TaskWork* w = task->work;
    if (HiddenOrPending(w)) return;
    const WaterDropRecord* drops = GetDrops(task);
    SpriteRecord* sprite = GetLumbrioDecorArt().drop;
    if (drops == nullptr || sprite == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.x != 0) hxRotateY(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    for (int32_t i = 0; i < DropCount(task); ++i) {
        const WaterDropRecord& d = drops[i];
        // The one sprite record is shared art, so position and both sizes are set afresh for each
        // drop.
        sprite->pos = d.position;
        const bool splashing = d.splash > 0;
        sprite->sx = splashing ? 0.6f : 0.3f;
        sprite->sy = splashing ? 0.6f : 0.5f;
        // Picture 0 is the falling drop and the splash pictures start at 1, which is why the
        // splash counter can serve directly as the picture number.
        DrawSprite3D(sprite, splashing ? std::min(d.splash, kDropSplashPictures) : 0, 48);
    }
    hxPopMatrix1();
}

// --- flies ---

namespace {

// Truncates, so a draw of 0.5 with 20 gives 10 and the full n is not reached by a draw below 1.
int16_t Frames(float r, float n) {
    return static_cast<int16_t>(r * n);
}

// Replaces the velocity with a unit vector pointing away from the given place, then holds the fly
// to it for under 20 frames. If both places coincide there is no direction, and the velocity
// becomes zero rather than a division by zero.
void Flee(FlyRecord& f, const VECTOR& from) {
    VECTOR d = Sub(f.position, from);
    const float l = Length(d);
    if (l > 0.0f) d = {d.x / l, d.y / l, d.z / l};
    f.velocity = d;
    f.countdown = Frames(StageRandomUnit(), 20.0f);
}

// Spreads a random draw evenly about zero, as far as scale on either side.
float Signed(float scale) {
    return (StageRandomUnit() - 0.5f) * 2.0f * scale;
}

// 0 points along +Z and 16384 along +X.
int32_t HeadingOf(const VECTOR& v) {
    return static_cast<int32_t>(std::atan2(v.x, v.z) * 65536.0f / kTurnRadians);
}

} // namespace

FlyRecord* GetFlies(Task* task) {
    return static_cast<FlyRecord*>(task->work->user0.p);
}

int32_t FlyCount(const Task* task) {
    return CountOf(task->work);
}

// Gives the full count up to param + 100, then falls in a straight line to none at param + 160000.
// With count 10, param 50 and d 80100 the share is one half, so 5 move. The clamp stops larger
// values from giving a negative count.
int32_t MovingFlies(int32_t count, float param, float d) {
    if (d <= param + 100.0f) return count;
    const float share = std::max(0.0f, (param + 160000.0f - d) / (160000.0f - 100.0f));
    return static_cast<int32_t>(static_cast<float>(count) * share);
}

void LoadFlies(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    if (!InitFlies(task)) return; // the loader stays and tries again
    task->exec = FliesExec;
    task->display = FliesDisplay;
    task->destructor = FreeArray;
}

// False means only that memory was refused. A count of 0 is a success without an array, so the
// loader does not keep trying.
bool InitFlies(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = CountOf(w);
    w->user1.f = std::max({std::fabs(w->scale.x), std::fabs(w->scale.y), std::fabs(w->scale.z)});
    w->userWord = 0;
    w->user0.p = nullptr;
    if (n == 0) return true;
    auto* flies = static_cast<FlyRecord*>(GameCalloc(static_cast<std::size_t>(n), sizeof(FlyRecord)));
    if (flies == nullptr) return false;
    for (int32_t i = 0; i < n; ++i) {
        FlyRecord& f = flies[i];
        f.position = {Signed(w->scale.x), Signed(w->scale.y), Signed(w->scale.z)};
        f.velocity = {0.0f, 0.0f, 0.0f};
        f.heading = f.wantedHeading = 0;
        f.countdown = Frames(StageRandomUnit(), 40.0f);
        f.flags = 0;
    }
    // Stored only when fully filled in.
    w->user0.p = flies;
    return true;
}

void FliesExec(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    TaskWork* w = task->work;
    if (HiddenOrPending(w)) return;
    FlyRecord* flies = GetFlies(task);
    // Without a camera the object's own position stands in, so the distance is 0 and every fly
    // moves.
    const VECTOR camera = CameraTaskWork != nullptr ? CameraTaskWork->position : w->position;
    const float d = Length(Sub(camera, w->position));
    const int32_t n = flies != nullptr ? MovingFlies(FlyCount(task), w->user1.f, d) : 0;
    FliesDisplay(task);
    // The camera and player are brought into the swarm's frame, because the fly positions are kept
    // there.
    const VECTOR cam = ToLocal(w, camera);
    const bool hasPlayer = PlayerTaskWorks[0] != nullptr;
    const VECTOR player = hasPlayer ? ToLocal(w, PlayerTaskWorks[0]->position) : VECTOR{};
    const int32_t cameraHeading = CameraTaskWork != nullptr ? CameraTaskWork->angle.y - w->angle.y : 0;
    const float half[3] = {w->scale.x, w->scale.y, w->scale.z};
    // Only the first n flies are updated; the rest are still drawn, frozen in place.
    for (int32_t k = n - 1; k >= 0; --k) {
        FlyRecord& f = flies[k];
        // Adding the index staggers the flies, so those that decide on every eighth frame do not
        // all do so together.
        const int32_t t = k + w->userWord;
        // Indexing from x relies on the vector holding x, y and z as floats in a row.
        float* p = &f.position.x;
        float* v = &f.velocity.x;
        for (int32_t a = 0; a < 3; ++a) {
            p[a] += v[a];
            // At a wall the step is undone and that axis reversed, so a fly never ends a step
            // outside. On an axis of size 0 the test is always true and the fly stays at 0.
            if (std::fabs(p[a]) >= std::fabs(half[a])) {
                p[a] -= v[a];
                v[a] = -v[a];
            }
        }
        f.velocity.x *= 0.98f;
        f.velocity.z *= 0.98f;
        f.velocity.y = (f.velocity.y + 0.00001f) * 0.94f;
        const float toCamera = Length(Sub(f.position, cam));
        // A far fly keeps moving but does the rest on one frame in eight. Its countdown then also
        // drops only on those frames. Coming within 85 of the camera ends this at once.
        if ((f.flags & kFlyFar) != 0) {
            if (toCamera <= 85.0f)
                f.flags &= static_cast<uint16_t>(~kFlyFar);
            else if ((t & 7) != 0)
                continue;
        }
        // The cases are ranked: flee the player within 20, then the camera within 40, then liven
        // up a fly slower than 0.2 a frame (0.04 squared), and only otherwise mark it far.
        if ((t & 7) == 0 && f.countdown <= 0) {
            const float speedSq =
                f.velocity.x * f.velocity.x + f.velocity.y * f.velocity.y + f.velocity.z * f.velocity.z;
            if (hasPlayer && Length(Sub(f.position, player)) <= 20.0f) {
                Flee(f, player);
            } else if (toCamera <= 40.0f) {
                Flee(f, cam);
            } else if (speedSq <= 0.04f) {
                f.countdown = Frames(StageRandomUnit(), 40.0f);
                const float out = Length(f.position);
                // Mostly pushes the fly outward from the centre. Within 1 of the centre, or in the
                // remaining fifth of draws, the push goes in a random direction, which also avoids
                // dividing by a tiny length.
                if (out > 1.0f && StageRandomUnit() <= 0.8f) {
                    f.velocity.x += StageRandomUnit() * f.position.x / out;
                    f.velocity.y += StageRandomUnit() * f.position.y / out;
                    f.velocity.z += StageRandomUnit() * f.position.z / out;
                } else {
                    f.velocity = {f.velocity.x + Signed(1.0f), f.velocity.y + Signed(1.0f),
                                  f.velocity.z + Signed(1.0f)};
                }
            } else if (toCamera > 85.0f) {
                f.flags |= kFlyFar;
            }
            // Made after any of the cases above, with a chance of 1 in 13.
            if (StageRandomUnit() * 13.0f < 1.0f)
                f.velocity = {f.velocity.x + Signed(0.08f), f.velocity.y + Signed(0.04f),
                              f.velocity.z + Signed(0.08f)};
        }
        // Taken relative to the camera, and wrapped to 16 bits so that it stays within one turn.
        if ((t & 3) == 0) f.wantedHeading = static_cast<uint16_t>(HeadingOf(f.velocity) - cameraHeading);
        // The 16-bit cast picks the shorter way round. From 65000 to 500 the difference wraps to
        // 1036, half of which brings the heading to 65518 instead of swinging back through the
        // whole circle.
        const int16_t turn = static_cast<int16_t>(f.wantedHeading - f.heading);
        f.heading = static_cast<uint16_t>(f.heading + turn / 2);
        --f.countdown;
    }
    ++w->userWord;
}

// Draws the full count, moving or not. The two pictures alternate with userWord, so they stand
// still whenever the exec function stops early.
void FliesDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const FlyRecord* flies = static_cast<const FlyRecord*>(w->user0.p);
    SpriteRecord* sprite = GetLumbrioDecorArt().fly;
    if (flies == nullptr || sprite == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    for (int32_t i = 0; i < FlyCount(task); ++i) {
        sprite->pos = flies[i].position;
        sprite->ang = flies[i].heading;
        DrawSprite3D(sprite, w->userWord & 1, 49);
    }
    hxPopMatrix1();
}

// --- vapour and smoke ---

namespace {

// The sparkles keep a pointer to their emitter record, so the records outlive every emitter object.
LumbrioSparkleEmitter g_vapour = {0.1f, 0.001f, 0.07f, 0.06f, 0.002f, {}, {}, 0.2f, {1.0f, 1.0f, 1.0f}};
// Shared by the smoke emitters: Emit overwrites its start scale, position and velocity before each
// spawn.
LumbrioSparkleEmitter g_smoke = {0.1f, 0.003f, 2.0f, 0.0f, 0.0f, {}, {}, 1.0f, {0.3f, 0.2f, 0.1f}};

// Spawns once the counter passes the low byte of angle.x: 0 spawns on each call, 4 on every fifth.
// The direction starts as an upward vector of length scale.x, is tilted about Z, then turned about
// Y, then scattered by up to scale.y on each axis.
void Emit(TaskWork* w, LumbrioSparkleEmitter& e) {
    if (++w->userWord <= (w->angle.x & 0xFF)) return;
    MATRIX m;
    const VECTOR up{0.0f, w->scale.x, 0.0f};
    VECTOR d;
    hxUnitMatrix(&m);
    hxRotateZ(&m, w->angle.z);
    hxTransformVector(&m, &up, &d);
    hxUnitMatrix(&m);
    hxRotateY(&m, w->angle.y);
    hxTransformVector(&m, &d, &d);
    const float spread = w->scale.y;
    d = {d.x + Signed(spread), d.y + Signed(spread), d.z + Signed(spread)};
    // The addition gives a sparkle a size of 0.1 even when scale.z is 0.
    e.startScale = w->scale.z + 0.1f;
    e.position = w->position;
    e.velocity = d;
    SpawnLumbrioSparkle(&e);
    w->userWord = 0;
}

// The low half of user0 holds the frames left in the current phase, read as 0 to 65535.
int32_t BurstLeft(const TaskWork* w) {
    return static_cast<int32_t>(w->user0.u & 0xFFFF);
}

// The smoke emitter's sub-mode: quiet, or puffing smoke; it turns over when the burst's frames run out.
enum SmokeEmitterMode : uint8_t { kSmokeQuiet = 0, kSmokePuffing = 1 };

} // namespace

void LoadLumbrioVapourEmitter(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    task->work->userWord = 0;
    task->exec = LumbrioVapourEmitterExec;
}

// The counter also stands still while draws are skipped, so no backlog of sparkles builds up.
void LumbrioVapourEmitterExec(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    if (DrawsSkipped()) return;
    Emit(task->work, g_vapour);
}

// Quiet with no frames left makes the first exec turn straight to puffing.
void LoadLumbrioSmokeEmitter(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    w->subMode = kSmokeQuiet;
    w->user0.u = 0;
    task->exec = LumbrioSmokeEmitterExec;
}

// Quiet and puffing phases take their lengths from the same draw of 0 to 119. A draw of 10 lasts
// 11 frames: the one that turns the phase over and ten that count down.
void LumbrioSmokeEmitterExec(Task* task) {
    if (CheckRangeOutDist(task, kSmallRange) != 0) return;
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    int32_t left = BurstLeft(w);
    if (left <= 0) {
        w->subMode = w->subMode != kSmokeQuiet ? kSmokeQuiet : kSmokePuffing;
        left = static_cast<int32_t>(StageRandomUnit() * 120.0f);
    } else {
        --left;
    }
    // Replaces only the low half and keeps the upper 16 bits as they were.
    w->user0.u = (w->user0.u & 0xFFFF0000u) | static_cast<uint32_t>(left & 0xFFFF);
    // The spawn counter advances only inside Emit, so it pauses through a quiet phase and carries
    // on in the next puff.
    if (w->subMode != kSmokeQuiet) Emit(w, g_smoke);
}
