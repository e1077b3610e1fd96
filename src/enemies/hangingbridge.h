// Hanging bridges: a deck of planks between two fixed ends, with posts and hand ropes. The deck is a
// private copy of a land model whose vertices move every frame, entered into the dynamic land list so that
// players walk on the moving planks. Player 0 standing on it pushes the two nearest segments down and twists
// them toward its side; springs join the segments, so the deck sags, sways and settles. A bridge can also
// collapse into falling planks. Random values come from the game generator; nothing reads the clock.
//
// The objects that place bridges store a BridgeDesc pointer in the task's TaskWork (user1) and call
// InitSegmentedLandObject; they may replace exec and display afterwards.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// One bridge kind (linked stage data).
struct BridgeDesc {
    int16_t first[4] = {};      // deck-model vertex numbers (a, b, c, d) of segment 0
    int16_t second[4] = {};     // of segment 1
    int16_t secondLast[4] = {}; // of segment n - 2
    int16_t last[4] = {};       // of segment n - 1
    int16_t inner[4] = {};      // the base of the others: segment j uses inner + 4 j
    float riderMinX = 0, riderMaxX = 0, riderMinY = 0, riderMaxY = 0, riderMinZ = 0, riderMaxZ = 0;
    float length = 0;             // of the deck along its x axis
    float plankScale = 1.0f;      // drawing scale of the planks
    TEXLIST* texList = nullptr;   // the planks' textures (null: the common objects' list)
    MODEL* deck = nullptr;        // four vertices per cross-section: point count / 4 is the segment count
    MODEL* post = nullptr;        // drawn at each deck edge, stretched up to the rope
    MODEL* rope = nullptr;        // one unit long along x, stretched between rope points
    MODEL* plank = nullptr;       // drawn on each inner segment, tilted with it
    const float* shape = nullptr; // its eighth word is the deck's half-width (null: the default 17.5)
};

// One cross-section of a bridge's deck.
struct BridgeSegment {
    int16_t fixed = 0; // 1 for the first and the last segment
    int16_t a = 0;     // rope top on side one
    int16_t b = 0;     // deck edge on side one
    int16_t c = 0;     // deck edge on side two
    int16_t d = 0;     // rope top on side two
    float height = 0;
    float speed = 0;  // upward
    float force = 0;  // of this frame
    float torque = 0; // of this frame
    float tilt = 0;   // degrees
    float tiltSpeed = 0;
    float ropeHeight = 0; // 33 at the ends, 9 in the middle
};

// The load of a rider standing on the deck; the fastest a segment falls per frame.
inline constexpr float kBridgeRiderLoad = 20.4f;
inline constexpr float kBridgeMaxFallSpeed = 1.3f;
// The squared distance of the execs' range-out test.
inline constexpr float kBridgeRangeSq = 4000000.0f;

// The task's set-up (SetUpSegmentedLandObject), then exec SegmentedLandObjectExec, display
// DisplaySegmentedLandObjectA and destructor ReleaseSegmentedLandObject. A task without a descriptor or
// deck, or for which the heap or the dynamic land pool has no room, is deleted.
void InitSegmentedLandObject(Task* task);
// The default exec: planks drawn tilted, near radius the deck's radius + 800.
void SegmentedLandObjectExec(Task* task);
// Planks drawn tilted, near radius twice the deck's radius + 80.
void SegmentedLandObjectExecA(Task* task);
// Deck and ropes without planks, near radius the deck's radius + 800.
void SegmentedLandObjectExecB(Task* task);
// One frame of the deck without drawing or range test: rider, springs, deck shape, near flag (the execs'
// steps 2 to 5). For the placing objects' own execs.
void UpdateSegmentedLandObject(Task* task, float nearRadius);
// The near radius of exec A and of exec B.
float BridgeNearRadiusA(const Task* task);
float BridgeNearRadiusB(const Task* task);
void DisplaySegmentedLandObjectA(Task* task);
void DisplaySegmentedLandObjectB(Task* task);
// Nothing while drawing is suppressed; else the deck model at the position turned by the heading.
void DrawSegmentedLandObjectBase(Task* task);
// The falling planks of a collapse, one per inner segment, and a smoke puff on every odd one.
void CollapseSegmentedLandObject(Task* task);
void ReleaseSegmentedLandObject(Task* task);

// The falling plank (TaskWork and MotionWork, level 5): waits its delay, then falls and spins for 90 frames.
void BridgePlankPieceExec(Task* task);
void DrawBridgePlankPiece(Task* task);
// A falling plank of the bridge's segment i with the delay, velocity and spins (16-bit units per frame
// about X and Y); null when the pool is full.
Task* CreateBridgePlankPiece(Task* bridge, int32_t i, int32_t delay, const VECTOR* velocity, int32_t spinX,
                             int32_t spinY);
// Segment i's plank point in world space (x of its edge, 1.5 below its height); the bridge point (x, y, z)
// of the bridge's own frame in world space.
VECTOR BridgePlankPoint(const Task* bridge, int32_t i);
VECTOR BridgePoint(const Task* bridge, const VECTOR* local);

// The segment rows of a set-up bridge and their count; null (count 0) otherwise.
BridgeSegment* GetBridgeSegments(const Task* task, int32_t* count);
// Frames ridden (0 to 11, then again from 0; 0 without a rider).
int32_t GetBridgeRideFrames(const Task* task);
// The spring step over the rows (step 3 of the exec): neighbours pulled together (the end pairs twice as
// stiffly), weight, speeds and tilts integrated for the free segments, forces and torques cleared.
void StepBridgeSprings(BridgeSegment* rows, int32_t count);
// The rider's load at local x and z (step 2): nothing when the segment index lies outside 0..count - 2.
void ApplyBridgeLoad(BridgeSegment* rows, int32_t count, float length, float x, float z);
