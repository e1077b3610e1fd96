// The gaming hall's ring collector and its displays. The hand ("O HAND") grabs the player nearest it when
// switch 1 is on, shakes it so that its rings fall out as gold coins into the hall's gold count, and
// lets go; with no rings it only turns the switch off. For Torvo a barrier of moving ground stands until
// 400 gold is paid in. The counter boards ("O HYOUJIKI", ids 0 to 4 registered) roll their four digits
// and settle them one by one on the value they were set to; board 0 shows a random number. Hand work:
// mode = state, userByte = holding, userWord = frames in the state (held at 65535), user1 = the finger
// tips' distance of the last frame, user0 = the grip point's rise of the last frame; SET parameters take
// the player's position at the grab. Board work: user0 = rolling number (low half) and target (high
// half), subMode = digits settled, userByte = lamp blink counter, user1 low byte = flash counter. Random
// values come from the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : uint8_t { kHandWaiting = 0, kHandGripping = 1, kHandLettingGo = 2, kHandRetracting = 3 };

inline constexpr int32_t kHandSwitch = 1;
inline constexpr int32_t kHandWait = 100;
inline constexpr int32_t kCounterBoards = 5;
inline constexpr int32_t kCounterBoardMax = 9999;

extern TaskWork* LumbrioCounterBoards[kCounterBoards];

struct FingerPoints {
    VECTOR tip[2];
    VECTOR direction[2];
};
// The two finger tips and their directions at a frame of the hand's motion, in the hand's own frame.
FingerPoints LumbrioHandFingerPoints(float frame);

void LoadLumbrioHand(Task* task);
void LumbrioHandExec(Task* task);
void LumbrioHandDisplay(Task* task);
void LumbrioGoldBarrierStart(Task* task);
void LumbrioGoldBarrierExec(Task* task);
void LumbrioGoldBarrierDestroy(Task* task);

void InitLumbrioCounterBoard(Task* task);
void LumbrioCounterBoardExec(Task* task);
void LumbrioCounterBoardDisplay(Task* task);
void LumbrioCounterBoardDestroy(Task* task);
// Restarts board id's roll toward value (at most 9999); ids above 4 and unregistered ids are ignored.
void SetLumbrioCounterBoard(int32_t id, int32_t value);
// The digit a board shows at a position (0 ones .. 3 thousands).
int32_t CounterBoardDigit(const TaskWork* board, int32_t position);
