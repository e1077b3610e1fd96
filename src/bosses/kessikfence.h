// The electric fence round the KESSIK deck: eight posts that drop onto the deck at the intro, joined by
// lightning once neighbours have landed; its collider keeps the player in and shocks the boss; at the
// defeat the lightning fades and the posts blow up one after another. Also the lightning quad that the
// fence and the cable lightning draw. Game thread only; random numbers from the game generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kKessikPosts = 8;

// The fence task (level 4, idle until started); null when no task or record could be had.
Task* CreateKessikFence();
void KessikFenceStart();
void KessikFenceShutDown();
// One lightning quad from `from` to `to` with lightning frame n.
void DrawKessikBoltSegment(const VECTOR& from, const VECTOR& to, int32_t n);
// The alpha (0..255) of the four lightning colours.
void KessikSetBoltAlpha(int32_t alpha);
int32_t KessikGetBoltAlpha();

// What the battle and its tests read: whether the fence collision registers, and a post's state and
// foot position (state -1 without a fence).
bool KessikFenceActive();
int32_t KessikPostState(int32_t post);
VECTOR KessikPostPosition(int32_t post);
