// The city hub field (levels 26 to 28, one set of tables for the three): its master task (per-area
// set-up on entry and after every area change), its background task (clip entries, lights, background
// colours, the hotel zone of area 4 and the backdrop), the entrance hook that places player 1, and the
// per-area set-up (delayed music, held sounds, the area's scenery). The act word of the game state is
// the area (0-5).
//
// Determinism: game thread only; reads the game state, the camera and the time of day, never the clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

inline constexpr int32_t kQMFirstLevel = 26;
inline constexpr int32_t kQMLastLevel = 28;
inline constexpr int32_t kQMAreas = 6;
// The area 4 hotel's pool doorway and interior.
inline constexpr float kQMHotelInteriorZ = 1764.0f;
inline constexpr float kQMHotelDoorwayEndZ = 1830.0f;
inline constexpr float kQMHotelDoorwayMinX = -410.0f;
inline constexpr float kQMHotelDoorwayMaxX = -350.0f;

// A start record: position and Y angle.
struct QMEntrance {
    float x, y, z;
    int32_t angleY;
};

// The start records of an area (0-5) and their number; null (count 0) for another area.
const QMEntrance* QMFieldEntranceTable(int32_t area, int32_t* count);

// The level table's master and background task execs of levels 26 to 28. The background task's
// display is QMFieldSkyDraw and its destructor switches fog off.
void QMFieldMasterExec(Task* task);
void QMFieldBackgroundExec(Task* task);

// The entrance hook (SetPlayerStartPosition through RunFieldEntrance): writes the start record of the
// current area and entrance into the player's work (X and Z angles 0). An entrance past its area's table
// starts at entrance 0, an area past the field at area 0's entrance 0, each with a log line.
void QMFieldEntranceStart(TaskWork* work);

// The per-area set-up the master task runs on entry and after every area change (where the new area's
// hint actors replace the old ones first): player 1 stopped in action 24, the area's music (delayed) or
// held sound, its time-of-day textures, texture holds and sea strips, area 1's signs and lamps and
// area 5's light panels.
void QMFieldActSetup(Task* task);

// Copies the current area's clip entries for the detail setting (ClipLevel) into the fog, view and
// backdrop settings; the backdrop's far clip is made 1000 farther.
void QMFieldApplyClipEntries();

// The backdrop of the time of day about the camera (nothing without a camera), fog off, at the backdrop
// clip; the view clip afterwards.
void QMFieldSkyDraw(Task* task);

// The hotel zone of area 4 for a camera work (null: no camera) and the pool door's state (0 closed):
// 2 inside the hotel or looking into it from the doorway, 1 in the doorway looking out with the door
// open, 0 elsewhere. QMFieldHotelZone asks the camera and the hotel's pool door.
int32_t QMHotelZoneFor(const TaskWork* camera, int32_t poolDoor);
int32_t QMFieldHotelZone();

// The music of the city's areas and the delayed-music task that starts it on its 11th frame (not while
// a listed event is in charge; in area 5 also voice 1575).
inline constexpr int32_t kQMMusic = 76;
void QMFieldMusicDelayExec(Task* task);
