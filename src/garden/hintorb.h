// The city garden's hint orb and its hint book. The orb brightens and turns to a player who comes near
// and in front of it; talked to, it frames itself with the camera and opens the book: a scrolling list of
// twelve topics and an exit row, each topic a series of pages of the garden's hint message file, with
// buttons for the previous or next topic and back to the list. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Orb states (the task's mode byte).
enum : uint8_t {
    kOrbIdle = 0,
    kOrbNear = 1,
    kOrbStart = 2,
    kOrbReading = 3,
    kOrbLeaving = 4,
};

// Hint book states.
enum : int32_t {
    kBookStart = 0,
    kBookList = 1,
    kBookPage = 2,
    kBookDone = 3,
};

inline constexpr int32_t kHintTopics = 12;
inline constexpr int32_t kBookRows = 6;
inline constexpr int32_t kBookScrollMax = 7;
inline constexpr float kOrbDefaultCameraDistance = 80.0f;

struct OrbWork {
    int32_t turnSpeed;
    int32_t bob;
    int32_t homeHeading;
    int32_t angleToPlayer;
    float baseHeight;
    float groundHeight;
    float groundOffset;
    float talkRadius;
    MODEL* model;
    Task* book;
    Task* fade;
    uint8_t talked;
    uint32_t glow; // red, green, blue, alpha from the high byte down
};

// Creates the orb (parameters in the work's scale: camera distance, camera height, hint number).
Task* al_createhintorb(const VECTOR& position, int32_t heading, float cameraDistance, float cameraHeight,
                       int32_t hint);
void al_hintorb(Task* task);
OrbWork* al_getorbwork(const Task* task);
// The orb set up last while it lives (its hint applied), or null.
Task* al_gethintorb();

int32_t al_hintinrange(Task* task, float radius);
int32_t al_turntoplayer(Task* task);
int32_t al_turnhome(Task* task);
Task* al_orbfade(Task* task, int32_t target);
void al_orbcamera(Task* task);
// The eye that al_orbcamera gives the fixed camera.
VECTOR al_orbcameraeye(const Task* task);

void al_hintbook(Task* task);
int32_t al_hintbookdone(const Task* book);
// The book's state, cursor row, scroll, page step and page cursor (tests); -1 each without a record.
struct HintBookView {
    int32_t state, row, scroll, pageStep, pageCursor, listShown, pageShown;
};
HintBookView al_gethintbookview(const Task* book);
// The first message and the end of topic i (its pages run to the message before the end).
int32_t al_hinttopicstart(int32_t i);
int32_t al_hinttopicend(int32_t i);

// 1 / |source| after writing source's unit vector into destination (0 for a zero vector).
float NormalizeVectorTo(const VECTOR* source, VECTOR* destination);
float DistanceSquaredXZ(const VECTOR* a, const VECTOR* b);
