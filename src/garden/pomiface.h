// The creature's face: eye and mouth kinds shown as textures on the eye and mouth nodes, for a number of
// frames or until changed, the blinking and the eyelid angles. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Blink states.
enum : int32_t {
    kBlinkOpening = 0,
    kBlinkClosing = 1,
    kBlinkWaiting = 2,
    kBlinkSuspended = 3,
};

// The face a creature's driver asks of it (the race's racers write it): the eye part and the mouth part
// pair with their frames (which the driver also sets through the setters below), the eyelid angles with
// their frames and the defaults they go back to, and an expression request {kind, frames since it was taken,
// taken, frames}.
struct PomiExpression {
    int16_t eyePart, eyeFrames;
    uint16_t eyeState;
    int16_t mouthA, mouthB, mouthFrames;
    int16_t angleA, angleB, angleFrames;
    int16_t defaultEye, defaultMouthA, defaultMouthB;
    int16_t defaultAngleA, defaultAngleB;
    uint16_t request[4];
};

// Expression request kinds (0 none).
enum : uint16_t {
    kExpressionPain = 2,
    kExpressionSurprise = 3,
    kExpressionJoy = 5,
    kExpressionFun = 6,
    kExpressionTears = 7,
    kExpressionDejected = 9,
};

void al_initface(Task* task);
// Links the block that drives the face (null unlinks). While linked, each face step sets the eyelids to
// the block's angles while their frames run (counting them down) and to its default angles otherwise, and
// shows a new request's emotion on the creature's icon; a request is done (kind 0) once its frames are up.
void al_linkfaceexpression(Task* task, PomiExpression* block);
// The eye and mouth kinds the face goes back to, shown at once.
void al_setfacedefaults(Task* task, int32_t eyeKind, int32_t mouthKind);
void al_facestep(Task* task);
void al_seteyes(Task* task, int32_t kind, int32_t frames);
void al_seteyesfix(Task* task, int32_t kind);
void al_reseteyes(Task* task);
void al_setmouth(Task* task, int32_t kind, int32_t frames);
void al_setmouthfix(Task* task, int32_t kind);
void al_resetmouth(Task* task);
int32_t al_geteyekind(const Task* task);
int32_t al_getmouthbase(const Task* task);
int32_t al_getlidangle(const Task* task);
int32_t al_getlidtilt(const Task* task);
