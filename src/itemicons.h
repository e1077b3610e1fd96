// The item-icon row of the in-game display: up to ten item ids, oldest first. Every push shows the row
// sliding in at the lower right, the newest icon large and shrinking to its size; after a while without
// pushes it slides out. The garden uses the same list as a small stack of carried items.
#pragma once
#include <cstdint>

struct Task;

// Empties the row: every entry {255, 1.0}, count 0, change flag clear. Run when the current character is
// set.
void ItemIconRowInit();

// Appends an id at scale 2.5 (the oldest drops out of a full row) and flags the change.
void ItemIconRowPush(int32_t id);

// Takes the newest id back: -1 when the row is empty, else the id as a signed byte (ids 128 to 255 come
// back negative). The entry itself stays as it was.
int32_t ItemIconRowPop();

// The number of ids in the row.
int32_t ItemIconRowCount();

// Creates the row's display task (level 2); the stage start calls it.
void ItemIconRowCreateTask();

// The display task's first exec: in the garden places (levels 39 to 41) the task removes itself, else
// it becomes ItemIconRowExec.
void ItemIconRowTaskStart(Task* task);

// Once per frame: hidden until a push, then slides in (16 frames) and shows the row with the icons
// shrinking 0.04 per frame, slides out (32 frames) after 152 frames without a push.
void ItemIconRowExec(Task* task);
// Its modes: hidden (until the row changes), sliding in and shown, sliding out.
enum ItemIconRowMode : uint8_t { kIconRowHidden = 0, kIconRowShown = 1, kIconRowLeaving = 2 };
