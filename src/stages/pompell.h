// Level 3, the night-time amusement park of three acts (0 the cart ride, 1 the park, 2 the mirror
// hall): the level master task (each act's set-up and the act changes at the ride's end point, at the
// hall's door for character 5 and at the hall's exit), the background task (sky, fog and clip per act
// and detail level), the park's texture animation task and the land draw groups. Game thread only; no
// random draws, no clock (the blinking follows the main loop's frame counter).
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The master task's modes.
enum : uint8_t {
    kPompellSetup = 0,
    kPompellCartRide = 1,  // act 0
    kPompellParkEntry = 2, // act 1 begun by character 0 at the entry platform
    kPompellPark = 3,      // act 1
    kPompellMirrorHall = 4,
    kPompellIdle = 5, // only resets the land gather range
};

// Music of the three acts ("pompell1" to "pompell3"), and the ride's ambient loop.
inline constexpr int32_t kPompellMusicRide = 104, kPompellMusicPark = 105, kPompellMusicHall = 106;
inline constexpr int32_t kPompellRideAmbience = 957;

// The master exec (the level table's entry for level 3), by mode: 0 allows the free camera, sets up the
// act and installs the destructor (which resets the land gather range); 1, 2 and 4 forbid the free
// camera and watch their act's point; 3 allows it and watches the park; 5 resets the gather range.
void PompellMasterExec(Task* task);
// The act set-up: act 0 the cart ride (gather range 2000, music 104, the ambient loop); act 1 by
// character: 0 at the entry platform is mode 2 with the rival race suspended, elsewhere mode 3 with it
// resumed, 5 and 7 mode 3; the texture animation task and music 105; act 2 the mirror planes, player
// 1's reflection and music 106. Then the mode's fog.
void PompellActSetup(Task* task);
// Mode 1: the blinking lamps; player 1 closer than 50 to the ride's end point changes to act 1.
void PompellCartRideCheck(Task* task);
// Mode 2: the land groups; closer than 50 to the entry's end gives mode 3 with the race resumed.
void PompellParkEntryCheck(Task* task);
// Mode 3: the glowing models and the land groups; character 5 closer than 50 to the hall's door changes
// to act 2.
void PompellParkCheck(Task* task);
// Mode 4: closer than 36.06 to the hall's exit changes back to act 1 and empties the mirror table.
void PompellMirrorHallCheck(Task* task);

// The background task's set-up (the level table's entry): installs the exec, the display and an empty
// destructor. The exec deletes the task outside level 3 and follows the act (mode act x 3 + phase).
void PompellBackgroundInit(Task* task);
void PompellBackgroundExec(Task* task);
void PompellBackgroundDisplay(Task* task);

// Copies the act's sky clip pair (far minus 1000), stage clip pair and sky scale at the current detail
// level (ClipLevel) into StageViewSettings.
void SetPompellActDrawParams();
// Copies the fog of the master mode (1-4) at the current detail level into the level's fog and applies
// it; other modes change nothing.
void SetPompellFogEntry(int32_t mode);
// The land draw-group mask from the camera's position and the master's mode.
void SetPompellLandGroups(const TaskWork* master);

// The act-1 texture animation task (level 1, task flags 10): deletes itself off level 3 act 1; its
// display cycles the four trees' textures 63 to 76, one per frame, unless the game is paused.
void PompellTextureAnimExec(Task* task);
void AnimatePompellTextures(Task* task);
