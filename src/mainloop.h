// The main loop: one pass per display frame, from the end of start-up to the quit flag.
//
// Each active pass pumps one window message or runs one frame of the top-level mode, the sound
// queue, the deferred drawing and the message windows, then FrameEnd (frames due, system tick, scene
// end, present unless held, clear, scene begin, pacing) and a requested save. The frames-due count
// comes from the microsecond timer; it is the only clock reading the game sees, and it only decides
// how many logic steps the next frame runs.
#pragma once
#include <cstdint>

// 0 while the game runs; 1 ends the loop at the start of the next pass.
extern int32_t QuitFlag;

// The per-frame words of the main loop block.
struct MainLoopBlock {
    uint8_t frameStarted;   // set at the start of every active pass
    uint8_t saveAfterFrame; // a save is written after this frame's FrameEnd
    uint8_t overlayFlag;    // the front end's overlay is drawn on top
    uint8_t saveRequest;    // the game asks for a save (set by the front end, cleared by the save layer)
    uint8_t saveCounter;    // counts the frames a requested save has been pending
    int32_t saveState;      // 1 while a save is being written
    uint32_t frameCounter;  // every active pass
    uint32_t frameCounter2; // every active pass outside in-stage state 16
};

// The frame-end words: frames due, the accumulator, the resync byte and the present hold.
struct FrameEndState {
    int32_t logicFramesDue;    // extra logic steps the next frame runs
    float accumulator;         // fraction of a logic frame carried over
    uint32_t previousCount;    // low 32 bits of the microsecond timer at the last frame end
    uint8_t loadResync;        // set after a long load: the next frame end reports interval - 1 frames
    uint8_t previousFrameFlag; // the frame-started flag of the frame that ended
    int32_t frameRateType;
    int32_t frameRateValue;
    uint8_t skipping;    // frame skipping in progress (stage play)
    int32_t presentHold; // 0 present, 1 and 2 hold the picture, 3 present once more then 2
    // The frame-pacing words ComputeLogicSteps reads: the variable frame-rate flag (frame-rate type 2),
    // the display frame interval the frame-rate mode chose, the step multiplier (its value) and the
    // uncapped flag (more than 6 steps a frame allowed).
    uint8_t variableRate;
    int32_t displayInterval;
    int32_t stepMultiplier;
    uint8_t uncapped;
};

MainLoopBlock& GetMainLoopBlock();
FrameEndState& GetFrameEndState();

// Runs the loop until QuitFlag is set (GameLoopInit, MainLoopPass until the quit flag, GameLoopEnd).
void GameLoop();

// One pass of the loop: dispatches one window message and returns false, or runs one frame (the pad
// script's next frame, the pads, the top-level mode, sound, drawing, FrameEnd with its pacing, the
// frame trace) and returns true. Also returns false, doing nothing, while a lost device is reset in
// the background. GameLoop and the stage harness of the tests call it.
bool MainLoopPass();

// After the last pass: the meshset caches, the picture slots, the pictures, a running collection, then
// GameLoopExit.
void GameLoopEnd();

// Before the first pass: InitGameSystem, kTopModeStart, the music and voice holders, the renderer's start
// flag, the side-bar pictures.
void GameLoopInit();

// The player records handed to the character drawing, deferred-draw arena, keyboard state, frame-rate mode
// (1, 1), sound requests, ResetGameSystem, pads.
void InitGameSystem();

// The full reset between top-level modes (voice level, vibration, sounds, heap and task pool,
// pending releases, save state, fog, the random seed 0xDEAD0CAB).
void ResetGameSystem();

// The game's frame-rate mode: type 1 the configured interval, type 2 every second refresh when the
// configured interval is 1. Installs the game's tick hook.
void SetFrameRateMode(int32_t type, int32_t value);

// The logic steps the displayed frame stands for: with the variable frame-rate flag, n = (frames due /
// display interval + 1) x step multiplier, at most 6 unless uncapped, becomes the pending logic-step
// count and the frame step; otherwise the pending count is 0 and the frame step 1.
void ComputeLogicSteps();

// The end of every active pass (see FrameEndState).
void FrameEnd();

// Releases the music and voice streams, then every texture list (ReleaseAllTextures).
void GameLoopExit();

// The object texture lists, every character's lists and one reference of the texture table.
void ReleaseAllTextures();

// The configured display interval (1 every refresh) the frame-rate mode and the resync use.
int32_t GetConfiguredFrameInterval();
