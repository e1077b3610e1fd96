// The doors of the city's shops, park buildings and station: the sliding automatic doors ("O WZBDOOR",
// "O WZADOOR", "O WZINDOOR", "O KARTDOOR"; the last two gated by story flags), the touch-opened swing
// door of area 2 ("O URADOOR"), the double swing doors that swing away from the player and bounce back
// ("O SHOP1DOOR"; "O SHOP2DOOR" only while an egg sits on the stand, event flag 3), and the station's
// gated double gate ("O STDOOR").
//
// TaskWork: mode = state, id = which door. Sliding and swing doors: user0.f = door frame (0 shut, 7
// open), userByte = hold counter. Double swing doors: user0.f = door value (0 to 2, 1 at rest), scale.x
// = swing direction (+1 or -1), userByte = countdown, user1.p = SHOP2's land node. The gate: user0.f =
// swing value (-1 to 1), user1.f = speed, userByte = hold.
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { kSlideClosed = 0, kSlideOpening = 1, kSlideOpen = 2, kSlideClosing = 3, kSlideLocked = 4 };
enum : int32_t { SlideWzb = 0, SlideWza = 1, SlideWzin = 2, SlideKart = 3 };
enum : uint8_t { kSwingClosed = 0, kSwingOpening = 1, kSwingHeld = 2, kSwingClosing = 3 };
enum : uint8_t { kShopRest = 0, kShopSwinging = 1, kShopHeld = 2, kShopReturning = 3 };
enum : uint8_t {
    kGateClosed = 0,
    kGateSwinging = 1,
    GateClosing = 2,
    kGateHeld = 3,
    GateOpen = 4,
    kGateLocked = 6,
};

inline constexpr float kSlideOpenFrame = 7.0f;
inline constexpr uint8_t kSlideHold = 90;
inline constexpr int32_t kEggFlag = 3;
inline constexpr int32_t kSwingDoorAct = 2;

void WzbDoorLoad(Task* task);
void WzaDoorLoad(Task* task);
void WzinDoorLoad(Task* task);
void KartDoorLoad(Task* task);
void SlidingDoorExec(Task* task);
// 1 when the gated sliding door works for the character (the WZIN door's is read once at load).
int32_t SlidingDoorWorks(int32_t which, int32_t character);
// The leaf centres' offset for a door frame.
float SlidingLeafOffset(float frame);

void SwingDoorLoad(Task* task);
void SwingDoorExec(Task* task);

void Shop1DoorLoad(Task* task);
void Shop2DoorLoad(Task* task);
void ShopDoorExec(Task* task);

void StationGateLoad(Task* task);
void StationGateExec(Task* task);
// The station gate's flag for the character, or -1.
int32_t StationGateFlag(int32_t character);
