// The pinball tables' four flippers and the table camera. A flipper swings its blade up while its side's
// trigger (or button 0x4, which raises both) is held and falls back when released, and a ball it touches
// while moving gets the stroke's impulse along the blade's normal. The camera holds the table view or one
// of eight close views that other table objects select through PinballState's cameraPreset, easing the
// view toward the preset. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The trigger bits read from player 0's pad record: held now and newly pressed.
enum : uint8_t {
    PinballTriggerLeft = 0x2,
    PinballTriggerRight = 0x4,
};
extern uint8_t PinballTriggerHeld;
extern uint8_t PinballTriggerPressed;
// Refreshes both from the analog trigger values (129 or more is pressed).
void PinballReadTriggers();

// Flipper work flags.
enum : uint16_t {
    FlipperVariantX = 0x200,
    FlipperRaised = 0x2000,
    FlipperLeftSide = 0x4000,
    FlipperRightSide = 0x8000,
};
inline constexpr int32_t kFlipperTop = 0x3000;
inline constexpr int32_t kFlipperStrokeSound = 246;

// Object loaders of "FlipperL", "FlipperLx", "FlipperR", "FlipperRx" and "CC3".
void LoadFlipperL(Task* task);
void LoadFlipperLx(Task* task);
void LoadFlipperR(Task* task);
void LoadFlipperRx(Task* task);
void LoadTableCamera(Task* task);

// A flipper's current swing (16-bit angle units; negative for the right flipper).
int32_t FlipperSwing(const Task* flipper);

// The camera presets, each {eye x, y, z, target x, y, z}; cameraPreset 0x80 is the table view (preset
// 0 with bit 7 set).
inline constexpr int32_t kPinballCameraPresets = 9;
extern const float PinballCameraPresets[kPinballCameraPresets][6];
inline constexpr uint8_t kPinballTableView = 0x80;

// Puts the table camera's eye and target at once (an ease that is on goes on from there); nothing
// without the table camera.
void SetPinballCameraPose(const VECTOR& eye, const VECTOR& target);
