// The jungle field's scene changers: the updrafts that lift player 1 into the next area ("O CHG CAVE",
// "O CHG CAVE2"), the whirlwind that opens once the character's wind flag is set ("O CHG THIMBRAY"), the
// trigger volume that picks a destination by kind and story flags ("O SCENECHG"), the distant view of the
// base and its walkway ("O DRUMMET", "O DRUMMETWAY") and the sand gate ("O SAND ENTRY").
//
// A set object's TaskWork: the placement's rotation in angle, its parameters in scale. Every destination
// is taken with StoryGoToLevelAct after CameraEnableCollision.
//
// Determinism: game thread only; randomness from the game's generator.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

inline constexpr int32_t kJDUpdraftFrames = 20; // frames in the updraft before it moves the player on
inline constexpr float kJDUpdraftRadius = 30.0f, kJDUpdraftHeight = 100.0f;

// The object-list loaders.
void JDChgCaveLoad(Task* task);
void JDChgCave2Load(Task* task);
void JDChgThimbrayLoad(Task* task);
void JDSceneChgLoad(Task* task);
void JDDrummetLoad(Task* task);
void JDDrummetWayLoad(Task* task);
void JDSandEntryLoad(Task* task);

// The updraft's step with lift L for the work: pushes player 1 up while it stands in the cylinder and
// counts its frames there (userWord); true on the frame that moves the player on.
bool JDUpdraftStep(TaskWork* work, float lift);

// The destination of "O SCENECHG" of a kind for a character under the current story flags: true with the
// level, act and entrance (-1: unchanged).
bool JDSceneChangeDestination(int32_t kind, int32_t character, int32_t* level, int32_t* act,
                              int32_t* entrance);

// Whether the whirlwind is open for player 1's character (its wind flag), and the whirlwind that works
// (the first one; null when none).
bool JDWindOpen();
Task* JDWhirlwind();
