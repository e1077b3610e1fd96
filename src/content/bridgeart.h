// The built-in look of the hanging bridges of Thimbray and Kaldreth. Thimbray's: two plank tables (bridge
// descriptors with their deck, plank, post and rope models). Table 0 is the level's ordinary bridge, 36
// segments over 101.81; table 1 the long breaking bridge, 48 segments over 240; table 2 the short breaking
// bridge, table 0's size with a deck that falls toward its far end, so that a rider there passes through the
// trigger sphere under it. Linked data, made on the first request and kept for the process.
#pragma once
#include <cstdint>

struct BridgeDesc;

inline constexpr int32_t kThimbrayBridgeTables = 3;
// How far the far end of table 2's deck lies below its near end.
inline constexpr float kThimbrayBreakingDeckDrop = 8.0f;

// Table 0, 1 or 2 (another number reads as 0); never null.
const BridgeDesc* GetThimbrayBridgeDesc(int32_t table);

// Kaldreth's four bridge data sets, 1 to 4 (another number reads as 1); never null. Set 1 spans act 0's
// course gap: kKaldrethBridgeSpan1 long, placed half its overhang short of the gap's near end.
inline constexpr int32_t kKaldrethBridgeSets = 4;
inline constexpr float kKaldrethBridgeSpan1 = 101.8f;
const BridgeDesc* GetKaldrethBridgeDesc(int32_t set);

// Yorrel's rope bridge "TURIBASI 1": 36 segments over kYorrelRopeBridgeSpan; never null.
inline constexpr float kYorrelRopeBridgeSpan = 101.81f;
const BridgeDesc* GetYorrelRopeBridgeDesc();

// The target of the bridge that character 6 shoots down: a post with a round board, and its two parts
// (null-terminated) for the break.
struct OBJECT;
struct MODEL;
OBJECT* GetThimbrayBridgeTarget();
MODEL* const* GetThimbrayBridgeTargetParts();
