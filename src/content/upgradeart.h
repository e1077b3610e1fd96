// The built-in content of the upgrade-item scenes and the short scenes beside them: each character's item
// pose (a gesture once, the held pose looped, the closing gesture; the character's body with motions of
// its own), the glitter's recorded path round the character, and the fortress's light model with its one
// motion. Linked data: built on first use and kept; deterministic.
#pragma once

#include <cstdint>

struct ACTION;
struct ScriptMovePath;

// The pose parts.
enum : int32_t { kItemGesture = 0, kItemHeld = 1, kItemClosing = 2 };
// Character c's (0-7) pose part k, or null for another character or part or without the body.
ACTION* GetItemPose(int32_t c, int32_t k);
// The glitter's path, relative to where it starts: down round the character in two turns.
const ScriptMovePath* GetItemGlitterPath();
inline constexpr int32_t kItemGlitterPoints = 240;
// The fortress's light model (drawn with "FK_LIGHT") with its one motion.
ACTION* GetFortressLightAction();
