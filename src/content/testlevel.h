// The built-in test level: level 1, acts 0 to 2, played by character 0. Its layout files are generated
// by the build into the data folder ("SYSTEM\set010<act>TO.bin", "SYSTEM\cam010<act>TO.bin") and read
// back through the file layer like any other layout; its object list holds a few plain test objects.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ObjectList;

inline constexpr int kTestLevel = 1;
inline constexpr int kTestLevelActs = 3;

// The file image of the level's object layout and camera layout of an act (0-2); empty otherwise.
std::vector<uint8_t> BuildTestSetFile(int32_t act);
std::vector<uint8_t> BuildTestCamFile(int32_t act);

// The names of those files inside the data folder ("set0100TO.bin", ...).
std::string TestSetFileName(int32_t act);
std::string TestCamFileName(int32_t act);

// Writes the six layout files into `folder` (a game path such as "SYSTEM"); false when one fails.
// Run by the build's content step.
bool WriteTestLevelFiles(const std::string& folder);

// The test objects: "TEST MARKER" (stays until out of range), "TEST SPINNER" (turns), "TEST BEACON"
// (spawns anywhere, never ranges out), "TEST GOAL" (clears the stage 180 frames after it spawned),
// "TEST LAMP" (spawned anywhere on the manager's first pass, then by distance), "TEST TOY",
// "TEST SHAPES" (content/shapes.h) and, in act 2 instead of the goal, "TEST MESSAGE" (shows three message
// pages 60 frames after it spawned). The list also offers the common objects under their list names
// (rings, springs, ...) and "TEST LIFT" (content/testlift.h); act 2 places them as a course along the
// straight run ahead of the start. Act 0 places "TEST BLOCK" with "TEST BALL" inside it
// (content/collisiontoys.h) and the four switches.
const ObjectList* GetTestObjectList();
