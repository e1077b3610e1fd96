// The main loop's nine picture slots: screen pictures that live for the whole run of the loop. The
// loop loads the two side bars into slots 4 and 5 before its first pass; the front end fills the
// others; the loop releases all nine, in a fixed order, after its last pass.
#pragma once
#include <cstdint>

class RenderTexture;

inline constexpr int32_t kPictureSlotCount = 9;
// Slot 3's picture can carry a texture replacement, undone before it is released.
inline constexpr int32_t kPictureSlotReplaceable = 3;
inline constexpr int32_t kPictureSlotSideBarLeft = 4;
inline constexpr int32_t kPictureSlotSideBarRight = 5;

// The slot's owning pointer (null while empty); null for a number outside 0..8.
RenderTexture** PictureSlot(int32_t slot);

// Loads "system\XQ\XQ_Title2.dds" into slot 4 and "system\XQ\XQ_Title0.dds" into slot 5, each only
// while its slot is empty. A file that does not read, or that the device cannot take, leaves the
// slot empty.
void LoadSideBarPictures();

// Empties every slot in the order 0, 2, 3, 1, 4, 5, 6, 7, 8: slot 0 is deleted as it is; each other
// picture is first taken out of the queued screen quads (slot 3's replacement undone before that).
void ReleasePictureSlots();
