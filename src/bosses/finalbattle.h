// The final battle against the water creature (level 19) on the flooded city: the level master (set-up,
// the opening body, the start of the fight), the background (sea, water surface, lights of the two
// phases), the water floor that carries player 1 over the water and sinks once his final form is lost,
// and the director that runs the fight from the title "Perfect Nyru" to the stage clear: three arena
// positions, the attack choice, the ring drain, the 900-unit leash, two phases of 6 hit points, the
// fades and the hint. The frame trace's battle word is the director's state.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int32_t kNyru7Level = 19;
inline constexpr int32_t kNyru7ArenaCount = 3;
inline constexpr float kNyru7HitPoints = 6.0f;
inline constexpr int32_t kNyru7BodyNodes = 42;

// Director states (the director TaskWork's mode byte).
enum : uint8_t {
    kNyru7DirSetUp = 0,
    kNyru7DirTitle = 1,
    kNyru7DirAppear = 2,
    kNyru7DirRise = 3,
    kNyru7DirIntro = 4,
    kNyru7DirWaitCamera = 5,
    kNyru7DirHold = 6,
    kNyru7DirFight = 7,
    kNyru7DirRide = 8,
    kNyru7DirFly = 9,
    kNyru7DirSlow = 10,
    kNyru7DirSinking = 11,
    kNyru7DirHit = 12,
    kNyru7DirHitCameraA = 13,
    kNyru7DirHitCameraB = 14,
    kNyru7DirWhite = 16,
    kNyru7DirRestore = 17,
    kNyru7DirClear = 18,
    kNyru7DirBlack = 20,
    kNyru7DirHoldBlack = 21,
    kNyru7DirPhase2Wait = 22,
    kNyru7DirIntro2 = 23,
};

// A camera move: from start to end over `frames`, looking at the boss raised by the look heights.
struct Nyru7CameraRecord {
    VECTOR start, end;
    float lookStart, lookEnd;
    float frames;
};

struct Nyru7CameraMove {
    float progress, step;
    VECTOR position, positionStep, lookAt;
    float lookHeightStep;
    uint8_t done, hold;
    const Nyru7CameraRecord* record;
};

struct Nyru7Fade {
    float alpha, step;
    int16_t frames, lockOut;
    uint8_t grey;
};

// The battle block: the level's state, shared by the master, the director, the body and the objects.
struct Nyru7Block {
    uint8_t phase;      // 0 first phase, 1 second
    uint8_t battleOver; // set when the fight is won
    int32_t hintShown[4];
    uint8_t playerNear; // the leash holds player 1 once he came within 900
    int8_t arenaIndex;  // 0..2
    int32_t savedAngleY;
    Task* director;
    Task* floor;
    Task* endEffects[3];
    Nyru7Fade fade;
    uint8_t autoAttack;
    uint8_t bubblesOn;   // the boss's ambient bubbles
    uint8_t ringsOut;    // the final form was ended by the ring drain (until rings come back)
    uint8_t floorKilled; // the sinking floor made its one death call
    uint8_t wakeSound;   // 0 silent, 1 sound 1055, 2 sound 1056
    float beamThickness;
    float targetHeight; // the camera target offset's height the director set
    Nyru7CameraMove camera;
    VECTOR launchCamera;
    int32_t directorState; // the trace's battle word
};
extern Nyru7Block Nyru7BattleBlock;

// Level tasks ----------------------------------------------------------------------------------------

// The level master's modes (its work's mode byte).
enum : uint8_t {
    kNyru7MasterSetUp = 0,
    kNyru7MasterRun = 1,
    kNyru7MasterFight = 2,
    kNyru7MasterOpening = 3,
    kNyru7MasterOpeningEnd = 4,
    kNyru7MasterIdle = 5,
};

// The background's steps (its mode byte is act x 3 + step).
enum : uint8_t { kNyru7BgEnter = 0, kNyru7BgRun = 1, kNyru7BgLeave = 2 };

void Nyru7Master(Task* task);
void Nyru7Background(Task* task);
// Row n (the detail setting) of the current act's draw settings, and of a given row.
void Nyru7ApplyDrawSettings();
void Nyru7SetDrawSettings(int32_t n);
// The cutscenes' name for it: the level's environment preset n (the detail rows) of the current act.
inline void SetStageEnvPreset(int32_t n) {
    Nyru7SetDrawSettings(n);
}
// The second phase: music 23, the lights of act 1, the second breath list.
void Nyru7EnterPhase2();
// The lights of act 0 back, the music stopped.
void Nyru7RestoreLights();
// Starts the fight (the master's last opening step).
void Nyru7StartBattle(Task* master);
// The water floor's modes (its work's mode byte): it follows player 1 and sinks once his final form
// is lost.
enum : uint8_t { kNyru7FloorSetUp = 0, kNyru7FloorFollow = 1, kNyru7FloorSink = 2, kNyru7FloorEnd = 3 };

// The water floor's exec (created by the master in act 0), and the live floor task (null without one).
void Nyru7WaterFloorExec(Task* task);
Task* GetNyru7WaterFloor();

// The director ------------------------------------------------------------------------------------------

void Nyru7Director(Task* task);
// The live director, null without one.
Task* GetNyru7Director();
// Puts the body at the current arena position (angle saved in the block), or a given body at index i.
void Nyru7PlaceBoss();
void Nyru7PlaceBossAt(Task* body, int32_t index);
void Nyru7PlacePlayer();
void Nyru7StartFade(float from, float to, uint8_t grey, int16_t frames, int16_t lockOut);
void Nyru7ChooseAttack();
void Nyru7DrainRings();
void Nyru7KeepPlayerNear();
// The arena tables.
VECTOR Nyru7BossPosition(int32_t index);
int32_t Nyru7BossAngle(int32_t index);
VECTOR Nyru7PlayerStart(int32_t index);
