// The station train of the city's act 1 ("O TRAIN"): three cars standing at the platform. While the
// train serves player 1's character and player 1 stands inside a car without touching a door, the doors
// close, the player is frozen and the train pulls out; 130 frames into the departure the game leaves for
// the jungle field (level 33, act 0, entrance 0). An announcement task plays a station voice once when
// the player is still at a distance.
//
// The train's TaskWork: mode = state, userByte = the cars' report of the previous frame (bit 0 player 1
// inside, bit 1 a door touched), userWord = frame counter, user0.f = displacement in car lengths,
// user1.f = door frame (0 shut, 7 open). A car's: id = index, user0.p = its land node.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kTrainInService = 0,
    TrainClosing = 1,
    TrainReopening = 2,
    TrainDeparting = 3,
    TrainArriving = 4,
    TrainOpening = 5,
    TrainWaiting = 6,
    kTrainOutOfService = 8,
};
enum : uint8_t { TrainReportInside = 0x1, TrainReportTouched = 0x2 };

inline constexpr int32_t kTrainAct = 1;
inline constexpr int32_t kTrainDestinationLevel = 33;
inline constexpr int32_t kTrainVoiceInService = 1570, kTrainVoiceOutOfService = 1574;

void TrainLoad(Task* task);
void TrainExec(Task* task);
void TrainCarExec(Task* task);
void TrainAnnouncementExec(Task* task);

// 1 when the train serves the character (its story flag is set).
int32_t IsTrainInService(int32_t character);
// 1 while the announcement has played and its task lives.
int32_t TrainAnnouncementPlayed();
