// The event camera: while a cutscene holds the camera, the script sets goals (a position to move to,
// angles to turn to, a point or entity to aim at, an entity to follow or orbit, a recorded track, a field
// of view), each with a length in frames and an easing (0 linear, 1 cosine), and the camera steps toward
// them once per camera frame. The calls never wait; the script waits with EV_Wait while the camera moves.
//
// It is installed as a camera function of the camera task (level 2, pose written by the function) by
// EV_CameraStart and removed by EV_CameraEnd of the event thread that took it; an event thread that ends
// without giving it back ends it too. Followed and aimed-at entities are held by handle: one that dies
// leaves its goal where it was. Game thread only; no clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct EventThreadRecord;
struct Task;

// A recorded camera track in the script's data: entries of angles (y, x, z) and position.
struct EventCameraTrackEntry {
    int16_t angleY;
    int16_t angleX;
    int16_t angleZ;
    uint16_t spare;
    float x, y, z;
};

struct EventCameraTrack {
    int32_t unused;
    float count;
    const EventCameraTrackEntry* entries;
};

// Takes the camera for the calling event thread: goals, moves and modes cleared, the pose the camera
// shows kept, field of view 0x31c7.
void EV_CameraStart();
// Gives the camera back when the calling event thread holds it; otherwise nothing.
void EV_CameraEnd();
// The record of the event thread holding the camera, or null.
const EventThreadRecord* EV_CameraOwner();
// Gives the camera back when that thread holds it (the event thread's clean-up).
void EventCameraEndFor(const EventThreadRecord* record);

// Moves to the point, or to the entity's position plus the offset turned with the entity, over n frames
// (0: at once, in the call).
void EV_CameraMove(int32_t easing, int32_t frames, float x, float y, float z);
void EV_CameraMoveRelative(int32_t easing, int32_t frames, Task* entity, float x, float y, float z);
// Turns to the angles the short way round over n frames.
void EV_CameraTurn(int32_t easing, int32_t frames, int32_t x, int32_t y, int32_t z);
// Keeps aiming at the point, or at the entity plus the offset turned by its angles, with that roll; the
// turn onto it takes n frames.
void EV_CameraAimPoint(int32_t easing, int32_t frames, float x, float y, float z, int32_t roll);
void EV_CameraAimEntity(int32_t easing, int32_t frames, Task* entity, float x, float y, float z,
                        int32_t roll);
// The angle goals stay where the aim left them.
void EV_CameraAimOff();
// Keeps the camera's offset from the entity as it moves.
void EV_CameraFollow(Task* entity);
// Circles the entity at the height above it from the start angles and distance to the end ones over n
// frames (the angles do not wrap: 0x18000 is one and a half turns); ends a running move.
void EV_CameraOrbit(int32_t easing, int32_t frames, Task* entity, float height, int32_t startX,
                    int32_t startY, int32_t startZ, float startDistance, int32_t endX, int32_t endY,
                    int32_t endZ, float endDistance);
// The running orbit as the last call set it and how far it has gone (for checks): zeros when no orbit
// runs.
struct EventCameraOrbitView {
    int32_t frames, counter;
    float height;
    ANGLE3 start, end;
    float startDistance, endDistance;
};
EventCameraOrbitView EV_CameraOrbitView();
// Rides the track from its first entry at `speed` entries per frame and stays on its last goal.
void EV_CameraPlayTrack(const EventCameraTrack* track, float speed);
// Follow, orbit and track off: the position goal stays where they left it.
void EV_CameraFollowOff();
// Field of view (16-bit angle) to the value over n frames (0: applied in the call).
void EV_CameraPerspective(int32_t easing, int32_t frames, int32_t perspective);

// One camera frame of the event camera: move, turn and field-of-view steps, then the camera task's pose.
// The installed camera function calls it; nothing while no event thread holds the camera.
void EV_CameraExec();

// The event camera's present angles (x, y, z) as its last frame left them.
ANGLE3 EV_CameraAngles();
