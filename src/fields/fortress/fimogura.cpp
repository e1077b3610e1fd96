/*
 * Runs a mole-hitting arcade machine: player 1 starts it at the cabinet, moles rise from a ring of
 * holes, hits score against a clock, and the results may award upgrades. ObjectMogura sets the
 * machine up on its first run, then updates the board, draws, and steps the current mode from idle
 * through countdown, play and results back to idle. The game state is a heap block held in work4
 * word 0, made by Setup and freed by MoguraDestroy. The high score, the hit records and the mark
 * for taken control are file-wide, so machines would share them. Drawing comes before the step, so
 * a run shows the state the previous run left.
 */
#include "fields/fortress/fimogura.h"

#include "Advertise/hints.h"
#include "Advertise/savedata.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/fortressinside.h"
#include "data/fieldtables.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/explosions.h"
#include "objects/splinetable.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kStartButton = 0x4;
constexpr float kMachineRadius = 42.5f, kPlayerReach = 3.0f;
constexpr float kBoardLift = 40.0f;
// Heights are relative to the machine. A mole at or below kHiddenHeight is not drawn, and one that
// has risen bobs around kUpHeight.
constexpr float kHiddenHeight = -4.0f, kUpHeight = 10.0f;
constexpr int32_t kStartCountdown = 10;
// Play goes on until the clock is below this value, which gives moles already moving time to
// finish. Hidden moles no longer count down once the clock has reached 0.
constexpr int32_t kEndClock = -100;
constexpr int32_t kFirstPrize = 2000, kSecondPrize = 3000;
constexpr int32_t kFlagSecondPrizeOpen = 333, kFlagFirstPrize = 338, kFlagSecondPrize = 350;
constexpr int32_t kFlagWon = 331;
constexpr uint16_t kFirstUpgrade = 0x100, kSecondUpgrade = 0x80;
constexpr int32_t kFirstPrizeEvent = 365, kSecondPrizeEvent = 364;
constexpr int32_t kMessageFrames = 300;
constexpr int32_t kFieldLevel = 32;
constexpr uint8_t kProgressLimit = 127;
constexpr int32_t kTextFadeFrames = 30;
// About 20 degrees a run in 16-bit angle units, so one bob takes roughly 18 runs.
constexpr int32_t kWobbleStep = 0xE38;
constexpr float kSpeedDamping = 0.9f;
constexpr float kCurveAStep = 3.0f, kCurveBStep = 9.0f;
constexpr float kHitShapeFrame = 30.0f, kShapeStep = 2.0f;
constexpr int32_t kFireEvery = 10;
constexpr float kVolumeRing = 20.0f;
constexpr int32_t kSoundStart = 13, kSoundGo = 575, kSoundRiseBig = 573, kSoundRise = 572, kSoundHit = 571;
constexpr int32_t kSoundBadHit = 574, kBadHitFrames = 60;
constexpr uint32_t kMachineKind = 4, kBodyKind = 4, kHitKind = 2;
constexpr int32_t kMachineObject = 3;
constexpr float kMachineVisible = 100.0f;

// Indexed by mole kind. Kind 2 costs points, and StepMole draws the kind evenly from the three.
constexpr int32_t kKindPoints[kMoguraKinds] = {500, 100, -200};
// The x and z of the holes, a ring of about 20 units starting at -z in steps of 45 degrees.
// PlaceVolumes works out the same ring by angle, so order and radius must agree or the blows would
// land beside the drawn moles.
constexpr float kHoles[kMoguraHoles][2] = {{0, -20}, {14, -14}, {20, 0},  {14, 14},
                                           {0, 20},  {-14, 14}, {-20, 0}, {-14, -14}};
const float kCurveA[] = {1, 30, 15, 30, 20, 30, 25, 30, 28, 30, -1};
const float kCurveB[] = {30, 1, -1};

CollisionShape Cylinder(float radius, float height, uint8_t push, uint8_t damage, uint32_t flags) {
    return FieldShape(ShapeCylinder, {}, radius, height, 0.0f, push, damage, flags);
}
const CollisionShape kMachineShape = Cylinder(42.5f, 12.8f, 0x77, 0x20, 0);
const CollisionShape kBodyShape = Cylinder(4.5f, 10.0f, 0x27, 0xE0, 0);
// The same size as the body, but this one can be damaged, and HitTest looks for blows on it alone.
const CollisionShape kHitShape = Cylinder(4.5f, 10.0f, 0x07, 0x20, ShapeDamageable);

// The board.
struct BoardState {
    uint32_t colour;
    float halfHeight;
};
constexpr uint32_t kFlashColour = 0xC0FF0000u;
constexpr float kBoardDrop = 5.0f, kBoardHalfWidth = 90.0f;
constexpr float kHalfHeightStep = 2.0f;
constexpr int32_t kColourStep = 4;
constexpr float kGlyphScale = 0.2f;
constexpr int32_t kGlyphFlags = 32;
constexpr int32_t kBlendAdd = 10, kBlendSource = 8, kBlendInverse = 6;
constexpr float kCellWidth = 64.0f;
constexpr int32_t kMarqueeCells = 7;
constexpr float kMarqueeScale = 2.0f, kMarqueeScrollStep = 0.5f, kMarqueeEnd = 100.0f;

// High score, hit records and the control-taken mark: the field module's own.
int32_t g_highScore = kMoguraDefaultHighScore;
// Countdown clears the hits as play begins, so the last game's counts stay readable until then.
MoguraHitRecord g_hits[kMoguraKinds] = {{0, 500}, {0, 100}, {0, -200}};
// Set just when Play itself took control from player 1, so that GiveControlBack doesn't end a hold
// made by something else.
bool g_controlTaken = false;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

MoguraGame* Game(const Task* task) {
    // Null before Setup has stored the block and after MoguraDestroy has cleared it, so callers
    // test the result.
    return task->work4 != nullptr ? static_cast<MoguraGame*>(task->work4->words[0].p) : nullptr;
}

bool CurrentIsLirra() {
    return GetCurrentCharacter() == kCharacterLirra;
}

int32_t BestSaved() {
    return GetSaveData().hammerGame[0];
}

void SaveNow() {
    SaveGameOrDefer();
}

MOTION* ShapeMotion(int32_t kind) {
    return ShipMoleTables.records[kind].motionB;
}

float FrameCount(int32_t kind) {
    const MOTION* m = ShapeMotion(kind);
    // Without a motion the count is 0, and a hit mole then ends its hit state on the first step.
    return m != nullptr ? static_cast<float>(m->frameCount) : 0.0f;
}

void GiveControlBack() {
    if (!g_controlTaken) return;
    EnablePlayerControl(0);
    g_controlTaken = false;
}

void StartGame(Task* task, MoguraGame* g) {
    // The moles are reset by their own restart step, which runs when play begins. Each one takes a
    // frame off the clock there, so the first run of play costs more than one frame.
    for (MoguraMole& m : g->moles)
        m.state = MoleRestart;
    g->time = kMoguraGameFrames;
    g->score = 0;
    g->countdown = kStartCountdown;
    task->work->mode = kMoguraCountdown;
    PlaySE(kSoundStart, nullptr, 0, 0);
}

void StartTest(Task* task, MoguraGame* g) {
    // Starting needs the right character and a fresh press on the first pad.
    if (!CurrentIsLirra() || (PlayerPads[0].pressed & kStartButton) == 0) return;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const VECTOR& a = p->position;
    const VECTOR& b = task->work->position;
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // The player must be closer than 45.5 units in three dimensions, so height counts as well.
    const float reach = kMachineRadius + kPlayerReach;
    if (dx * dx + dy * dy + dz * dz >= reach * reach) return;
    StartGame(task, g);
}

void Countdown(Task* task, MoguraGame* g) {
    // A countdown of 10 waits ten runs, and the eleventh starts the play.
    if (g->countdown > 0) {
        --g->countdown;
        return;
    }
    task->work->mode = kMoguraPlay;
    PlaySE(kSoundGo, nullptr, 0, 0);
    for (int32_t k = 0; k < kMoguraKinds; ++k)
        g_hits[k] = {0, kKindPoints[k]};
}

// The usual cycle is restart, hidden, rising, up, sinking and restart again. HitTest breaks into
// it by setting MoleHit, which also ends in a restart.
void StepMole(MoguraGame* g, MoguraMole& m) {
    switch (m.state) {
    case MoleRestart:
        --g->time; // each new mole cycle costs the clock a frame
        // Between 60 and 659 runs of hiding, so the moles come up out of step with one another.
        m.timer = 60 + static_cast<int32_t>(600.0f * Random());
        // A random value of 0.5 gives 1.5 and so kind 1. The minimum keeps the index within the
        // three kinds.
        m.kind = static_cast<int8_t>(std::min(2, static_cast<int32_t>(3.0f * Random())));
        m.height = kHiddenHeight;
        m.shapeFrame = 0.0f;
        m.distance = 0.0f;
        // HitTest sets the points to 0 when they have been scored, so they are filled in again for
        // each new mole.
        m.points = kKindPoints[m.kind];
        m.state = MoleHidden;
        break;
    case MoleHidden:
        if (g->time > 0) --m.timer;
        if (m.timer <= 0) {
            m.state = MoleRising;
            m.speed = 1.2f + 0.1f * Random();
            PlaySE(m.kind == 0 ? kSoundRiseBig : kSoundRise, nullptr, 0, 0);
        }
        break;
    case MoleRising:
        // From -4 to 10 at 1.2 to 1.3 units a run takes 11 or 12 runs.
        m.height += m.speed;
        m.shapeFrame = PolylineValueAt(kCurveA, m.distance);
        m.distance += kCurveAStep;
        if (m.height >= kUpHeight) {
            m.height = kUpHeight;
            // May come out as 0; the mole then still has one run in the up state before it sinks.
            m.timer = static_cast<int32_t>(60.0f * Random());
            m.state = MoleUp;
        }
        break;
    case MoleUp:
        m.wobble += kWobbleStep;
        m.speed *= kSpeedDamping;
        // The bob starts with the speed left over from the rise and loses a tenth of it each run,
        // so it settles at kUpHeight.
        m.height = kUpHeight + hxCos(m.wobble) * m.speed;
        --m.timer;
        m.shapeFrame = PolylineValueAt(kCurveA, m.distance);
        m.distance += kCurveAStep;
        if (m.timer <= 0) {
            m.state = MoleSinking;
            m.speed = 1.2f + 0.1f * Random();
            // Sinking reads its shape from the other curve, so the distance has to start from 0
            // again.
            m.distance = 0.0f;
        }
        break;
    case MoleSinking:
        m.height -= m.speed;
        m.shapeFrame = PolylineValueAt(kCurveB, m.distance);
        m.distance += kCurveBStep;
        if (m.height < kHiddenHeight) m.state = MoleRestart;
        break;
    case MoleHit: {
        // HitTest starts this at frame 30. With a motion of 60 frames it steps through 32 to 60 in
        // 15 runs, with fire at timers 0 and 10, and the next run breaks the mole into pieces.
        m.shapeFrame += kShapeStep;
        const float frames = FrameCount(m.kind);
        if (m.shapeFrame <= frames) {
            if (m.timer % kFireEvery == 0 && m.body != nullptr) {
                const VECTOR up{0.0f, 1.0f, 0.0f};
                CreateFire(&m.body->work->position, &up, 1.0f);
            }
            ++m.timer;
        } else {
            m.state = MoleRestart;
            // The next draw comes before the restart step has hidden the mole, so the frame is
            // pulled back to just inside the end of the motion.
            m.shapeFrame = frames - 0.1f;
            if (m.body != nullptr) BreakIntoPieces(m.body->work, ShipMoleTables.lists[m.kind], FITexList(0));
        }
        break;
    }
    case MoleHitSinking:
        m.height -= m.speed;
        if (m.height < kHiddenHeight) m.state = MoleRestart;
        break;
    default:
        break;
    }
}

void HitTest(MoguraGame* g) {
    for (MoguraMole& m : g->moles) {
        // The hit volume is null when Setup ran for another character or could not make the child
        // task; such a mole can't be hit.
        if (m.hit == nullptr || (m.hit->work->flags & CollisionWorkDamaged) == 0) continue;
        // Only a mole above the table takes the blow; a hidden or already broken one does not score.
        if (m.state < MoleRising || m.state > MoleSinking) continue;
        if (m.body != nullptr) CreateExplosionAtWork(m.body->work, 1.0f);
        m.state = MoleHit;
        m.shapeFrame = kHitShapeFrame;
        m.timer = 0;
        PlaySE(kSoundHit, nullptr, 0, 0);
        if (m.kind == 2) PlaySETimed(kSoundBadHit, m.hit->work, 0, 0, kBadHitFrames);
        // A mole scores once. The points are cleared below, and 0 here means they are already
        // spent.
        if (m.points == 0) continue;
        ++g_hits[m.kind].hits;
        // The score stops at 0: with 100 points, a blow worth -200 leaves 0 and not -100. The hit
        // is still counted.
        g->score = std::max(0, g->score + m.points);
        // Two steps for UpdateBoard: one run in the flash colour, then one that puts the old
        // colour back.
        if (m.points < 0) g->flash = 2;
        m.points = 0;
    }
}

void Play(Task* task, MoguraGame* g) {
    if (g->time < kEndClock) {
        task->work->mode = kMoguraResults;
        g->countdown = 0;
        g->resultsStep = 0;
        const bool second = GetEventFlag(kFlagSecondPrizeOpen) != 0;
        const int32_t threshold = second ? kSecondPrize : kFirstPrize;
        const int32_t prizeFlag = second ? kFlagSecondPrize : kFlagFirstPrize;
        // The same test as step 2 of Results, made early so that player 1 is held from the end of
        // play until the prize event. Control is taken just when it is enabled, so that it can
        // rightly be given back later.
        if (g->score >= threshold && GetEventFlag(prizeFlag) == 0 && IsPlayerControlEnabled(0) == 1) {
            DisablePlayerControl(0);
            g_controlTaken = true;
        }
        return;
    }
    --g->time;
    // The moles move before the hits are read. One that starts to rise in this run can be hit in
    // it, and one that has just sunk back to restart can't.
    for (MoguraMole& m : g->moles)
        StepMole(g, m);
    HitTest(g);
}

void GrowProgress(int32_t level) {
    const int32_t c = GetCurrentCharacter();
    // The character is an array index, so values outside 0 to 7 are turned away. The count stops
    // at kProgressLimit and does not wrap.
    if (c < 0 || c >= 8) return;
    uint8_t& b = GetStoryProgress().clearCounts[c][level];
    if (b < kProgressLimit) ++b;
}

void EnterBest(int32_t score) {
    // Keeps three scores in falling order. With 9000, 5000 and 3000, a score of 6000 gives 9000,
    // 6000 and 5000. A score equal to the entry it is compared with doesn't replace it.
    int32_t(&best)[3] = GetSaveData().hammerGame;
    if (score > best[0]) {
        best[2] = best[1];
        best[1] = best[0];
        best[0] = score;
    } else if (score > best[1]) {
        best[2] = best[1];
        best[1] = score;
    } else if (score > best[2]) {
        best[2] = score;
    }
}

void ShowMessage(MoguraGame* g, int8_t message) {
    g->endMessage = message;
    // The countdown is what holds Results on its current step, so a step that shows no message is
    // over in one run.
    g->countdown = kMessageFrames;
}

void Results(Task* task, MoguraGame* g) {
    // While a message is up, just the scroll advances. At 0.5 a run a pass takes 200 runs, so the
    // 300 runs of a message show one and a half passes.
    if (g->countdown > 0) {
        --g->countdown;
        g->marquee += kMarqueeScrollStep;
        if (g->marquee >= kMarqueeEnd) g->marquee = 0.0f;
        return;
    }
    g->endMessage = MoguraNoMessage;
    const bool second = GetEventFlag(kFlagSecondPrizeOpen) != 0;
    // A score of 2500 with flag 333 clear and the first prize not yet won adds to the progress
    // counts, shows the congratulations and then the prize, and starts the event in step 3. A
    // score of 1500 shows the game over message and wins nothing.
    switch (g->resultsStep) {
    case 0:
        if (g->score < kFirstPrize) {
            ShowMessage(g, MoguraGameOver);
        } else {
            GrowProgress(kFieldLevel);
            GrowProgress(0);
        }
        break;
    case 1:
        if (g->score >= kFirstPrize) {
            ShowMessage(g, MoguraCongratulations);
            SetEventFlag(kFlagWon);
        }
        break;
    case 2:
        // Cleared here because the block is kept from game to game; an old value would award the
        // prize again in step 3.
        g->rewardKind = 0;
        if (g->score >= (second ? kSecondPrize : kFirstPrize) &&
            GetEventFlag(second ? kFlagSecondPrize : kFlagFirstPrize) == 0) {
            ShowMessage(g, MoguraPrize);
            g->rewardKind = second ? 2 : 1;
        }
        break;
    case 3:
        // Control goes back before the event is loaded and started, so the machine's own hold
        // doesn't last into the cutscene.
        GiveControlBack();
        if (g->rewardKind == 1) {
            SetEventFlag(kFlagFirstPrize);
            if (PlayerWork* pw = PlayerWorks[0]) pw->upgrades |= kFirstUpgrade;
            StopMessage();
            EV_Load(kFirstPrizeEvent);
            EV_Start();
        } else if (g->rewardKind == 2) {
            SetEventFlag(kFlagSecondPrize);
            if (PlayerWork* pw = PlayerWorks[0]) pw->upgrades |= kSecondUpgrade;
            StopMessage();
            EV_Load(kSecondPrizeEvent);
            EV_Start();
            SaveNow();
        }
        if (g->score > g_highScore) {
            g_highScore = g->score;
            ShowMessage(g, MoguraHighScoreMessage);
        }
        // Entered after each finished game, not just after a new high score, since second and
        // third places are kept too.
        EnterBest(g->score);
        break;
    default:
        task->work->mode = kMoguraIdle;
        g->endMessage = MoguraNoMessage;
        return;
    }
    ++g->resultsStep;
    // The next message then starts its scroll at the right edge.
    g->marquee = 0.0f;
}

// Mole k's volumes at the machine position + (20 cos a, height, 20 sin a), a = (-90 + 45 k) degrees minus
// the machine's Y angle.
void PlaceVolumes(Task* task, MoguraGame* g) {
    if (!CurrentIsLirra()) return;
    const TaskWork* w = task->work;
    for (int32_t k = 0; k < kMoguraHoles; ++k) {
        MoguraMole& m = g->moles[k];
        // The machine's angle is subtracted to match the turn used in drawing. With no turn, mole
        // 2 has angle 0 and lies at (20, 0), the third entry of kHoles.
        const int32_t a = -0x4000 + 0x2000 * k - w->angle.y;
        const VECTOR at{w->position.x + kVolumeRing * hxCos(a), w->position.y + m.height,
                        w->position.z + kVolumeRing * hxSin(a)};
        for (Task* v : {m.body, m.hit}) {
            if (v == nullptr) continue;
            v->work->position = at;
            // Placed and registered on each run, after the mole step, so the volumes follow the
            // height just worked out. Hidden moles keep theirs, which is why HitTest checks the
            // state.
            RegisterCollision(v->work);
        }
    }
}

void Setup(Task* task) {
    TaskWork* w = task->work;
    g_controlTaken = false;
    // The zeroed block gives the board no height and no colour, so it opens over the first runs:
    // 24 units at 2 a run take 12 runs.
    auto* g = static_cast<MoguraGame*>(GameCalloc(1, sizeof(MoguraGame)));
    if (g == nullptr || task->work4 == nullptr) {
        // Without work4 there is nowhere to keep the block. Giving up here comes before the
        // display and destructor hooks are set, so they don't meet a half-made machine.
        GameFree(g);
        DeleteSetObject(task);
        return;
    }
    task->work4->words[0].p = g;
    task->display = MoguraDisplay;
    task->destructor = MoguraDestroy;
    CreateCollision(task, &kMachineShape, 1, kMachineKind);
    g->boardPosition = {w->position.x, w->position.y + kBoardLift, w->position.z};
    g->boardAngle[0] = w->angle.x;
    g->boardAngle[1] = w->angle.y;
    g->boardAngle[2] = w->angle.z;
    g->endMessage = MoguraNoMessage;
    g->lastState = -1;
    for (MoguraMole& m : g->moles) {
        m.height = kHiddenHeight;
        // Under another character the moles get no volumes, and both pointers stay null from the
        // zeroed block.
        if (!CurrentIsLirra()) continue;
        m.body = CreateChildTask(kTaskFlagTaskWork, EmptyFunction, task);
        m.hit = CreateChildTask(kTaskFlagTaskWork, EmptyFunction, task);
        if (m.body != nullptr) CreateCollision(m.body, &kBodyShape, 1, kBodyKind);
        if (m.hit != nullptr) CreateCollision(m.hit, &kHitShape, 1, kHitKind);
    }
    // The saved best can raise the high score but not lower it below the default or an earlier
    // score of this session.
    g_highScore = std::max(g_highScore, BestSaved());
    w->mode = kMoguraIdle;
}

// The board --------------------------------------------------------------------------------------

struct TextLayout {
    float x, y, scaleX, scaleY, stepX, stepY;
};
constexpr TextLayout kHighScoreText{-44, 0, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kLargeDigits{-69, 20, 1, 1, 32, 0};
constexpr TextLayout kPtsText{68, 40, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kHolderText{-64, 60, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kLirraText{-12, 60, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kTimeText{-56, 0, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kCountText{32, 0, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kClockDigits{-12, 0, 0.25f, 0.25f, 8, 0};
constexpr TextLayout kStartText{-80, 20, 1, 1, 32, 0};
// Half of the 32-unit digit step. A fifth digit moves the number left by this much and the PTS
// text right by as much, which keeps the row centred.
constexpr float kFiveDigitShift = 16.0f;

constexpr char kDefaultHolder[] = "DOCTOR GRAUVIK";
constexpr char kLirraName[] = "LIRRA";

// Gives the colour and half height that UpdateBoard moves towards. A results step without a
// message goes back to the narrow board with colour 0.
BoardState StateLook(int32_t state, int8_t message) {
    switch (state) {
    case kMoguraIdle:
        return {0x804020FFu, 24.0f};
    case kMoguraCountdown:
        return {0x20201000u, 24.0f};
    case kMoguraPlay:
        return {0x101000FFu, 24.0f};
    case kMoguraResults:
        switch (message) {
        case MoguraGameOver:
            return {0x20200000u, 60.0f};
        case MoguraCongratulations:
            return {0x20002000u, 60.0f};
        case MoguraPrize:
            return {0x20000020u, 60.0f};
        case MoguraHighScoreMessage:
            return {0x20100010u, 60.0f};
        default:
            return {0u, 24.0f};
        }
    default:
        return {0u, 24.0f};
    }
}

uint32_t EaseColour(uint32_t from, uint32_t to) {
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        const int32_t a = static_cast<int32_t>((from >> shift) & 0xFF),
                      b = static_cast<int32_t>((to >> shift) & 0xFF);
        // Each byte moves by at most 4 and stops at its target, so it can't spill into the next
        // one. From 0x20 to 0x80 the first step gives 0x24 and the whole way takes 24 runs.
        const int32_t v = a + std::clamp(b - a, -kColourStep, kColourStep);
        out |= static_cast<uint32_t>(v) << shift;
    }
    return out;
}

// Used for the panel and for each glyph, so the text stays on the board's plane however the
// machine is turned.
void BoardMatrix(const MoguraGame* g) {
    hxTranslate(nullptr, g->boardPosition.x, g->boardPosition.y, g->boardPosition.z);
    if (g->boardAngle[2] != 0) hxRotateZ(nullptr, g->boardAngle[2]);
    if (g->boardAngle[0] != 0) hxRotateX(nullptr, g->boardAngle[0]);
    if (g->boardAngle[1] != 0) hxRotateY(nullptr, g->boardAngle[1]);
}

// One glyph as a 3D sprite at the pen on the board plane; partial (0-1) clips it from the left (< 0) or
// the right (> 0) for the marquee's edge cells.
void DrawGlyph(const MoguraGame* g, char c, float x, float y, float sx, float sy, float visible,
               bool fromLeft) {
    if (c == ' ') return;
    SpriteAnimEntry* table = GetMoleGlyphSprites();
    // Digits take cells 0 to 9 and capitals follow: A is 65 - 55 = 10, Z is 35. Small letters and
    // most signs don't map to their own cell.
    const int32_t index = c >= '0' && c <= '9' ? c - '0' : c - 55;
    if (table == nullptr || index < 0 || index >= kMoleGlyphCount) return;
    // A copy, because the clipping below changes the cell and the table is shared by all the
    // glyphs.
    SpriteAnimEntry cell = table[index];
    if (visible < 1.0f) {
        const int16_t width = static_cast<int16_t>(static_cast<float>(cell.width) * visible);
        const int16_t span = static_cast<int16_t>(static_cast<float>(cell.u1 - cell.u0) * visible);
        // At the left edge the right part of the glyph is kept, so its start moves; at the right
        // edge the left part is kept, so its end moves.
        if (fromLeft)
            cell.u0 = static_cast<int16_t>(cell.u1 - span);
        else
            cell.u1 = static_cast<int16_t>(cell.u0 + span);
        cell.width = width;
    }
    SpriteRecord sprite{{0, 0, 0}, sx, sy, 0, FITexList(0), &cell};
    hxPushCurrentMatrix();
    BoardMatrix(g);
    // The negative y makes layout positions grow downwards on the board.
    hxScale(nullptr, kGlyphScale, -kGlyphScale, kGlyphScale);
    hxTranslate(nullptr, x, y, 0.0f);
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    RenderSprite3D(&sprite, 0, kGlyphFlags);
    // The additive blend is for the glyph alone; later drawing should not inherit it.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
    hxPopMatrix1();
}

void DrawText(const MoguraGame* g, const char* text, const TextLayout& l, float shift = 0.0f) {
    float x = l.x + shift, y = l.y;
    for (const char* c = text; *c != 0; ++c) {
        DrawGlyph(g, *c, x, y, l.scaleX, l.scaleY, 1.0f, false);
        x += l.stepX;
        y += l.stepY;
    }
}

// The lowest 4 or 5 digits from the most significant; a leading 0 is left empty, the last digit always
// drawn.
void DrawNumber(const MoguraGame* g, int32_t value, int32_t digits, const TextLayout& l, float shift) {
    // The clock runs below zero at the end of play, and the clamp shows that as 0. With four
    // digits, 250 becomes a space and 250, and 0 becomes three spaces and a 0.
    value = std::clamp(value, 0, 99999);
    char text[6] = {};
    int32_t divisor = digits == 5 ? 10000 : 1000;
    bool leading = true;
    for (int32_t i = 0; i < digits; ++i, divisor /= 10) {
        const int32_t d = (value / divisor) % 10;
        leading = leading && d == 0 && i < digits - 1;
        text[i] = leading ? ' ' : static_cast<char>('0' + d);
    }
    DrawText(g, text, l, shift);
}

void DrawScore(const MoguraGame* g, int32_t value) {
    const bool five = value > 9999;
    DrawNumber(g, value, five ? 5 : 4, kLargeDigits, five ? -kFiveDigitShift : 0.0f);
    DrawText(g, "PTS", kPtsText, five ? kFiveDigitShift : 0.0f);
}

const char* MarqueeText(int8_t message) {
    switch (message) {
    case MoguraGameOver:
        return "GAME OVER";
    case MoguraCongratulations:
        return "CONGRATULATIONS";
    case MoguraPrize:
        // Step 2 of Results shows this before step 3 sets the flag, so a first prize still finds
        // it clear and gets the second text.
        return GetEventFlag(kFlagFirstPrize) != 0 ? "YOU GET THE THUNKEL" : "YOU GET THE PLUMRIX";
    case MoguraHighScoreMessage:
        return "YOU GOT THE HIGH SCORE";
    default:
        return nullptr;
    }
}

// The message enters at the right edge of the seven cells at scroll 0 and has left at the left edge at
// scroll 100; the cells just outside either edge draw the visible part of their glyph.
void DrawMarquee(const MoguraGame* g, const char* text) {
    const float length = static_cast<float>(std::strlen(text));
    // For the 9 letters of GAME OVER the way is 17 cells. At scroll 50 it has gone 8.5, so letter
    // 0 is at cell -1.5 and not drawn, letter 1 at -0.5 shows its right half, and letter 8 at 6.5
    // its left half.
    const float travel = (length + kMarqueeCells + 1.0f) * g->marquee / kMarqueeEnd; // in cells
    const float first = static_cast<float>(kMarqueeCells) - travel;                  // cell of char 0
    for (int32_t i = 0; i < static_cast<int32_t>(length); ++i) {
        const float cell = first + static_cast<float>(i);
        if (cell <= -1.0f || cell >= static_cast<float>(kMarqueeCells)) continue;
        float visible = 1.0f;
        bool fromLeft = false;
        if (cell < 0.0f) {
            visible = 1.0f + cell;
            fromLeft = true;
        } else if (cell > static_cast<float>(kMarqueeCells - 1)) {
            visible = static_cast<float>(kMarqueeCells) - cell;
        }
        // A glyph cut on the left is moved right by its hidden part, so it stays against the edge:
        // cell -0.5 gives -288 + 32 = -256, the same place as cell 0.
        const float x = kCellWidth * (cell - 4.0f) + (fromLeft ? kCellWidth * (1.0f - visible) : 0.0f);
        DrawGlyph(g, text[i], x, kLargeDigits.y, kMarqueeScale * visible, kMarqueeScale, visible, fromLeft);
    }
}

void DrawTexts(const MoguraGame* g, int32_t state) {
    switch (state) {
    case kMoguraIdle:
        DrawText(g, "HIGH SCORE", kHighScoreText);
        DrawScore(g, g_highScore);
        // A new record has to beat the default, so an equal value means the default still stands
        // and its holder is named.
        if (g_highScore == kMoguraDefaultHighScore)
            DrawText(g, kDefaultHolder, kHolderText);
        else
            DrawText(g, kLirraName, kLirraText);
        break;
    case kMoguraCountdown:
        DrawText(g, "START", kStartText);
        break;
    case kMoguraPlay:
        DrawText(g, "TIME", kTimeText);
        DrawNumber(g, g->time, 4, kClockDigits, 0.0f);
        DrawText(g, "COUNT", kCountText);
        DrawScore(g, g->score);
        break;
    case kMoguraResults:
        if (const char* text = MarqueeText(g->endMessage)) DrawMarquee(g, text);
        break;
    default:
        break;
    }
}

void UpdateBoard(MoguraGame* g, int32_t state) {
    // Results add the message to the look, so a change of message restarts the text delay just as
    // a change of mode does.
    const int8_t look = static_cast<int8_t>(state == kMoguraResults ? 10 + g->endMessage : state);
    if (look != g->lastState) {
        g->lastState = look;
        g->textFade = kTextFadeFrames;
        g->stateFrames = 0;
    } else {
        ++g->stateFrames;
    }
    const BoardState target = StateLook(state, g->endMessage);
    // Going from 24 to 60 takes 18 runs.
    g->halfHeight += std::clamp(target.halfHeight - g->halfHeight, -kHalfHeightStep, kHalfHeightStep);
    g->colour = EaseColour(g->colour, target.colour);
    if (g->flash == 2) {
        // The colour is kept because easing back from the flash at 4 a run would leave the board
        // tinted for a long time.
        g->savedColour = g->colour;
        g->colour = kFlashColour;
    } else if (g->flash == 1) {
        g->colour = g->savedColour;
    }
    if (g->flash > 0) --g->flash;
}

void DrawBoard(const MoguraGame* g, int32_t state) {
    float points[12] = {-kBoardHalfWidth, -g->halfHeight, 0.0f, kBoardHalfWidth, -g->halfHeight, 0.0f,
                        -kBoardHalfWidth, g->halfHeight,  0.0f, kBoardHalfWidth, g->halfHeight,  0.0f};
    uint32_t colours[4] = {g->colour, g->colour, g->colour, g->colour};
    const PolygonRecord quad{points, colours, nullptr, 4};
    hxPushCurrentMatrix();
    BoardMatrix(g);
    hxTranslate(nullptr, 0.0f, -kBoardDrop, 0.0f);
    LateDrawPolygon(&quad, 4, 96, kLatePlain);
    hxPopMatrix1();
    // The text stays off for 30 runs after a change of look, while the panel is still moving to
    // its new size and colour.
    if (g->textFade > 0 || g->stateFrames < 1) return;
    // Fog is put back just when it was on before, so the text doesn't switch it on for later
    // drawing.
    const bool fog = FogApplied != 0;
    if (fog) SuspendFog();
    DrawTexts(g, state);
    if (fog) RestoreFog();
}

} // namespace

void ObjectMogura(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kMoguraSetup) {
        Setup(task);
        return;
    }
    MoguraGame* g = Game(task);
    if (g == nullptr) return;
    if (w->mode > kMoguraHold) {
        DeleteSetObject(task);
        return;
    }
    // The board has to be updated before the draw. The mode step comes last, so its changes to
    // score, flash or mode show from the next run on.
    UpdateBoard(g, w->mode);
    MoguraDisplay(task);
    switch (w->mode) {
    case kMoguraIdle:
        StartTest(task, g);
        break;
    case kMoguraCountdown:
        Countdown(task, g);
        break;
    case kMoguraPlay:
        Play(task, g);
        break;
    case kMoguraResults:
        Results(task, g);
        break;
    default:
        break;
    }
    // In the hold mode the volumes are not registered, while board and machine are still drawn.
    if (w->mode != kMoguraHold) PlaceVolumes(task, g);
    if (g->textFade > 0) --g->textFade;
}

void MoguraDisplay(Task* task) {
    MoguraGame* g = Game(task);
    if (g == nullptr) return;
    const int32_t state = task->work->mode;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kMachineVisible) == 0) return;
    SetTexList(FITexList(0));
    if (OBJECT* machine = FIObject(kMachineObject)) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(machine, 1.0f);
        hxPopMatrix1();
    }
    DrawBoard(g, state);
    for (int32_t k = 0; k < kMoguraHoles; ++k) {
        const MoguraMole& m = g->moles[k];
        // Covers hidden moles and the time before the first game, since Setup leaves them all at
        // this height.
        if (m.height <= kHiddenHeight) continue;
        const MoleRecord& r = ShipMoleTables.records[m.kind];
        if (r.object == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        // The hole is placed after the machine's turn about y, so the ring turns with the cabinet.
        hxTranslate(nullptr, kHoles[k][0], m.height, kHoles[k][1]);
        hxScale(nullptr, 1.5f, 1.0f, 1.5f);
        DrawShapeMotionTinted(r.object, r.motionA, r.motionB, m.shapeFrame);
        hxPopMatrix1();
    }
}

void MoguraDestroy(Task* task) {
    if (task->work4 != nullptr) {
        // The pointer is cleared after the free, so a later Game call returns null and not the
        // freed block.
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
    // If the machine goes away during the results, player 1 would otherwise stay without control.
    GiveControlBack();
    g_controlTaken = false;
    if (ModeWord == kTopModeMission) SaveNow();
}

MoguraGame* MoguraGameOf(const Task* machine) {
    // The exec is compared first, because another task's work4 may hold something quite different
    // in that word.
    return machine != nullptr && machine->exec == ObjectMogura ? Game(machine) : nullptr;
}

MoguraHitRecord GetMoguraHitRecord(int32_t kind) {
    return kind >= 0 && kind < kMoguraKinds ? g_hits[kind] : MoguraHitRecord{0, 0};
}

int32_t GetMoguraHighScore() {
    return g_highScore;
}

const char* GetMoguraHolderName() {
    return g_highScore == kMoguraDefaultHighScore ? kDefaultHolder : kLirraName;
}
