// Level 6's scaffolding: cylinder columns that carry a spinning grab pole ("CYL_0", "CYL_1", "CYL_2"), a
// plain ledge ("TALAP_1"), the ledges the deck guns shoot to pieces ("EDGE_1" with its climbing path,
// "CONNECT_0", "TALAP_0"), which enter themselves in the link registry as the guns' targets, and the
// cargo containers ("O CON" sliding with the tilted gravity, "O D CON" carried off by the deck collapse).
// Every piece is solid through one dynamic-land record in user0 (none when the pool is used up: the piece
// then stands landless). Game thread only; the fragments' spreads draw on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct LinkEntry;

inline constexpr float kScaffoldRangeSq = 4410100.0f, kContainerRangeSq = 4040100.0f;

// Link entry kinds: "EDGE_1" 5, the others 4 (a target). Flag bits the ledges set: 0 player 1 stands on
// it ("CONNECT_0", "TALAP_0"), 1 it has been hit, 2 all its fragments are gone.
inline constexpr uint8_t kLedgeLinkKindEdge = 5;
inline constexpr uint8_t kLedgeStoodOn = 0x1, kLedgeHit = 0x2, kLedgeGone = 0x4;

// Ledge modes: whole (or breaking while fragments fly), gone.
enum : uint8_t { LedgeWhole = 0, LedgeGone = 1 };

// One flying piece of a broken ledge (relative to the ledge's origin).
struct LedgeFragment {
    int32_t state; // 0 flying, 1 gone
    VECTOR velocity;
    VECTOR position;
    int32_t spinX, spinZ;
    int32_t angleX, angleZ;
};

// What a ledge keeps (user1): its link entry (or null), its fragments while they fly, and the climbing
// path of "EDGE_1".
struct LedgeState {
    LinkEntry* link;
    LedgeFragment* fragments; // null while whole and once all are gone
    int32_t fragmentCount;
    int32_t object; // LedgeObject below
    void* path;     // "EDGE_1": the path block its tag child reads
};
enum : int32_t { LedgeEdge1 = 0, LedgeConnect0 = 1, LedgeTalap0 = 2 };

// The object-list loaders.
void LoadColumn0(Task* task);
void LoadColumn1(Task* task);
void LoadColumn2(Task* task);
void LoadLedgeTalap1(Task* task);
void LoadLedgeEdge1(Task* task);
void LoadLedgeConnect0(Task* task);
void LoadLedgeTalap0(Task* task);
void LoadContainer(Task* task);
void LoadDeckContainer(Task* task);

void ColumnExec(Task* task);
void LedgeExec(Task* task);
void BreakableExec(Task* task);
void ConExec(Task* task);
void DConExec(Task* task);

// A linked shell's landing on a ledge (the entry's routine): breaks a whole ledge into its fragments;
// nothing for a ledge already breaking or gone.
void BreakLedge(const VECTOR* position, const VECTOR* velocity, TaskWork* owner);
// The ledge's state, or null for another task.
const LedgeState* GetLedgeState(const Task* task);

// The container slide tracks of "O CON" by parameter 1: below 10 track 0 (z 0..+210 about its start,
// factor 15), below 20 track 1 (-210..0, 5), else track 2 (-245..+245, 10).
struct ContainerTrack {
    float low, high, factor;
};
ContainerTrack GetContainerTrack(float parameter1);
