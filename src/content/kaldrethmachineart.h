// The built-in models of level 5's machinery and moving land: the animated machine, the beacon and the
// lamp, the vent and the three pipe pieces, the fan platform, the gear, the relay mast and the sign, the
// rocket swatter, the breaking steps' twelve blocks, the six rocks and two poles, the falling span and the
// swinging plank. Built once on first use and kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kStepBlockModels = 12;
inline constexpr int32_t kRockModels = 6;
inline constexpr int32_t kPoleModels = 2;
// The deck's bounding radius, which the fan's rider range is taken from.
inline constexpr float kPropellerDeckRadius = 118.5f;

struct KaldrethMachineArt {
    ACTION* ogl; // 60-frame loop
    MODEL* beaconBase;
    MODEL* beaconHead; // first lamp head
    MODEL* beaconLamp; // second lamp, half a turn further
    MODEL* beaconTop;
    VECTOR beaconHeadOffset, beaconTopOffset;
    OBJECT* lampB;
    MODEL* vent;
    OBJECT* pipeI;
    OBJECT* pipeBox;
    OBJECT* pipeL;
    MODEL* propellerStand[2]; // near, far
    MODEL* propellerFan[2];   // near, far
    OBJECT* propellerDeck;    // the land the fan is ridden on
    ACTION* gear;             // 50 frames
    ACTION* relay;            // 60 frames
    OBJECT* sign;
    MODEL* swatterHinge;
    MODEL* swatterArm;
    MODEL* stepBlocks[kStepBlockModels];
    OBJECT* rocks[kRockModels];
    OBJECT* poles[kPoleModels];
    ACTION* span;      // the fall over frames 0 to 118, drawn at scale 0.1
    OBJECT* spanLand;  // a walkway 200 long along +z at scale 0.1
    MODEL* plankFrame; // the two rails
    MODEL* plank;
    OBJECT* plankLand;
    MODEL* bars[4]; // the overhead bars' four variants
    MODEL* pulley;
    MODEL* pulleyWheel;
};
const KaldrethMachineArt& GetKaldrethMachineArt();
