/*
 * Draws the race overlay and runs the effects around the finish. al_racedisplay reads the race
 * work and draws the times, the standings and the marker straight from it. The fade, the prize and
 * the confetti are tasks instead, each with one file-level record, an exec that moves and then
 * draws, and a display that only draws. The crackers are small state machines that watch
 * al_raceiscelebrating and, when they fire, throw pieces into the confetti store, with a streamer
 * added for a winner. Pieces are dropped until al_racecreateconfetti has made that store, and a
 * fade must be requested after al_racecreatefade, because creation resets it.
 */
#include "garden/racedisplay.h"

#include "Advertise/unlocknotice.h"
#include "content/racecelebration.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/gardenstage.h"
#include "garden/raceannounce.h"
#include "garden/raceeffects.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "render/font.h"
#include "render/rendererstate.h"
#include "task.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kTaskLevel = 4;
constexpr int32_t kPrizeLevel = 6;
constexpr float kOverlayDepth = 0.02f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRecordColour = 0xFFFFE080u;

// Callers treat the result as running from 0 to just under 1: times 10 less 5, for example, gives
// a spread of -5 to 5.
float Fraction() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The clock ------------------------------------------------------------------------------------------

struct ClockLayout {
    // Position in the 640 by 480 layout; DrawText applies the screen scale, so callers must not
    // scale it themselves.
    float x, y, scale;
};
constexpr ClockLayout kRaceTime = {230.0f, 430.0f, 1.0f};
constexpr ClockLayout kRecordTime = {465.0f, 430.0f, 0.5f};

// Widens a byte string to the 16-bit units DrawStringW takes. Text past 31 characters is cut,
// which leaves room for the terminating zero.
void DrawText(float x, float y, const char* text, uint32_t colour, float scale) {
    uint16_t units[32];
    int32_t n = 0;
    // The cast to unsigned stops a byte above 127 from being sign-extended into a wrong 16-bit
    // unit.
    for (; text[n] != '\0' && n < 31; ++n)
        units[n] = static_cast<uint8_t>(text[n]);
    units[n] = 0;
    DrawStringW(static_cast<int32_t>(x * ScreenScaleX()), static_cast<int32_t>(y * ScreenScaleY()), units,
                colour, scale, kOverlayDepth);
}

// Frames are sixtieths of a second and are shown as hundredths: 45 frames give 45 * 100 / 60 = 75.
// The remainders hold each field to two digits, so minute 100 shows as 00 and the text fits its
// buffer.
void DrawTime(int32_t minutes, int32_t seconds, int32_t frames, const ClockLayout& l, uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", minutes % 100, seconds % 60, frames * 100 / 60 % 100);
    DrawText(l.x, l.y, text, colour, l.scale);
}

void DrawClock(const PomiRaceClock& c) {
    DrawTime(c.minutes, c.seconds, c.frames, kRaceTime, kWhite);
    // A record is stored as frames, seconds, minutes, so it is read from the back. With no record
    // set just the label is drawn.
    if (c.record != nullptr) DrawTime(c.record[2], c.record[1], c.record[0], kRecordTime, kRecordColour);
    DrawText(165.0f, 430.0f, "TIME", kWhite, 0.5f);
    DrawText(507.0f, 400.0f, "RECORD", kRecordColour, 0.5f);
}

// The board ------------------------------------------------------------------------------------------

constexpr float kRowY[kRaceLanes] = {120, 160, 200, 240, 270, 300, 330, 360};
constexpr float kRowX = 70.0f;
constexpr uint32_t kLaneColours[kRaceLanes] = {0xFFE04040u, 0xFF4070E0u, 0xFF40B050u, 0xFFE0C030u,
                                               0xFFB050D0u, 0xFF40C0C0u, 0xFFE08030u, 0xFF909090u};
// A full turn is 65536 angle units, so the first half of the blink cycle carries the cosine
// through one whole wave. The plate factor goes from 1.0 down to 0.7 and back, taking a half size
// of 12 to 8.4 at angle 32768.
constexpr int32_t kBlinkHalf = 65536;

// Rows are places and b.order maps a place to its lane, so the colour and the digit follow the
// racer while the row shows its rank.
void DrawBoard(const PomiRaceWork* work) {
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    const PomiRaceBoard& b = work->board;
    // Stays negative when no row holds the focused lane, and then the pointer is not drawn.
    float focusedY = -1.0f;
    for (int32_t p = 0; p < kRaceLanes; ++p) {
        // The mask keeps the lane within the eight colours and racers, whatever the order table
        // holds.
        const int32_t lane = b.order[p] & 7;
        const PomiRacer& r = work->racers[lane];
        float half = 12.0f * b.plateScale[p];
        if (lane == work->focusedLane) {
            focusedY = kRowY[p];
            // The focused plate breathes in the first half of each blink cycle.
            if (b.blinkAngle < kBlinkHalf && al_racerisrunning(&r) != 0)
                half *= 0.85f + 0.15f * hxCos(b.blinkAngle);
        }
        const float x = kRowX, y = kRowY[p];
        LateDrawRect2D((x - half) * sx, (y - half) * sy, (x + half) * sx, (y + half) * sy,
                       b.plateScale[p] * 0.001f - 1.0f + 22048.0f, kLaneColours[lane], 0);
        // Lanes count from 0 but are shown from 1, so lane 0 reads "1" and lane 7 reads "8".
        char digit[2] = {static_cast<char>('1' + lane), '\0'};
        DrawText(x - 4.0f, y - 8.0f, digit, kWhite, 0.6f * b.plateScale[p]);
        if (al_racerhasfinished(&r) != 0 || al_racerisonpodium(&r) != 0)
            DrawText(x + 36.0f, y - 8.0f, "G", kWhite, 0.6f);
    }
    if (focusedY >= 0.0f)
        // The pointer's two frames: it steps toward the plate and back every 32 board frames.
        DrawText(((b.frames / 32) & 1) != 0 ? 38.0f : 32.0f, focusedY - 8.0f, ">", kWhite, 0.6f);
}

// The focus marker: a bobbing height over the focused creature.
void MarkerStep(PomiRaceBoard* b, int32_t lanePlusOne, const VECTOR& target) {
    // The lane is stored plus one, so a stored 0 matches no lane. A change of focus clears the
    // ready flag, which makes the marker jump to the new racer instead of drifting across from the
    // old height.
    if (b->markerLane != lanePlusOne) {
        b->markerReady = 0;
        b->markerLane = static_cast<uint8_t>(lanePlusOne);
    }
    if (b->markerReady == 0) {
        b->markerReady = 1;
        b->markerHeight = target.y;
        b->markerSpeed = 0.0f;
    }
    // When the marker has nearly stopped, one value in 180 nudges it up and another nudges it
    // down, so it keeps bobbing now and then over a still target.
    if (std::fabs(b->markerSpeed) < 0.1f) {
        const int32_t r = static_cast<int32_t>(Fraction() * 180.0f);
        if (r == 0)
            b->markerSpeed += 0.05f;
        else if (r == 1)
            b->markerSpeed -= 0.05f;
    }
    // A damped spring toward the target height. A gap of 1 from rest gives 0.15 * 0.98 = 0.147 per
    // frame; a gap of 5 gives 0.75 * 0.94 = 0.705, which the limit below cuts to 0.25.
    const float diff = target.y - b->markerHeight;
    const float damping = std::fabs(diff) > 4.0f ? 0.06f : 0.02f;
    b->markerSpeed = (b->markerSpeed + 0.15f * diff) * (1.0f - damping);
    if (b->markerSpeed > 0.25f) b->markerSpeed = 0.25f;
    if (b->markerSpeed < -0.25f) b->markerSpeed = -0.25f;
    b->markerHeight += b->markerSpeed;
    // The speed limit lets a fast target outrun the spring, so the height is also held within 5
    // units of it.
    if (b->markerHeight > target.y + 5.0f) b->markerHeight = target.y + 5.0f;
    if (b->markerHeight < target.y - 5.0f) b->markerHeight = target.y - 5.0f;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, target.x, b->markerHeight, target.z);
    // 546 units are about 3 degrees, so the jewel turns once in roughly 120 board frames.
    hxRotateY(nullptr, b->frames * 546);
    DrawObject(RaceJewelObject(1));
    hxPopMatrix1();
}

// Skips the step as well as the drawing from the start of the results through the results phase,
// so the marker's height and speed stand still until then. The lane check must come before racers
// is indexed.
void DrawMarker(PomiRaceWork* work) {
    if (work->phase >= kRacePhaseResultsStart && work->phase <= kRacePhaseResults) return;
    if (work->focusedLane < 0 || work->focusedLane >= kRaceLanes) return;
    const TaskWork* w = al_racergetwork(&work->racers[work->focusedLane]);
    if (w == nullptr) return;
    // The marker aims 8 units above the racer's position.
    const VECTOR target = {w->position.x, w->position.y + 8.0f, w->position.z};
    MarkerStep(&work->board, work->focusedLane + 1, target);
}

// The fade -------------------------------------------------------------------------------------------

enum : uint8_t { kFadeIdle = 0, kFadeClearing = 1, kFadeCovering = 2, kFadeCovered = 3 };

// Alpha runs from 0 (clear) to 1 (covered), and step is the signed change per exec. Idle draws
// nothing, while covered goes on drawing the full rectangle until a fade in is requested.
struct Fade {
    Task* task;
    uint8_t state;
    float alpha;
    float step;
};
Fade g_fade{};

void FadeDisplay(Task*) {
    if (g_fade.state == kFadeIdle) return;
    // Alpha becomes the top byte of the colour: 0.5 gives 127, so the rectangle is drawn with
    // 0x7FC0C0C0.
    const uint32_t a = static_cast<uint32_t>(g_fade.alpha * 255.0f) & 0xFF;
    LateDrawRect2D(0.0f, 0.0f, 640.0f * ScreenScaleX(), 480.0f * ScreenScaleY(), -1.0f, a << 24 | 0xC0C0C0u,
                   0);
}

// During play a task's exec draws it; the display pass (a frozen frame) calls the display alone.
void FadeExec(Task* task) {
    // The step is negative while clearing and positive while covering. Each end is tested with <=
    // or >= and then set exactly, so rounding in the repeated additions cannot carry alpha out of
    // range or keep the fade from ending.
    if (g_fade.state == kFadeClearing) {
        g_fade.alpha += g_fade.step;
        if (g_fade.alpha <= 0.0f) {
            g_fade.alpha = 0.0f;
            g_fade.state = kFadeIdle;
        }
    } else if (g_fade.state == kFadeCovering) {
        g_fade.alpha += g_fade.step;
        if (g_fade.alpha >= 1.0f) {
            g_fade.alpha = 1.0f;
            g_fade.state = kFadeCovered;
        }
    }
    FadeDisplay(task);
}

// Clearing the whole record also clears the task pointer, which lets al_racecreatefade make a new
// fade later.
void FadeDestroy(Task*) {
    g_fade = Fade{};
}

// The prize ------------------------------------------------------------------------------------------

struct Prize {
    OBJECT* jewel;
    int32_t spin;
    int32_t bob;
    VECTOR position;
    uint16_t frames;
};
Prize g_prize{};
Task* g_prizeTask = nullptr;

constexpr VECTOR kPrizeAt = {-84.0f, 32.5f, 366.0f};

void PrizeDisplay(Task*) {
    if (g_prize.jewel == nullptr || DrawsSkipped()) return;
    SetTexList(al_racetexlist());
    hxPushCurrentMatrix();
    // The cosine moves the jewel one unit up and down around its resting height; the stored
    // position itself never changes.
    hxTranslate(nullptr, g_prize.position.x, g_prize.position.y + hxCos(g_prize.bob), g_prize.position.z);
    hxRotateY(nullptr, g_prize.spin);
    hxScaleUniform(2.7f);
    DrawObject(g_prize.jewel);
    hxPopMatrix1();
}

void PrizeExec(Task* task) {
    // The prize belongs to the race: once the garden has left the race stage it frees itself.
    if (al_getstage() != kGardenStageRace) {
        FreeTask(task);
        return;
    }
    // The bob repeats after about 120 frames and the spin after about 180.
    g_prize.bob += 546;
    g_prize.spin += 364;
    // The counter climbs from 0 to 4 over four execs and the fifth makes the flash, so one appears
    // every five frames, within 5 units of the resting position on each axis.
    if (g_prize.frames > 3) {
        g_prize.frames = 0;
        const VECTOR at = {g_prize.position.x + Fraction() * 10.0f - 5.0f,
                           g_prize.position.y + Fraction() * 10.0f - 5.0f,
                           g_prize.position.z + Fraction() * 10.0f - 5.0f};
        CreateFlashEffect(&at, 0.35f, 0.35f);
    } else {
        ++g_prize.frames;
    }
    PrizeDisplay(task);
}

void PrizeDestroy(Task* task) {
    // The pointer is cleared only by the task it names, so the end of another task cannot make a
    // live prize look gone.
    if (g_prizeTask == task) g_prizeTask = nullptr;
}

// The confetti ---------------------------------------------------------------------------------------

constexpr int32_t kPieces = 1024;

enum : int32_t { kPieceNew = 0, kPieceRising = 1, kPieceFalling = 2 };

// A piece stays in its slot for life; the index lists change around it. A piece without a model
// still moves and counts as live but is not drawn.
struct Piece {
    int32_t state;
    int32_t spare;
    OBJECT* model;
    VECTOR position;
    VECTOR velocity;
    VECTOR drift;
    int32_t spin[3];
};

// Two index lists over one array of pieces. The first count entries of active name the live
// pieces, and freeList from count onward names the free slots; entries of freeList below count are
// stale. Adding and removing therefore take constant time, at the price of an active order that
// changes.
struct ConfettiStore {
    int16_t count;
    int16_t* freeList;
    int16_t* active;
    Piece* pieces;
};
ConfettiStore* g_confetti = nullptr;
// The store's task; a pool reset forgets it, and with it the store, whose heap went with the pool.
Task* g_confettiTask = nullptr;

// Go through this rather than g_confetti, which can still hold an old address after the task
// pointer has been cleared.
ConfettiStore* Store() {
    return g_confettiTask != nullptr ? g_confetti : nullptr;
}

constexpr float kDriftRows[8][3] = {{0, 0, 0},
                                    {0, 0, 0},
                                    {0, 0, 0},
                                    {0, 0, 0},
                                    {0.0021f, 0, -0.0021f},
                                    {0, 0, 0.003f},
                                    {0.0021f, 0, 0.0021f},
                                    {0, 0, -0.003f}};

// Null is accepted, so callers can pass the result of Store() or of a failed allocation.
void FreeStore(ConfettiStore* s) {
    if (s == nullptr) return;
    GameFree(s->freeList);
    GameFree(s->active);
    GameFree(s->pieces);
    GameFree(s);
}

// Returns the slot to the free list and fills the gap with the last live entry. With active {5, 6,
// 7}, removing entry 0 leaves count 2, puts 5 at freeList[2] for the next add, and makes active
// {7, 6}.
void RemovePiece(ConfettiStore* s, int32_t i) {
    --s->count;
    s->freeList[s->count] = s->active[i];
    s->active[i] = s->active[s->count];
}

void ConfettiDisplay(Task*) {
    const ConfettiStore* s = Store();
    if (s == nullptr || s->count == 0 || DrawsSkipped()) return;
    SetTexList(al_racetexlist());
    for (int32_t i = 0; i < s->count; ++i) {
        const Piece& p = s->pieces[s->active[i]];
        if (p.model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.position.x, p.position.y, p.position.z);
        if (p.spin[2] != 0) hxRotateZ(nullptr, p.spin[2]);
        if (p.spin[1] != 0) hxRotateY(nullptr, p.spin[1]);
        if (p.spin[0] != 0) hxRotateX(nullptr, p.spin[0]);
        DrawObject(p.model);
        hxPopMatrix1();
    }
}

void ConfettiExec(Task* task) {
    ConfettiStore* s = Store();
    if (s == nullptr) return;
    for (int32_t i = 0; i < s->count; ++i) {
        Piece& p = s->pieces[s->active[i]];
        // The tumble is about 10, 5 and 1 degrees per frame on the three axes.
        p.spin[0] += 1820;
        p.spin[1] += 910;
        p.spin[2] += 182;
        switch (p.state) {
        // A new piece spends its first exec at the launch point, turning but not moving.
        case kPieceNew:
            p.state = kPieceRising;
            break;
        case kPieceRising:
            // Gravity is applied before the move and the 3 percent drag after it. Drift is left
            // out until the piece stops climbing, so the burst keeps its shape on the way up.
            p.velocity.y -= 0.005f;
            p.position.x += p.velocity.x;
            p.position.y += p.velocity.y;
            p.position.z += p.velocity.z;
            p.velocity.x *= 0.97f;
            p.velocity.y *= 0.97f;
            p.velocity.z *= 0.97f;
            if (p.velocity.y <= 0.0f) p.state = kPieceFalling;
            break;
        default:
            p.velocity.y -= 0.005f;
            p.position.x += p.velocity.x + p.drift.x;
            p.position.y += p.velocity.y;
            p.position.z += p.velocity.z + p.drift.z;
            // Drift feeds into the velocity, so sideways speed builds up against the drag: a drift
            // of 0.003 settles near 0.097 per frame.
            p.velocity.x = (p.velocity.x + p.drift.x) * 0.97f;
            p.velocity.z = (p.velocity.z + p.drift.z) * 0.97f;
            p.velocity.y *= 0.97f;
            // Gravity and drag alone settle near -0.16, so this limit matters for pieces thrown
            // downward faster than that.
            if (p.velocity.y < -0.2f) p.velocity.y = -0.2f;
            if (p.position.y <= 4.0f) {
                RemovePiece(s, i);
                --i; // the moved-in piece is visited in this slot
            }
            break;
        }
    }
    ConfettiDisplay(task);
}

void ConfettiDestroy(Task*) {
    // The store has to be freed before the pointers are cleared, because Store() needs the task
    // pointer. If that is already null, nothing is freed here.
    FreeStore(Store());
    g_confetti = nullptr;
    g_confettiTask = nullptr;
}

// The crackers ---------------------------------------------------------------------------------------

struct Cracker {
    uint8_t state;
    uint16_t timer;
    VECTOR position;
    ANGLE3 angle;
    float scale;
    float count;
};

constexpr int32_t kCrackers = 4;
constexpr VECTOR kCrackerAt[kCrackers] = {{-65.595f, 10.0f, 335.223f},
                                          {-54.148f, 10.0f, 386.566f},
                                          {-84.398f, 10.0f, 393.288f},
                                          {-94.606f, 10.0f, 342.653f}};
// Angles are in units of 65536 per turn: 5461 is about 30 degrees, 4551 about 25 and 1820 about
// 10.
constexpr ANGLE3 kCrackerAngle[kCrackers] = {
    {5461, 0, 4551}, {-5461, 0, 4551}, {-5461, 0, -1820}, {2730, 0, -5461}};
Cracker g_crackers[kCrackers];

// Rotates v by the three angles with no translation, so the result is an offset or a direction,
// not a place in the world.
VECTOR Turn(const ANGLE3& a, VECTOR v) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (a.x != 0) hxRotateX(&m, a.x);
    if (a.y != 0) hxRotateY(&m, a.y);
    if (a.z != 0) hxRotateZ(&m, a.z);
    VECTOR out;
    hxTransformVector(&m, &v, &out);
    return out;
}

// The mouth lies 3.21 units from the base along the cracker's tilted axis, and pieces leave along
// that same axis. The unit direction is scaled to the launch speed after turning.
void Launch(const Cracker& c, int32_t resultClass) {
    const VECTOR mouthOffset = Turn(c.angle, VECTOR{0.0f, 3.21f, 0.0f});
    VECTOR dir = Turn(c.angle, VECTOR{0.0f, 1.0f, 0.0f});
    dir = VECTOR{dir.x * c.scale, dir.y * c.scale, dir.z * c.scale};
    const VECTOR mouth = {c.position.x + mouthOffset.x, c.position.y + mouthOffset.y,
                          c.position.z + mouthOffset.z};
    if (resultClass == kPodiumWinner) al_createstreamer(&mouth, &dir);
    al_raceconfettiburst(&mouth, &dir, static_cast<int32_t>(c.count));
}

void CrackerStep(Cracker& c) {
    const int32_t celebrating = al_raceiscelebrating();
    // The end of the celebration resets a cracker from a countdown or a pending shot, so nothing
    // fires late and the next celebration starts with a fresh delay.
    if (c.state >= 2 && celebrating == 0) c.state = 0;
    switch (c.state) {
    case 0:
        c.state = 1;
        break;
    case 1:
        if (celebrating != 0) {
            // The delay is 1 to 60 frames, which keeps the crackers from firing together. It must
            // not be 0, since the countdown decrements before testing and would wrap to 65535.
            c.timer = static_cast<uint16_t>(1 + host::rand() % 60);
            c.state = 2;
        }
        break;
    case 2:
        if (--c.timer == 0) c.state = 3;
        break;
    case 3:
        // Without a result class the shot is skipped, but the cycle goes on and asks again next
        // time.
        if (al_racegetresultclass() != kPodiumNone) Launch(c, al_racegetresultclass());
        c.state = 4;
        break;
    default:
        c.state = 2;
        // The timer is 90 to 119 here. One frame to set it and one to fire bring the gap between
        // shots to 92 to 121 frames.
        c.timer = static_cast<uint16_t>(90 + host::rand() % 30);
        break;
    }
}

void CrackerExec(Task* task) {
    // The task's mode holds its index in g_crackers, written by al_racecreatecrackers; the mask
    // keeps it within the four records.
    CrackerStep(g_crackers[task->work != nullptr ? task->work->mode & 3 : 0]);
}

// A cracker a layout places: its own record from the placement's position and angles.
void PlacedCrackerExec(Task* task) {
    if (task->motionWork != nullptr) CrackerStep(*reinterpret_cast<Cracker*>(task->motionWork));
}

void PlacedCrackerInit(Task* task, void*) {
    auto* c = reinterpret_cast<Cracker*>(task->motionWork);
    const TaskWork* w = task->work;
    *c = Cracker{0, 0, w->position, w->angle, 1.5f, 15.0f};
}

// The size asks for a motionWork large enough to hold a Cracker, which the init and exec above
// cast it to.
const TaskInfo kPlacedCrackerInfo = {sizeof(Cracker),   kTaskFlagTaskWork, PlacedCrackerInit,
                                     PlacedCrackerExec, nullptr,           nullptr};

} // namespace

void al_raceconfettiburst(const VECTOR* position, const VECTOR* direction, int32_t count) {
    if (position == nullptr || direction == nullptr || count <= 0) return;
    // The factor c climbs from 0.2 toward 1 in count equal steps, so 15 pieces step by about
    // 0.053.
    const float step = 0.8f / static_cast<float>(count);
    for (float c = 0.2f; c < 1.0f; c += step) {
        VECTOR v = {direction->x + (Fraction() * 0.4f - 0.2f), direction->y + (Fraction() * 0.4f - 0.2f),
                    direction->z + (Fraction() * 0.4f - 0.2f)};
        // c is both the chance of being slowed and the factor used: at 0.2 one piece in five drops
        // to a fifth of its speed, at 0.9 most lose a tenth. This spreads the burst in depth.
        if (c > Fraction()) v = VECTOR{v.x * c, v.y * c, v.z * c};
        al_raceaddconfetti(position, &v);
    }
}

void al_raceaddconfetti(const VECTOR* position, const VECTOR* velocity) {
    ConfettiStore* s = Store();
    if (s == nullptr || position == nullptr || velocity == nullptr || s->count >= kPieces) return;
    // The capacity check above must come first: with all 1024 live, count would index past both
    // lists.
    const int16_t index = s->freeList[s->count];
    s->active[s->count] = index;
    Piece& p = s->pieces[index];
    p.state = kPieceNew;
    p.model = RaceConfettiObject(host::rand() % 5);
    p.position = *position;
    p.velocity = *velocity;
    p.drift = VECTOR{kDriftRows[host::rand() % 8][0], kDriftRows[host::rand() % 8][1],
                     kDriftRows[host::rand() % 8][2]};
    for (int32_t& a : p.spin)
        a = static_cast<int32_t>((Fraction() - 0.5f) * 910.0f);
    ++s->count;
}

int32_t al_raceconfetticount() {
    const ConfettiStore* s = Store();
    return s != nullptr ? s->count : 0;
}

// Drawing the marker also advances its spring, so each call moves it one step; call this once per
// frame.
void al_racedisplay(PomiRaceWork* work) {
    if (work == nullptr) return;
    DrawClock(work->clock);
    DrawBoard(work);
    DrawMarker(work);
}

void al_racecreatefade() {
    if (g_fade.task != nullptr) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kTaskLevel, FadeExec);
    if (t == nullptr) return;
    g_fade = Fade{t, kFadeIdle, 0.0f, 0.0f};
    KeepTaskPointer(&g_fade.task);
    t->display = FadeDisplay;
    t->destructor = FadeDestroy;
}

// Fading in clears the screen from the current alpha, fading out covers it.
void al_racefadein(int32_t frames) {
    g_fade.state = kFadeClearing;
    // Starting from the current alpha lets a fade reverse midway without a jump: alpha 0.5 over 10
    // frames steps by -0.05. Fewer than 1 frame finishes in the next exec.
    g_fade.step = frames < 1 ? -g_fade.alpha : -g_fade.alpha / static_cast<float>(frames);
}

void al_racefadeout(int32_t frames) {
    g_fade.state = kFadeCovering;
    g_fade.step = frames < 1 ? 1.0f - g_fade.alpha : (1.0f - g_fade.alpha) / static_cast<float>(frames);
}

// Does nothing for a course without a jewel or while a prize already exists.
void al_raceshowprize(int32_t course) {
    OBJECT* jewel = RaceJewelObject(course);
    if (jewel == nullptr || g_prizeTask != nullptr) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kPrizeLevel, PrizeExec);
    if (t == nullptr) return;
    g_prizeTask = t;
    KeepTaskPointer(&g_prizeTask);
    g_prize = Prize{jewel, 0, 0, kPrizeAt, 0};
    t->display = PrizeDisplay;
    t->destructor = PrizeDestroy;
}

// PlacedCrackerInit reads the placement from task->work, so a task without one is destroyed before
// the setup.
void al_loadcracker(Task* task) {
    if (task->work == nullptr) {
        DestroyTask(task);
        return;
    }
    SetupTaskFromInfo(task, &kPlacedCrackerInfo, nullptr);
}

void al_racecreatecrackers() {
    for (int32_t i = 0; i < kCrackers; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kTaskLevel, CrackerExec);
        // A task that could not be made is passed over, and the remaining crackers are still
        // created.
        if (t == nullptr || t->work == nullptr) continue;
        t->work->mode = static_cast<uint8_t>(i);
        g_crackers[i] = Cracker{0, 0, kCrackerAt[i], kCrackerAngle[i], 1.5f, 15.0f};
    }
}

void al_racecreateconfetti() {
    if (g_confettiTask != nullptr) return;
    auto* s = static_cast<ConfettiStore*>(GameCalloc(1, sizeof(ConfettiStore)));
    if (s != nullptr) {
        s->freeList = static_cast<int16_t*>(GameCalloc(kPieces, sizeof(int16_t)));
        s->active = static_cast<int16_t*>(GameCalloc(kPieces, sizeof(int16_t)));
        s->pieces = static_cast<Piece*>(GameCalloc(kPieces, sizeof(Piece)));
    }
    // The task is created only if every allocation worked; otherwise whatever was allocated is
    // released and the race runs without confetti.
    Task* t = s != nullptr && s->freeList != nullptr && s->active != nullptr && s->pieces != nullptr
                  ? CreateTask(0, kTaskLevel, ConfettiExec)
                  : nullptr;
    if (t == nullptr) {
        FreeStore(s);
        return;
    }
    // The zeroed store has count 0, so listing every index once marks all the slots free.
    for (int16_t i = 0; i < kPieces; ++i)
        s->freeList[i] = i;
    g_confetti = s;
    g_confettiTask = t;
    KeepTaskPointer(&g_confettiTask);
    // Crackers can launch streamers as well as confetti, so the streamer colour table is filled
    // here, before either is drawn.
    al_initstreamercolours();
    t->display = ConfettiDisplay;
    t->destructor = ConfettiDestroy;
}

int32_t al_racenoticeshowing() {
    return IsUnlockNoticeShowing();
}
