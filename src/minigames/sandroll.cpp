/*
 * Runs tumbling obstacles, segmented trains and dust clouds as tasks that step along tracks of
 * points. A spawner waits until the player is near a trigger point taken from the track, creates
 * children, runs them from its own exec and frees them when the player goes too far away. Rollers
 * and segments hand each step to the land code as a push and keep their land node in step with the
 * drawn model. A dust cloud watches a stop flag inside the train's trigger record, so the records
 * are written at run time and must outlive the tasks.
 */
#include "minigames/sandroll.h"

#include "content/sandboardart.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/sandboard.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kMovingLand = 0x8000001;
constexpr float kAngleUnits = 65536.0f / 6.283184f;

// The start and keep distances differ so that a player hovering at the border does not make the
// spawner create and free its obstacle over and over. A roller appears inside 2000 units and stays
// until 2500.
constexpr float kRollerStart = 2000.0f, kRollerKeep = 2500.0f;
constexpr float kTrainStart = 1200.0f, kTrainKeep = 2400.0f;
constexpr float kShakeReach = 500.0f;
constexpr int32_t kRollSound = 735, kDustSound = 731;
constexpr float kRollHeard = 2000.0f, kDustHeard = 1000.0f;
constexpr int32_t kDustVolume = 80, kDustFrames = 120;

constexpr float kDustRise = 0.02f, kDustFade = 0.01f;
constexpr int16_t kDustCycle = 16;
constexpr int32_t kDustAttr = 0x32;

enum class SpawnerMode : uint8_t { kWaiting = 0, kRunning = 1, kResting = 2 };
enum class DustMode : uint8_t { kRising = 0, kStanding = 1, kSettling = 2, kGone = 3 };

float DistanceSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// A player exactly at the distance counts as outside. Without a player task the answer is false,
// which also makes a running spawner free its children.
bool PlayerWithin(const VECTOR& at, float distance) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && DistanceSq(p->position, at) < distance * distance;
}

// The step of the track through point i: the next point minus the previous one (ends clamped).
VECTOR TrackStep(const VECTOR* track, int32_t count, int32_t i) {
    // With five points, i = 2 gives point 3 minus point 1, i = 0 gives point 1 minus point 0 and i
    // = 4 gives point 4 minus point 3. A track of one point gives a zero step, for which the
    // heading is 0.
    const int32_t a = i > 0 ? i - 1 : 0, b = i + 1 < count ? i + 1 : count - 1;
    return {track[b].x - track[a].x, track[b].y - track[a].y, track[b].z - track[a].z};
}

void DrawTurned(const OBJECT* model, const TaskWork* w, float scale) {
    if (model == nullptr || DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    // The heading comes before the tumble or pitch, so the X turn is made about an axis that
    // already follows the track.
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxScaleUniform(scale);
    SetTexListOrLevel(nullptr);
    DrawObject(model);
    hxPopMatrix1();
}

void SetLandPush(Task* task, const VECTOR& push) {
    // The blocks exist for tasks created with the work3 flag; without them the push is dropped.
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[4].f = push.x;
        b.words[5].f = push.y;
        b.words[6].f = push.z;
    }
}

// Counts by exec because a train spawner's child list mixes segments with dust clouds.
int32_t CountChildren(const Task* task, TaskFunc exec) {
    int32_t n = 0;
    for (const Task* c = task->child; c != nullptr; c = c->next)
        if (c->exec == exec) ++n;
    return n;
}

// Rollers.
struct RollerSpawnerWork {
    SandRollerRecord* record;
};
struct RollerStart {
    const SandRollerRecord* record;
    // True places the roller at its track's end, already still, instead of rolling it from the
    // start.
    bool resting;
};
struct RollerWork {
    const SandRollerRecord* record;
    OBJECT* node;
    int32_t index;
    uint32_t angle;
    float radius;
    // 0 while the roller moves or turns towards its end angle, 1 once it rests.
    uint8_t done;
};

// Last track index used: 40 points with an end cut of 3 give 36. The spawner measures the player's
// distance from this point.
int32_t RollerLast(const SandRollerRecord* r) {
    return r->pointCount - r->endCut - 1;
}

// T has to be the struct whose sizeof stands in the task's info record; the cast itself cannot
// tell a mismatch.
template <typename T> T* WorkOf(Task* task) {
    return reinterpret_cast<T*>(task->motionWork);
}

void RollerDestructor(Task* task) {
    RollerWork* r = WorkOf<RollerWork>(task);
    if (r == nullptr) return;
    // The rolling sound follows this task, so it is stopped before the task goes.
    StopOwnerSE(task);
    RemoveLandObject(task, r->node);
    r->node = nullptr;
}

void RollerPlace(Task* task, RollerWork* r) {
    TaskWork* w = task->work;
    const SandRollerRecord* rec = r->record;
    const VECTOR before = w->position;
    w->position = rec->track[r->index];
    const VECTOR d = TrackStep(rec->track, rec->pointCount, r->index);
    w->angle.y = SandTrackHeading(d);
    w->angle.x = static_cast<int32_t>(r->angle & 0xFFFF);
    VECTOR push{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z};
    // A downward step is not passed on: a step of (3, -2, 0) becomes a push of (3, 0, 0). Train
    // segments pass theirs on unchanged.
    if (push.y < 0.0f) push.y = 0.0f;
    SetLandPush(task, push);
}

void RollerInit(Task* task, void* arg) {
    const auto* start = static_cast<const RollerStart*>(arg);
    RollerWork* r = WorkOf<RollerWork>(task);
    r->record = start->record;
    r->node = r->record->model != nullptr ? CreateLandObjectNode(r->record->model) : nullptr;
    if (r->node == nullptr) {
        // The destructor is dropped first since there is no land node to remove.
        task->destructor = nullptr;
        DestroyTask(task);
        return;
    }
    // Twice the model's radius, still unscaled; the exec multiplies it by the record's scale for
    // the player check.
    r->radius = r->record->model->model != nullptr ? 2.0f * r->record->model->model->radius : 0.0f;
    if (start->resting) {
        r->index = RollerLast(r->record);
        r->angle = r->record->endAngle;
        r->done = 1;
    } else {
        r->index = r->record->first;
        r->angle = r->record->startAngle;
        r->done = 0;
    }
    // Putting the task on its point first keeps RollerPlace from taking the jump from the work's
    // initial position as a push.
    task->work->position = r->record->track[r->index];
    RollerPlace(task, r);
    SetLandPush(task, VECTOR{0.0f, 0.0f, 0.0f});
    SetLandObjectTransform(r->node, task->work, r->record->scale);
    AddLandObject(task, r->node, kMovingLand, r->record->scale);
}

void DrawRoller(Task* task) {
    const SandRollerRecord* rec = WorkOf<RollerWork>(task)->record;
    DrawTurned(rec->model, task->work, rec->scale);
}

const TaskInfo kRollerInfo = {sizeof(RollerWork), kTaskFlagTaskWork | kTaskFlagWork3,
                              RollerInit,         SandRollerExec,
                              DrawRoller,         RollerDestructor};

void RollerSpawnerInit(Task* task, void* arg) {
    RollerSpawnerWork* s = WorkOf<RollerSpawnerWork>(task);
    s->record = static_cast<SandRollerRecord*>(arg);
    task->work->mode = static_cast<uint8_t>(SpawnerMode::kWaiting);
    // With live at 1 the first spawner takes it to 0 and stays; a second takes it to -1 and
    // destroys itself, and its destructor brings the count back to 0. The record pointer is stored
    // first because the destructor needs it.
    if (--s->record->live < 0) DestroyTask(task);
}

void RollerSpawnerDestructor(Task* task) {
    if (RollerSpawnerWork* s = WorkOf<RollerSpawnerWork>(task); s != nullptr && s->record != nullptr)
        ++s->record->live;
}

// Trains.
struct TrainSpawnerWork {
    SandTrainRecord* record;
    // Segments created in this run, frames left before the next one, and the run's frame count
    // that the dust triggers are compared with.
    int32_t spawned, delay, frame;
};
struct SegmentStart {
    const SandTrainRecord* record;
    const OBJECT* model;
};
struct SegmentWork {
    const SandTrainRecord* record;
    const OBJECT* model;
    OBJECT* node;
    int32_t index;
    float radius;
};

int32_t TrainLast(const SandTrainRecord* r) {
    return r->pointCount - r->endCut - 1;
}

VECTOR TrainTrigger(const SandTrainRecord* r) {
    // Half the number of steps in the run, used as an index from the track's start: 100 points,
    // end cut 3 and first 2 give (100 - 3 - 1 - 2) / 2 = 47.
    return r->track[(r->pointCount - r->endCut - 1 - r->first) / 2];
}

void SegmentDestructor(Task* task) {
    SegmentWork* s = WorkOf<SegmentWork>(task);
    if (s == nullptr) return;
    RemoveLandObject(task, s->node);
    s->node = nullptr;
}

void SegmentPlace(Task* task, SegmentWork* s) {
    TaskWork* w = task->work;
    const VECTOR before = w->position;
    w->position = s->record->track[s->index];
    const VECTOR d = TrackStep(s->record->track, s->record->pointCount, s->index);
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    // A climbing step gives a negative X angle: d = (0, 10, 10) gives -8192, an eighth of a turn.
    w->angle.x = -static_cast<int32_t>(std::atan2(d.y, horizontal) * kAngleUnits);
    w->angle.y = SandTrackHeading(d);
    // The exec calls this after it has set the node's transform, so the push is the step the land
    // makes on the next frame.
    SetLandPush(task, VECTOR{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z});
}

void SegmentInit(Task* task, void* arg) {
    const auto* start = static_cast<const SegmentStart*>(arg);
    SegmentWork* s = WorkOf<SegmentWork>(task);
    s->record = start->record;
    s->model = start->model;
    s->node = s->model != nullptr ? CreateLandObjectNode(s->model) : nullptr;
    if (s->node == nullptr) {
        task->destructor = nullptr;
        DestroyTask(task);
        return;
    }
    s->radius = s->model->model != nullptr ? 2.0f * s->model->model->radius : 0.0f;
    s->index = s->record->first;
    task->work->position = s->record->track[s->index];
    SegmentPlace(task, s);
    SetLandPush(task, VECTOR{0.0f, 0.0f, 0.0f});
    SetLandObjectTransform(s->node, task->work, s->record->scale);
    AddLandObject(task, s->node, kMovingLand, s->record->scale);
}

void DrawSegment(Task* task) {
    const SegmentWork* s = WorkOf<SegmentWork>(task);
    DrawTurned(s->model, task->work, s->record->scale);
}

const TaskInfo kSegmentInfo = {sizeof(SegmentWork), kTaskFlagTaskWork | kTaskFlagWork3,
                               SegmentInit,         SandTrainSegmentExec,
                               DrawSegment,         SegmentDestructor};

void TrainSpawnerInit(Task* task, void* arg) {
    TrainSpawnerWork* s = WorkOf<TrainSpawnerWork>(task);
    s->record = static_cast<SandTrainRecord*>(arg);
    task->work->mode = static_cast<uint8_t>(SpawnerMode::kWaiting);
    if (--s->record->live < 0) DestroyTask(task);
}

void TrainSpawnerDestructor(Task* task) {
    if (TrainSpawnerWork* s = WorkOf<TrainSpawnerWork>(task); s != nullptr && s->record != nullptr)
        ++s->record->live;
}

// Picks the model by the count so far and sets the wait before the next segment. With five
// segments, 0 is the head and sets delays[0], 1 and 2 are bodies and set delays[1], 3 is a body
// and sets delays[2], and 4 is the tail and leaves the delay at 0. Two segments give a head and a
// tail with delays[0] between them.
void SpawnSegment(Task* task, TrainSpawnerWork* s) {
    const SandTrainRecord* r = s->record;
    const int32_t last = r->segments - 1;
    const OBJECT* model = r->body;
    if (s->spawned == 0) {
        model = r->head;
        s->delay = r->delays[0];
    } else if (s->spawned < last) {
        s->delay = s->spawned + 1 < last ? r->delays[1] : r->delays[2];
    } else {
        model = r->tail;
    }
    SegmentStart start{r, model};
    CreateChildTaskFromInfo(task, &kSegmentInfo, &start);
    ++s->spawned;
}

// Called before the frame count goes up, so a start of 0 fires on the frame the head appears. Stop
// is tested first: a trigger whose start and stop are equal raises nothing.
void RunDustTriggers(Task* task, TrainSpawnerWork* s) {
    SandTrainRecord* r = s->record;
    for (int32_t i = 0; i < r->triggerCount; ++i) {
        SandDustTrigger& t = r->triggers[i];
        if (s->frame == t.stop) {
            t.stopped = 1;
        } else if (s->frame == t.start) {
            // Cleared before the cloud starts, since the flag may still be set from an earlier run
            // and the cloud would settle at once.
            t.stopped = 0;
            const int32_t point = t.point >= 0 && t.point < r->pointCount ? t.point : 0;
            const VECTOR& at = r->track[point];
            if (Task* dust = SandStartDust(task, &at, &t.look, &t.stopped))
                PlaySE3DInRange(kDustSound, dust, 1, kDustVolume, kDustFrames, at.x, at.y, at.z, kDustHeard);
        }
    }
}

// Dust.
struct DustStart {
    const SandDustLook* look;
    const uint8_t* stopped;
};
struct DustWork {
    const SandDustLook* look;
    const uint8_t* stopped;
    float alpha;
    int16_t frame, cycle, delay, wait;
};

// The cloud starts invisible. The pointers are copied, not what they point at, and the position is
// left to SandStartDust.
void DustInit(Task* task, void* arg) {
    const auto* start = static_cast<const DustStart*>(arg);
    DustWork* d = WorkOf<DustWork>(task);
    *d = DustWork{start->look, start->stopped, 0.0f, 0, kDustCycle, 1, 0};
    task->work->angle = {0, 0, 0};
    task->work->mode = static_cast<uint8_t>(DustMode::kRising);
}

void DrawDust(const TaskWork* w, const DustWork* d) {
    const SpriteRecord* base = GetSandArt().dust;
    // Leaves before any draw state is changed; past this point the code has to reach the resets at
    // the end.
    if (base == nullptr || d->look == nullptr || DrawsSkipped()) return;
    SuspendFog();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(d->alpha, 1.0f, 1.0f, 1.0f);
    // A copy is resized, since the art's record is shared by clouds of other sizes.
    SpriteRecord sprite = *base;
    sprite.sx = sprite.sy = d->look->size;
    for (int32_t i = 0; i < d->look->count; ++i) {
        const VECTOR& o = d->look->offsets[i];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + o.x, w->position.y + o.y, w->position.z + o.z);
        LateDrawSprite3D(&sprite, d->frame, kDustAttr, kLatePlain);
        hxPopMatrix1();
    }
    ResetMaterialColor();
    RestoreFog();
}

void DustDisplay(Task* task) {
    DrawDust(task->work, WorkOf<DustWork>(task));
}

const TaskInfo kDustInfo = {sizeof(DustWork), kTaskFlagTaskWork, DustInit,
                            SandDustExec,     DustDisplay,       nullptr};

} // namespace

const TaskInfo SandRollerSpawnerInfo = {
    sizeof(RollerSpawnerWork), kTaskFlagTaskWork, RollerSpawnerInit,
    SandRollerSpawnerExec,     nullptr,           RollerSpawnerDestructor};
const TaskInfo SandTrainSpawnerInfo = {sizeof(TrainSpawnerWork), kTaskFlagTaskWork, TrainSpawnerInit,
                                       SandTrainSpawnerExec,     nullptr,           TrainSpawnerDestructor};

// A step along +z gives 0, along +x 16384 and along -x -16384.
int32_t SandTrackHeading(const VECTOR& d) {
    return static_cast<int32_t>(std::atan2(d.x, d.z) * kAngleUnits);
}

// Waiting starts a roller that runs its track. Leaving the keep range frees it, even halfway, and
// moves to resting, from which the next roller is created lying at the end. If the roller task
// disappears while the player is near, the spawner goes back to waiting.
void SandRollerSpawnerExec(Task* task) {
    TaskWork* w = task->work;
    const SandRollerRecord* r = WorkOf<RollerSpawnerWork>(task)->record;
    const VECTOR& trigger = r->track[RollerLast(r)];
    switch (static_cast<SpawnerMode>(w->mode)) {
    case SpawnerMode::kWaiting:
    case SpawnerMode::kResting:
        if (PlayerWithin(trigger, kRollerStart)) {
            RollerStart start{r, w->mode == static_cast<uint8_t>(SpawnerMode::kResting)};
            CreateChildTaskFromInfo(task, &kRollerInfo, &start);
            w->mode = static_cast<uint8_t>(SpawnerMode::kRunning);
        }
        break;
    case SpawnerMode::kRunning:
        if (PlayerWithin(trigger, kRollerKeep)) {
            RunChildTasks(task);
            if (task->child == nullptr) w->mode = static_cast<uint8_t>(SpawnerMode::kWaiting);
        } else {
            FreeChildTasks(task);
            w->mode = static_cast<uint8_t>(SpawnerMode::kResting);
        }
        break;
    }
}

void SandRollerExec(Task* task) {
    TaskWork* w = task->work;
    RollerWork* r = WorkOf<RollerWork>(task);
    const SandRollerRecord* rec = r->record;
    if (r->done == 0) {
        const int32_t last = RollerLast(rec);
        if (r->index < last) {
            r->angle += rec->angleStep;
            ++r->index;
        } else {
            // At the last point the roller turns on in place until it reaches the end angle. It
            // turns forward, so a target behind the current angle is put one turn ahead: from
            // 0xF000 to 0x1000 the target becomes 0x11000, and a step of 0x400 takes eight frames.
            const uint32_t current = r->angle & 0xFFFF;
            uint32_t target = rec->endAngle & 0xFFFF;
            if (target < current) target += 0x10000;
            // Reaching or passing the target snaps to it; otherwise a step could jump over the end
            // angle and start another round.
            if (current + rec->angleStep >= target) {
                r->angle = rec->endAngle;
                r->done = 1;
            } else {
                r->angle = current + rec->angleStep;
            }
        }
        RollerPlace(task, r);
        PlaySEFollowInRange(kRollSound, task, 1, 0, 2, kRollHeard, w);
        SandVibrateNear(&w->position, kShakeReach);
    } else {
        SetLandPush(task, VECTOR{0.0f, 0.0f, 0.0f});
    }
    DrawRoller(task);
    // Comes after RollerPlace, so the land matches the model drawn this frame.
    SetLandObjectTransform(r->node, w, rec->scale);
    CheckPlayerNear(w, r->radius * rec->scale);
}

void SandTrainSpawnerExec(Task* task) {
    TaskWork* w = task->work;
    TrainSpawnerWork* s = WorkOf<TrainSpawnerWork>(task);
    const VECTOR trigger = TrainTrigger(s->record);
    if (w->mode == static_cast<uint8_t>(SpawnerMode::kWaiting)) {
        if (!PlayerWithin(trigger, kTrainStart)) return;
        s->spawned = 0;
        s->delay = 0;
        s->frame = 0;
        w->mode = static_cast<uint8_t>(SpawnerMode::kRunning);
    }
    // Leaving the range frees segments and dust alike; on return a fresh train starts from its
    // head.
    if (!PlayerWithin(trigger, kTrainKeep)) {
        FreeChildTasks(task);
        w->mode = static_cast<uint8_t>(SpawnerMode::kWaiting);
        return;
    }
    // The delay is counted down on frames of its own: a delay of 10 puts the next segment 11
    // frames, and so 11 track points, behind.
    if (s->spawned <= s->record->segments - 1) {
        if (s->delay > 0)
            --s->delay;
        else
            SpawnSegment(task, s);
    }
    // Dust clouds are not counted, so one that is still fading does not hold up the next run.
    const bool segments = CountChildren(task, SandTrainSegmentExec) > 0;
    // Resetting the counts makes the next frame spawn a new head, which is how the train repeats
    // while the player stays.
    if (s->spawned >= s->record->segments && !segments) {
        s->spawned = 0;
        s->delay = 0;
    }
    if (segments) {
        RunDustTriggers(task, s);
        ++s->frame;
        SandVibrateNear(&trigger, kShakeReach);
    } else {
        s->frame = 0;
    }
    // Runs last, so that a segment or cloud created above gets its first update in the same frame.
    RunChildTasks(task);
}

// Draws and sets the land at the current point and then moves on, so the first point is shown for
// a frame, and so is the last before the task is destroyed.
void SandTrainSegmentExec(Task* task) {
    TaskWork* w = task->work;
    SegmentWork* s = WorkOf<SegmentWork>(task);
    DrawSegment(task);
    SetLandObjectTransform(s->node, w, s->record->scale);
    CheckPlayerNear(w, s->radius * s->record->scale);
    if (s->index < TrainLast(s->record)) {
        ++s->index;
        SegmentPlace(task, s);
        return;
    }
    DestroyTask(task);
}

// The look and the flag must outlive the cloud. With a null flag it stands until its parent frees
// it.
Task* SandStartDust(Task* parent, const VECTOR* at, const SandDustLook* look, const uint8_t* stopped) {
    if (parent == nullptr || at == nullptr) return nullptr;
    DustStart start{look, stopped};
    Task* dust = CreateChildTaskFromInfo(parent, &kDustInfo, &start);
    if (dust != nullptr) dust->work->position = *at;
    return dust;
}

// Rising takes about 50 frames at 0.02, settling from full alpha about 100 at 0.01. A stop that
// arrives while rising settles from the alpha reached so far, so 0.5 fades in about 50.
void SandDustExec(Task* task) {
    TaskWork* w = task->work;
    DustWork* d = WorkOf<DustWork>(task);
    DrawDust(w, d);
    const bool stop = d->stopped != nullptr && *d->stopped != 0;
    switch (static_cast<DustMode>(w->mode)) {
    case DustMode::kRising:
        d->alpha += kDustRise;
        if (d->alpha >= 1.0f) {
            d->alpha = 1.0f;
            w->mode = static_cast<uint8_t>(DustMode::kStanding);
        }
        // Tested after the full-alpha case, so a stop in that same frame wins over standing.
        if (stop) w->mode = static_cast<uint8_t>(DustMode::kSettling);
        break;
    case DustMode::kStanding:
        if (stop) w->mode = static_cast<uint8_t>(DustMode::kSettling);
        break;
    case DustMode::kSettling:
        d->alpha -= kDustFade;
        if (d->alpha <= 0.0f) {
            d->alpha = 0.0f;
            w->mode = static_cast<uint8_t>(DustMode::kGone);
        }
        break;
    case DustMode::kGone:
        DestroyTask(task);
        return;
    }
    // With a delay of 1 the sprite advances on every second update, so its 16 frames loop in 32.
    if (d->wait++ >= d->delay) {
        d->wait = 0;
        d->frame = static_cast<int16_t>((d->frame + 1) % d->cycle);
    }
}
