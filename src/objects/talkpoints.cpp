/*
 * Keeps a doubly linked list of conversation spots and, on the talk button, starts the talk at the
 * closest one that passes the range and angle tests. The task pointer is the key, so a task has at
 * most one node. The manager's exec scans the list while no talk is running; the chosen node
 * becomes the shared current talk, which blocks further choices until it is cleared. Nodes keep
 * the caller's pointers to position, angle and flag for later use, so these must stay valid until
 * the task unregisters.
 */
#include "objects/talkpoints.h"

#include "gameheap.h"
#include "lib3d/types.h"
#include "objects/hintorb.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kManagerLevel = 0;
constexpr int32_t kTalkMaskIndex = 4;
constexpr float kReachSq = 10000.0f;   // 100 units, horizontally
constexpr int32_t kFacingLimit = 7281; // 40 degrees
constexpr int32_t kFrontLimit = 14563; // 80 degrees
constexpr float kLevelLimit = 10.0f;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.28318530718f;
constexpr int32_t kBothPlayers = 255;

struct TalkPoint {
    TalkPoint* prev;
    TalkPoint* next;
    Task* owner;
    const VECTOR* position;
    const int32_t* angle;
    uint8_t* talkFlag;
    float radius;
    uint32_t flags;
};

TalkPoint* g_head = nullptr;
TalkPoint* g_current = nullptr;

// 1 with the task's node in out, or 0 with the last node (null for an empty list) in out.
int32_t FindTalkPoint(const Task* task, TalkPoint** out) {
    // On a miss the tail goes back to the caller, so RegisterTalkPoint can append without a second
    // walk.
    TalkPoint* last = nullptr;
    for (TalkPoint* n = g_head; n != nullptr; n = n->next) {
        if (n->owner == task) {
            *out = n;
            return 1;
        }
        last = n;
    }
    *out = last;
    return 0;
}

void FreeAllTalkPoints(Task*) {
    TalkPoint* n = g_head;
    while (n != nullptr) {
        TalkPoint* next = n->next;
        GameFree(n);
        n = next;
    }
    g_head = nullptr;
    // The current talk's node is gone with the rest; its owner may be gone too, so its flag is left.
    g_current = nullptr;
}

// Wraps an angle into -32768 to 32767 so that abs gives the shortest turn: 65000 becomes -536,
// about 3 degrees.
int16_t Signed16(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a & 0xFFFF));
}

bool Eligible(const TalkPoint* n, const VECTOR& player, int32_t playerYAngle, float playerRadius,
              float bestDistance, float* distance) {
    const float dx = player.x - n->position->x, dy = player.y - n->position->y,
                dz = player.z - n->position->z;
    const int32_t e = static_cast<int32_t>(std::atan2(dx, dz) * kAngleUnitsPerRadian);
    // With the player straight along +z from the point, e is 0 and a player angle of 0xC000 sums
    // to 0x10000, which wraps to 0: an exact match. Without the flag, 0 passes the test.
    const int32_t facing = (n->flags & TalkPointFacing) != 0 ? Signed16(e + playerYAngle + kQuarterTurn) : 0;
    const int32_t front = n->angle != nullptr ? Signed16(e + kQuarterTurn - *n->angle) : 0;
    const float reach = n->radius + playerRadius;
    const float d = dx * dx + dz * dz;
    if (std::abs(facing) >= kFacingLimit || std::abs(front) >= kFrontLimit) return false;
    if ((n->flags & TalkPointLevel) != 0 && !(std::fabs(dy) < kLevelLimit)) return false;
    // Both tests are strict, so of two equally near points the earlier in the list stays chosen.
    // The caller starts bestDistance at kReachSq, which caps even a large radius at 100 units.
    if (!(reach * reach > d) || !(d < bestDistance)) return false;
    *distance = d;
    return true;
}

void StartTalk(TalkPoint* n) {
    if (n->talkFlag != nullptr) *n->talkFlag = 1;
    g_current = n;
    DisablePlayerControl(kBothPlayers);
    UpdatePadInput();
    ResetPlayerVelocity(PlayerMotionWorks[0], PlayerWorks[0]);
}

} // namespace

Task* CreateTalkPointManager() {
    g_head = nullptr;
    g_current = nullptr;
    Task* task = CreateTask(0, kManagerLevel, TalkPointManagerExec);
    if (task != nullptr) task->destructor = FreeAllTalkPoints;
    return task;
}

int32_t RegisterTalkPoint(Task* task, const VECTOR* position, const int32_t* angle, uint8_t* talkFlag,
                          uint32_t flags, float radius) {
    TalkPoint* n = nullptr;
    if (FindTalkPoint(task, &n) == 0) {
        TalkPoint* last = n;
        n = static_cast<TalkPoint*>(GameCalloc(1, sizeof(TalkPoint)));
        if (n == nullptr) return 0;
        n->prev = last;
        n->next = nullptr;
        if (last != nullptr)
            last->next = n;
        else
            g_head = n;
    }
    n->owner = task;
    n->position = position;
    n->angle = angle;
    n->talkFlag = talkFlag;
    n->flags = flags;
    n->radius = radius;
    return 1;
}

int32_t UnregisterTalkPoint(Task* task) {
    TalkPoint* n = nullptr;
    if (FindTalkPoint(task, &n) == 0) return 0;
    // Ending the talk writes through the node's flag pointer, so it must come before the free.
    if (n == g_current) EndCurrentTalk();
    if (n->prev != nullptr)
        n->prev->next = n->next;
    else
        g_head = n->next;
    if (n->next != nullptr) n->next->prev = n->prev;
    GameFree(n);
    return 1;
}

void EndCurrentTalk() {
    if (g_current != nullptr) {
        if (g_current->talkFlag != nullptr) *g_current->talkFlag = 0;
        g_current = nullptr;
    }
    // Runs even when no talk is current, so such a call still gives control back.
    EnablePlayerControl(kBothPlayers);
}

void TalkPointManagerExec(Task*) {
    if (g_head == nullptr || g_current != nullptr) return;
    if ((PlayerPads[0].pressed & PadButtonMasks[kTalkMaskIndex]) == 0) return;
    const PlayerWork* pw = PlayerWorks[0];
    const float playerRadius = pw != nullptr ? pw->params.radius : 0.0f;
    VECTOR player{};
    ANGLE3 angles{};
    GetPlayerHistory(0, 0, &player, &angles);
    TalkPoint* best = nullptr;
    float bestDistance = kReachSq;
    for (TalkPoint* n = g_head; n != nullptr; n = n->next) {
        if (n->position == nullptr) {
            // A point without a position skips the tests and leaves bestDistance alone, so a later
            // point that passes them replaces it: it is a fallback for when nothing placed is
            // eligible.
            if (best == nullptr) best = n;
            continue;
        }
        float d = 0.0f;
        if (!Eligible(n, player, angles.y, playerRadius, bestDistance, &d)) continue;
        best = n;
        bestDistance = d;
    }
    if (best != nullptr) StartTalk(best);
}

void ClearHintState() {
    // The node stays listed and its flag is not lowered, nor is control given back; EndCurrentTalk
    // does that.
    g_current = nullptr;
    ClearFollowSparkle();
}
