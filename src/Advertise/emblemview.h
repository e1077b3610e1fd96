// The emblem view (menu screen 10): ten categories scroll on the left; the window on the right shows the
// selected category's frames with the emblems the save record holds drawn inside them, and unrolls over
// 10 frames whenever the selection changes. The menu root creates and frees it through
// CreateEmblemViewScreen and FreeEmblemViewScreen (menuroot.h).
//
// Counts root frames; never the clock. Game thread only.
#pragma once
#include <cstdint>

inline constexpr int32_t kEmblemCategories = 10;

// What the screen shows, for tests.
struct EmblemViewView {
    bool exists = false;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t selected = 0;
    int32_t scrollTop = 0;
    float opening = 0.0f;      // 0..1, the window's share of its full height
    float windowHeight = 0.0f; // as drawn this frame, on the 640 x 480 frame
};
EmblemViewView GetEmblemViewView();

// The emblem numbers of a category's emblem items in drawing order (at most `room`); the count.
int32_t EmblemCategoryNumbers(int32_t category, int32_t* numbers, int32_t room);
