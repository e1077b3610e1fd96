// The event hovercraft: one craft (level 5, kept in a slot of its own as a task handle) that scripts fly
// in straight lines, turn and bob, with its jets (glow particles from three nozzles, a glare at the
// exhaust, a short run of smoke puffs). Its jointed model plays its one looping row through an action
// controller whose seams are welded before every draw and put back when the craft ends.
//
// The operations other than the creation do nothing (with a debug line) without a craft; frame counts of
// 0 count as 1. Random numbers come from the game generator (the sprites'), never the clock. Game thread
// only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct MotionCtrl;
struct Task;
struct TaskWork;

// Craft modes (the TaskWork mode byte).
enum : uint8_t {
    HovercraftHover = 0,
    kHovercraftMove = 1,
    kHovercraftSlide = 2,
    kHovercraftTurn = 3,
    kHovercraftMoveTurn = 4,
};

// Jet modes.
enum : uint8_t {
    HovercraftJetsOff = 0,
    HovercraftJetsAll = 1,
    HovercraftJetC = 2,
    HovercraftJetA = 3,
    HovercraftGlare = 4,
    HovercraftSmoke = 5,
};

// The action controller of a cutscene model on the shared motion controller: created into the work's
// controller pointer (nothing when the heap is full), stepped once a frame, welded by its join state
// (0 set-up, 1 weld the shown pose, 2 put the rest vertices back) and released (link freed, model
// restored, controller freed, pointer cleared).
MotionCtrl* EV_ActionCtrlCreate(MotionCtrl** slot, TaskWork* work);
void EV_ActionCtrlStep(MotionCtrl* ctrl);
void EV_ActionCtrlWeld(MotionCtrl* ctrl);
void EV_ActionCtrlRelease(MotionCtrl** slot);
// Draws the work's queued scripted action (lighting set 2) and advances its queue, with the controller's
// seams welded for the pose shown: the earlier action's end frame through the first half of a link, the
// new action's first frame after it, else the action at its frame. Nothing without a queued action; no
// weld before the controller's set-up or without a join table.
void EV_DrawWeldedScriptedAction(TaskWork* work, MotionCtrl* ctrl);

// The craft at the point with the angles, hovering; its task (null when none could be made). A craft
// already in the slot puts its welds back at once and is deleted.
Task* EV_CreateHovercraft(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
void EV_DeleteHovercraft();
Task* EV_GetHovercraft();
void EV_HovercraftSetMode(int32_t mode);
void EV_HovercraftSetJets(int32_t jets);
// Velocity = (target - position) / n, mode 1 (with bob) or 2 (without); the target is reached on the
// n-th frame.
void EV_HovercraftMoveTo(float x, float y, float z, int32_t frames);
void EV_HovercraftSlideTo(float x, float y, float z, int32_t frames);
// Angle speeds = angles / n (whole units), mode 3; unless keepJets is set, jets C for a positive y turn
// and A for a negative one. The turn ends with mode and jets 0.
void EV_HovercraftTurnBy(int32_t ax, int32_t ay, int32_t az, int32_t frames, int32_t keepJets);
void EV_HovercraftMoveTurn(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames,
                           int32_t keepJets);
// Each value is taken only when not negative.
void EV_HovercraftSetBob(float amplitude, int32_t speed);

// What the craft shows, for the cutscene checks: its jet mode, bob offset, controller mode and frame and
// the smoke puffs made in the current run; zeros without a craft.
struct HovercraftView {
    Task* task;
    uint8_t jets;
    float bobOffset;
    int16_t ctrlMode;
    float ctrlFrame;
    uint16_t puffs;
};
HovercraftView EV_HovercraftView();
// The craft's model (the linked tree its welds write into) and its join table.
ACTION* EV_HovercraftAction();
struct VertexJoin;
VertexJoin* EV_HovercraftJoinTable();
