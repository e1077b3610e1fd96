// Two screen elements of the boss battles: a line typed letter by letter in a 32 x 32 bitmap font (the
// boss's name when the fight begins), and the boss gauge near the top right whose fill follows a value
// the caller keeps. Both are tasks that draw themselves each frame through the late-draw queue, on the
// 640 x 480 screen scaled to the back buffer. Game thread only; frame-counted, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TEXLIST;

// The font cell of a character: '0'-'9' 0-9, 'A'-'Z' 10-35, 'a'-'z', '{', '|' 36-63, anything else 63.
int32_t BitmapFontCell(char c);

// The typing sound of a level (5: 151; 15, 16: 331; 17: 355; 18: 378; 19: 409, 428 past act 0; 20: 454;
// 21: 468; 22: 487; others 508).
int32_t BitmapTextSound(int32_t level, int32_t act);

// The shared colour of the texts (alpha, red, green, blue), all 1 at the start.
struct BitmapTextColour {
    float a, r, g, b;
};
BitmapTextColour& GetBitmapTextColour();

// Creates the typing task (level 1) for a copy of the text at (x, y) in 640 x 480 units (x below 0
// centres it); its first letter shows on frame delay + 1, one more every 20 frames, then the line holds
// 120 frames and fades over 30. Null when no task or memory was left.
Task* CreateBitmapText(const char* text, float x, float y, int32_t delay);
// The number of letters the text task shows (0 for a task that is not one).
int32_t BitmapTextShown(const Task* task);

// The one gauge (global): size in units (the maximum), the value's integer part, the value the caller
// writes, and the shown fill and bar length in units.
struct BossGauge {
    int8_t size;
    uint8_t valueInt;
    float value;
    float fill;
    float barLength;
    float x, y; // as given (x below 1: the default place); the gauge is drawn at the fixed place
};
BossGauge& GetBossGauge();
// Creates the gauge task (level 6) with size and value `size`; it fills at one unit a second, then follows
// the value (down by at most 1/60 unit a frame, up at once) and ends once the value is 0 and the fill has
// run out. The child form hangs it under `parent`. Null when no task was left.
Task* CreateBossGauge(float x, float y, int32_t size);
Task* CreateBossGaugeChild(float x, float y, int32_t size, Task* parent);

// The font list ("b32ascii", "b32ascii_j" in Japanese) and the gauge list ("target_hpbar", "target_hp").
TEXLIST* GetBitmapFontTexList();
TEXLIST* GetBossGaugeTexList();
