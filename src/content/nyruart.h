// The built-in look and land of the water creature and its first battle (level 15): the shared water
// models (the 376-point body and the 85-point puddle), the six water images, the effect and gem texture
// lists, the form-0 tree of 72 nodes with its head of twisting points, its separate stretching arm and
// its 17 motions, the form's drip description and body points, the models of the square's objects, and
// the square itself: ground at height 0 with the eight roofs (flagged kNyru0RoofFlag) at height 65.
// Linked data: made on the first request and kept for the process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kNyruLevel0 = 15;
inline constexpr int32_t kNyruBodyPoints = 376;
inline constexpr int32_t kNyruPuddlePoints = 85;
inline constexpr int32_t kNyruWaterImages = 6;
inline constexpr int32_t kNyruEffectImages = 29;
inline constexpr int32_t kNyruGemImages = 21;
inline constexpr int32_t kNyruBrainImages = 16;
inline constexpr int32_t kNyru0Nodes = 72;
inline constexpr int32_t kNyru0Motions = 17;
inline constexpr int32_t kNyru0ArmNodes = 8;
inline constexpr int32_t kNyru0TwistPoints = 42;
inline constexpr int32_t kNyru0LevelTexLists = 7;
inline constexpr uint32_t kNyru0RoofFlag = 0x2000;
inline constexpr float kNyru0RoofHeight = 65.0f;
// Nodes of the form-0 tree the battle names.
inline constexpr int32_t kNyru0HeadNode = 6;
inline constexpr int32_t kNyru0BrainNode = 7;
inline constexpr int32_t kNyru0ShoulderNode = 26;
inline constexpr int32_t kNyru0ArmTipNode = 7; // of the separate arm
// Where Torvo starts on the square (the battle moves him to the form's start itself).
inline constexpr VECTOR kNyru0PlayerStart{270.0f, 0.0f, 200.0f};

// The drip description of a body (the battles' drip module reads it).
struct NyruDripPart {
    int16_t node;
    int16_t unused;
    float offset[3];
    int32_t rotation[3];
};
struct NyruDripPath {
    int16_t part;
    int16_t pointCount;
    const float (*points)[3];
};
struct NyruDripDesc {
    uint8_t partCount;
    uint8_t pathCount;
    uint8_t unused[2];
    const NyruDripPath* paths;
    const NyruDripPart* parts;
    float scale; // 0 means 1
};

struct NyruArt {
    OBJECT* body = nullptr;   // one node, kNyruBodyPoints points, one material
    OBJECT* puddle = nullptr; // one node, kNyruPuddlePoints points, one material
    TEXLIST* water = nullptr; // "n2tx_mizu0" to "n2tx_mizu5"
    TEXLIST* effects = nullptr;
    TEXLIST* gems = nullptr;
    TEXLIST* brain = nullptr; // "n2_brain01" to "n2_brain16"
    OBJECT* tree = nullptr;   // the form-0 tree
    ACTION* motions[kNyru0Motions] = {};
    OBJECT* arm = nullptr;  // the stretching arm, kNyru0ArmNodes nodes; node 2 the segment, 1 and 3 its ends
    OBJECT* glow = nullptr; // one further shared model that takes the body's see-through material
    const int16_t* twistPoints = nullptr; // kNyru0TwistPoints indices into the head's points, then -1
    const NyruDripDesc* drips = nullptr;
    TEXLIST* levelLists[kNyru0LevelTexLists] = {}; // "NYRU_SURFACE" .. "NYRU_BRAINFRAME"
    TEXLIST* form0List = nullptr;                  // the body's list; entry 2 carries the water
    // The square's objects.
    OBJECT* grass[4] = {};
    OBJECT* clock = nullptr; // body; child 0 the minute hand, child 1 the hour hand
    OBJECT* pole = nullptr;
    OBJECT* car = nullptr;       // the police car's land model
    ACTION* carAction = nullptr; // its lights' sway
    ACTION* heliAction = nullptr;
    TEXLIST* objectList = nullptr;
};

// Never null.
const NyruArt* GetNyruArt();

// The square of level 15 (act 0). Never null.
LANDTABLE* BuildNyru0Land();

// The eight roof landing points (x, 65, z) of the square.
inline constexpr VECTOR kNyru0RoofPoints[8] = {{220, 65, 440}, {190, 65, 390}, {160, 65, 340},
                                               {320, 65, 260}, {220, 65, 260}, {350, 65, 390},
                                               {380, 65, 340}, {320, 65, 440}};

// Shapes and lists the later battles' content builds from the same kit: a dome (a top point, then
// `rings` rings of `segments` points down to its base at height 0, so 1 + rings x segments points, one
// material), a texture list of the given names, and numbered names ("%s%02d" and the like).
OBJECT* BuildNyruDome(int32_t rings, int32_t segments, float radius, float height, uint32_t colour);
TEXLIST* BuildNyruNamedList(const std::vector<std::string>& names);
std::vector<std::string> NyruNumberedNames(const char* stem, int32_t from, int32_t to, const char* format);
