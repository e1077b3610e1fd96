/*
 * Runs two kinds of spider task through one shared frame routine, RunSpider, which is handed each
 * kind's set-up, rest, move and draw functions. Set-up allocates the state record in user0.p, and
 * the later frames work from it until the destructor frees it. A single timer in the record counts
 * down in both modes, and its drop below zero switches between them. One kind changes only its
 * height between two limits and drags the lower thread vertex along. The other casts a short
 * segment at the land on every moving step and takes its position and tilt from the hit.
 */
#include "stages/kaldrethspiders.h"

#include "collision/landray.h"
#include "content/kaldreth.h"
#include "content/kaldrethcaveart.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldrethobjects.h"
#include "stages/levelstate.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kDefaultScale = 0.06f;
constexpr float kHangBelowCeiling = 23.5f; // times the scale
constexpr VECTOR kCeilingProbe{0.0f, 400.0f, 0.0f};
constexpr VECTOR kGroundProbe{0.0f, -1000.0f, 0.0f};
// Angles run 65536 to the full turn, so this is 90 degrees and kTurnBack is 180.
constexpr int32_t kHangAngleX = 0x4000;
constexpr float kLongDrop = 80.0f;
constexpr float kLongDropSpread = 40.0f;
constexpr float kShortDropFrom = 0.6f, kShortDropSpread = 0.2f;
constexpr float kRestFrames = 90.0f, kRestSpread = 30.0f;
constexpr float kClimbFrames = 48.0f, kClimbSpread = 12.0f;
constexpr float kStepSpread = 0.6f, kStepHalf = 0.3f, kStepLeast = 0.2f;
constexpr VECTOR kThreadPoint{-0.5f, 23.5f, -8.5f};
constexpr float kThreadRise = 40.0f; // times the scale
constexpr uint32_t kThreadColour = 0x20FFFFFFu;
constexpr int32_t kThreadFlags = 64;
constexpr float kDrawRadius = 10.0f;

constexpr VECTOR kSurfaceProbe{0.0f, -400.0f, 0.0f};
constexpr VECTOR kStepProbe{0.0f, -10.0f, 0.0f};
constexpr float kCrawlFrames = 60.0f, kCrawlSpread = 60.0f;
constexpr float kSpeedBase = 0.4f, kSpeedSpread = 0.4f;
constexpr float kTurnDegrees = 80.0f;
constexpr float kFrameRate = 3.0f;
constexpr int32_t kTurnBack = 0x8000;

SpiderState* State(const Task* task) {
    return task->work != nullptr ? static_cast<SpiderState*>(task->work->user0.p) : nullptr;
}

// The state record, made on the first call; null (and the spider gone) when the heap has no room.
SpiderState* MakeState(Task* task) {
    auto* s = static_cast<SpiderState*>(GameCalloc(1, sizeof(SpiderState)));
    if (s == nullptr) {
        DeleteSetObject(task);
        return nullptr;
    }
    task->work->user0.p = s;
    task->destructor = FreeMainWorkBlockIfSet;
    s->scale = task->work->scale.x != 0.0f ? task->work->scale.x : kDefaultScale;
    return s;
}

// v turned by the angles in the draw order given (each only when not 0).
VECTOR Turn(const TaskWork* w, const VECTOR& v, bool withY, float scale = 1.0f) {
    // Built from a unit matrix, so only the spider's own angles and the given scale act on v,
    // whatever the current draw matrix holds.
    MATRIX m;
    hxUnitMatrix(&m);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (withY && w->angle.y != 0) hxRotateY(&m, w->angle.y);
    if (scale != 1.0f) hxScale(&m, scale, scale, scale);
    VECTOR out;
    hxTransformPoint(&m, &v, &out);
    return out;
}

// The land crossed by the segment from `from` along `along`, or null; the hit lands in q.
OBJECT* Cast(LandSegmentQuery& q, const VECTOR& from, const VECTOR& along, OBJECT* hint) {
    // Cleared on every call because InitSpiderA casts twice with the same q, and the ground cast
    // must not begin with the ceiling's results.
    q = LandSegmentQuery{};
    q.start = from;
    q.segment = along;
    return CastRayOnLand(&q, hint);
}

float RestTime() {
    return kRestFrames + kRestSpread * StageRandomUnit();
}

float CrawlTime() {
    return kCrawlFrames + kCrawlSpread * StageRandomUnit();
}

float WalkLength() {
    const MOTION* m = GetKaldrethCaveArt().spider->motion;
    // The fallback of 1 keeps the wrapping loop in Advance finite: with a length of 0 it would
    // subtract nothing forever.
    return m != nullptr && m->frameCount > 0 ? float(m->frameCount) : 1.0f;
}

void Advance(SpiderState* s, float by) {
    s->frame += by;
    const float length = WalkLength();
    while (s->frame >= length)
        s->frame -= length;
}

void DrawSpider(const Task* task, bool withY) {
    const TaskWork* w = task->work;
    const SpiderState* s = State(task);
    if (s == nullptr || DrawsSkipped() || IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (withY && w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, s->scale, s->scale, s->scale);
    DrawActionEx(GetKaldrethCaveArt().spider, s->frame, 0);
    hxPopMatrix1();
}

// The frame of a spider: made in its first frame, then resting and moving by turns; drawn and range
// checked after each step. A spider whose state is gone is deleted.
using SpiderStep = void (*)(Task* task, TaskWork* work, SpiderState* state);

void RunSpider(Task* task, TaskFunc init, SpiderStep rest, SpiderStep move, TaskFunc draw) {
    TaskWork* w = task->work;
    SpiderState* s = State(task);
    // Only set-up may run without a record, since that is the mode which makes it; the step
    // functions use the pointer unchecked.
    if (w->mode != kSpiderSetUp && s == nullptr) {
        DeleteSetObject(task);
        return;
    }
    switch (w->mode) {
    case kSpiderSetUp:
        init(task);
        // Leaves before drawing and range checking, because a failed set-up has already passed the
        // task to DeleteSetObject. The first rest step comes one frame later.
        return;
    case kSpiderResting:
        rest(task, w, s);
        break;
    case kSpiderMoving:
        move(task, w, s);
        break;
    default:
        DeleteSetObject(task);
        return;
    }
    draw(task);
    CheckRangeOut(task);
}

// Sets the spider on the land the cast hit, standing its body height off the surface.
void SitOnLand(TaskWork* w, SpiderState* s, const LandSegmentQuery& q, OBJECT* hit) {
    s->lastLand = hit;
    // Both tilt angles must be stored before Turn reads them, so that the body height is measured
    // along the new surface's up direction and not the previous one's. The heading in angle.y is
    // left alone.
    w->angle.x = q.angleX;
    w->angle.z = q.angleZ;
    const VECTOR up = Turn(w, {0.0f, s->bodyHeight, 0.0f}, false);
    w->position = {q.point.x + up.x, q.point.y + up.y, q.point.z + up.z};
}

void RestSpiderA(Task*, TaskWork* w, SpiderState* s) {
    Advance(s, 1.0f);
    if (--s->timer < 0.0f) {
        w->mode = kSpiderMoving;
        s->timer = kClimbFrames + kClimbSpread * StageRandomUnit();
        // Picks direction and pace together: a draw of 0.25 gives -0.15 and then -0.35, a draw of
        // 0.5 gives 0 and then 0.2. Pushing the value away from zero keeps the climb between 0.2
        // and 0.5 a frame either way, so it never stalls.
        s->step = kStepSpread * StageRandomUnit() - kStepHalf;
        s->step += s->step < 0.0f ? -kStepLeast : kStepLeast;
    }
}

void MoveSpiderA(Task*, TaskWork* w, SpiderState* s) {
    const float next = w->position.y + s->step;
    // The height is tested before it is stored, so a step that would pass a limit is dropped and
    // the spider rests where it is. A spider still at its top that draws an upward step goes
    // straight back to resting.
    if (--s->timer < 0.0f || next > s->top || next <= s->bottom) {
        w->mode = kSpiderResting;
        s->timer = RestTime();
    } else {
        w->position.y = next;
        // Only the lower vertex follows the body, by the same amount, so the thread stretches
        // while its upper end stays fixed.
        s->thread[4] += s->step;
    }
}

void RestSpiderB(Task*, TaskWork* w, SpiderState* s) {
    if (--s->timer < 0.0f) {
        w->mode = kSpiderMoving;
        // A turn of up to 40 degrees either way: a draw of 0.75 gives 20 degrees, which is 3640
        // angle units after truncation.
        w->angle.y += static_cast<int32_t>((StageRandomUnit() - 0.5f) * kTurnDegrees * 65536.0f / 360.0f);
        s->timer = CrawlTime();
    }
}

void MoveSpiderB(Task* task, TaskWork* w, SpiderState* s) {
    if (--s->timer < 0.0f) {
        w->mode = kSpiderResting;
        s->timer = CrawlTime();
    } else {
        // The walk motion is tied to the crawling speed: speeds of 0.2 to 0.6 advance it by 0.6 to
        // 1.8 frames a step.
        Advance(s, kFrameRate * s->speed);
        SpiderCrawlStep(task);
    }
}

} // namespace

const SpiderState* GetSpiderState(const Task* task) {
    return task != nullptr ? State(task) : nullptr;
}

void FreeMainWorkBlockIfSet(Task* task) {
    SpiderState* s = State(task);
    if (s == nullptr) return;
    // Cleared before the free so that State returns null afterwards and a second call does
    // nothing.
    task->work->user0.p = nullptr;
    GameFree(s);
}

void InitSpiderA(Task* task) {
    SpiderState* s = MakeState(task);
    if (s == nullptr) return;
    TaskWork* w = task->work;
    task->display = DrawSpiderA;
    LandSegmentQuery q;
    // With no ceiling within 400 units above, the spider hangs at its placed height. At the
    // default scale a hit puts it 1.41 below the ceiling.
    if (Cast(q, w->position, kCeilingProbe, nullptr) != nullptr)
        w->position.y = q.point.y - kHangBelowCeiling * s->scale;
    w->angle.x = kHangAngleX;
    w->mode = kSpiderResting;
    // Taken after the move to the ceiling, because the bottom height, the ground cast and the
    // thread all start from this final height.
    s->top = w->position.y;
    // A placed scale.z is used as an absolute height, not as a distance below the top.
    if (w->scale.z != 0.0f) {
        s->bottom = w->scale.z;
    } else {
        // Without ground below the spider goes no further than over a long drop.
        const bool ground = Cast(q, w->position, kGroundProbe, nullptr) != nullptr;
        // A drop of 50 puts the bottom 30 to 40 below the top, while one of 100 puts it 40 to 80
        // below. The added 1 makes missing ground take the long branch.
        const float drop = ground ? w->position.y - q.point.y : kLongDrop + 1.0f;
        if (drop > kLongDrop)
            s->bottom = w->position.y - kLongDrop + kLongDropSpread * StageRandomUnit();
        else
            s->bottom = w->position.y - (kShortDropFrom + kShortDropSpread * StageRandomUnit()) * drop;
    }
    s->timer = RestTime();
    // Turned without the y angle, as DrawSpiderA draws the body, so the thread meets the same spot
    // on it. The quarter turn in angle.x has to be set by now.
    const VECTOR lower = Turn(w, kThreadPoint, false, s->scale);
    s->thread[3] = lower.x + w->position.x;
    s->thread[4] = lower.y + w->position.y;
    s->thread[5] = lower.z + w->position.z;
    s->thread[0] = s->thread[3];
    s->thread[1] = s->thread[4] + kThreadRise * s->scale;
    s->thread[2] = s->thread[5];
    s->threadColours[0] = s->threadColours[1] = kThreadColour;
}

void SpiderAExec(Task* task) {
    RunSpider(task, InitSpiderA, RestSpiderA, MoveSpiderA, DrawSpiderA);
}

void DrawSpiderA(Task* task) {
    const SpiderState* s = State(task);
    if (s == nullptr) return;
    DrawSpider(task, false);
    // DrawSpider does not report whether it drew, so its tests are repeated here to show or hide
    // the thread with the body.
    if (DrawsSkipped() || IsSphereVisible(&task->work->position, kDrawRadius) == 0) return;
    // The vertices are world coordinates; DrawSpider has already popped its matrix, so the body's
    // turn and scale are not applied to them again. The casts are there because the record takes
    // non-const pointers.
    const PolygonRecord thread{const_cast<float*>(s->thread), const_cast<uint32_t*>(s->threadColours),
                               nullptr, 2};
    DrawLines3D(&thread, 1, kThreadFlags);
}

void InitSpiderB(Task* task) {
    SpiderState* s = MakeState(task);
    if (s == nullptr) return;
    TaskWork* w = task->work;
    task->display = DrawSpiderB;
    const OBJECT* root = GetKaldrethCaveArt().spider->object;
    // Needed before SitOnLand, which lifts the spider off the surface by this height.
    s->bodyHeight = root->pos.y * s->scale;
    LandSegmentQuery q;
    // The probe goes along the placed object's own downward direction, so the placement's tilt
    // decides whether a wall or a ceiling is found. Without a hit the spider stays as placed.
    OBJECT* hit = Cast(q, w->position, Turn(w, kSurfaceProbe, false), nullptr);
    if (hit != nullptr) SitOnLand(w, s, q, hit);
    w->mode = kSpiderResting;
    s->timer = CrawlTime();
    s->speed = kSpeedBase + kSpeedSpread * (StageRandomUnit() - 0.5f);
    s->anchor = w->position;
}

void SpiderBExec(Task* task) {
    RunSpider(task, InitSpiderB, RestSpiderB, MoveSpiderB, DrawSpiderB);
}

void SpiderCrawlStep(Task* task) {
    TaskWork* w = task->work;
    SpiderState* s = State(task);
    if (s == nullptr) return;
    // The probe starts one step ahead at body height and reaches 10 units towards the surface, so
    // it finds land that bends gently as well as flat land.
    const VECTOR ahead = Turn(w, {0.0f, s->bodyHeight, s->speed}, true);
    const VECTOR probe{w->position.x + ahead.x, w->position.y + ahead.y, w->position.z + ahead.z};
    LandSegmentQuery q;
    OBJECT* hit = Cast(q, probe, Turn(w, kStepProbe, true), s->lastLand);
    if (hit == nullptr) {
        // Position and tilt stay as they were, so the next step sets out from the last good
        // footing in the opposite direction.
        w->angle.y += kTurnBack; // the edge of the surface: back the way it came
        return;
    }
    SitOnLand(w, s, q, hit);
}

void DrawSpiderB(Task* task) {
    DrawSpider(task, true);
}
