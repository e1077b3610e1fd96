/*
 * Answers questions about the running race by reading the shared race work afresh on each call,
 * without changing the race. Place-based queries go from a place through the board's order to a
 * lane, and from there into that lane's racer or entry. With no race running, each query answers
 * its own fixed value.
 */
#include "garden/racequeries.h"

#include "garden/racerank.h"
#include "garden/racework.h"

namespace {

constexpr uint8_t kLastLaneKind = 4;

enum : int32_t {
    kInfoLane = 0,
    kInfoProgress = 1,
    kInfoRun = 2,
    kInfoSwim = 3,
    kInfoFly = 4,
    kInfoPower = 5,
};

// Gives -1 for a null work, a place out of range or a board answer that is not a lane, so a caller
// that gets 0 or more may use work and index its lane arrays without further tests.
int32_t LaneAtPlace(const PomiRaceWork* work, int32_t place) {
    if (work == nullptr || place < 0 || place >= kRaceLanes) return -1;
    const int32_t lane = al_racegetlaneatplace(work->board.order, place);
    return lane >= 0 && lane < kRaceLanes ? lane : -1;
}

} // namespace

int32_t al_racegetfocuslane(int32_t* out) {
    const PomiRaceWork* work = al_getracework();
    if (work == nullptr || out == nullptr) return 0;
    *out = work->focusedLane;
    return 1;
}

int32_t al_racegetcamerakind() {
    const PomiRaceWork* work = al_getracework();
    if (work == nullptr) return 0;
    switch (work->camera.mode) {
    case kRaceCameraLineUp:
    case kRaceCameraStart:
    case kRaceCameraSetUp:
    case kRaceCameraResults:
        return 1;
    default:
        return 2;
    }
}

int32_t al_racegetlanekind(int32_t* out, int32_t lane) {
    const PomiRaceWork* work = al_getracework();
    if (work == nullptr || out == nullptr || lane < 0 || lane >= kRaceLanes) return 0;
    const uint8_t kind = work->lanes[lane].kind;
    // A kind above 4 is refused and leaves out as it was.
    if (kind > kLastLaneKind) return 0;
    *out = kind;
    return 1;
}

int32_t al_racenotactive() {
    return al_getracework() == nullptr ? -1 : 0;
}

PomiRacer* al_getracerbyplace(int32_t place) {
    PomiRaceWork* work = al_getracework();
    const int32_t lane = LaneAtPlace(work, place);
    return lane >= 0 ? &work->racers[lane] : nullptr;
}

int32_t al_getracerinfo(int32_t place, int32_t item) {
    const PomiRaceWork* work = al_getracework();
    const int32_t lane = LaneAtPlace(work, place);
    if (lane < 0) return -1;
    const PomiRaceEntry& e = work->entries[lane];
    switch (item) {
    case kInfoLane:
        return lane;
    case kInfoProgress:
        // The fraction is cut off: 215.9 answers 215.
        return static_cast<int32_t>(work->racers[lane].progress);
    case kInfoRun:
        return e.run;
    case kInfoSwim:
        return e.swim;
    case kInfoFly:
        return e.fly;
    case kInfoPower:
        return e.power;
    default:
        return -1;
    }
}
