// Level 10's robot arms: "O SIDE_ARM" swings out sideways tracking the nearest player and "O UP_ARM"
// rises, both extending, holding, retracting and waiting in turn; an attack breaks one, its four forearm
// parts fly off tumbling and smoking and are gone after 220 frames, while the shaking stump stays.
// "O SIDE_ARM_FIX" and "O UP_ARM_FIX" are the same arms as still scenery posed at a chosen frame without
// their forearms. Game thread only; random values come from the game's generator.
#pragma once
#include <cstdint>

struct Task;

// The live arm's states (its subMode).
enum : uint8_t {
    kArmExtending = 0,
    kArmHolding = 1,
    kArmRetracting = 2,
    kArmWaiting = 3,
    kArmBroken = 4,
    kArmGone = 5,
};
inline constexpr int32_t kArmTrackLimit = 8192, kArmTrackTurn = 128;
inline constexpr int32_t kArmPartFrames = 220;
inline constexpr float kArmMinScale = 0.04f, kArmMaxScale = 1.0f;

void LateralArmExec(Task* task);
void UpArmExec(Task* task);
void LateralArmFixExec(Task* task);
void UpArmFixExec(Task* task);

// An arm's scale from its parameter 1 (a tenth, within 0.04..1; anything not a number is the least).
float ArmScale(float parameter);
// A fixed arm's frame from its parameter 2, within 0..frames - 1.
float ArmFixedFrame(float parameter, int32_t frames);

// A live arm's state, its yaw and frame, and whether its parts still fly (zeros for any other task).
struct ArmState {
    int32_t state;
    int32_t yaw;
    float frame;
    bool partsFlying;
};
ArmState GetArmState(const Task* task);
