// The race as a contest: the running order, the clock, the pace rule, the cheer chance, the finish and
// the rewards. Their records live in the race work.
#pragma once
#include <cstdint>

struct PomiRaceWork;

struct PomiRaceBoard {
    uint8_t order[8];
    uint8_t spare[8];
    float plateScale[8];
    int32_t blinkAngle;
    float markerHeight;
    float markerSpeed;
    uint8_t markerReady;
    uint8_t markerLane;
    uint16_t frames;
};

struct PomiRaceClock {
    uint8_t frames;
    uint8_t seconds;
    uint8_t minutes;
    uint8_t spare;
    uint8_t* record; // {frames, seconds, minutes} of the course record, or null
};

struct PomiRaceCheer {
    uint16_t timer;
    uint8_t state;
    uint8_t bursts;
    uint8_t lane;
    uint8_t presses;
    int8_t voiceCooldown;
};

void al_raceboardinit(PomiRaceBoard* board);
void al_raceupdateplaces(PomiRaceWork* work);
int32_t al_racegetlaneatplace(const uint8_t* order, int32_t place);
void al_raceaverageprogress(PomiRaceWork* work);
void al_raceclockclear(PomiRaceClock* clock);
void al_raceclocktick(PomiRaceClock* clock);
void al_racecheerinit(PomiRaceCheer* cheer);
int32_t al_racecheeropen(const PomiRaceCheer* cheer);
void al_racecheerstep(PomiRaceCheer* cheer, PomiRaceWork* work);
void al_racepacerule(PomiRaceWork* work);
void al_racefinishstep(PomiRaceWork* work);
void al_racelatefinishstep(PomiRaceWork* work);
void al_raceawardmedal(PomiRaceWork* work);
// Phase 5: the jewel prize on a jewel-race win, else the losing jingle.
void al_raceprizeorjingle(PomiRaceWork* work);
// Phase 8 after a jewel win: 1 when a new emblem was given (the end then waits for phase 9).
int32_t al_raceemblemstep(PomiRaceWork* work);
void al_racestartcelebration();
int32_t al_raceiscelebrating();
// The result class stored by the celebration's start (al_getpodiumresult).
int32_t al_racegetresultclass();
