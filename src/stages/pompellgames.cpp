/*
 * Runs two park games as small task trees: each parent exec builds its children from a table on
 * its first run, then runs them after its own step. In the bowling game a falling pin writes its
 * bit into the lane's flag word, and the lane's mode and those bits drive the pins behind, the
 * shutter and the reward board. In the ball game it is the child that leads, writing its mode up
 * into the parent, where the shutter reads it. Parent mode 2 means play has begun in both games,
 * so one shutter exec serves both.
 */
#include "stages/pompellgames.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/pompellgameart.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/placedobject.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/mirror.h"
#include "stages/pompelldraw.h"
#include "stages/topplerocks.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint8_t kSolidPush = 119;
constexpr int32_t kParkLevel = 3, kParkAct = 1, kHallAct = 2;
constexpr uint16_t kPinMask = 0x3FF;

// Takes one draw from the game's shared generator per call, so an added or dropped call changes
// the values that later users of the generator get.
float Random01() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}

void DrawAt(MODEL* model, const TaskWork* w, int32_t yAngle) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (yAngle != 0) hxRotateY(nullptr, yAngle);
    DrawModel(model);
    hxPopMatrix1();
}

// The lane ------------------------------------------------------------------------------------------

// The lane's work: the timer in userByte, the knocked pins in the flag word's low 10 bits, and in
// user1 the pins as they stood when the frame began (what the pins behind test, so a strike falls one
// row a frame).
constexpr float kLaneHalfWidth = 53.0f, kLaneHalfHeight = 10.0f, kLaneBack = -30.0f, kLaneFront = 100.0f;
constexpr int32_t kSoundPinsFall = 70, kSoundStrike = 66, kSoundShutter = 88, kSoundPayout = 71,
                  kSoundBall = 83;

// Each pin: its bit, the pins directly in front (any of them fallen knocks it), and all the pins in
// front of it down to the head pin.
struct PinRow {
    uint16_t bit;
    uint16_t front;
    uint16_t ahead;
    VECTOR offset;
};
// Example: pin 0x80 stands behind 0x8 and 0x10, so its front mask is 0x18; with the pins ahead of
// those two (0x3 and 0x7) its ahead mask is 0x1F. Whoever changes a front mask must work out ahead
// again, and CountBowlingReward has the same bits grouped by row.
constexpr PinRow kPins[10] = {
    {0x1, 0x0, 0x0, {0, 0, 0}},        {0x2, 0x1, 0x1, {-6, 0, -10}},    {0x4, 0x1, 0x1, {6, 0, -10}},
    {0x8, 0x2, 0x3, {-12, 0, -20}},    {0x10, 0x6, 0x7, {0, 0, -20}},    {0x20, 0x4, 0x5, {12, 0, -20}},
    {0x40, 0x8, 0xB, {-18, 0, -30}},   {0x80, 0x18, 0x1F, {-6, 0, -30}}, {0x100, 0x30, 0x37, {6, 0, -30}},
    {0x200, 0x20, 0x25, {18, 0, -30}},
};
constexpr VECTOR kShutterOffset{0.0f, 0.0f, -110.0f};
constexpr VECTOR kBoardOffset{0.0f, 0.5f, -200.0f};
constexpr int32_t kHalfTurn = 0x8000;

// A pin finds its row by the bit the child table put in its value. Null means the value matches no
// pin, and BowlingPinExec then destroys the task.
const PinRow* PinOf(const TaskWork* w) {
    for (const PinRow& row : kPins)
        if (row.bit == w->value) return &row;
    return nullptr;
}

// The player must be on the ground, so a jump through the box does not start the roll. The box is
// measured in the lane's own axes: 53 to either side, 10 up or down from one unit above the lane,
// and from 30 behind the head pin to 100 before it.
bool PlayerInLane(const TaskWork* lane) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || (p->flags & kTaskWorkGroundMask) == 0) return false;
    MATRIX m;
    hxUnitMatrix(&m);
    // Turning the world offset back by the lane's angle lets fixed limits serve a lane facing any
    // way. The turn is about y, so the height difference passes through unchanged.
    hxRotateY(&m, -lane->angle.y);
    const VECTOR d{p->position.x - lane->position.x, p->position.y - (lane->position.y + 1.0f),
                   p->position.z - lane->position.z};
    VECTOR local;
    hxTransformVector(&m, &d, &local);
    return std::fabs(local.x) < kLaneHalfWidth && std::fabs(local.y) < kLaneHalfHeight &&
           local.z > kLaneBack && local.z < kLaneFront;
}

// The done mode has no case in BowlingExec, so this runs once per game and the sound is not
// repeated as further pins fall.
void PinsFell(TaskWork* w) {
    w->mode = kLaneDone;
    PlaySE(kSoundPinsFall, nullptr, 0, 0);
}

// Pins ----------------------------------------------------------------------------------------------

// A pin's work: its bit in value (the collision writes its own bits into the flag word, so the bits
// live apart from it), knocked in userByte, velocity in scale, the tumble in its angles.
constexpr CollisionShape kPinShape{0,    ShapeCylinder, kSolidPush, 0xE0, 0x2000,   {0.0f, 10.0f, 0.0f},
                                   4.7f, 10.0f,         0.0f,       0.0f, {0, 0, 0}};
constexpr float kPinRadius = 20.0f;
// At 65536 units to the turn, 4096 a frame is a full tumble about x in 16 frames; 1280 takes about
// 51 for the other two axes.
constexpr int32_t kTumbleX = 4096, kTumbleYZ = 1280;
constexpr float kPinDrag = 0.95f, kPinGravity = 0.05f, kPinSink = 1.0f;

// Sets the pin's bit in the lane's live flag word. The lane and the pins behind see it on the next
// frame, through the copy BowlingExec takes before it runs its children.
void FellPin(TaskWork* w, TaskWork* lane) {
    w->mode = kPinFlying;
    lane->flags |= static_cast<uint16_t>(w->value & kPinMask);
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR from = p != nullptr ? p->position : w->position;
    // The pin flies away from the player, faster the further off he is: with the player 16 units
    // before it the speed is 2 a frame, and the drag lets it travel about 38 units in all. The
    // lift lies between 1.2 and about 4.2. With no player the pin goes straight up.
    w->scale = {(w->position.x - from.x) / 8.0f, (Random01() + 0.4f) * 3.0f, (w->position.z - from.z) / 8.0f};
    w->angle.x = host::rand() << 1;
    w->angle.y = host::rand() << 1;
    w->angle.z = host::rand() << 1;
    StartVibration(0, 0);
}

void DrawPinTumbling(const TaskWork* w, bool faded) {
    MODEL* model = GetPompellPin()->model;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    if (faded)
        DrawModelFaded(model);
    else
        DrawModel(model);
    hxPopMatrix1();
}

// Shutters ------------------------------------------------------------------------------------------

// A shutter's work: the variant in value (0 the lane's, 1 the ball's), the timer in userByte, the rise
// counter in user0.
enum : uint32_t { kShutterOfLane = 0, kShutterOfBall = 1 };
constexpr CollisionShape kShutterShape{0,     ShapeBox, kSolidPush, 0,    0,        {0.0f, 42.5f, 0.2f},
                                       80.0f, 42.5f,    3.9f,       0.0f, {0, 0, 0}};
constexpr float kShutterRadius = 90.0f;
constexpr int32_t kShutterWait = 121, kShutterRiseFrames = 180;
// 180 steps of this lift the shutter 85 units, twice the 42.5 at which its collision box is
// centred, so it rises by about its own height.
constexpr float kShutterRise = 0.4722222f;

// The reward board ----------------------------------------------------------------------------------

// The board's work: the timer in userByte, the bursts still to come in id, the spin in user0, the
// texture scroll in userWord.
constexpr CollisionShape kBoardShapes[2] = {
    {0, ShapeCylinder, kSolidPush, 0, 0, {0.0f, 1.25f, 0.0f}, 31.28f, 1.25f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, kSolidPush, 0, 0, {0.0f, 30.0f, 0.0f}, 9.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
// A spin of 256 units is one full turn in 256 frames. The scroll runs 0, 8, ... 248 and then
// starts again at 0, because 256 would pass the top of 254.
constexpr int32_t kBoardSpin = 256, kBoardWait = 90, kBurstEvery = 61, kScrollStep = 8, kScrollTop = 254;
constexpr int32_t kScrolledPoints = 3;
constexpr uint32_t kLampLit = 31, kLampDark = 32, kTopLampFlash = 95, kTopLampIdle = 28;
constexpr int32_t kTopLampFlashFrames = 30;

// The ball --------------------------------------------------------------------------------------------

// The ball's work: the speed in user0, the heading in user1, the roll in angle x, the y speed in
// scale y.
constexpr CollisionShape kBallShapes[2] = {
    {0, ShapeCylinder, 112, 0, 0, {0.0f, 0.0f, 0.0f}, 8.0f, 8.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 39, 0x48, ShapeDamageable, {0.0f, 0.0f, 0.0f}, 6.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr uint32_t kBallKind = 1;
constexpr float kBallRadius = 9.0f, kBallWallGap = 6.0f, kBallWallLoss = 0.9f, kBallStop = 0.1f;
constexpr float kBallFall = -0.5f, kBallHeight = 6.0f, kBallSink = 0.5f;
// 360 degrees over the circumference of a ball of radius 6 (about 37.7 units) gives 9.55, so the
// drawn roll matches the ground covered.
constexpr float kRollDegreesPerUnit = 9.55f;
constexpr int32_t kStuckTurn = 910; // 5 degrees
constexpr VECTOR kBallOffset{0.0f, 6.0f, 0.0f};

} // namespace

// The lane ------------------------------------------------------------------------------------------

void BowlingExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // Read before the children run, so these are the pins that had fallen by the end of the last
    // frame.
    const uint16_t pins = w->flags & kPinMask;
    switch (w->mode) {
    case kLaneSetup: {
        // Ten pins, the shutter and the board fill twelve rows; the thirteenth stays zeroed and
        // ends the table. Another child needs a larger array.
        ChildTaskEntry rows[13] = {};
        int32_t n = 0;
        for (const PinRow& pin : kPins)
            rows[n++] = ChildTaskEntry{BowlingPinExec, kTaskFlagTaskWork, 0, {0, 0, 0}, pin.offset, pin.bit};
        rows[n++] = ChildTaskEntry{LaneShutterExec,   kTaskFlagTaskWork, 0,
                                   {0, kHalfTurn, 0}, kShutterOffset,    kShutterOfLane};
        rows[n++] = ChildTaskEntry{RewardBoardExec, kTaskFlagTaskWork, 0, {0, 0, 0}, kBoardOffset, 0};
        // The old bits must go before the pins exist, or the next frame would take them for fallen
        // pins and end the game at once.
        w->flags &= static_cast<uint16_t>(~kPinMask);
        w->userByte = 0;
        CreateChildTasksFromTable(rows, task);
        task->destructor = FreeChildTasksStub;
        w->mode = kLaneWaiting;
        break;
    }
    case kLaneWaiting:
        if (PlayerInLane(w)) w->mode = kLaneRolling;
        // Tested after the box on purpose of order: a fallen pin overrides the step to rolling, so
        // a pin knocked by someone who never entered the box still ends the game.
        if (pins != 0) PinsFell(w);
        break;
    case kLaneRolling:
        if (pins != 0) {
            PinsFell(w);
            break;
        }
        // A roll that hits nothing also ends in the done mode, but silently; the pins then sink
        // and the board finds no reward to pay.
        if (++w->userByte >= kLaneRollFrames) w->mode = kLaneDone;
        break;
    default:
        break;
    }
    // The copy must be stored before the children run. It stays fixed for the frame while the flag
    // word changes under the pins as they fall.
    w->user1.i = pins;
    RunChildTasks(task);
}

uint32_t GetBowlingPins(const Task* lane) {
    return lane->work->flags & kPinMask;
}

// A pin stands until it is touched or a pin in front has fallen, and then flies; if neither can
// happen any more it sinks. It cannot work without its lane or its table row, so it destroys
// itself when either is missing.
void BowlingPinExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* lane = task->parent != nullptr ? task->parent->work : nullptr;
    const PinRow* row = PinOf(w);
    if (lane == nullptr || row == nullptr) {
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kPinSetup:
        if (CreateCollision(task, &kPinShape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kPinRadius);
        task->display = DrawBowlingPin;
        w->userByte = 0;
        w->mode = kPinStanding;
        break;
    case kPinStanding: {
        // Tests the lane's copy, not its live flags. If the head pin is touched in frame 1, pins
        // 0x2 and 0x4 fall in frame 2, the third row in frame 3 and the last in frame 4; with the
        // live flags one frame could fell several rows.
        if ((static_cast<uint32_t>(lane->user1.i) & row->front) != 0) w->userByte = 1;
        const bool touched = w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
        if (w->userByte != 0 || touched) {
            FellPin(w, lane);
        } else if (lane->mode == kLaneDone && ((lane->flags & kPinMask) & row->ahead) == 0) {
            // Nothing in front of it can knock it any more: it sinks away with the game.
            w->mode = kPinSinking;
        } else {
            // Only a pin that stays standing registers its collision; from the frame it falls or
            // starts to sink it no longer does.
            RegisterCollision(w);
        }
        break;
    }
    case kPinFlying:
        if (CheckRangeOut(task) != 0) return;
        w->angle.x += kTumbleX;
        w->angle.y += kTumbleYZ;
        w->angle.z += kTumbleYZ;
        // The sideways speed shrinks by a twentieth each frame while the upward speed drops by a
        // fixed step, so the pin rises, slows and comes down steeply. Nothing tests the ground:
        // the pin falls through it until the range test ends the exec.
        w->scale.x *= kPinDrag;
        w->scale.z *= kPinDrag;
        w->scale.y -= kPinGravity;
        w->position.x += w->scale.x;
        w->position.y += w->scale.y;
        w->position.z += w->scale.z;
        break;
    case kPinSinking:
        if (CheckRangeOut(task) != 0) return;
        w->position.y -= kPinSink;
        break;
    default:
        break;
    }
    DrawBowlingPin(task);
}

// Called by the exec and also set as the task's display function, so it checks for itself that
// draws are wanted and that setup is over.
void DrawBowlingPin(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kPinSetup) return;
    SetCommonTexList();
    DrawPinTumbling(w, w->mode == kPinSinking);
}

// Shutters ------------------------------------------------------------------------------------------

void LaneShutterExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    const TaskWork* parent = task->parent != nullptr ? task->parent->work : nullptr;
    switch (w->mode) {
    case kLaneShutterSetup:
        // The shutter removes itself when the level, act or character does not call for it. This
        // is decided once, in setup, before any collision is made.
        if (gs.level != kParkLevel || gs.act != kParkAct ||
            (w->value == kShutterOfBall && gs.character == kCharacterTorvo) || parent == nullptr) {
            DestroyTask(task);
            return;
        }
        if (CreateCollision(task, &kShutterShape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kShutterRadius);
        task->display = DrawLaneShutter;
        w->userByte = 0;
        w->user0.i = 0;
        w->mode = kLaneShutterClosed;
        break;
    case kLaneShutterClosed:
        // Works for either parent because rolling is 2 in the lane's modes and in the ball game's.
        // The test is at least 2 because the lane can pass from waiting to done (3) without ever
        // rolling.
        if (parent != nullptr && parent->mode >= 2) w->mode = kLaneShutterWaiting;
        break;
    case kLaneShutterWaiting:
        if (++w->userByte >= kShutterWait) w->mode = kLaneShutterRising;
        break;
    case kLaneShutterRising:
        w->position.y += kShutterRise;
        PlaySE3DTimed(kSoundShutter, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        if (++w->user0.i >= kShutterRiseFrames) w->mode = kLaneShutterOpen;
        break;
    default:
        break;
    }
    RegisterCollision(w);
    DrawLaneShutter(task);
}

void DrawLaneShutter(Task* task) {
    if (DrawsSkipped() || task->work->mode == kLaneShutterSetup) return;
    SetCommonTexList();
    DrawAt(GetPompellLaneShutter()->model, task->work, task->work->angle.y);
}

// The reward board ----------------------------------------------------------------------------------

int32_t CountBowlingReward(Task* task) {
    // Only the foremost row with a fallen pin counts; rows are not added up. Pins 0x4 and 0x20
    // down (0x24) match the second row first and give 4 bursts, 32 rings. The head pin gives 6
    // bursts, 48 rings, however many others fell.
    const uint32_t b = task->work->flags & kPinMask;
    if ((b & 0x1) != 0) {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p != nullptr) PlaySE3D(kSoundStrike, nullptr, 0, 96, p->position.x, p->position.y, p->position.z);
        return 6;
    }
    if ((b & 0x6) != 0) return 4;
    if ((b & 0x38) != 0) return 2;
    if ((b & 0x3C0) != 0) return 1;
    return 0;
}

// The board watches its lane from outside: it starts when the lane leaves the waiting mode, spins
// for 90 frames, pays and then goes on spinning. The timer is set back to 0 between the stages
// because spinning and paying share it.
void RewardBoardExec(Task* task) {
    TaskWork* w = task->work;
    Task* lane = task->parent;
    if (lane == nullptr || lane->work == nullptr) {
        DestroyTask(task);
        return;
    }
    switch (w->mode) {
    case kBoardSetup:
        CreateCollision(task, kBoardShapes, 2, kObjectKind);
        task->display = DrawRewardBoard;
        w->userByte = 0;
        w->id = 0;
        w->user0.i = 0;
        w->userWord = 0;
        w->mode = kBoardIdle;
        break;
    case kBoardIdle:
        if (lane->work->mode > kLaneWaiting) w->mode = kBoardSpinning;
        break;
    case kBoardSpinning:
        w->user0.i += kBoardSpin;
        if (++w->userByte >= kBoardWait) {
            // Called once per game, since the call also plays the sound for the head pin. The
            // result is kept in id, which from here on counts the bursts left.
            w->id = static_cast<uint8_t>(CountBowlingReward(lane));
            w->userByte = 0;
            w->mode = kBoardPaying;
        }
        break;
    case kBoardPaying:
        w->user0.i += kBoardSpin;
        w->userWord =
            static_cast<int16_t>(w->userWord + kScrollStep > kScrollTop ? 0 : w->userWord + kScrollStep);
        // Every 61 frames one burst is paid, and the first interval that finds none left ends the
        // paying. Six bursts come at frames 61 to 366 and the board is done at 427; with no reward
        // it is done at 61.
        if (++w->userByte >= kBurstEvery) {
            w->userByte = 0;
            if (w->id > 0) {
                ScatterRingsAt(w->position.x, w->position.y, w->position.z, kRewardBurstRings);
                --w->id;
            } else {
                w->mode = kBoardDone;
            }
        }
        PlaySE3DTimed(kSoundPayout, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        break;
    case kBoardDone:
        w->user0.i += kBoardSpin;
        break;
    default:
        break;
    }
    RegisterCollision(w);
    DrawRewardBoard(task);
}

void SetRewardBoardLamps(Task* task) {
    const TaskWork* w = task->work;
    const PompellRewardBoardArt& art = GetPompellRewardBoardArt();
    // Before paying starts n is 0 and every lamp is dark. The lit lamps are the last n of the row,
    // so they go out one by one from the low end as bursts are paid.
    const int32_t n = w->mode >= kBoardPaying ? w->id : 0;
    for (int32_t i = 0; i < kRewardBoardLamps; ++i)
        art.lamps[i]->texture = i < kRewardBoardLamps - n ? kLampDark : kLampLit;
    // The timer alone picks the texture: 0 to 30 gives the flash, 31 and up the idle one. While
    // paying, the timer restarts every 61 frames, so the lamp blinks once per burst.
    const uint32_t top = w->userByte <= kTopLampFlashFrames ? kTopLampFlash : kTopLampIdle;
    art.topLamp[0]->texture = top;
    art.topLamp[1]->texture = top;
}

// The art belongs to the stage, not to this task, so changes made for one draw are taken back
// afterwards. The early returns come before the first change and leave nothing to undo.
void DrawRewardBoard(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kBoardSetup) return;
    const PompellRewardBoardArt& art = GetPompellRewardBoardArt();
    SetRewardBoardLamps(task);
    MODEL* disc = art.tree->model;
    // Held in a local so that the shift before the draw and the opposite shift after it use the
    // same amount; any difference would stay in the model and add up frame by frame.
    const int32_t scroll = w->userWord;
    for (int32_t set = 0; set < disc->meshsetCount; ++set)
        ShiftTexturePointsV(disc, set, 0, kScrolledPoints, scroll);
    SetCommonTexList();
    const WhiteDrawSave saved = BeginWhiteDraw();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The spin is added only for the draw, so angle y keeps the facing the board was placed with.
    const int32_t turn = w->angle.y + w->user0.i;
    if (turn != 0) hxRotateY(nullptr, turn);
    DrawModel(disc);
    DrawModel(art.tree->child->model);
    hxPopMatrix1();
    EndWhiteDraw(saved);
    for (int32_t set = 0; set < disc->meshsetCount; ++set)
        ShiftTexturePointsV(disc, set, 0, kScrolledPoints, -scroll);
    art.topLamp[0]->texture = kTopLampIdle;
    art.topLamp[1]->texture = kTopLampIdle;
}

// The ball --------------------------------------------------------------------------------------------

void BallGameExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == BallSetup) {
        // The last, empty row ends the table for CreateChildTasksFromTable.
        const ChildTaskEntry rows[3] = {
            {BallExec, kTaskFlagTaskWork, 0, {0, kHalfTurn, 0}, kBallOffset, 0},
            {LaneShutterExec, kTaskFlagTaskWork, 0, {0, kHalfTurn, 0}, kShutterOffset, kShutterOfBall},
            {},
        };
        CreateChildTasksFromTable(rows, task);
        task->destructor = FreeChildTasksStub;
        w->mode = kBallResting;
    }
    RunChildTasks(task);
}

// Drives the whole ball game: the ball rests until a player touches it, rolls, then sinks. Changes
// of mode that the shutter waits for are written to the parent as well, which is why the ball
// cannot run without one.
void BallExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* game = task->parent != nullptr ? task->parent->work : nullptr;
    if (game == nullptr) {
        DestroyTask(task);
        return;
    }
    const GameStateWords& gs = GetGameState();
    switch (w->mode) {
    case BallSetup:
        // The parent's scale x is speed added to a base of 1 unit a frame, so a value of 0 still
        // gives a ball that moves.
        w->user0.f = game->scale.x + 1.0f;
        w->user1.i = w->angle.y;
        w->scale.y = kBallFall;
        if (CreateCollision(task, kBallShapes, 2, kBallKind) != 0)
            SetCollisionRadius(w->collision, kBallRadius);
        task->display = DrawBall;
        if (gs.level == kParkLevel && gs.act == kHallAct) CreateMirrorReflection(task);
        w->mode = kBallResting;
        // Leaves before the shared end of the exec, so the ball is neither registered nor drawn on
        // its first frame.
        return;
    case kBallResting:
        if (const TaskWork* p = GetHitPlayerWork(w); p != nullptr) {
            w->mode = BallRolling;
            game->mode = BallRolling;
            // The heading points from the player to the ball. With x given first to atan2, heading
            // 0 is +z and 0x4000 is +x, which fits the sine for x and cosine for z in RollBall.
            w->user1.i = ToAngle16(std::atan2(w->position.x - p->position.x, w->position.z - p->position.z));
            // Once rolling, the ball drops its solid cylinder, and its sphere gains the attack
            // bits, so it now acts on what it meets through the sphere alone.
            DisableCollisionShape(w, 0);
            if (CollisionShape* s = GetCollisionShape(w, 1); s != nullptr) s->damage |= ShapeAttackMask;
        }
        if (!DrawsSkipped()) DrawShadow(w, 1.0f);
        break;
    case BallRolling:
        if (CheckRangeOut(task) != 0) return;
        // Tested before the roll, so a ball that was hit does not move on in this frame; it is
        // still registered and drawn below.
        if (GetHitWorkKind1(w) != nullptr) {
            w->mode = kBallSinking;
            game->mode = kBallSinking;
            break;
        }
        RollBall(task);
        PlaySE3DTimed(kSoundBall, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
        // Must follow RollBall, so that the ground is looked up where the ball stands after the
        // walls have pushed it back.
        DropBall(task);
        break;
    case kBallSinking:
        if (CheckRangeOut(task) != 0) return;
        w->position.y -= kBallSink;
        break;
    default:
        break;
    }
    RunChildTasks(task);
    RegisterCollision(w);
    DrawBall(task);
}

// Moves the ball, corrects it against the walls and only then works out its heading from the
// distance really covered. Speed is lost at walls and nowhere else.
void RollBall(Task* task) {
    TaskWork* w = task->work;
    float& speed = w->user0.f;
    int32_t& heading = w->user1.i;
    const VECTOR from = w->position;
    w->position.x += hxSin(heading) * speed;
    w->position.z += hxCos(heading) * speed;
    LandSixQuery q{};
    q.point = w->position;
    if (ProbeLandAround(&q) != 0) {
        // Sides -x, +x, -z, +z of the probe: a wall closer than the gap pushes the ball back to it.
        const LandProbeHit& xl = q.side[0];
        const LandProbeHit& xh = q.side[1];
        const LandProbeHit& zl = q.side[4];
        const LandProbeHit& zh = q.side[5];
        // The four sides are tested one after another, so a ball in a corner is moved on both axes
        // and loses speed twice: 0.9 times 0.9 leaves 0.81.
        if (xl.hit != 0 && w->position.x - xl.coordinate < kBallWallGap) {
            w->position.x = xl.coordinate + kBallWallGap;
            speed *= kBallWallLoss;
        }
        if (xh.hit != 0 && xh.coordinate - w->position.x < kBallWallGap) {
            w->position.x = xh.coordinate - kBallWallGap;
            speed *= kBallWallLoss;
        }
        if (zl.hit != 0 && w->position.z - zl.coordinate < kBallWallGap) {
            w->position.z = zl.coordinate + kBallWallGap;
            speed *= kBallWallLoss;
        }
        if (zh.hit != 0 && zh.coordinate - w->position.z < kBallWallGap) {
            w->position.z = zh.coordinate - kBallWallGap;
            speed *= kBallWallLoss;
        }
    }
    const float mx = w->position.x - from.x, mz = w->position.z - from.z;
    // Glancing follows from the corrected move: a ball running at 45 degrees into a +x wall has
    // its x step cancelled, keeps its z step and turns to run along the wall. Head on nothing is
    // left of the step, so the heading is turned by a random amount from -910 to 910 until the
    // ball slides off.
    if (mx != 0.0f || mz != 0.0f)
        heading = ToAngle16(std::atan2(mx, mz));
    else
        heading += host::rand() % (2 * kStuckTurn + 1) - kStuckTurn;
    w->angle.y = heading + 0x4000;
    // At speed 1 this adds 1738 units, about 9.55 degrees, a frame.
    w->angle.x += static_cast<int32_t>(speed * kRollDegreesPerUnit * 65536.0f / 360.0f);
    // A ball starting at speed 1 falls below 0.1 at its 22nd wall loss (0.9 to the 22nd is about
    // 0.098).
    if (speed < kBallStop) w->mode = kBallSinking;
}

void DropBall(Task* task) {
    TaskWork* w = task->work;
    if (!DrawsSkipped()) DrawShadow(w, 1.0f);
    // The fall speed grows by 0.5 a frame and is put back to -0.5 on landing. On flat ground at
    // height 0 the ball thus dips from 6 to 5 each frame and is set back to 6, which keeps it on
    // the ground when the ground slopes down.
    w->scale.y += kBallFall;
    w->position.y += w->scale.y;
    ANGLE3 slope{};
    const float ground = GetGroundHeight(w->position.x, w->position.y + kBallHeight, w->position.z, &slope);
    // Where there is no ground the ball simply goes on falling, faster each frame.
    if (ground != kNoGround && w->position.y < ground + kBallHeight) {
        w->position.y = ground + kBallHeight;
        w->scale.y = kBallFall;
    }
}

void DrawBall(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == BallSetup) return;
    MODEL* model = GetPompellBall()->model;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->mode == kBallSinking)
        DrawModelFaded(model);
    else
        DrawModel(model);
    hxPopMatrix1();
}
