/*
 * Runs a whack-the-figure arcade machine as a per-frame state machine, from waiting through play
 * and results to a retry-or-quit panel. HammerGameExec steps the mode kept in the task's work,
 * then updates the message backdrop, while HammerGameDisplay only reads that state to draw it. The
 * game's state hangs from the first word of the fourth work record and exists only after Start has
 * succeeded. The file-level variables mirror the running machine for outside callers and carry the
 * high score, result rows and panel choice beyond one machine's life. HammerMasterExec is a
 * separate task that prepares the act and repeats this when the act changes.
 */
#include "minigames/hammer.h"

#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/hammerart.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "minigames/cartrace.h"
#include "minigames/cartracehud.h"
#include "music.h"
#include "objects/airitembox.h"
#include "objects/explosions.h"
#include "objects/splinetable.h"
#include "objects/spriteeffects.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Used both for the machine's solid cylinder and for the reach of the start check, so changing it
// moves both.
constexpr float kMachineRadius = 42.5f;
constexpr float kPlayerRadius = 3.0f;
constexpr float kHoleRadius = 20.0f;
// A figure at or below this height is not drawn, and a sinking one must pass below it before its
// hole chooses again.
constexpr float kHidden = -4.0f;
constexpr float kFullyUp = 10.0f;
// The clock runs on below zero to this value, which gives figures already out time to finish and
// still be hit.
constexpr int32_t kGameEnd = -100;
constexpr int32_t kMessageHide = 30;
constexpr int32_t kMessageFrames = 300;
constexpr uint32_t kButtonJump = 0x04;
constexpr uint32_t kButtonConfirm = 0x04 | 0x08;
constexpr uint32_t kButtonUp = 0x40;
constexpr uint32_t kButtonDown = 0x80;
constexpr float kHitLength[3] = {60.0f, 60.0f, 60.0f};
constexpr float kViewRadius = 100.0f;

// The drawn hole positions in the machine's frame.
constexpr float kHoleXZ[kHammerHoles][2] = {{0.0f, -20.0f}, {14.0f, -14.0f}, {20.0f, 0.0f},
                                            {14.0f, 14.0f}, {0.0f, 20.0f},   {-14.0f, 14.0f},
                                            {-20.0f, 0.0f}, {-14.0f, -14.0f}};

// The figures' rise and sink curves (turning points, ended by a negative entry).
constexpr float kRiseCurve[] = {1.0f, 30.0f, 15.0f, 30.0f, 20.0f, 30.0f, 25.0f, 30.0f, 28.0f, 30.0f, -1.0f};
constexpr float kSinkCurve[] = {30.0f, 1.0f, -1.0f};

// g_current and g_machine are set together in Start and cleared in GameDestructor. They do not own
// what they point to.
HammerGame* g_current = nullptr;
const Task* g_machine = nullptr;
int32_t g_highScore = kHammerDefaultHighScore;
// The points repeat HammerTypeValue, as do those in ResetRows. Scoring uses HammerTypeValue, so a
// changed value has to be changed in all three places.
HammerResultRow g_rows[3] = {{0, 500}, {0, 100}, {0, -200}};
// Handshake with the result screen: RunEnd clears it and waits, HammerResultsClosed sets it.
int32_t g_resultsClosed = 0;
int32_t g_endChoice = 0;

float Random() {
    return float(host::rand()) / 32768.0f;
}

// A full turn is 0x10000 units, so steps of 0x2000 set eight holes 45 degrees apart; hole 2 lies
// at angle 0.
int32_t HoleAngle(int32_t i) {
    return -0x4000 + 0x2000 * i;
}

void ResetRows() {
    g_rows[0] = {0, 500};
    g_rows[1] = {0, 100};
    g_rows[2] = {0, -200};
}

bool LirraPlays() {
    return GetGameState().character == kHammerCharacter;
}

// Collision
// --------------------------------------------------------------------------------------------------

CollisionShape Cylinder(float r, float h, uint8_t push, uint8_t damage, uint32_t flags) {
    CollisionShape s{};
    s.form = ShapeCylinder;
    s.push = push;
    s.damage = damage;
    s.flags = flags;
    s.a = r;
    s.b = h;
    return s;
}

// The children do nothing by themselves. They exist to carry a collision shape each, and
// EnterCollisions moves and registers them.
void ChildExec(Task*) {}

// A figure needs two tasks because its solid shape and its damageable shape have different
// settings. Either pointer may stay null when a task can't be created, so code using them checks
// first.
void MakeHoleChildren(Task* task, HammerHole& h) {
    const CollisionShape a = Cylinder(4.5f, 10.0f, 39, 0xE0, 0);
    const CollisionShape b = Cylinder(4.5f, 10.0f, 7, 0x20, ShapeDamageable);
    h.bodyChild = CreateChildTask(kTaskFlagTaskWork, ChildExec, task);
    h.hitChild = CreateChildTask(kTaskFlagTaskWork, ChildExec, task);
    if (h.bodyChild != nullptr) CreateCollision(h.bodyChild, &a, 1, 4);
    if (h.hitChild != nullptr) CreateCollision(h.hitChild, &b, 1, 2);
}

// Follows only the machine's turn about y; a tilt about x or z does not move the result.
VECTOR ChildPosition(const TaskWork* w, int32_t i, float height) {
    const int32_t a = -HoleAngle(i) - w->angle.y;
    return {w->position.x + hxCos(a) * kHoleRadius, w->position.y + height,
            w->position.z + hxSin(a) * kHoleRadius};
}

// Registers the shapes for this frame. It runs after the holes have moved, so the cylinders match
// the new heights, and hidden figures keep theirs at the hidden height.
void EnterCollisions(Task* task, HammerGame* g) {
    TaskWork* w = task->work;
    RegisterCollision(w);
    if (!LirraPlays()) return;
    for (int32_t i = 0; i < kHammerHoles; ++i) {
        HammerHole& h = g->holes[i];
        const VECTOR p = ChildPosition(w, i, h.height);
        for (Task* c : {h.bodyChild, h.hitChild}) {
            if (c == nullptr || c->work == nullptr) continue;
            c->work->position = p;
            RegisterCollision(c->work);
        }
    }
}

// During RunHole and CheckHits this is the place given to the child by the last EnterCollisions,
// not yet this frame's height. Without a child the position is computed afresh.
VECTOR BodyPosition(const Task* task, const HammerGame* g, int32_t i) {
    const HammerHole& h = g->holes[i];
    if (h.bodyChild != nullptr && h.bodyChild->work != nullptr) return h.bodyChild->work->position;
    return ChildPosition(task->work, i, h.height);
}

// Holes
// ------------------------------------------------------------------------------------------------------

void RunHole(Task* task, HammerGame* g, int32_t i) {
    HammerHole& h = g->holes[i];
    switch (h.state) {
    case kHoleChoose:
        // Every new figure costs one extra tick of the shared clock. On the first playing frame
        // all eight holes choose, so 2000 falls to 1991: one tick from RunPlaying and eight from
        // here.
        --g->timeLeft;
        h.timer = 60 + int32_t(600.0f * Random());
        // The min keeps the type a valid index for the art and result rows even if Random returned
        // 1.0.
        h.type = uint8_t(std::min(int32_t(3.0f * Random()), 2));
        h.height = kHidden;
        h.morphFrame = 0.0f;
        h.morphStep = 0.0f;
        // Refills the points that CheckHits takes away, so each figure can pay once.
        h.value = HammerTypeValue(h.type);
        h.state = kHoleWaiting;
        break;
    case kHoleWaiting:
        // The wait stands still once the clock reaches zero. Since a new wait is at least 60
        // frames, no further figure rises in the closing frames.
        if (g->timeLeft > 0) --h.timer;
        if (h.timer <= 0) {
            h.speed = 0.1f * Random() + 1.2f;
            PlaySE(HammerTypeSound(h.type), nullptr, 1, 0);
            h.state = kHoleRising;
        }
        break;
    case kHoleRising:
        h.height += h.speed;
        // The curve is read one step ahead, and morphStep gains 2 a frame here. It is not reset on
        // reaching the top, so kHoleUp carries on along the same curve at 3 a frame.
        h.morphFrame = PolylineValueAt(kRiseCurve, h.morphStep + 1.0f);
        h.morphStep += 2.0f;
        // At 1.2 units a frame the 14 units from -4 to 10 take 12 frames. The clamp removes the
        // overshoot so that the bobbing starts around exactly 10.
        if (h.height >= kFullyUp) {
            h.height = kFullyUp;
            h.timer = int32_t(60.0f * Random());
            h.state = kHoleUp;
        }
        break;
    case kHoleUp:
        // 3640 units are about 20 degrees, so one bob takes 18 frames. The speed left from the
        // rise serves as the bob's size and shrinks by a tenth each frame, which settles the
        // figure at full height.
        h.wobble += 3640;
        h.speed *= 0.9f;
        --h.timer;
        h.height = hxCos(h.wobble) * h.speed + kFullyUp;
        h.morphFrame = PolylineValueAt(kRiseCurve, h.morphStep + 1.0f);
        h.morphStep += 3.0f;
        // The stay was drawn as 0 to 59 frames. A draw of 0 becomes -1 on the first frame and the
        // figure sinks at once.
        if (h.timer <= 0) {
            h.state = kHoleSinking;
            h.speed = 0.1f * Random() + 1.2f;
            // The sink curve is read from its beginning, so the steps gathered on the rise curve
            // must be dropped.
            h.morphStep = 0.0f;
        }
        break;
    case kHoleSinking:
        h.height -= h.speed;
        h.morphFrame = PolylineValueAt(kSinkCurve, h.morphStep + 1.0f);
        h.morphStep += 8.0f;
        if (h.height < kHidden) h.state = kHoleChoose;
        break;
    case kHoleHit: {
        h.morphFrame += 2.0f;
        const VECTOR at = BodyPosition(task, g, i);
        // CheckHits starts the frame at 30, and 2 are added per call: the 15th call reaches 60,
        // which is not above the limit, and the 16th breaks the figure up. The fire below is lit
        // on the 1st and 11th calls.
        if (h.morphFrame > kHitLength[h.type]) {
            if (h.bodyChild != nullptr && h.bodyChild->work != nullptr)
                BreakIntoPieces(h.bodyChild->work, GetHammerArt().pieces[h.type], GetHammerArt().texList);
            // Keeps the frame inside the hit length for the draw that comes before the hole
            // chooses again.
            h.morphFrame = kHitLength[h.type] - 0.1f;
            h.state = kHoleChoose;
        } else if (h.timer++ % 10 == 0) {
            const VECTOR up{0.0f, 1.0f, 0.0f};
            CreateFire(&at, &up, 1.0f);
        }
        break;
    }
    case kHoleDropping:
        h.height -= h.speed;
        if (h.height < kHidden) h.state = kHoleChoose;
        break;
    default:
        break;
    }
}

// Runs after all holes have moved. The explosion and the change of state apply only to a figure
// that is out, so one already burning is not restarted.
void CheckHits(Task* task, HammerGame* g) {
    for (int32_t i = 0; i < kHammerHoles; ++i) {
        HammerHole& h = g->holes[i];
        if (h.hitChild == nullptr || h.hitChild->work == nullptr) continue;
        if ((h.hitChild->work->flags & CollisionWorkDamaged) == 0) continue;
        if (h.state == kHoleRising || h.state == kHoleUp || h.state == kHoleSinking) {
            const VECTOR at = BodyPosition(task, g, i);
            CreateExplosion(at.x, at.y, at.z, 1.0f);
            h.state = kHoleHit;
            h.morphFrame = 30.0f;
            h.timer = 0;
            PlaySE(571, nullptr, 1, 0);
            // The penalty figure adds a second sound on top of the common hit sound.
            if (h.type == 2) PlaySETimed(574, nullptr, 1, 0, 60);
        }
        if (h.value != 0) {
            ++g_rows[h.type].hits;
            // The score never drops below zero: 100 points and a hit worth -200 leave 0, though
            // the hit is still counted in its row.
            g->score = std::max(g->score + h.value, 0);
            if (h.value < 0) g->flash = 2;
            // The damage flag may be seen on several frames; a value of zero keeps the same figure
            // from scoring twice.
            h.value = 0;
        }
    }
}

void RunPlaying(Task* task, HammerGame* g) {
    if (g->timeLeft < kGameEnd) {
        // RunResults idles while the timer is positive, so it has to start at zero for phase 0 to
        // act at once.
        g->timer = 0;
        g->resultPhase = 0;
        task->work->mode = kHammerResults;
        return;
    }
    --g->timeLeft;
    for (int32_t i = 0; i < kHammerHoles; ++i)
        RunHole(task, g, i);
    CheckHits(task, g);
}

// Results and end ------------------------------------------------------------------------------------------

void RunResults(Task* task, HammerGame* g) {
    if (g->timer > 0) {
        --g->timer;
        g->marquee += 0.5f;
        // At half a point per frame one pass takes 200 frames, so a 300-frame message scrolls
        // through about one and a half times.
        if (g->marquee > 100.0f) g->marquee = 0.0f;
        return;
    }
    // Clears the message first, so phases without one leave the backdrop plain.
    g->message = 255;
    switch (g->resultPhase) {
    case 0:
        if (g->score <= g_highScore) {
            g->message = 0;
            g->timer = kMessageFrames;
        }
        break;
    case 3:
        if (g->score > g_highScore) {
            g_highScore = g->score;
            g->message = 3;
            g->timer = kMessageFrames;
        }
        break;
    default:
        break;
    }
    if (g->resultPhase >= 4) {
        task->work->mode = kHammerEnd;
        g->endPhase = 0;
        return;
    }
    ++g->resultPhase;
    g->marquee = 0.0f;
    StopTimer();
}

// Inserts the score into a descending list. With 900, 600, 300 a score of 700 gives 900, 700, 600.
// An equal score goes below the one already there, and a score that beats none changes nothing.
void SaveTopThree(int32_t score) {
    int32_t(&best)[3] = GetSaveData().hammerGame;
    for (int32_t n = 0; n < 3; ++n) {
        if (score > best[n]) {
            // Shifts from the bottom up, so no entry is overwritten before it has been copied
            // down.
            for (int32_t m = 2; m > n; --m)
                best[m] = best[m - 1];
            best[n] = score;
            break;
        }
    }
}

void DrawBlackScreen(float depth) {
    DrawRect2D(0.0f, 0.0f, 640.0f, 480.0f, depth, 0xFF000000u);
}

// Phase 0 must run once only, since it saves and adds the score. Phase 1 waits for the result
// screen, phase 2 lets four frames pass before the new music, phase 3 is the panel and phase 6
// holds the black screen after the choice.
void RunEnd(HammerGame* g) {
    DisablePause();
    switch (g->endPhase) {
    case 0:
        SaveTopThree(g->score);
        AddScore(g->score);
        CreateResultTask();
        // Drops a closing signal left from an earlier game, which would otherwise skip the wait in
        // phase 1.
        g_resultsClosed = 0;
        g->endPhase = 1;
        break;
    case 1:
        if (g_resultsClosed == 1) {
            g->endTimer = 0;
            g->endPhase = 2;
            g_endChoice = 0;
            DisablePlayerControl(0);
            FreeBGMTask();
            SetBackgroundColor(int32_t(0xFF000000u), int32_t(0xFF000000u), int32_t(0xFF000000u));
        }
        break;
    case 2:
        if (++g->endTimer >= 4) {
            g->endPhase = 3;
            CreateBGMTask();
            PlayBGMOnce(26);
        }
        break;
    case 3: {
        const uint32_t pressed = PortPads[0].pressed;
        if ((pressed & kButtonUp) && g_endChoice != 0) {
            g_endChoice = 0;
            PlaySE(1, nullptr, 1, 0);
        } else if ((pressed & kButtonDown) && g_endChoice != 1) {
            g_endChoice = 1;
            PlaySE(1, nullptr, 1, 0);
        }
        // Checked after the up and down buttons, so a direction pressed in the same frame as
        // confirm already counts.
        if (pressed & kButtonConfirm) {
            PlaySE(2, nullptr, 1, 0);
            if (g_endChoice == 1)
                RequestStageEnd(1);
            else
                RequestStageRestart();
            g->endPhase = 6;
            DrawBlackScreen(-0.1f);
        } else {
            DrawBlackScreen(-1.5f);
            CartRaceEndMenuDraw(g_endChoice);
        }
        break;
    }
    case 6:
        DrawBlackScreen(-0.1f);
        break;
    default:
        break;
    }
}

// Messages
// ---------------------------------------------------------------------------------------------------

struct Look {
    // In the order A, R, G, B like HammerGame::backdrop, because UpdateBackdrop pairs the two by
    // index.
    uint8_t argb[4];
    float size;
};

Look TargetLook(const Task* task, const HammerGame* g) {
    switch (task->work->mode) {
    case kHammerWaiting:
        return {{128, 64, 32, 255}, 24.0f};
    case kHammerReady:
        return {{32, 32, 16, 0}, 24.0f};
    case kHammerPlaying:
        return {{16, 16, 0, 255}, 24.0f};
    case kHammerResults:
        if (g->message == 0) return {{32, 32, 0, 0}, 60.0f};
        if (g->message == 3) return {{32, 16, 0, 16}, 60.0f};
        return {{0, 0, 0, 0}, 24.0f};
    default:
        return {{0, 0, 0, 0}, 24.0f};
    }
}

// Moves a channel by at most 4 a frame, so 0 to 128 takes 32 frames. The difference is taken in
// signed integers so that fading down does not wrap, and the last step lands exactly on the
// target.
uint8_t Approach(uint8_t v, uint8_t target) {
    const int32_t d = std::clamp(int32_t(target) - int32_t(v), -4, 4);
    return uint8_t(int32_t(v) + d);
}

void UpdateBackdrop(const Task* task, HammerGame* g) {
    const Look t = TargetLook(task, g);
    // A penalty hit sets flash to 2. This frame saves the colour and turns red, the next restores
    // it, and only then does the slow fade go on.
    if (g->flash == 2) {
        std::memcpy(g->savedBackdrop, g->backdrop, 4);
        const uint8_t red[4] = {192, 255, 0, 0};
        std::memcpy(g->backdrop, red, 4);
        g->flash = 1;
    } else if (g->flash == 1) {
        std::memcpy(g->backdrop, g->savedBackdrop, 4);
        g->flash = 0;
    } else {
        for (int32_t c = 0; c < 4; ++c)
            g->backdrop[c] = Approach(g->backdrop[c], t.argb[c]);
    }
    g->backdropSize += std::clamp(t.size - g->backdropSize, -2.0f, 2.0f);
    // Packs mode and message into one byte to notice a change of either. Results with message 3
    // give 0x13, and the 0x10 bit keeps these apart from the plain modes. Start sets hudState to
    // 255, so the first frame counts as a change.
    const uint8_t state =
        uint8_t(task->work->mode == kHammerResults ? 0x10 | (g->message & 0x0F) : task->work->mode);
    if (state != g->hudState) {
        g->hudState = state;
        // Hides the text while the backdrop begins to change. HammerGameExec takes off the first
        // count in the same frame.
        g->messageAge = kMessageHide;
    }
}

void DrawBackdrop(const HammerGame* g) {
    const HammerArt& art = GetHammerArt();
    if (art.backdrop == nullptr || art.backdrop->model == nullptr) return;
    const uint32_t colour = uint32_t(g->backdrop[0]) << 24 | uint32_t(g->backdrop[1]) << 16 |
                            uint32_t(g->backdrop[2]) << 8 | uint32_t(g->backdrop[3]);
    MODEL* m = art.backdrop->model;
    // The colour is written into the art's own model, so it has to be set again before each draw.
    for (uint16_t n = 0; n < m->materialCount; ++n)
        m->materials[n].diffuse = colour;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, g->hudPos.x, g->hudPos.y - 5.0f, g->hudPos.z);
    hxRotateZ(nullptr, g->hudAngle[2]);
    hxRotateX(nullptr, g->hudAngle[0]);
    hxRotateY(nullptr, g->hudAngle[1]);
    hxScale(nullptr, g->backdropSize * 4.0f, g->backdropSize, 1.0f);
    LateDrawObject(art.backdrop, 0);
    hxPopMatrix(1);
}

// One line of letter cells at (x, y) in the message's frame (glyph cells; spaces skipped).
void DrawLine(const HammerGame* g, const char* text, float x, float y, float step) {
    const HammerArt& art = GetHammerArt();
    for (int32_t k = 0; text[k] != '\0'; ++k) {
        if (text[k] == ' ') continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, g->hudPos.x, g->hudPos.y, g->hudPos.z);
        hxRotateY(nullptr, g->hudAngle[1]);
        // The negative y scale turns the cell frame over, so a larger y in the callers means a
        // lower line.
        hxScale(nullptr, 0.2f, -0.2f, 0.2f);
        hxTranslate(nullptr, x + step * float(k), y, 0.0f);
        DrawObject(art.glyph);
        hxPopMatrix(1);
    }
}

// Pads with spaces on the left, which DrawLine skips, so numbers end at a fixed column: 42 in 4
// places fills the third and fourth cells. The clamp shows the clock as 0 while it runs below
// zero.
void DrawNumberCells(const HammerGame* g, int32_t value, int32_t places, float x, float y) {
    char digits[16] = {};
    const int32_t v = std::clamp(value, 0, 99999);
    const int32_t len = std::snprintf(digits, sizeof digits, "%*d", std::clamp(places, 0, 5), v);
    (void)len;
    DrawLine(g, digits, x, y, 32.0f);
}

void DrawMarquee(const HammerGame* g, const char* text) {
    const HammerArt& art = GetHammerArt();
    const int32_t n = int32_t(std::strlen(text));
    for (int32_t k = 0; k < n; ++k) {
        if (text[k] == ' ') continue;
        const float o = HammerMarqueeSlot(k, n, g->marquee);
        const float s = HammerMarqueeSize(o);
        if (s <= 0.0f) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, g->hudPos.x, g->hudPos.y, g->hudPos.z);
        hxRotateY(nullptr, g->hudAngle[1]);
        hxScale(nullptr, 0.2f, -0.2f, 0.2f);
        // Slot 4 is the middle of the message, and neighbouring slots lie 64 units apart.
        hxTranslate(nullptr, 64.0f * (o - 4.0f), 0.0f, 0.0f);
        hxScale(nullptr, s, s, s);
        DrawObject(art.glyph);
        hxPopMatrix(1);
    }
}

void DrawMessages(const Task* task, const HammerGame* g) {
    DrawBackdrop(g);
    if (g->messageAge != 0) return;
    switch (task->work->mode) {
    case kHammerWaiting: {
        DrawLine(g, "HIGH SCORE", -144.0f, -64.0f, 32.0f);
        // A fifth digit moves the start left by half a cell, from -64 to -80, which keeps the
        // number centred.
        const bool five = g_highScore > 9999;
        DrawNumberCells(g, g_highScore, five ? 5 : 4, five ? -80.0f : -64.0f, 0.0f);
        DrawLine(g, "PTS", 80.0f, 0.0f, 32.0f);
        DrawLine(g, GetHammerHolderName(), -208.0f, 64.0f, 32.0f);
        break;
    }
    case kHammerReady:
        DrawLine(g, "START", -64.0f, 0.0f, 32.0f);
        break;
    case kHammerPlaying:
        DrawLine(g, "TIME", -176.0f, -32.0f, 32.0f);
        DrawNumberCells(g, g->timeLeft, 4, -16.0f, -32.0f);
        DrawLine(g, "COUNT", -176.0f, 32.0f, 32.0f);
        DrawNumberCells(g, g->score, 5, -16.0f, 32.0f);
        DrawLine(g, "PTS", 160.0f, 32.0f, 32.0f);
        break;
    case kHammerResults:
        if (g->message == 0) DrawMarquee(g, "GAME OVER");
        if (g->message == 3) DrawMarquee(g, "YOU GOT THE HIGH SCORE");
        break;
    default:
        break;
    }
}

// Machine
// ----------------------------------------------------------------------------------------------------

void GameDestructor(Task* task) {
    HammerGame* g = HammerGameOf(task);
    if (g == g_current) g_current = nullptr;
    if (task == g_machine) g_machine = nullptr;
    TaskFreeWork4Data(task);
}

// Returns false when memory runs out; the mode then stays at set-up and the next frame tries
// again.
bool Start(Task* task) {
    TaskWork* w = task->work;
    void* mem = GameCalloc(1, sizeof(HammerGame));
    if (mem == nullptr) return false;
    HammerGame* g = new (mem) HammerGame{};
    task->work4->words[0].p = g;
    g_current = g;
    g_machine = task;
    task->destructor = GameDestructor;
    task->display = HammerGameDisplay;
    const CollisionShape body = Cylinder(kMachineRadius, 12.8f, 39, 0x20, 0);
    CreateCollision(task, &body, 1, 4);
    g->hudPos = {w->position.x, w->position.y + 40.0f, w->position.z};
    g->hudAngle[0] = w->angle.x;
    g->hudAngle[1] = w->angle.y;
    g->hudAngle[2] = w->angle.z;
    g->message = 255;
    g->hudState = 255;
    for (HammerHole& h : g->holes) {
        h.height = kHidden;
        // The children are made here and nowhere else, so the character in play at this moment
        // decides whether figures can be hit.
        if (LirraPlays()) MakeHoleChildren(task, h);
    }
    // Takes the higher of the two, so a record set since program start survives a lower saved
    // best.
    g_highScore = std::max(g_highScore, GetSaveData().hammerGame[0]);
    return true;
}

bool NearMachine(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    const float r = kPlayerRadius + kMachineRadius;
    return dx * dx + dy * dy + dz * dz <= r * r;
}

void GameStep(Task* task) {
    TaskWork* w = task->work;
    HammerGame* g = HammerGameOf(task);
    // All modes after set-up read the game's state, so a machine without one does nothing.
    if (w->mode != kHammerSetUp && g == nullptr) return;
    switch (w->mode) {
    case kHammerSetUp:
        if (!Start(task)) return;
        w->mode = kHammerWaiting;
        return;
    case kHammerWaiting:
        if (LirraPlays() && (PlayerPads[0].pressed & kButtonJump) && NearMachine(w)) {
            for (HammerHole& h : g->holes)
                h.state = kHoleChoose;
            g->timeLeft = kHammerGameTime;
            g->score = 0;
            g->timer = 10;
            PlaySE(13, nullptr, 1, 0);
            w->mode = kHammerReady;
        }
        break;
    case kHammerReady:
        // Tests before it decrements: from 10 the count fails ten times, and play starts on the
        // 11th frame.
        if (g->timer-- <= 0) {
            PlaySE(575, nullptr, 1, 0);
            ResetRows();
            w->mode = kHammerPlaying;
        }
        break;
    case kHammerPlaying:
        RunPlaying(task, g);
        break;
    case kHammerResults:
        RunResults(task, g);
        break;
    case kHammerEnd:
        RunEnd(g);
        break;
    case kHammerDrawOnly:
        break;
    default:
        DestroyTask(task);
        // Leaves at once so that the destroyed task's collisions are not entered.
        return;
    }
    // Uses the mode after this frame's change. A draw-only machine therefore has no collision at
    // all.
    if (w->mode >= kHammerWaiting && w->mode <= kHammerEnd) EnterCollisions(task, g);
}

void MasterSetUp() {
    ForcePlayerAction(0, 24);
    // Stops the motion player 1 still carries, if its motion record exists.
    if (MotionWork* m = PlayerMotionWorks[0]) m->speed = {0.0f, 0.0f, 0.0f};
    SetBackgroundColor(int32_t(0xFF000000u), int32_t(0xFF000000u), int32_t(0xFF000000u));
    CreateMusicStarter(47, 10);
    SetStageLightsFor(32, 2);
    ResetLives();
    EnablePause();
}

void EmptyDestructor(Task*) {}

} // namespace

HammerGame* HammerGameOf(const Task* machine) {
    return machine != nullptr && machine->work4 != nullptr
               ? static_cast<HammerGame*>(machine->work4->words[0].p)
               : nullptr;
}

HammerGame* CurrentHammerGame() {
    return g_current;
}

int32_t GetHammerMode() {
    return g_machine != nullptr && g_machine->work != nullptr ? g_machine->work->mode : -1;
}

HammerResultRow GetHammerResultRow(int32_t type) {
    return type >= 0 && type < 3 ? g_rows[type] : HammerResultRow{};
}

void SetHammerHits(int32_t type, uint32_t hits) {
    if (type >= 0 && type < 3) g_rows[type].hits = hits;
}

int32_t GetHammerHighScore() {
    return g_highScore;
}

void SetHammerHighScore(int32_t score) {
    g_highScore = score;
}

// Judged by the number alone: exactly 2000 shows the default holder, any other value the second
// name.
const char* GetHammerHolderName() {
    return g_highScore == kHammerDefaultHighScore ? "DOCTOR GRAUVIK" : "LIRRA";
}

int32_t GetHammerEndChoice() {
    return g_endChoice;
}

void HammerResultsClosed() {
    g_resultsClosed = 1;
}

int32_t HammerTypeValue(int32_t type) {
    return type == 0 ? 500 : type == 1 ? 100 : -200;
}

// Types 1 and 2 rise with the same sound, so the penalty figure can't be told from type 1 by ear.
int32_t HammerTypeSound(int32_t type) {
    return type == 0 ? 573 : 572;
}

// At p = 0 the first letter waits at slot 8, and at p = 100 the last has reached slot -1; both
// have size 0, so the wrap is not seen. With 9 letters, letter 0 at p = 50 is at 8 - 8.5 = -0.5,
// half size.
float HammerMarqueeSlot(int32_t k, int32_t n, float p) {
    return float(k) + 8.0f - float(n + 8) * p / 100.0f;
}

// Letters are full size in slots 0 to 7 and fade across one slot at either end: 7.25 gives 0.75.
float HammerMarqueeSize(float o) {
    if (o >= 0.0f && o < 7.0f) return 1.0f;
    if (o >= 7.0f && o < 8.0f) return 8.0f - o;
    if (o >= -1.0f && o < 0.0f) return o + 1.0f;
    return 0.0f;
}

void HammerGameExec(Task* task) {
    if (task->work == nullptr || task->work4 == nullptr) {
        task->exec = FreeTask;
        return;
    }
    // From now on the task runs the step directly, and the call below makes the first step happen
    // in this same frame. The game is looked up after the step because that step may have just
    // created it.
    task->exec = [](Task* t) {
        GameStep(t);
        if (HammerGame* g = HammerGameOf(t)) {
            UpdateBackdrop(t, g);
            if (g->messageAge > 0) --g->messageAge;
        }
    };
    task->exec(task);
}

void HammerGameDisplay(Task* task) {
    const HammerGame* g = HammerGameOf(task);
    const TaskWork* w = task->work;
    if (g == nullptr || DrawsSkipped() || IsSphereVisible(&w->position, kViewRadius) == 0) return;
    const HammerArt& art = GetHammerArt();
    SetTexList(art.texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(art.machine);
    for (int32_t i = 0; i < kHammerHoles; ++i) {
        const HammerHole& h = g->holes[i];
        if (h.height <= kHidden) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, kHoleXZ[i][0], h.height, kHoleXZ[i][1]);
        // The morph frame bends the figure: squashed at the start of a rise, upright from frame 30.
        const float stretch = std::clamp(h.morphFrame / 30.0f, 0.5f, 1.0f);
        // Below morph frame 15 the clamp holds the height factor at 0.5; frame 24 gives 0.8.
        hxScale(nullptr, 1.5f, stretch, 1.5f);
        DrawObject(art.figures[h.type]);
        hxPopMatrix(1);
    }
    // The machine's matrix must be gone before the messages are drawn, since hudPos is already a
    // world position.
    hxPopMatrix(1);
    DrawMessages(task, g);
}

void HammerMasterExec(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    const int32_t act = GetGameState().act;
    switch (w->mode) {
    case kHammerMasterStart:
        // userWord remembers the act that was last set up; the run mode compares it with the
        // current one.
        w->userWord = int16_t(act);
        task->destructor = EmptyDestructor;
        w->mode = kHammerMasterSetUp;
        [[fallthrough]];
    case kHammerMasterSetUp:
    case kHammerMasterActChanged:
        MasterSetUp();
        w->userWord = int16_t(act);
        w->mode = kHammerMasterRun;
        break;
    case kHammerMasterRun:
        // Only notes the change; the set-up itself follows on the next frame.
        if (w->userWord != act) w->mode = kHammerMasterActChanged;
        break;
    default:
        break;
    }
}
