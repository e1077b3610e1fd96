// The boss model bundles of levels 23 and 25: a ".nb" file read whole into a work area taken at level
// load, parsed into native records, its models copied into a private heap (one copy per model however
// many trees share it) with renderer buffers built for every copied polygon set, all of it freed again
// by the next load or by the level's release. One bundle is held at a time (one boss level is loaded).
//
// Every failure is logged and reported: the area cannot be had, the file cannot be read or is longer
// than the area minus 31 bytes, the parser refuses it, or an offset the battle reads holds no record of
// the kind it needs. Nothing of a refused bundle stays reachable. Game thread only; no clock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/types.h"

// The room the work area keeps for aligning the file's start to 32 bytes.
inline constexpr size_t kBossBundleAlignSlack = 31;

// Object trees the battle walks: `count` trees, the first at file offset `offset`, each `stride` bytes
// after the one before.
struct BossBundleTreeRun {
    uint32_t offset, count, stride;
};

// What a battle reads from its bundle: the file, its trees, and the offsets that must hold a MODEL or
// a MOTION record.
struct BossBundleLayout {
    const char* file;
    const BossBundleTreeRun* trees;
    int32_t treeRuns;
    const uint32_t* models;
    int32_t modelCount;
    const uint32_t* motions;
    int32_t motionCount;
};

// Takes the work area of `bytes` from the system allocator (a held one is given back first). False,
// with a log line, when the allocation fails.
bool BossBundleAllocArea(size_t bytes);
// Frees the copies and buffers of the held bundle, then the work area.
void BossBundleReleaseArea();
// Bytes of the work area (0 without one).
size_t BossBundleAreaBytes();

// Frees what an earlier load left (copies, buffers, bundle), reads the layout's file into the work
// area at its first 32-byte boundary and converts it as BossBundleConvert does. False (logged) on any
// failure, with nothing held.
bool BossBundleLoad(const BossBundleLayout& layout);
// The same from bytes already in memory (`size` bytes at `file`), without the work area.
bool BossBundleConvert(const uint8_t* file, size_t size, const BossBundleLayout& layout);
// Frees the copies, their buffers and the parsed bundle (nothing when none is held).
void BossBundleFreeModels();

// Records of the held bundle by their file offset, or null (no bundle, or no record of that kind
// there). Trees of the layout carry the private model copies; BossBundleModel gives the copy of the
// model at the offset.
OBJECT* BossBundleObject(uint32_t offset);
MOTION* BossBundleMotion(uint32_t offset);
MODEL* BossBundleModel(uint32_t offset);

// Models copied by the last load (listed or not), and whether the private heap is in use.
int32_t BossBundleCopiedModels();
bool BossBundleHeapInUse();
