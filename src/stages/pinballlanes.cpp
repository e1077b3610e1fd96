/*
 * Handles the lanes and obstacles that pay for being rolled over or hit. The three rollover lanes
 * are children that set lamp bits in their parent's flags, and the parent shifts, blinks and
 * rewards them. While the sequence bit is set, PinballState.laneStep links separate objects: left
 * obstacle, right lane, right obstacle, then lane 0, each acting only at its own step. The wall
 * reads the sunk bits that the obstacles write.
 */
#include "stages/pinballlanes.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "stages/pinballflippers.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint32_t kShiftButton = 0x4;
constexpr uint32_t kSequenceMode = 0x400000u; // slot symbol 2
constexpr uint32_t kLaneMode = 0x800000u;     // slot symbol 3
constexpr uint32_t kHand6 = 0x10000u;         // card hand 6
constexpr uint32_t kFountains = 0x1800u;
constexpr uint32_t kRightStopper = 0x4u;
constexpr int32_t kSecondTableAct = 3;
constexpr int32_t kLanesRings = 15, kLanesModeRings = 30;
constexpr uint8_t kSequenceXor = 0x50;
constexpr int32_t kRightLaneFifth = 5, kRightLaneFifthRings = 13, kRightLaneRings = 3;
constexpr int32_t kRightLaneModeRings = 5, kRightLaneSequenceRings = 20;
constexpr int32_t kObstacleLeftRings = 10, kObstacleRightRings = 40;
constexpr float kRise = 2.0f, kSink = 1.0f;
constexpr int32_t kPulseStep = 0x400;
constexpr int32_t kSortedFlags = 4;
constexpr uint8_t kBlinkBit = 0x8;

// Used for both the lamps' drawing and the children's contact boxes, so the two stay together.
constexpr VECTOR kLaneOffsets[3] = {{-20.5f, 0.0f, -1.5f}, {0.0f, 0.0f, 0.0f}, {20.5f, 0.0f, 1.5f}};
const CollisionShape kLaneBox{0, ShapeBox, 0x70, 0, 0, {0.0f, 0.0f, 0.0f}, 8.0f, 1.0f, 8.0f, 0.0f, {0, 0, 0}};
const CollisionShape kRightLaneBox{0,    ShapeBox, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                   8.0f, 8.0f,     0.1f, 0.0f, {0, 0, 0}};
const CollisionShape kObstacleCylinder[2] = {
    {0, ShapeCylinder, 0x77, 0, 0, {18.0f, 5.0f, -7.5f}, 5.0f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {-20.0f, 5.0f, -7.0f}, 5.0f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
};
const CollisionShape kObstacleBody{0,     ShapeBox, 0x77, 0,    0,        {0.0f, -3.0f, -1.0f},
                                   12.0f, 8.0f,     3.0f, 0.0f, {0, 0, 0}};

void Register(TaskWork* w) {
    if (w->collision != nullptr) RegisterCollision(w);
}

// --- the three rollover lanes ---

// Lane child work: the lane in mode.
void LaneExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* parent = task->parent->work;
    if (PinballNewContact(w)) {
        const int32_t lane = w->mode;
        // Lighting a lane that is already lit changes nothing, but the contact still pays its ring
        // below.
        parent->flags |= static_cast<uint16_t>(LaneLamp0 << lane);
        if (lane == 0 && (PinballState.flags & kSequenceMode) != 0 && PinballState.laneStep >= 3) {
            PinballState.flags |= kFountains;
            ++PinballState.laneStep;
            // The first time, laneStep goes from 3 to 4 and the reward is 2 ^ 0x50 = 82; the next
            // ones are 83 and 84. The step keeps rising, so lane 0 goes on paying.
            StartRingPayout(static_cast<uint8_t>((PinballState.laneStep - 2) ^ kSequenceXor));
        }
        StartRingPayout(1);
    }
    Register(w);
}

void LanesDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    PushLumbrioTableMatrix(w);
    for (int32_t lane = 0; lane < 3; ++lane) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&kLaneOffsets[lane]);
        const bool lit = (w->flags & (LaneLamp0 << lane)) != 0;
        DrawModelSortedClip(art.laneLamps[lit ? PinballLit : PinballUnlit], kSortedFlags, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// Lane n's lamp moves to lane to[n].
uint16_t Shift(uint16_t flags, const int32_t (&to)[3]) {
    // Builds a new word, so a lamp already moved isn't moved again. With lanes 0 and 2 lit and the
    // right shift {1, 2, 0}, lanes 1 and 0 end up lit. Other flags are kept.
    uint16_t out = flags & static_cast<uint16_t>(~LaneLampsAll);
    for (int32_t n = 0; n < 3; ++n)
        if ((flags & (LaneLamp0 << n)) != 0) out |= static_cast<uint16_t>(LaneLamp0 << to[n]);
    return out;
}

void LanesExec(Task* task) {
    TaskWork* w = task->work;
    // Children come first, so the third lamp is noticed in the frame it lights. A lamp lit during
    // the blink is overwritten at once by the blink below.
    RunChildTasks(task);
    PinballReadTriggers();
    if (w->userWord > 0) {
        --w->userWord;
        // Eight frames lit, eight dark. The last eight values, 7 down to 0, have the bit clear, so
        // the blink ends with the lamps off; ending lit would count as a new full set and pay
        // again.
        if ((w->userWord & kBlinkBit) != 0)
            w->flags |= LaneLampsAll;
        else
            w->flags &= static_cast<uint16_t>(~LaneLampsAll);
    } else if ((w->flags & LaneLampsAll) == LaneLampsAll) {
        w->userWord = kLaneBlinkFrames;
        if ((PinballState.flags & kLaneMode) != 0) {
            PinballState.flags |= kFountains;
            StartRingPayout(kLanesModeRings);
        } else {
            StartRingPayout(kLanesRings);
        }
        // On this act a full set also arms the right stopper, whose bit this is.
        if (GetGameState().act == kSecondTableAct) PinballState.flags |= kRightStopper;
    } else if ((PinballTriggerPressed & PinballTriggerLeft) != 0) {
        // Read as "lamp n moves to": lamp 0 wraps round to lane 2. When both triggers are newly
        // pressed, left wins.
        static constexpr int32_t kLeft[3] = {2, 0, 1};
        w->flags = Shift(w->flags, kLeft);
    } else if ((PinballTriggerPressed & PinballTriggerRight) != 0 ||
               (PlayerPads[0].pressed & kShiftButton) != 0) {
        static constexpr int32_t kRight[3] = {1, 2, 0};
        w->flags = Shift(w->flags, kRight);
    }
    LanesDisplay(task);
}

// --- the right lane ---

void RightLaneExec(Task* task) {
    TaskWork* w = task->work;
    if (PinballNewContact(w)) {
        if ((PinballState.flags & kSequenceMode) != 0 && PinballState.laneStep == 1) {
            PinballState.laneStep = 2;
            StartRingPayout(kRightLaneSequenceRings);
        }
        if ((PinballState.flags & kHand6) != 0) {
            ++PinballState.rightLaneCount;
            // The count grows only in this mode, so the rewards run 5, 10, 15, and are cut to a
            // byte.
            StartRingPayout(static_cast<uint8_t>(PinballState.rightLaneCount * kRightLaneModeRings));
        }
        // Four contacts pay 3 each and the fifth pays 13, 25 rings in a round. This comes on top
        // of the mode rewards above.
        w->userByte = static_cast<uint8_t>(w->userByte + 1);
        if (w->userByte >= kRightLaneFifth) {
            w->userByte = 0;
            StartRingPayout(kRightLaneFifthRings);
        } else {
            StartRingPayout(kRightLaneRings);
        }
    }
    Register(w);
}

// --- the obstacles ---

// Obstacle work: right in userByte, its place's height in user0, the height above it in user1, the sink
// timer in userWord.
uint32_t SinkBit(const TaskWork* w) {
    return w->userByte != 0 ? ObstacleRightSunk : ObstacleLeftSunk;
}

void ObstacleDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushLumbrioTableMatrix(w);
    DrawModelSortedClip(GetPinballArt().obstacle, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// A second shape that only follows its parent; it has no contact response of its own. ObstacleExec
// moves the parent before it runs the child, so the body is not a frame behind.
void ObstacleBodyExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* parent = task->parent->work;
    w->position = parent->position;
    w->angle.y = parent->angle.y;
    Register(w);
}

void ObstacleExec(Task* task) {
    TaskWork* w = task->work;
    const uint32_t sunk = SinkBit(w);
    if (PinballNewContact(w)) {
        const bool right = w->userByte != 0;
        if ((PinballState.flags & kSequenceMode) != 0) {
            // Each obstacle accepts just one step, so a hit out of order earns only the ordinary
            // ring.
            if (!right && PinballState.laneStep == 0) {
                PinballState.laneStep = 1;
                StartRingPayout(kObstacleLeftRings);
            } else if (right && PinballState.laneStep == 2) {
                PinballState.laneStep = 3;
                StartRingPayout(kObstacleRightRings);
            }
        }
        // A hit on an obstacle that is already sunk doesn't restart the timer, so repeated hits
        // can't keep it down.
        if ((PinballState.flags & sunk) == 0) {
            PinballState.flags |= sunk;
            w->userWord = kObstacleSinkFrames;
        }
        StartRingPayout(1);
    }
    if ((PinballState.flags & sunk) == 0) {
        w->user1.f = std::min(w->user1.f + kRise, kObstacleTop);
    } else {
        // Sinking starts on the hit frame, and the timer counts from there, travel included. When
        // it runs out the bit clears, and the rise, twice as fast, begins in the next frame.
        w->user1.f = std::max(w->user1.f - kSink, kObstacleBottom);
        if (--w->userWord <= 0) {
            w->userWord = 0;
            PinballState.flags &= ~sunk;
        }
    }
    // Worked out from the stored base each frame and not added up, so the obstacle returns to its
    // exact height.
    w->position.y = w->user0.f + w->user1.f;
    RunChildTasks(task);
    ObstacleDisplay(task);
    Register(w);
}

void LoadObstacle(Task* task, bool right) {
    TaskWork* w = task->work;
    w->userByte = right ? 1 : 0;
    // The base must be saved before kObstacleTop is added to the position, or the offset would
    // count twice.
    w->user0.f = w->position.y;
    w->user1.f = kObstacleTop;
    w->position.y += kObstacleTop;
    w->userWord = 0;
    CreateCollision(task, &kObstacleCylinder[right ? 1 : 0], 1, kCollisionKind);
    if (Task* body = CreateChildTask(kTaskFlagTaskWork, ObstacleBodyExec, task))
        CreateCollision(body, &kObstacleBody, 1, kCollisionKind);
    task->exec = ObstacleExec;
    task->display = ObstacleDisplay;
}

// --- the wall behind the obstacles ---

// Wall work: the pulse phase in user1.
void WallDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const PinballArt& art = GetPinballArt();
    // The first component swings between about -0.63 and 0.03, one turn of the phase taking 64
    // frames.
    const float colour[4] = {hxSin(w->user1.i) / 3.0f - 0.3f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    PushLumbrioTableMatrix(w);
    // An outer panel disappears while the obstacle on its side is sunk; the middle one is always
    // drawn.
    if ((PinballState.flags & ObstacleLeftSunk) == 0)
        DrawModelSortedClip(art.wallPanels[0], kSortedFlags, 1.0f);
    DrawModelSortedClip(art.wallPanels[1], kSortedFlags, 1.0f);
    if ((PinballState.flags & ObstacleRightSunk) == 0)
        DrawModelSortedClip(art.wallPanels[2], kSortedFlags, 1.0f);
    hxPopMatrix1();
    // Puts the plain colour back so that the pulse doesn't tint later models.
    const float plain[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(plain);
}

void WallExec(Task* task) {
    // The phase moves here and not in WallDisplay, so extra display passes don't speed up the
    // pulse.
    task->work->user1.i += kPulseStep;
    WallDisplay(task);
}

} // namespace

void LoadRolloverLanes(Task* task) {
    TaskWork* w = task->work;
    w->flags &= static_cast<uint16_t>(~LaneLampsAll);
    w->userWord = 0;
    for (int32_t lane = 0; lane < 3; ++lane) {
        Task* child = CreateChildTask(kTaskFlagTaskWork, LaneExec, task);
        // A lane whose child can't be created is left out and the others are still set up.
        if (child == nullptr) continue;
        child->work->mode = static_cast<uint8_t>(lane);
        CollisionShape box = kLaneBox;
        box.offset = kLaneOffsets[lane];
        CreateCollision(child, &box, 1, kCollisionKind);
    }
    task->exec = LanesExec;
    task->display = LanesDisplay;
}

void LoadRightLane(Task* task) {
    task->work->userByte = 0;
    CreateCollision(task, &kRightLaneBox, 1, kCollisionKind);
    task->exec = RightLaneExec;
}

void LoadObstacleL(Task* task) {
    LoadObstacle(task, false);
}
void LoadObstacleR(Task* task) {
    LoadObstacle(task, true);
}

void LoadObstacleWall(Task* task) {
    // The sunk bits live in the shared table state, so they are cleared here to start with the
    // outer panels showing.
    PinballState.flags &= ~(ObstacleLeftSunk | ObstacleRightSunk);
    task->work->user1.i = 0;
    task->exec = WallExec;
    task->display = WallDisplay;
}

// Returns null when that lane's child doesn't exist.
Task* RolloverLane(Task* lanes, int32_t lane) {
    for (Task* c = lanes->child; c != nullptr; c = c->next)
        if (c->work != nullptr && c->work->mode == lane) return c;
    return nullptr;
}
int16_t RolloverBlink(const Task* lanes) {
    return lanes->work->userWord;
}
// Height above the placed position, between kObstacleBottom and kObstacleTop, not the y on the
// table.
float ObstacleHeight(const Task* obstacle) {
    return obstacle->work->user1.f;
}
// Stays 0 while the obstacle is up or rising.
int16_t ObstacleSinkTimer(const Task* obstacle) {
    return obstacle->work->userWord;
}
