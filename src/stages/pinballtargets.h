// The first table's drop-target banks: three targets that fall when the ball hits them; with all three
// down the bank pays, blinks for 80 frames and stands them up again. In the double mode (slot symbol 4
// with card hand 8) a full bank instead replays the last shot up to three times, each from a close view.
// Rewards go through the ring payout. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// Bank work flags: per target a drop request and a down bit, and the blink.
enum : uint16_t {
    TargetBankBlink = 0x4000,
};
inline constexpr uint16_t TargetRequestBit(int32_t target) {
    return static_cast<uint16_t>(0x100u << (2 * target));
}
inline constexpr uint16_t TargetDownBit(int32_t target) {
    return static_cast<uint16_t>(0x200u << (2 * target));
}
// The table-state bit that says target n stands (0x20, 0x10, 0x8).
inline constexpr uint32_t TargetStandBit(int32_t target) {
    return 0x20u >> target;
}
inline constexpr float kTargetDropDepth = -8.0f;
inline constexpr uint8_t kTargetBankBlinkFrames = 80;

// The loaders of "Dtarget" and "Dtarget2".
void LoadTargetBank(Task* task);
void LoadWideTargetBank(Task* task);

// A bank's target n (its child), its drop offset, the completion timer and the replay cycle count.
Task* TargetBankTarget(Task* bank, int32_t target);
float TargetDropOffset(const Task* target);
uint8_t TargetBankTimer(const Task* bank);
uint8_t TargetBankCycles(const Task* bank);
