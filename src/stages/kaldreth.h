// Level 5, the volcano, as a whole: the level master task (the per-act set-up with music, ambience,
// clouds, the lava texture animation and the lens flare; the one act change, act 0 to 1 for character 0
// at the change point; character 2's stage end at once), the magma record it publishes, the background
// task (the backgrounds per act and act 2's heat updraft), the view tables the cutscene scripts switch
// with SetActFogEntry, and level 6's saved-tilt reset that lies with this stage's code. Game thread
// only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// The master task's modes (5 and 6 are set by nothing in this level).
enum : uint8_t {
    kKaldrethMasterSetup = 0,
    kKaldrethMasterRunning = 1,
    kKaldrethMasterResume = 5,
    kKaldrethMasterLeave = 6,
};

// The magma record: the master's work. position.y the magma height, scale.x the top at which rising
// stops, scale.y the rise per frame (0 not rising), the value word the height change of this frame (a
// float; read and written through the two calls below). Set by every act set-up; null before the
// first set-up, after the master is freed and after its leave mode. Writers check it for null.
extern TaskWork* KaldrethMagmaWork;
float GetMagmaFrameChange(const TaskWork* magma);
void SetMagmaFrameChange(TaskWork* magma, float change);

// The frame (0-11) of the animated lava texture that lava models show.
extern uint8_t LavaTextureFrame;
// The cloud layers' scroll counters (0-8191), set to 0 by every act set-up.
extern int32_t CloudScrollA, CloudScrollB;
// The act-2 updraft's strength, 0-90.
extern int32_t HeatUpdraftLevel;

// The master's exec (the level table's master for level 5): set-up, then the children and the act
// change watch.
void KaldrethMasterExec(Task* task);
// The master's destructor: the magma record is gone with it.
void KaldrethMasterDestructor(Task* task);
// The per-act set-up (camera rest, magma record, clouds, fog, lava texture, flare, music, ambience).
void KaldrethActSetup(Task* task);
// The act change to the next act, with its set-up.
void KaldrethNextAct(Task* task);

// The background task's exec (the level table's background for level 5) and its draw.
void KaldrethBackgroundExec(Task* task);
void KaldrethBackgroundDisplay(Task* task);

// Copies entry n (0-2) of the current act's view tables into LevelFog and StageViewSettings (the
// background's far clip 1000 below the table's). n or an act outside 0-2 changes nothing.
void SetActFogEntry(int32_t n);
// SetActFogEntry with the detail level (ClipLevel).
void ApplyActFogForDetail();
float SquaredLength3(float x, float y, float z);

// The act tasks: the music starter (track in userByte, delay in userWord; requests the track once the
// delay has counted below 0, unless the character is 2), the cloud layers, the lava texture animation
// (an independent task that ends itself when the level or act changes), act 2's extra ground for
// character 3, and the updraft.
void KaldrethMusicStarterExec(Task* task);
void CloudLayersExec(Task* task);
void CloudLayersDisplay(Task* task);
void DrawCloudLayer(Task* task, const OBJECT* object);
void LavaTextureAnimExec(Task* task);
void ExtraGroundExec(Task* task);
void CreateExtraGroundLand(Task* task);
void ExtraGroundDisplay(Task* task);
void KaldrethHeatUpdraft();

// Called by the level loader when level 6 is loaded: both saved tilt angles of level 6 become 0.
void ResetLevel6SavedTilt();
