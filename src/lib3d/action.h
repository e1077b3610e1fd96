// The action controller: a table of actions with play modes and speeds, and a requested action that
// the owner's logic changes. A change of request blends from the current pose to the new action's first
// keys through a two-key link motion before the new action plays in its mode. A second step welds listed
// vertices of two nodes of the model every frame so that seams between separately animated parts stay
// closed. The controller computes frames and builds motions only; the owner draws the ACTION itself (the
// link action while the mode is kCtrlLink).
// Link key lists, the link action and the weld backups come from the game heap. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// One row of an owner's action table.
struct ActionEntry {
    ACTION* action;
    uint8_t nodeCount; // nodes of the action's tree
    uint8_t playMode;  // the controller mode entered after the link: 3, 4, 6, 9, 10, 11 or 15
    uint8_t next;      // the entry the ending modes go on with
    uint8_t unused;
    float linkSpeed; // added to the link position per step; 1.0 means no link
    float playSpeed; // frames per step
};

// Rest values of one welded vertex pair, kept while the weld is active.
struct VertexJoinBackup {
    VECTOR pointA, normalA;
    VECTOR pointB, normalB;
};

// One weld of a tree: the vertices of node A's and node B's models listed in `pairs` (A's index, then
// B's, per pair). A list of them ends with a null root.
struct VertexJoin {
    OBJECT* root;
    OBJECT* nodeA;
    OBJECT* nodeB;
    uint8_t pairCount;
    int8_t mode;    // 1 or 2: B follows A; 3: A follows B (the character drawing has more)
    uint8_t indexA; // depth-first node indices in the root's tree, filled by the first step
    uint8_t indexB;
    VertexJoinBackup* backup; // one per pair
    const uint16_t* pairs;
};

// Controller modes.
enum : int16_t {
    kCtrlSetup = 0,
    kCtrlStartLink = 1,
    kCtrlLink = 2,
    kCtrlLoop = 3,
    kCtrlOnce = 4,
    kCtrlBackwards = 6,
    kCtrlLoopFactor = 9,
    kCtrlRatio = 10,
    kCtrlManual = 11,
    kCtrlRelease = 14,
    kCtrlOnceHold = 15,
};

// The controller record. An owner may allocate a larger block and keep its own fields after these.
struct MotionCtrl {
    float manual; // frame ratio (mode 10) or frame step (mode 11), written by the owner
    int16_t mode;
    int16_t joinState; // 0 set-up, 1 welding, anything else: undo the welds
    uint16_t requested;
    uint16_t current;
    uint16_t previous;
    int16_t framesInAction; // steps since the current action was entered or requested again
    float frame;            // a frame of the current action; while linking the link position 0..1
    float speedFactor;      // mode 9
    ActionEntry* actions;
    VertexJoin* joins; // or null
    ACTION* link;      // the link action, made by mode 0 and released by mode 14
};

// Event bits shared by every controller: bit 0 set when a looping action wraps or a once action ends,
// bit 1 toggled at every step while a hold action stays on its last frame. Cleared by InitMotionCtrl
// and mode 0; owners read and clear it themselves.
extern uint8_t MotionEventFlags;

// Allocates max(size, sizeof(MotionCtrl)) bytes cleared to 0 from the game heap (mode and join state
// 0), sets bit 0 of the owner's flags in any case and clears MotionEventFlags. Returns the block, or null
// when the heap is full (the owner then gives up its set-up).
MotionCtrl* InitMotionCtrl(TaskWork* owner, int32_t size);

// One step per frame: counts frames in the action, starts a link when the request changed (not while a
// link runs), then runs the mode. The task argument is not read.
void UpdateMotionCtrl(Task* task, MotionCtrl* ctrl);

// Goes on with the next entry of `entry`: requested = current = next, its play mode, its start frame.
void hxEnterNextAction(MotionCtrl* ctrl, int32_t entry);

// frame = count - 1 in the backwards mode, else 0.
void hxSetActionStartFrame(MotionCtrl* ctrl);

// Builds the link motion from the current entry's pose at the controller's frame to the requested
// entry's first keys (angles turning the short way) and points the link action at the requested tree.
// Nothing without a link action.
void hxBuildLinkMotion(MotionCtrl* ctrl);

// Frees the link's key lists of the current entry's nodes and clears their slots.
void hxFreeLinkTracks(MotionCtrl* ctrl);

// One weld step per frame by the join state: 0 saves the rest vertices and finds the node indices,
// 1 moves the following vertices onto the posed leading ones, anything else puts the rest vertices back
// and frees the backups. Nothing without a join list. The task argument is not read.
void JoinModelVertexes(Task* task, MotionCtrl* ctrl);

// The same three steps for a weld table of its own (the hub fields' standing actors; null does nothing):
// the backup of the rest vertices (game heap; an entry whose backup cannot be had is left unwelded) and
// the node indices, the welds of the entries whose tree is the action's, posed at the frame for the first
// `nodeCount` nodes (0: every node kept), and the rest vertices put back with the backups freed.
void WeldTableBackup(VertexJoin* table);
void WeldTableApply(VertexJoin* table, const ACTION* action, float frame, int32_t nodeCount);
void WeldTableRestore(VertexJoin* table);
