// Level 7's stepping mechanisms: the floor switch "AokiSwitch" with its own table of 32 switches and its
// four kinds (toggle, momentary, timed with a quickening blink, one-shot), the rune door "O SW DOOR" that
// rises once its three floor buttons are down (each button press shows the door for a while: the third,
// which opens it, for longer), and the sliding door "O SW DOOR X" that opens while player 0 stands at its
// front. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kTeshvanSwitchCount = 32;
// The level's switch table: bit 0 on, bit 1 changed. Cleared by every act's set-up.
inline constexpr uint8_t kTeshvanSwitchOn = 0x1, kTeshvanSwitchChanged = 0x2;
extern uint8_t TeshvanSwitchTable[kTeshvanSwitchCount];

enum : uint8_t {
    kAokiToggle = 0,
    kAokiMomentary = 1,
    kAokiTimed = 2,
    kAokiOneShot = 3,
    kAokiLastKind = 4, // behaves as the toggle
};

// The SET parameters as the switch takes them: the kind (at most 4), the id (0-31) and the timer of the
// timed kind (5 outside 5..30000).
struct AokiSettings {
    uint8_t kind;
    uint8_t id;
    int16_t timer;
};
AokiSettings AokiSettingsFromSet(float kind, float id, float timer);
// The blink interval of the timed kind for the time left and the lit flag.
int32_t AokiBlinkInterval(int32_t remaining, bool lit);

void AokiSwitchLoad(Task* task);      // "AokiSwitch"
void TeshvanRuneDoorLoad(Task* task); // "O SW DOOR"
void TeshvanDoorXLoad(Task* task);    // "O SW DOOR X"
void TeshvanRuneButtonExec(Task* task);

// The rune door's camera countdown (a level global the buttons share).
extern int16_t TeshvanRuneCamera;
