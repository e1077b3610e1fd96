/*
 * Runs a race in which player 1 is steered along a waypoint list against player 0, by writing pad
 * 1 and player 1's published stick or, when he is stuck or far behind, by moving him directly.
 * SetupKipoRace picks the route from level and act, clears Work and creates the race task, whose
 * init loads the route and hands over to RaceTaskExec. The first frame there places the rival and
 * loads a segment; later frames measure the way to its end, advance if it is done, write the input
 * for its kind and store both standings. Race holds the route, segment, assisted jump and result,
 * while Work holds the indices, sub-state and frame counters. The kind word of a segment's end
 * point selects both the steering and the test for being done.
 */
#include "player/kiporace.h"

#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "angleutil.h"
#include "characters/players.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/landmath.h"
#include "content/modules.h"
#include "content/raceroutes.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/gameutil.h"
#include "objects/sprites.h"
#include "pad.h"
#include "player/hovrikrace.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "player/racehud.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The rival's segment: from `start` to `end`, with the kind word that governs it.
struct RaceSegment {
    VECTOR start = {};
    VECTOR end = {};
    // From the rival to `end`. RaceStep measures it each frame before anything reads it, and
    // NextSegment measures it again for the new end.
    VECTOR toEnd = {};
    float distSq = 0.0f;
    uint32_t kind = 0;
    // The kind put back after a slope hold or an assisted jump, both of which overwrite `kind`
    // while they last.
    uint32_t savedKind = 0;
    // NextSegment leaves this as it is, so the heading carries over from one segment to the next.
    int32_t lastHeading = 0;
    // Forward speed at the end of the last input frame; SlopeStall compares against it to see the
    // rival losing speed.
    float prevSpeed = 0.0f;
    int32_t finishJumps = 0;
};

// Outlives a single race: setup resets the result and the hard flag, the init sets the stick
// magnitude and the paths, and loading a segment resets the segment.
struct RaceRecord {
    float rivalMagnitude = 0.6f;
    int32_t raceIndex = 0;
    const RaceWaypoint* rivalPath = nullptr;
    int32_t rivalCount = 0;
    RaceSegment segment = {};
    const RaceWaypoint* playerPath = nullptr;
    int32_t playerCount = 0;
    Flight jump = {};
    int32_t result = RaceUndecided;
    int32_t hard = 0;
};

RaceRecord Race;
RaceWork Work;

constexpr const char* kRaceArchive = "KIPO_RACE";
// Read in pairs with kRaceActs: race 3, for example, is level 8 act 2.
constexpr int32_t kRaceLevels[kRaceRouteCount] = {2, 4, 6, 8, 9};
constexpr int32_t kRaceActs[kRaceRouteCount] = {2, 0, 0, 2, 1};
constexpr int32_t kRivalId = 2; // the id byte with which the character code ignores damage
constexpr int32_t kHardEmblemA = 2;
constexpr int32_t kHardEmblemB = 1;
constexpr int32_t kKipoEmblemIndex = 1;
// A squared distance, so waypoints 10000 units away or more are not considered.
constexpr float kNoneNear = 1e8f;

// Kind numbers (low byte of the kind word).
enum : uint32_t {
    kKindRun = 0,
    kKindRunFlat = 1,
    // Also stands for unknown kind numbers. It writes no input and is never reached, so the rival
    // leaves it through the catch-up in AdvanceWaypoint.
    kKindNone = 2,
    kKindReach = 3,
    kKindPassFull = 4,
    kKindPassStill = 5,
    kKindCareful = 6,
    kKindSpring = 7,
    kKindRequest = 8,
    kKindFixedStick = 9,
    kKindPath = 10,
    kKindReachFull = 11,
    kKindLand = 12,
    kKindHold = 13,
    kKindHoldStick = 14,
    kKindAirborne = 15,
    kKindWait = 16,
    kKindBoard = 17,
    kKindFinish = 18,
    kKindAssist = 19,
};
// Kind word bits.
constexpr uint32_t kNoStuckAssist = 0x1000000;
constexpr uint32_t kStickEightTenths = 0x2000000;
constexpr uint32_t kStickFull = 0x4000000;
constexpr uint32_t kReleaseAfterBoard = 0x8000000;
constexpr uint32_t kAssistOnReach = 0x10000000;
constexpr uint32_t kJumpOnReach = 0x20000000;
// Bits 20-23 of a wait kind hold its time limit in units of 120 frames: 0x200010 is kind 16 with n
// = 2, so the wait ends once more than 240 frames have passed. With n = 0 there is no time limit.
constexpr int32_t kWaitShift = 20;
constexpr uint32_t kWaitMask = 0xF;
constexpr int32_t kWaitUnit = 120;
// The top two bits, just above kJumpOnReach (bit 29), pick the row of the fixed stick table.
constexpr int32_t kStickShift = 30;

// Squared, like kFarSq below: 5 units count as reached, and more than 1000 units as lost.
constexpr float kReachSq = 25.0f;
constexpr float kPassed = 0.001f;
constexpr float kFarSq = 1000000.0f;
constexpr int32_t kCatchUpGap = 40;
constexpr int32_t kCatchUpGapHard = 20;
constexpr float kCatchUpRise = 5.0f;
constexpr int32_t kBoardStall = 180;
constexpr int32_t kBoardJumpGap = 20;
constexpr int32_t kStuckFramesBack = 120;
constexpr int32_t kAssistFrames = 60;
constexpr float kFinishRise = 45.0f;
constexpr int32_t kFinishGroundFrames = 32;
constexpr int32_t kFinishHops = 3;
constexpr int32_t kHoldFrames = 61;
constexpr int32_t kWaitRequest = 34;
constexpr int32_t kWaitRepeat = 300;
constexpr int32_t kBoardRequest = 44;
constexpr float kScaleRange = 40.0f;
constexpr float kMinScaled = 0.2f;
constexpr float kSlowSpeed = 0.1f;
// 45 degrees, and 25 degrees in the next constant, in units of 65536 to a turn.
constexpr int32_t kSlopeSteep = 0x2000;
constexpr int32_t kSlopeShallow = 0x11C7;
constexpr int32_t kLastBoardPush = 210;

bool Is(uint32_t word, uint32_t bit) {
    return (word & bit) != 0;
}
uint32_t KindOf(uint32_t word) {
    const uint32_t k = word & 0xFF;
    return k <= kKindAssist ? k : kKindNone;
}

float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// ScaledMagnitude passes a sum of squares, so the negative branch is not taken there; it keeps a
// negative argument from giving NaN.
float SignedSqrt(float v) {
    return v < 0.0f ? -std::sqrt(-v) : std::sqrt(v);
}
// The argument order is z, then x, so 0 points along +x. The mask folds the negative half of
// atan2's range into 0x8000-0xFFFF.
int32_t Heading(float z, float x) {
    return ToAngle16(std::atan2(z, x)) & 0xFFFF;
}

// Null while there is no player 1. RaceTaskExec tests for that before a race step, which is why
// most helpers here use the result untested.
TaskWork* Rival() {
    return PlayerTaskWorks[1];
}
PlayerWork* RivalPlayer() {
    return PlayerWorks[1];
}
bool RivalOnGround() {
    return Rival() != nullptr && (Rival()->flags & kTaskWorkGroundMask) != 0;
}
float RivalForwardSpeed() {
    const PlayerWork* p = RivalPlayer();
    return p != nullptr ? p->localSpeed.x : 0.0f;
}
// The centre of player 1's first collision shape, or its position without one.
VECTOR RivalReference() {
    const TaskWork* w = Rival();
    if (w->collision != nullptr && w->collision->shapeCount > 0 && w->collision->shapes != nullptr)
        return w->collision->shapes[0].offset;
    return w->position;
}

// The rival's inputs (pad 1 and player 1's published stick).
void PressJump() {
    PlayerPads[1].pressed |= kPadJumpButton;
}
void HoldJump() {
    PlayerPads[1].held |= kPadJumpButton;
}
void PressAction() {
    PlayerPads[1].pressed |= PadButtonMasks[0];
}
void HoldAction() {
    PlayerPads[1].held |= PadButtonMasks[0];
}
void SetHeading(int32_t h) {
    PublishedPadAngle[1] = static_cast<uint32_t>(h);
}
void SetMagnitude(float m) {
    PublishedPadMagnitude[1] = m;
}
// The fixed stick of kinds 9 and 14 (bits 30-31): x in the high half, y in the low half.
void FixedStick(uint32_t word) {
    // Example: 0x40000009 is kind 9 with n = 1, which pushes the stick to x = -128; n = 3 gives y
    // = 128, and n = 0 centres it.
    static constexpr int16_t kStick[4][2] = {{0, 0}, {-128, 0}, {0, -128}, {0, 128}};
    const uint32_t n = (word >> kStickShift) & 3;
    PlayerPads[1].stickX = kStick[n][0];
    PlayerPads[1].stickY = kStick[n][1];
}

// One list per route, kept until the program ends. Race's path pointers point into it, so a list
// must not be refilled while a race uses it. The index is not checked here; RaceLoadPaths does
// that first.
std::vector<RaceWaypoint>& CachedList(int32_t index) {
    static std::vector<RaceWaypoint> lists[kRaceRouteCount];
    return lists[index];
}

// Needs i + 1 to be a valid waypoint. The whole segment is reset, and the kind comes from the end
// point, so a waypoint's word describes how to get to it.
void LoadSegment(int32_t i) {
    RaceSegment& s = Race.segment;
    s = RaceSegment{};
    s.start = Race.rivalPath[i].pos;
    s.end = Race.rivalPath[i + 1].pos;
    s.kind = Race.rivalPath[i + 1].kind;
}

void StickHeading() {
    RaceSegment& s = Race.segment;
    int32_t h = Heading(s.toEnd.z, s.toEnd.x);
    // The last segment is left out: with rivalLast = 10, the old heading can be kept up to index
    // 8, while at index 9 the rival turns back to the end point.
    if (KindOf(s.kind) == kKindRun && RivalOnGround() && Work.rivalIndex + 2 <= Work.rivalLast) {
        VECTOR f{1.0f, 0.0f, 0.0f};
        LocalToWorldVector(Rival(), &f);
        const VECTOR along = Sub(s.end, s.start);
        const VECTOR flat{s.toEnd.x, 0.0f, s.toEnd.z};
        // The rival still faces along the route but the end lies behind him, so he has overrun it.
        // Keeping the old heading stops him from turning round in the moment before the next
        // segment begins.
        if (Dot(f, along) > 0.0f && Dot(f, flat) < 0.0f) h = s.lastHeading;
    }
    s.lastHeading = h;
    SetHeading(h);
}

// The full-stick bit wins when both bits are set; without either, the race's own magnitude
// applies, 0.6 or, in a hard race, 1.0.
float DefaultMagnitude() {
    const uint32_t k = Race.segment.kind;
    if (Is(k, kStickFull)) return 1.0f;
    if (Is(k, kStickEightTenths)) return 0.8f;
    return Race.rivalMagnitude;
}

// Eases the stick off over the last 40 horizontal units. With max = 0.6, 20 units away gives 0.3,
// while 10 units would give 0.15 and is raised to the floor of 0.2, so that the rival keeps
// moving.
float ScaledMagnitude(float max) {
    const RaceSegment& s = Race.segment;
    const float h = SignedSqrt(s.toEnd.x * s.toEnd.x + s.toEnd.z * s.toEnd.z);
    return std::max(kMinScaled, max * std::min(kScaleRange, h) / kScaleRange);
}

// Compares the position of 120 frames ago with the present one: less than 5 units apart counts as
// stuck. Without a history entry that old the answer is no.
bool RivalStuck() {
    if (Is(Race.segment.kind, kNoStuckAssist)) return false;
    VECTOR back{};
    if (!GetPlayerHistory(1, kStuckFramesBack, &back, nullptr)) return false;
    return LengthSq(Sub(back, Rival()->position)) < kReachSq;
}

// Stores the current kind, so callers must change `kind` after this call and not before. Collision
// is switched off so that nothing blocks the way up; JumpAssistStep switches it on again.
void JumpAssist(const VECTOR& target, int32_t frames) {
    RaceSegment& s = Race.segment;
    s.savedKind = s.kind;
    ForcePlayerAction(1, PREQ_HURT_STOP);
    const PlayerWork* p = RivalPlayer();
    Race.jump = Flight{Rival()->position, target, p != nullptr ? p->params.gravity : 0.0f, frames, {}};
    AimFlightAtPoint(&Race.jump);
    DisableAllCollisionShapes(Rival());
}

// One frame of the assisted jump; true once the rival has landed.
bool JumpAssistStep() {
    Flight& j = Race.jump;
    const VECTOR& p = Rival()->position;
    // The rival moves by this frame's velocity before gravity is taken off it, so the aimed
    // velocity is used in full on the first frame.
    SetPlayerPosition(1, p.x + j.velocity.x, p.y + j.velocity.y, p.z + j.velocity.z);
    j.velocity.y -= j.gravity;
    // Collision returns as soon as the flight turns downwards, so the rival can meet the ground
    // again.
    if (j.velocity.y < 0.0f) EnableCollisionShapes(Rival());
    const int32_t done = FlightArrived(&j);
    if (done == 0) return false;
    ForcePlayerAction(1, PREQ_RELEASE);
    // Result 2 puts the rival exactly on the target; with another non-zero result he stays where
    // the flight has brought him.
    if (done == 2) SetPlayerPosition(1, j.target.x, j.target.y, j.target.z);
    return true;
}

// The order matters: were the kind set first, JumpAssist would save the assist kind itself, and
// the rival would still be in it after landing.
void AssistToEnd(uint32_t thenKind) {
    JumpAssist(Race.segment.end, kAssistFrames);
    Race.segment.kind = thenKind;
}

// The rival's segment one waypoint forward; the new index (rivalLast at the end of the list).
int32_t NextSegment(int32_t i) {
    RaceSegment& s = Race.segment;
    // At the end of the list the segment is left unchanged. With rivalLast = 10, i = 8 loads
    // waypoints 9 to 10, and i = 9 returns 10, so i + 2 below stays inside the list.
    if (i + 1 >= Work.rivalLast || KindOf(s.kind) == kKindFinish) return Work.rivalLast;
    Work.subState = 0;
    Work.kindCounter = 0;
    Work.stallFrames = 0;
    // This bit belongs to the segment just finished, so it is read before the kind is replaced;
    // kAssistOnReach is remembered for the same reason.
    if (Is(s.kind, kJumpOnReach)) PressJump();
    const uint32_t remembered = s.kind;
    s.start = Race.rivalPath[i + 1].pos;
    s.end = Race.rivalPath[i + 2].pos;
    s.kind = Race.rivalPath[i + 2].kind;
    // RivalInput runs later in the same frame and must steer by the new end, not by the one just
    // reached.
    s.toEnd = Sub(s.end, Rival()->position);
    s.distSq = LengthSq(s.toEnd);
    s.prevSpeed = 0.0f;
    if (Is(remembered, kAssistOnReach)) {
        JumpAssist(s.end, kAssistFrames);
        s.kind = kKindAssist;
    }
    return i + 1;
}

bool Reached() {
    const RaceSegment& s = Race.segment;
    const VECTOR along = Sub(s.end, s.start);
    // Falls to zero or below once the rival crosses the plane through the end, at right angles to
    // the segment. For a segment from (0, 0, 0) to (100, 0, 0) and a rival at (101, 0, 20), toEnd
    // is (-1, 0, -20) and d is -100: passed, though he is 20 units to the side.
    const float d = Dot(s.toEnd, along);
    const TaskWork* r = Rival();
    switch (KindOf(s.kind)) {
    case kKindRun:
    case kKindCareful:
    case kKindHold:
    case kKindBoard:
        return d <= kPassed || s.distSq < kReachSq;
    // As for a plain run, but height is ignored, so being above or below the waypoint does not
    // hold the rival up.
    case kKindRunFlat: {
        const VECTOR a{along.x, 0.0f, along.z};
        const VECTOR t{s.toEnd.x, 0.0f, s.toEnd.z};
        return Dot(t, a) <= kPassed || LengthSq(t) < kReachSq;
    }
    case kKindReach:
    case kKindReachFull:
        // Passing by is not enough here: the rival has to come within 5 units.
        return s.distSq < kReachSq;
    case kKindPassFull:
    case kKindPassStill:
    case kKindHoldStick:
    case kKindAirborne:
        return d <= 0.0f;
    case kKindSpring:
        return r->subMode == PREQ_SPRING_UP || r->subMode == PREQ_BOUNCE || r->subMode == PREQ_LAUNCH;
    case kKindRequest:
        return (r->flags & kTaskWorkRequestPending) != 0;
    case kKindFixedStick:
        return s.toEnd.x * s.toEnd.x + s.toEnd.z * s.toEnd.z < kReachSq;
    case kKindPath:
        return r->subMode == PREQ_PUT_ON_PATH;
    case kKindLand:
        return (r->flags & kTaskWorkGroundMask) != 0;
    // The wait ends when player 0 was ahead in the last stored standings, at once in a hard race,
    // or when the time limit from the kind word has run out.
    case kKindWait: {
        const int32_t n = static_cast<int32_t>((s.kind >> kWaitShift) & kWaitMask);
        return Work.rivalIndex < Work.playerIndex || Race.hard != 0 ||
               (n != 0 && n * kWaitUnit < Work.stallFrames);
    }
    default:
        return false;
    }
}

// Returns the new index without storing it, so the rules in this frame, and the commentary after
// them, still see the old standings in Work.
int32_t AdvanceWaypoint() {
    RaceSegment& s = Race.segment;
    int32_t index = Work.rivalIndex;
    // Taken before NextSegment overwrites the kind. The release bit below is read through the same
    // reference afterwards, so it comes from the segment just entered, unless the list has ended.
    const bool board = KindOf(s.kind) == kKindBoard;
    if (Reached()) {
        index = NextSegment(index);
        if (board && Is(s.kind, kReleaseAfterBoard)) {
            ForcePlayerAction(1, PREQ_RELEASE);
            DisablePlayerControl(1);
        }
    }
    if (index == Work.rivalIndex) {
        // Counts the frames spent on one segment; NextSegment sets it back to zero.
        const int16_t before = Work.stallFrames++;
        if (KindOf(s.kind) == kKindBoard && before > kBoardStall) {
            // After more than 180 frames on a board segment the rival jumps to get free while he
            // is less than 20 waypoints behind; otherwise he is moved on to the waypoint he could
            // not reach.
            if (Work.playerIndex - Work.rivalIndex < kBoardJumpGap) {
                PressJump();
            } else {
                index = NextSegment(index);
                Rival()->position = s.start;
            }
        }
    }
    const int32_t limit = Race.hard != 0 ? kCatchUpGapHard : kCatchUpGap;
    // Catching up goes one waypoint per frame. With the player standing at 100 and the rival at
    // 55, the gap of 45 exceeds 40, so he is carried forward for five frames until he is at 60.
    if (s.distSq > kFarSq || Work.playerIndex - index > limit) {
        index = NextSegment(index);
        SetPlayerPosition(1, s.start.x, s.start.y + kCatchUpRise, s.start.z);
        if (KindOf(s.kind) != kKindBoard) ForcePlayerAction(1, PREQ_RELEASE);
    }
    return index;
}

void SlopeStall() {
    RaceSegment& s = Race.segment;
    const PlayerWork* p = RivalPlayer();
    if (p == nullptr) return;
    // The rival must be getting slower and be almost at rest. As prevSpeed is 0 on a new segment,
    // the first frame passes this test just when he is sliding backwards.
    const float forward = p->localSpeed.x;
    if (!(forward < s.prevSpeed && forward < kSlowSpeed && std::sqrt(LengthSq(p->localSpeed)) < kSlowSpeed))
        return;
    // With unit vectors this is the cosine of the slope. A cosine grows as the angle shrinks, so
    // the test below accepts ground between 25 and 45 degrees.
    const float c = -Dot(GravityVector, p->groundNormal);
    if (c > hxCos(kSlopeSteep) && c < hxCos(kSlopeShallow)) {
        s.savedKind = s.kind;
        s.kind = kKindHold;
        PressAction();
        Work.holdFrames = 0;
    }
}

// Pushes the rival towards the segment's end and downwards by the same amount. A hard race uses a
// constant 0.05. Otherwise he is helped just while he is behind and below waypoint 210, and more
// the larger the gap: 3 waypoints give 0.05, 5 give 0.1 and 7 give 0.2.
void BoardPush() {
    const RaceSegment& s = Race.segment;
    VECTOR n{s.toEnd.x, 0.0f, s.toEnd.z};
    UnitOrUp(&n);
    if (Race.hard != 0) {
        SetPlayerPush(1, n.x * 0.05f, -0.05f, n.z * 0.05f);
        return;
    }
    if (!(Work.rivalIndex < Work.playerIndex && Work.rivalIndex < kLastBoardPush)) return;
    const int32_t gap = Work.playerIndex - Work.rivalIndex;
    const float f = gap <= 3 ? 0.05f : gap <= 6 ? 0.1f : 0.2f;
    SetPlayerPush(1, n.x * f, -f, n.z * f);
}

// The finish; false when the input routine ends at once (the result is decided and the rival stands).
bool Finish() {
    // Sub-state 1 is a hop towards the end, 2 a pause on the ground, 3 an assisted jump and 4 the
    // fall after it, which leads back to 2. In 5, entered when the race was decided before the
    // rival arrived, nothing more is written.
    RaceSegment& s = Race.segment;
    switch (Work.subState) {
    case 0:
        if (Race.result != RaceUndecided) {
            Work.subState = 5;
            break;
        }
        Work.subState = 1;
        PressJump();
        s.finishJumps = 0;
        break;
    case 1:
        StickHeading();
        SetMagnitude(ScaledMagnitude(0.6f));
        HoldJump();
        if (RivalOnGround()) {
            Work.subState = 2;
            Work.kindCounter = 0;
        }
        break;
    case 2: {
        if (Race.result != RaceUndecided) {
            const TaskWork* p0 = PlayerTaskWorks[0];
            if (p0 != nullptr) {
                const VECTOR d = Sub(p0->position, Rival()->position);
                if (LengthSq(d) < kReachSq) SetPlayerPush(1, d.x, d.y, d.z);
            }
            return false;
        }
        if (Work.kindCounter++ > kFinishGroundFrames) {
            Work.subState = 1;
            PressJump();
            // The count is tested before it is raised: the first four pauses (0 to 3) end in a
            // plain hop, the fifth in an assisted jump to 45 units above the end. It is not reset
            // after that, so later pauses end in an assisted jump too.
            if (s.finishJumps++ > kFinishHops) {
                Work.subState = 3;
                // The kind stays kKindFinish, so the flight is stepped by sub-state 3 and not by
                // the assist case of RivalInput.
                JumpAssist(VECTOR{s.end.x, s.end.y + kFinishRise, s.end.z}, kAssistFrames);
            }
        }
        break;
    }
    case 3:
        if (JumpAssistStep()) Work.subState = 4;
        break;
    case 4:
        if (RivalOnGround()) {
            Work.subState = 2;
            Work.kindCounter = 0;
        }
        break;
    default:
        break;
    }
    return true;
}

// Frame limits after which the rival is flown to the segment's end. Kinds that are not listed,
// such as waiting, boarding and the assist itself, have no limit here.
bool StallExceeded(uint32_t kind) {
    const int16_t f = Work.stallFrames;
    switch (kind) {
    case kKindRun:
    case kKindRunFlat:
    case kKindSpring:
        return f > 420;
    case kKindReach:
    case kKindPassFull:
    case kKindPassStill:
    case kKindRequest:
        return f > 1200;
    case kKindCareful:
    case kKindLand:
    case kKindHold:
    case kKindHoldStick:
    case kKindFinish:
        return f > 600;
    case kKindFixedStick:
    case kKindPath:
        return f > 900;
    case kKindAirborne:
        // Standing on the ground counts as a stall at once, since this segment is meant to be
        // crossed in the air.
        return RivalOnGround() || f > 1200;
    default:
        return false;
    }
}

// Writes one frame of input for the current kind. It must run after AdvanceWaypoint, which may
// have replaced the segment.
void RivalInput() {
    RaceSegment& s = Race.segment;
    const VECTOR along = Sub(s.end, s.start);
    switch (KindOf(s.kind)) {
    case kKindRun:
    case kKindRunFlat:
        StickHeading();
        SetMagnitude(DefaultMagnitude());
        SlopeStall();
        if (RivalStuck()) AssistToEnd(kKindAssist);
        break;
    case kKindPassFull:
    case kKindReachFull:
        StickHeading();
        SetMagnitude(1.0f);
        if (RivalStuck()) AssistToEnd(kKindAssist);
        break;
    case kKindCareful:
        StickHeading();
        SetMagnitude(ScaledMagnitude(0.6f));
        break;
    case kKindSpring:
    case kKindRequest:
        StickHeading();
        SetMagnitude(ScaledMagnitude(1.0f));
        if (RivalStuck() && RivalOnGround()) AssistToEnd(kKindAssist);
        break;
    case kKindFixedStick:
        FixedStick(s.kind);
        break;
    case kKindPath:
        StickHeading();
        SetMagnitude(ScaledMagnitude(Race.rivalMagnitude));
        // On the ground and within 5 units horizontally the rival jumps; the segment is done when
        // he has been put on the path.
        if (RivalOnGround() && s.toEnd.x * s.toEnd.x + s.toEnd.z * s.toEnd.z < kReachSq) PressJump();
        break;
    case kKindHold:
        StickHeading();
        SetMagnitude(1.0f);
        // The button is held for 61 frames; on the next frame the saved kind returns.
        if (Work.holdFrames++ < kHoldFrames)
            HoldAction();
        else
            s.kind = s.savedKind;
        break;
    case kKindHoldStick:
        if (Rival()->flags & kTaskWorkAttached) {
            FixedStick(s.kind);
        } else {
            StickHeading();
            SetMagnitude(DefaultMagnitude());
        }
        break;
    case kKindAirborne:
        if (!RivalOnGround()) {
            StickHeading();
            SetMagnitude(ScaledMagnitude(0.6f));
        }
        break;
    case kKindWait:
        // The rival first runs up to the end point, then makes the request and repeats it each
        // time the counter has passed 300.
        if (Work.subState == 0) {
            StickHeading();
            SetMagnitude(ScaledMagnitude(0.6f));
            if (Dot(s.toEnd, along) <= 0.0f || s.distSq < kReachSq) {
                Work.subState = 1;
                ForcePlayerAction(1, kWaitRequest);
            }
        } else if (Work.kindCounter++ > kWaitRepeat) {
            ForcePlayerAction(1, kWaitRequest);
            Work.kindCounter = 0;
        }
        break;
    case kKindBoard:
        StickHeading();
        SetMagnitude(DefaultMagnitude());
        BoardPush();
        break;
    case kKindFinish:
        // Leaves at once, so a rival whose race is decided is not flown off by the stall check
        // below.
        if (!Finish()) return;
        break;
    case kKindAssist:
        if (JumpAssistStep()) s.kind = s.savedKind;
        break;
    default:
        break;
    }
    if (StallExceeded(KindOf(s.kind))) {
        // Without this the frame limit would still be exceeded when the old kind returns, and the
        // next assist would begin immediately.
        Work.stallFrames = 0;
        AssistToEnd(kKindAssist);
    }
    s.prevSpeed = RivalForwardSpeed();
}

void PlaceRivalBesidePlayer() {
    TaskWork* p0 = PlayerTaskWorks[0];
    TaskWork* r = Rival();
    r->angle = p0->angle;
    // 1 unit up and 10 to the side in player 0's own axes, turned into world axes by his
    // orientation.
    VECTOR offset{0.0f, 1.0f, 10.0f};
    LocalToWorldVector(p0, &offset);
    r->position = VECTOR{p0->position.x + offset.x, p0->position.y + offset.y, p0->position.z + offset.z};
}

void RaceStart() {
    Work.state = 1;
    PlaceRivalBesidePlayer();
    // The search gets the last index as its count, so the last waypoint itself is left out and the
    // segment loaded below has an end point.
    Work.playerIndex = static_cast<int16_t>(
        FindNearestWaypoint(&PlayerTaskWorks[0]->position, Race.playerPath, Work.playerLast));
    Work.rivalIndex =
        static_cast<int16_t>(FindNearestWaypoint(&Rival()->position, Race.rivalPath, Work.rivalLast));
    // The segment starts at the player's nearest waypoint, as the rival starts beside the player.
    LoadSegment(Work.playerIndex);
}

void RaceStartOnBoard() {
    Work.state = 1;
    ForcePlayerAction(1, kBoardRequest);
    PlaceRivalBesidePlayer();
    // A board falls as a loose object by its own motion record, so its task carries one.
    if (Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, InitPlayerBoard))
        board->work->value = 1;
    // This race starts at the head of the list instead of searching for the nearest waypoint.
    LoadSegment(0);
}

// The rules read the standings stored the frame before; the new ones are stored after the commentary.
void RaceStep(Task* task) {
    RaceSegment& s = Race.segment;
    // Must come first: both the reach tests and the steering work from these two values.
    s.toEnd = Sub(s.end, RivalReference());
    s.distSq = LengthSq(s.toEnd);
    const int32_t playerIndex =
        FindNearestWaypoint(&PlayerTaskWorks[0]->position, Race.playerPath, Work.playerLast);
    const int32_t rivalIndex = AdvanceWaypoint();
    RivalInput();
    RaceCommentary(task, playerIndex, rivalIndex);
    Work.playerIndex = static_cast<int16_t>(playerIndex);
    Work.rivalIndex = static_cast<int16_t>(rivalIndex);
}

} // namespace

// Accepts whole records, at least two because a segment needs two ends: 48 bytes give three
// waypoints, 40 bytes are refused. A refusal leaves `out` empty.
bool ParseRaceWaypoints(const uint8_t* data, size_t size, std::vector<RaceWaypoint>* out) {
    out->clear();
    if (data == nullptr || size % kRaceWaypointBytes != 0 || size / kRaceWaypointBytes < 2) return false;
    auto word = [&](size_t at) {
        // Put together byte by byte as little-endian, so neither the data's alignment nor the
        // machine's byte order matters.
        return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
               static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    auto real = [&](size_t at) {
        const uint32_t v = word(at);
        float f = 0.0f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    };
    for (size_t at = 0; at < size; at += kRaceWaypointBytes)
        out->push_back(RaceWaypoint{word(at), VECTOR{real(at + 4), real(at + 8), real(at + 12)}});
    return true;
}

RaceWork* GetRaceWork() {
    return &Work;
}

// The range is not checked here; RaceLoadPaths refuses an index without a route.
void SetRaceIndex(int32_t index) {
    Race.raceIndex = index;
}
int32_t GetRaceIndex() {
    return Race.raceIndex;
}
void RaceSetWon() {
    Race.result = RaceWon;
}
void RaceSetLost() {
    Race.result = RaceLost;
}
int32_t RaceGetResult() {
    return Race.result;
}
// The value fixed at setup, so an emblem won during the race does not change its rules. IsHardRace
// below asks for the emblems anew.
int32_t IsRaceHard() {
    return Race.hard;
}

int32_t IsHardRace() {
    const int32_t level = GetGameState().level;
    return IsEmblemWon(kKipoEmblemIndex, level, kHardEmblemA) &&
                   IsEmblemWon(kKipoEmblemIndex, level, kHardEmblemB)
               ? 1
               : 0;
}

int32_t GetRaceState() {
    const Task* release = GetReleaseObjectTask();
    if (release == nullptr || release->work == nullptr) return -2;
    // The signed cast lets the byte carry negative states: 0xFF reads as -1. No object gives -2.
    return static_cast<int8_t>(release->work->userByte);
}

int32_t RaceLoadPaths() {
    // Cleared first, so a failed load leaves null paths and zero counts instead of those of an
    // earlier race.
    Race.playerPath = Race.rivalPath = nullptr;
    Race.playerCount = Race.rivalCount = 0;
    const int32_t index = Race.raceIndex;
    if (index < 0 || index >= kRaceRouteCount) {
        DebugPrintf("race: no waypoint list for race %d\n", index);
        return 0;
    }
    std::vector<RaceWaypoint>& list = CachedList(index);
    // A route is built and parsed once, then served from the cache. A refused one stays empty and
    // is tried again next time.
    if (list.empty()) {
        const std::vector<uint8_t> image = BuildRaceRouteImage(index);
        if (!ParseRaceWaypoints(image.data(), image.size(), &list)) {
            DebugPrintf("race: waypoint list %d refused (%zu bytes; whole 16-byte records, at least 2)\n",
                        index, image.size());
            return 0;
        }
    }
    // Both sides follow the same list.
    Race.playerPath = Race.rivalPath = list.data();
    Race.playerCount = Race.rivalCount = static_cast<int32_t>(list.size());
    return 1;
}

// Needs the counts from RaceLoadPaths. The values are last indices, not counts: 12 waypoints give
// 11.
void RaceInitWork() {
    Work.playerLast = static_cast<int16_t>(Race.playerCount - 1);
    Work.rivalLast = static_cast<int16_t>(Race.rivalCount - 1);
}

const RaceWaypoint* RacePlayerPath() {
    return Race.playerPath;
}
const RaceWaypoint* RaceRivalPath() {
    return Race.rivalPath;
}

// Looks at the first n entries. The strict comparison keeps the lower index on a tie; a null list,
// n = 0 or no waypoint in range gives 0.
int32_t FindNearestWaypoint(const VECTOR* point, const RaceWaypoint* list, int32_t n) {
    if (list == nullptr) return 0;
    int32_t best = 0;
    float bestSq = kNoneNear;
    for (int32_t i = 0; i < n; ++i) {
        const float d = LengthSq(Sub(list[i].pos, *point));
        if (d < bestSq) {
            bestSq = d;
            best = i;
        }
    }
    return best;
}

TEXLIST* GetRaceTexList() {
    return GetLinkedTexList(kRaceArchive);
}

void LoadRaceTextures() {
    LoadPvm(kRaceArchive, GetRaceTexList());
}

void SetupKipoRace(int32_t character, int32_t slot, int32_t level) {
    if (character != kCharacterKipo || slot != 1) return;
    const int32_t act = GetGameState().act;
    Race.result = RaceUndecided;
    Race.hard = IsHardRace();
    int32_t index = -1;
    for (int32_t i = 0; i < kRaceRouteCount; ++i)
        if (kRaceLevels[i] == level && kRaceActs[i] == act) index = i;
    // On a stage without a race the earlier race index and Work stay as they were; just the result
    // and the hard flag have been renewed.
    if (index < 0) return;
    if (index == 3 && ModeWord == kTopModeMenuStage && MiniGameFlag != 0) return;
    SetRaceIndex(index);
    // State 0 makes RaceTaskExec place the rival on its first frame, so the record has to be
    // cleared for each new race.
    Work = RaceWork{};
    // Race 1 has a controller of its own, so neither the waypoint task nor the rival is created
    // for it.
    if (index == 1) {
        CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, HovrikRaceInit);
        // The vehicle's textures are kept by a holder task of their own for the stage.
        CreateTask(kTaskFlagTaskWork, 8, LoadHovrikTextures);
        return;
    }
    if (CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, RaceTaskInit) == nullptr) return;
    Task* rival = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
    if (rival != nullptr) {
        rival->work->value = 1; // player number 1, character id 0
        rival->work->id = kRivalId;
    }
    DisablePlayerControl(1);
}

void RaceTaskInit(Task* task) {
    task->destructor = RaceTaskDestroy;
    if (!RaceLoadPaths()) {
        DestroyTask(task);
        return;
    }
    RaceInitWork();
    if (Race.hard != 0) {
        // Both branches set the magnitude, because Race keeps the value of the race before.
        Race.rivalMagnitude = 1.0f;
        SetResultTimeSlotCounter(1);
    } else {
        Race.rivalMagnitude = 0.6f;
    }
    LoadRaceTextures();
    // Replaces this init as the task's routine, so loading happens once.
    task->exec = RaceTaskExec;
    task->display = QueueRaceHud;
}

void RaceTaskDestroy(Task*) {
    ReleaseTexList(GetRaceTexList());
}

void RaceTaskExec(Task* task) {
    TaskWork* p0 = PlayerTaskWorks[0];
    TaskWork* p1 = PlayerTaskWorks[1];
    // The steps below use both players without testing them, so the race ends when either is gone.
    if (p0 == nullptr || p1 == nullptr) {
        DestroyTask(task);
        return;
    }
    if (CollisionInfo* c = p1->collision) {
        // Clears bit 0x20 in all of the rival's shapes. This is repeated each frame, so a bit set
        // again in between does not last.
        for (int16_t i = 0; i < c->shapeCount && c->shapes != nullptr; ++i)
            c->shapes[i].damage &= static_cast<uint8_t>(~0x20u);
    }
    switch (Race.raceIndex) {
    case 0:
    case 2:
    case 4:
        if (Work.state == 0)
            RaceStart();
        else
            RaceStep(task);
        break;
    case 3:
        if (Work.state == 0)
            RaceStartOnBoard();
        else
            RaceStep(task);
        break;
    case 1:
        break;
    default:
        DestroyTask(task);
        return;
    }
    QueueRaceHud(task);
}
