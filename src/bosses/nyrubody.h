// The water creature's body record, shared by its four battles, the final form and its cutscene actor.
// The record begins with the motion controller that plays the body's motions; the body's own fields
// follow. The routines that act on it belong to the water creature's battles.
#pragma once
#include <cstdint>

#include "lib3d/action.h"

struct TEXLIST;
struct Task;
struct TaskWork;

struct NyruBody {
    MotionCtrl motion;      // requested and current motion, frame and motion list
    int32_t frameCounter;   // frames since the boss task started
    uint8_t textureCounter; // 0 to 3
    uint8_t textureImage;   // 0 to 5
    uint8_t setupByte;      // cleared by the form set-up
    uint8_t wobbleMode;     // 0 capture, 1 reset trail, 2 animate, 3 restore and free
    uint8_t flashByte;      // 1 while the body flashes after a hit
    uint16_t bodyFlags;     // bit 1 busy, bit 2 hide the drips, bit 4 tint applied; battles add bits
    uint16_t displayFlags;  // bit 0 the body with its drips; battles add bits
    float scale[3];         // 1.4 after the form set-up
    float target[3];        // the point the walk goes to
    float hitPoints;        // from the form's hit points
    int32_t headingOffset;  // subtracted from the bearing when turning to player 1
    float colour[4];        // alpha, red, green, blue of the material colour
    TEXLIST* texList;       // the body's texture list
    void* savedTexture;     // the handle the water slot held before the water animation
};

// The form-2 battle's motion list (14 rows). Its actions are bound by the form-2 battle's set-up; until
// then every row names no action, and the controller plays nothing for it. Entry 13 is the landing
// again for cutscenes, whose frame speed the event call EventNyruMotion13 sets.
inline constexpr int32_t kNyru2MotionCount = 14;
inline constexpr int32_t kNyru2CutsceneLanding = 13;
extern ActionEntry Nyru2MotionList[kNyru2MotionCount];

// Prepares the body and the shared state for a form (index 0 to 5 of the form table).
void NyruBossSetForm(TaskWork* work, NyruBody* body, int32_t formIndex);

// The cutscene actor: the one body shown in cutscenes, created with a heading (the caller then sets its
// form with NyruBossSetForm on the actor's work and body, index 5) and moved with a new position and
// scale. Null when no actor could be made.
Task* CreateNyruBodyActor(int32_t heading);
void NyruBodyActorMoveTo(const float position[3], const float scale[3]);
