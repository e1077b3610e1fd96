/*
 * Runs one eye beam and its target mark out of a single shared record, g_beam. The owner lends
 * pointers to its eye data and asks for a start or stop; the next KessikBeamUpdate acts on that,
 * moves the aim point, casts a ray at the land and files the segment in a ring that
 * KessikBeamDisplay draws. Consecutive deck hits leave scorch tasks that fade by themselves. The
 * mark is a task whose point and result stay in g_beam, where other code reads and sets them.
 * KessikBeamDetach must run before the lent eye data goes away.
 */
#include "bosses/kessikbeam.h"

#include "bosses/kessikbattle.h"
#include "collision/landray.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// One slot more than kTrailTop: the current segment plus eight older ones, so a full ribbon never
// reads the slot about to be overwritten.
constexpr int32_t kRing = 9;
constexpr int32_t kTrailTop = 8;
constexpr float kLengthTop = 150.0f;
constexpr float kAimAhead = 2.0f;
constexpr float kAimPull = 0.01f;
constexpr int32_t kAimFrames = 18;
constexpr float kPlayerLift = 5.0f;
constexpr float kStepLength = 4.0f, kHitSq = 16.0f;
constexpr uint32_t kRibbonColour = 0x00C0C000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Far-edge alpha by age, newest first. KessikBeamDisplay enters the table later when the trail is
// short, so the oldest segment drawn always ends at 0.
constexpr int32_t kRibbonAlpha[kRing] = {175, 150, 125, 100, 75, 50, 25, 0, 0};
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;
constexpr int32_t kLineFlags = 0x40, kRibbonFlags = 0x62;
constexpr int32_t kScorchFrames = 45;

struct TrailEntry {
    VECTOR start, end;
    int32_t onDeck;
};

struct Beam {
    // Borrowed pointers, read anew on each use and never freed here. Null is allowed: Trace and
    // HitTest then do nothing.
    const VECTOR* origin = nullptr;
    const VECTOR* originStep = nullptr;
    const int32_t* heading = nullptr;
    int32_t state = KessikBeamIdle;
    VECTOR aimPoint{}, aimVelocity{};
    int32_t aimTimer = 0;
    VECTOR direction{};
    float length = 0.0f;
    // Bit 0 latches a touch on the player; Start and InitKessikBeam clear it.
    int32_t hitPlayer = 0;
    TrailEntry ring[kRing]{};
    // ringIndex is the newest segment; trailCount is how many older ones behind it may be drawn, 0
    // to 8.
    int32_t ringIndex = 0, trailCount = 0;
    VECTOR markPoint{};
    int32_t markResult = KessikMarkOpen;
};
Beam g_beam;

const TaskWork* Player() {
    return PlayerTaskWorks[0];
}
VECTOR PlayerPoint() {
    const TaskWork* p = Player();
    return p != nullptr ? VECTOR{p->position.x, p->position.y + kPlayerLift, p->position.z} : VECTOR{};
}
float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Unit(const VECTOR& v) {
    const float l = Length(v);
    return l > 0.0f ? VECTOR{v.x / l, v.y / l, v.z / l} : VECTOR{};
}
uint32_t WithAlpha(uint32_t colour, int32_t alpha) {
    return (colour & 0x00FFFFFFu) | (static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24);
}

// Begins a sweep with the aim point two units from the eye at eye height, so the beam starts out
// level. The timer of -1 makes the first Aim pick a fresh velocity at once.
void Start() {
    Beam& b = g_beam;
    b.length = 1.0f;
    b.ringIndex = 0;
    b.trailCount = 0;
    b.aimTimer = -1;
    b.hitPlayer = 0;
    b.aimVelocity = VECTOR{};
    const int32_t h = b.heading != nullptr ? *b.heading : 0;
    const VECTOR o = b.origin != nullptr ? *b.origin : VECTOR{};
    b.aimPoint = VECTOR{o.x - kAimAhead * hxCos(h), o.y, o.z - kAimAhead * hxSin(h)};
    // Forgets the last sweep's deck hits; otherwise the first hit of this one could be joined to
    // them by a scorch line.
    for (TrailEntry& e : b.ring)
        e.onDeck = 0;
}

// Wanders toward the player in two ways: when the timer runs out, the velocity is set straight at
// him with length 1; between those moments each axis is only nudged by 0.01 toward his side and
// held within -1 to 1. The beam therefore overshoots and swings back when he moves.
void Aim() {
    Beam& b = g_beam;
    const VECTOR p = Player() != nullptr ? Player()->position : b.aimPoint;
    if (--b.aimTimer > 0) {
        auto pull = [](float& v, float target, float at) {
            v = std::clamp(v + (target > at ? kAimPull : -kAimPull), -1.0f, 1.0f);
        };
        pull(b.aimVelocity.x, p.x, b.aimPoint.x);
        pull(b.aimVelocity.y, p.y, b.aimPoint.y);
        pull(b.aimVelocity.z, p.z, b.aimPoint.z);
    } else {
        const float r = static_cast<float>(host::rand()) / 32768.0f;
        // With r = 0.5 this gives 18 + 9 = 27, so the next direct aim comes 27 updates later,
        // after 26 nudges.
        b.aimTimer = kAimFrames + static_cast<int32_t>(static_cast<float>(kAimFrames) * r);
        const VECTOR d = Sub(PlayerPoint(), b.aimPoint);
        // Within 0.1 of the target the aim rests, since so short a difference gives no useful
        // direction.
        b.aimVelocity = Length(d) < 0.1f ? VECTOR{} : Unit(d);
    }
    // The eye's own movement is added too, so the aim keeps its place relative to a moving boss.
    const VECTOR step = b.originStep != nullptr ? *b.originStep : VECTOR{};
    b.aimPoint.x += step.x + b.aimVelocity.x;
    b.aimPoint.y += step.y + b.aimVelocity.y;
    b.aimPoint.z += step.z + b.aimVelocity.z;
}

// Fills the ring slot at ringIndex, so the caller must advance the index first. A land hit counts
// only at or below deck height; a higher one is ignored and the segment runs on to its full
// length.
void Trace() {
    Beam& b = g_beam;
    if (b.origin == nullptr) return;
    const VECTOR o = *b.origin;
    b.direction = Unit(Sub(b.aimPoint, o));
    TrailEntry& e = b.ring[b.ringIndex];
    e.start = o;
    LandRayQuery q{};
    q.length = b.length;
    q.origin = o;
    q.direction = b.direction;
    // trailCount is 0 only for the trace made at the start, which thus never marks the deck.
    if (RayCastLand(&q) != 0 && q.point.y <= kKessikDeckHeight && b.trailCount > 0) {
        e.end = q.point;
        e.onDeck = 1;
        // Adding kRing - 1 steps back without going negative: from slot 0, (0 + 9 - 1) % 9 = 8.
        const TrailEntry& previous = b.ring[(b.ringIndex + kRing - 1) % kRing];
        if (previous.onDeck) CreateKessikScorch(e.end, previous.end);
        return;
    }
    e.end = VECTOR{o.x + b.length * b.direction.x, o.y + b.length * b.direction.y,
                   o.z + b.length * b.direction.z};
    e.onDeck = 0;
}

// Samples points every 4 units from the eye and reports a touch within 4 units of the player's
// raised point. The distance covered runs to the aim point, not to the land hit: for 10 units the
// samples lie at 0, 4 and 8. It uses the direction left by the last Trace.
bool HitTest() {
    const Beam& b = g_beam;
    if (b.origin == nullptr || Player() == nullptr) return false;
    const VECTOR o = *b.origin;
    const float l = Length(Sub(o, b.aimPoint));
    const VECTOR p = PlayerPoint();
    for (int32_t k = 0; kStepLength * static_cast<float>(k) < l; ++k) {
        const float s = kStepLength * static_cast<float>(k);
        const VECTOR at{o.x + s * b.direction.x, o.y + s * b.direction.y, o.z + s * b.direction.z};
        const VECTOR d = Sub(at, p);
        if (d.x * d.x + d.y * d.y + d.z * d.z <= kHitSq) return true;
    }
    return false;
}

void DrawLine(const VECTOR& a, const VECTOR& c, uint32_t ca, uint32_t cc, int32_t flags) {
    VECTOR points[2] = {a, c};
    uint32_t colours[2] = {ca, cc};
    PolygonRecord line{&points[0].x, colours, nullptr, 2};
    LateDrawLines(&line, 1, flags, kLatePlain);
}

// Scorch lines ------------------------------------------------------------------------------------------

void ScorchDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // Here scale holds the newer end and position the older. At value 1 the alphas are 249 and
    // 243: the older end is one frame dimmer, which matches the newer end of a scorch made one
    // frame earlier and keeps a chain of them smooth.
    const float x = static_cast<float>(kScorchFrames - static_cast<int32_t>(w->value)) / kScorchFrames;
    constexpr uint32_t kScorchColour = 0x00FF8040u;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    DrawLine(w->scale, w->position, WithAlpha(kScorchColour, static_cast<int32_t>(255.0f * x)),
             WithAlpha(kScorchColour, static_cast<int32_t>(255.0f * (x - 1.0f / kScorchFrames))), kLineFlags);
    SetBlendMode(1, kBlendInverse);
    CheckRangeOut(task);
}

void ScorchExec(Task* task) {
    if (++task->work->value >= static_cast<uint32_t>(kScorchFrames)) {
        DestroyTask(task);
        return;
    }
    ScorchDisplay(task);
}

// The mark ----------------------------------------------------------------------------------------------

struct Mark {
    uint32_t colour;
    float scale, speed;
    int32_t timer;
};

// Draws a wire tetrahedron, six edges between four corners, around the shared mark point.
void MarkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const auto* m = static_cast<const Mark*>(task->work->user0.p);
    if (m == nullptr) return;
    constexpr VECTOR kCorners[4] = {
        {0.0f, 0.82f, 0.0f}, {-0.75f, -0.41f, -0.43f}, {0.75f, -0.41f, -0.43f}, {0.0f, -0.41f, 0.87f}};
    constexpr int32_t kEdges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {3, 1}};
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, g_beam.markPoint.x, g_beam.markPoint.y, g_beam.markPoint.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, m->scale, m->scale, m->scale);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
    for (const auto& e : kEdges)
        DrawLine(kCorners[e[0]], kCorners[e[1]], m->colour, m->colour, kLineFlags);
    hxPopMatrix1();
}

// Shrinks the mark to its resting size and starts the 30-frame fade; used when it ends without
// having been held.
void MarkEnd(Mark* m, Task* task) {
    m->scale = 8.0f;
    m->timer = 30;
    task->work->mode = kKessikMarkFade;
}

// Steps the mark through its modes, then draws it. Its end depends on markResult and on the beam's
// latched touch, so restarting the beam, which clears the latch, can also end the mark.
void MarkExec(Task* task) {
    TaskWork* w = task->work;
    auto* m = static_cast<Mark*>(w->user0.p);
    if (m == nullptr) return;
    Beam& b = g_beam;
    switch (w->mode) {
    case kKessikMarkAppear:
        w->angle.x = 0;
        m->scale = 100.0f;
        w->angle.y = 0x5555;
        m->colour = 0xFFFFFF00u;
        w->mode = kKessikMarkFollow;
        break;
    case kKessikMarkFollow:
        b.markPoint = PlayerPoint();
        // From 100 the size falls to 80, 64, 51.2 and so on, reaching the floor of 8 on the
        // twelfth follow frame.
        m->scale = std::max(8.0f, m->scale * 0.8f);
        w->angle.x += 512;
        w->angle.y += 512;
        // The angle grows by 512 a frame, so green rises by 8 and wraps after 32 frames: the mark
        // pulses from red to yellow.
        m->colour = 0xA0FF0000u | (static_cast<uint32_t>((w->angle.x >> 6) & 0xFF) << 8);
        if (b.markResult == KessikMarkLocked) {
            if (KessikBeamCheckHit() == 1) {
                m->scale = 10.0f;
                // From here on markPoint is no longer written, so the mark stays where the player
                // was when it locked.
                w->mode = kKessikMarkHeld;
            } else {
                MarkEnd(m, task);
            }
        } else if (b.markResult == KessikMarkDone || KessikBeamCheckHit() != 1) {
            MarkEnd(m, task);
        }
        break;
    case kKessikMarkHeld:
        w->angle.x += 1536;
        w->angle.y += 1536;
        m->colour = 0xA0FF0000u;
        if (b.markResult == KessikMarkDone || KessikBeamCheckHit() != 1) {
            // Unlike MarkEnd this keeps the size of 10 the held mark already has.
            m->timer = 30;
            w->mode = kKessikMarkFade;
        }
        break;
    case kKessikMarkFade:
        m->colour = 0xA04040FFu;
        if (--m->timer <= 0) {
            m->speed = 1.0f;
            w->mode = kKessikMarkSwell;
        }
        break;
    default:
        m->colour = 0xA04040FFu;
        // The speed drops before it is added, so the size gains 0.9, 0.8 down to 0.1: 8 grows to
        // 12.5 in nine frames. The tenth step brings the speed to about 0 and ends the task; the
        // 0.01 limit absorbs float rounding.
        m->speed -= 0.1f;
        m->scale += m->speed;
        if (m->speed < 0.01f) {
            DestroyTask(task);
            return;
        }
        break;
    }
    MarkDisplay(task);
}

void MarkDestroy(Task* task) {
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

} // namespace

void InitKessikBeam(const VECTOR* origin, const VECTOR* originStep, const int32_t* heading) {
    g_beam = Beam{};
    g_beam.origin = origin;
    g_beam.originStep = originStep;
    g_beam.heading = heading;
}

// Clearing trailCount hides the ribbon at once. The mark's point and result are kept, so a live
// mark can finish.
void KessikBeamDetach() {
    g_beam.origin = nullptr;
    g_beam.originStep = nullptr;
    g_beam.heading = nullptr;
    g_beam.state = KessikBeamOff;
    g_beam.trailCount = 0;
}

void KessikSetBeamState(int32_t state) {
    g_beam.state = state;
}
int32_t KessikGetBeamState() {
    return g_beam.state;
}
int32_t KessikBeamTrailCount() {
    return g_beam.trailCount;
}

// Once a touch is found later calls skip the sampling and keep answering 1, even after the beam
// has moved off the player.
int32_t KessikBeamCheckHit() {
    if (g_beam.hitPlayer & 1) return 1;
    if (HitTest()) g_beam.hitPlayer |= 1;
    return g_beam.hitPlayer & 1;
}

void KessikBeamUpdate() {
    Beam& b = g_beam;
    switch (b.state) {
    case KessikBeamStart:
        Start();
        Trace();
        b.state = KessikBeamOn;
        break;
    case KessikBeamStop:
        // A stopped beam loses its oldest segment each update. From a full trail of 8 it takes
        // nine updates to reach KessikBeamOff.
        if (--b.trailCount < 0) {
            b.trailCount = 0;
            b.state = KessikBeamOff;
        }
        break;
    case KessikBeamIdle:
        b.state = KessikBeamOff;
        break;
    case KessikBeamOn:
        b.length = std::min(kLengthTop, b.length + 1.0f);
        Aim();
        // Index and count advance before Trace, so it writes a new slot and can compare it with
        // the one before.
        b.ringIndex = (b.ringIndex + 1) % kRing;
        b.trailCount = std::min(kTrailTop, b.trailCount + 1);
        Trace();
        break;
    default:
        break;
    }
}

void KessikBeamDisplay() {
    if (DrawsSkipped()) return;
    const Beam& b = g_beam;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    if (b.state == KessikBeamOn) {
        const TrailEntry& e = b.ring[b.ringIndex];
        DrawLine(e.start, e.end, kWhite, kWhite, kLineFlags);
    }
    const int32_t n = b.trailCount;
    if (n > 0) {
        VECTOR points[2 * kRing];
        uint32_t colours[2 * kRing];
        for (int32_t k = 0; k <= n; ++k) {
            // Adding 18 keeps the index positive before the modulo: slot 0 going back 8 gives 10 %
            // 9 = 1.
            const TrailEntry& e = b.ring[(b.ringIndex - k + kRing * 2) % kRing];
            points[2 * k] = e.start;
            points[2 * k + 1] = e.end;
            colours[2 * k] = WithAlpha(kRibbonColour, 0);
            // With n = 8 the newest edge has alpha 175; with n = 3 the lookup starts at index 5,
            // alpha 50. The ribbon thus brightens as it builds up and dims as it runs out.
            colours[2 * k + 1] =
                WithAlpha(kRibbonColour, kRibbonAlpha[std::clamp(kTrailTop - n + k, 0, kRing - 1)]);
        }
        PolygonRecord strip{&points[0].x, colours, nullptr, 2 * (n + 1)};
        // A strip of 2(n + 1) points holds 2n triangles: 18 points and 16 triangles for a full
        // trail.
        LateDrawFanOrStrip(&strip, 2 * n, kRibbonFlags, kLatePlain);
    }
    SetBlendMode(1, kBlendInverse);
}

// Reopens the shared result before the task exists, so an answer left by an earlier mark cannot
// end this one. There is one point and one result, so two marks alive together would share them.
Task* CreateKessikMark() {
    g_beam.markResult = KessikMarkOpen;
    g_beam.markPoint = Player() != nullptr ? Player()->position : VECTOR{};
    Task* task = CreateTask(kTaskFlagTaskWork, 4, MarkExec);
    if (task == nullptr) return nullptr;
    auto* m = static_cast<Mark*>(GameCalloc(1, sizeof(Mark)));
    if (m == nullptr) {
        // The destructor is not set yet and nothing was allocated, so the bare task is all there
        // is to release.
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = m;
    task->destructor = MarkDestroy;
    task->display = MarkDisplay;
    return task;
}

void KessikGetMarkPoint(VECTOR* out) {
    if (out != nullptr) *out = g_beam.markPoint;
}
void KessikMarkHit() {
    g_beam.markResult = KessikMarkDone;
}
// Sets the result to locked, not done: a following mark then holds its place if the beam has
// touched the player, and fades otherwise.
void KessikMarkMiss() {
    g_beam.markResult = KessikMarkLocked;
}
int32_t KessikMarkResult() {
    return g_beam.markResult;
}

Task* CreateKessikScorch(const VECTOR& newer, const VECTOR& older) {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, ScorchExec);
    if (task == nullptr) return nullptr;
    task->work->position = older;
    task->work->scale = newer;
    task->work->value = 0;
    task->display = ScorchDisplay;
    return task;
}
