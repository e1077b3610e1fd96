/*
 * Keeps a race's running order, clock, pace and cheer chance, and settles its finish and rewards,
 * with nearly all state held in the race work passed in. al_raceupdateplaces sorts the board and
 * stamps each racer's place, and the finish step trusts that place when it picks the winner and
 * writes records. The average progress has to be fresh before al_racepacerule compares racers with
 * it. A jewel win is passed on as a flag in the race work, which the medal and prize calls read
 * later. Only the celebration state lives in this file's own variables, and al_raceboardinit
 * clears it.
 */
#include "garden/racerank.h"

#include "Advertise/emblems.h"
#include "Advertise/savedata.h"
#include "Advertise/unlocknotice.h"
#include "gamestate.h"
#include "garden/gardenprompt.h"
#include "garden/picker.h"
#include "garden/pomirecord.h"
#include "garden/raceannounce.h"
#include "garden/racedisplay.h"
#include "garden/racerbehave.h"
#include "garden/racework.h"
#include "host/random.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/player.h"
#include "soundqueue.h"
#include "task.h"

#include <cstring>

namespace {

constexpr float kPlateRestFront = 1.15f;
constexpr float kPlateRestBack = 0.85f;
constexpr float kPlateChanged = 1.45f;
constexpr float kPlateFall = 0.02f;
constexpr int32_t kFrontPlaces = 3;
// With 65536 units to a turn, 546 a call passes 131072 on the 241st call, so the angle covers
// about two turns before it restarts at 0.
constexpr int32_t kBlinkStep = 546;
constexpr int32_t kBlinkWrap = 131072;

constexpr int32_t kBoardCourse = 3; // the course sorted by position instead of progress
constexpr float kPaceLead = 160.0f;
constexpr int32_t kGeneratedKind = 4;
constexpr int32_t kDebugRaceMode = 2;
constexpr int32_t kJewelRaceMode = 1;
constexpr int32_t kLastCourse = 4;
constexpr int32_t kMaxClearedForJewel = 1;

constexpr int32_t kFirstChanceAt = 1200;
constexpr int32_t kFirstChanceSpread = 600;
constexpr int32_t kNextChanceAfter = 420;
constexpr int32_t kNextChanceSpread = 480;
constexpr int32_t kChanceFrames = 120;
constexpr int32_t kBurstRoundPresses = 3;
constexpr int32_t kBurstTimer = 30;
constexpr int32_t kBurstRounds = 4;
constexpr int32_t kNameCallGap = 4;
constexpr int32_t kNameCallFirst = 691;
constexpr int32_t kNameCallLast = 698;
constexpr int32_t kAnnouncedLanes = 6;
constexpr uint32_t kCheerButtons = 0x606;
constexpr int32_t kCheerPads = 4;
constexpr int32_t kFirstCheerLink = 1; // link port 0 is player 1's own pad
constexpr int32_t kCheerLinks = 4;
constexpr int32_t kLinkWords = 3;
constexpr int32_t kLastPlace = 7;

constexpr int32_t kWinnerSound = 1379;
constexpr int32_t kJewelSound = 1380;
constexpr int32_t kLostSound = 1381;
constexpr int32_t kChanceSound = 605;
constexpr int32_t kWinnerCamera = 6;
constexpr int32_t kFollowCamera = 5;

constexpr uint32_t kRaceTimeAt = 1260;
constexpr uint32_t kMedalAt = 215;
constexpr uint8_t kCourseMedals[5] = {11, 12, 15, 14, 13};
constexpr int32_t kCourseRecordBytes = 56;

constexpr int32_t kFirstRaceLevel = 39;
constexpr int32_t kLastRaceLevel = 41;

int32_t g_celebrating = 0;
int32_t g_resultClass = 0;

// Maps a 15-bit rand() onto 0 up to, but not including, 1, so a product cast to int never reaches
// its spread.
float Fraction() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

float RestScale(int32_t place) {
    return place < kFrontPlaces ? kPlateRestFront : kPlateRestBack;
}

// The larger key is ahead. On the board course, z = 100 and x = 20 give 100 - 60 = 40; a racer
// without task work counts as 0 there.
float BoardKey(const PomiRacer& r, int32_t course) {
    if (course == kBoardCourse) {
        const TaskWork* w = al_racergetwork(&r);
        return w != nullptr ? w->position.z - 3.0f * w->position.x : 0.0f;
    }
    return r.progress;
}

// Reorders the lanes in place, starting from the previous call's order, so racers with equal keys
// are not swapped for being equal.
void SortBoard(PomiRaceWork* work, int32_t course) {
    uint8_t* order = work->board.order;
    for (int32_t p = 0; p < kRaceLanes - 1; ++p) {
        // The mask keeps the index within 0 to 7 whatever byte the order holds.
        const PomiRacer& at = work->racers[order[p] & 7];
        // A row already held by a finished racer is left alone, so nobody behind can take it while
        // the later rows are sorted.
        if (al_racerhasfinished(&at) != 0) continue;
        const float key = BoardKey(at, course);
        for (int32_t q = p + 1; q < kRaceLanes; ++q) {
            const PomiRacer& later = work->racers[order[q] & 7];
            // A finished racer further back passes a running one whatever their keys say.
            if (al_racerhasfinished(&later) != 0 || BoardKey(later, course) > key) {
                const uint8_t t = order[p];
                order[p] = order[q];
                order[q] = t;
            }
        }
    }
}

// Newly pressed face buttons on any pad, or face buttons in any word of the linked players' input.
bool CheerPressed() {
    for (int32_t i = 0; i < kCheerPads; ++i)
        if ((PlayerPads[i].pressed & kCheerButtons) != 0) return true;
    for (int32_t port = kFirstCheerLink; port < kCheerLinks; ++port) {
        const uint32_t* words = al_getlinkinput(port);
        if (words == nullptr) continue;
        for (int32_t w = 0; w < kLinkWords; ++w)
            if ((words[w] & kCheerButtons) != 0) return true;
    }
    return false;
}

// Turns a time into one number for comparing, at 60 frames a second: 1 minute, 2 seconds and 30
// frames give 3600 + 120 + 30 = 3750.
int32_t ClockFrames(int32_t minutes, int32_t seconds, int32_t frames) {
    return minutes * 3600 + seconds * 60 + frames;
}

// Returns null for a lane of -1, which is what al_racegetlaneatplace gives for a bad place, and
// for a lane whose creature is absent or no longer live. Callers then skip the write.
PomiRecord* LaneRecord(const PomiRaceWork* work, int32_t lane) {
    if (lane < 0 || lane >= kRaceLanes) return nullptr;
    const PomiRacerBody* body = al_racergetbody(&work->racers[lane]);
    return body != nullptr && body->pomi != nullptr && IsTaskLive(body->pomi) != 0 ? al_getrecord(body->pomi)
                                                                                   : nullptr;
}

// The winner's times, the course record, the cleared level and the mode's rewards.
void WriteRecords(PomiRaceWork* work) {
    const int32_t course = al_getracecourse();
    if (course < 0 || course > kLastCourse) return;
    const PomiRaceClock& c = work->clock;
    const int32_t t = ClockFrames(c.minutes, c.seconds, c.frames);
    if (PomiRecord* record = LaneRecord(work, al_racegetlaneatplace(work->board.order, 0))) {
        // Three bytes per course, in the order minutes, seconds, frames: course 2 uses offsets
        // 1266 to 1268.
        const uint32_t at = kRaceTimeAt + 3u * static_cast<uint32_t>(course);
        const int32_t m = PomiGetU8(record, at), s = PomiGetU8(record, at + 1), f = PomiGetU8(record, at + 2);
        // An all-zero time means no race has been timed yet. Without that test the first result
        // could never beat it, and an equal time leaves the stored one in place.
        if ((m == 0 && s == 0 && f == 0) || t < ClockFrames(m, s, f)) {
            PomiPutU8(record, at, c.minutes);
            PomiPutU8(record, at + 1, c.seconds);
            PomiPutU8(record, at + 2, c.frames);
        }
    }
    // Starts zeroed, so if the lookup writes nothing the record reads as unset and the new time is
    // stored.
    uint8_t best[kCourseRecordBytes] = {};
    al_getcourserecord(course, best);
    const int32_t bestTime = ClockFrames(best[1], best[2], best[3]);
    // Byte 0 marks the record as set. The whole block is read first and written back, so the bytes
    // after the time survive the update.
    if (bestTime == 0 || best[0] == 0 || t < bestTime) {
        best[0] = 1;
        best[1] = c.minutes;
        best[2] = c.seconds;
        best[3] = c.frames;
        al_setcourserecord(course, best);
    }
    const int32_t mode = al_getracemode();
    // Mode 0 raises the cleared level only from below zero, while the jewel mode raises it while
    // it is below 1, so repeat wins do not push it further.
    if (mode == 0) {
        if (al_getracecleared(course) < 0) al_raiseracecleared(course);
        if (course == kLastCourse) al_opencoursegroup(1);
    } else if (mode == kJewelRaceMode) {
        // al_raceawardmedal and al_raceprizeorjingle act on this flag, so it has to be set before
        // they run.
        work->flags |= kRaceJewelWon;
        if (al_getracecleared(course) < kMaxClearedForJewel) al_raiseracecleared(course);
    }
}

// Restarts the frame count with the phase. The cheer's waiting timer is compared with phaseFrames,
// so a phase set without this reset would shift the next chance.
void EnterPhase(PomiRaceWork* work, uint8_t phase) {
    work->phase = phase;
    work->phaseFrames = 0;
}

// Steps 1 and 2 of the finish for one lane; 1 when the racer has just finished.
bool FinishLane(PomiRaceWork* work, PomiRacer& r, float length) {
    // Passing the course length only sends the racer on to the finish point. The same call may
    // also find it there, so both steps can happen in one frame.
    if (al_racerisrunning(&r) != 0 && r.state != kRacerToFinishPoint && r.progress > length)
        r.state = kRacerToFinishPoint;
    if (r.state != kRacerToFinishPoint) return false;
    const TaskWork* w = al_racergetwork(&r);
    if (w == nullptr || al_raceatfinish(&work->path, &w->position) == 0) return false;
    // Leaving kRacerToFinishPoint makes later calls return false, so the caller's winner sound and
    // record writing happen once per racer.
    r.state = kRacerFinish;
    return true;
}

} // namespace

// Seeds the order with lane numbers, so place 0 starts as lane 0. Each entry has to appear once,
// because later sorting only swaps entries.
void al_raceboardinit(PomiRaceBoard* board) {
    if (board == nullptr) return;
    for (int32_t i = 0; i < kRaceLanes; ++i) {
        board->order[i] = static_cast<uint8_t>(i);
        board->spare[i] = 0;
        board->plateScale[i] = RestScale(i);
    }
    board->blinkAngle = 0;
    board->markerReady = 0;
    board->markerLane = 1;
    board->frames = 0;
    g_celebrating = 0;
    g_resultClass = 0;
}

// Run this before the finish step, which reads the places written here.
void al_raceupdateplaces(PomiRaceWork* work) {
    if (work == nullptr) return;
    PomiRaceBoard& b = work->board;
    uint8_t front[kFrontPlaces];
    // The front three are copied before sorting, since the sort overwrites the order and a change
    // could not be seen afterwards.
    std::memcpy(front, b.order, sizeof front);
    SortBoard(work, al_getracecourse());
    for (int32_t p = 0; p < kFrontPlaces; ++p)
        if (b.order[p] != front[p]) b.plateScale[p] = kPlateChanged;
    for (int32_t p = 0; p < kRaceLanes; ++p) {
        const float rest = RestScale(p);
        if (b.plateScale[p] > rest) {
            // A changed front plate shrinks from 1.45 to its rest of 1.15 at 0.02 a call, so the
            // swell lasts about 15 calls. The clamp stops it dropping below rest.
            b.plateScale[p] -= kPlateFall;
            if (b.plateScale[p] < rest) b.plateScale[p] = rest;
        }
    }
    b.blinkAngle += kBlinkStep;
    if (b.blinkAngle > kBlinkWrap) b.blinkAngle = 0;
    ++b.frames;
    for (int32_t p = 0; p < kRaceLanes; ++p)
        work->racers[b.order[p] & 7].place = static_cast<uint8_t>(p);
}

int32_t al_racegetlaneatplace(const uint8_t* order, int32_t place) {
    return order != nullptr && place >= 0 && place <= kLastPlace ? order[place] : -1;
}

// The average covers every lane, including racers that have finished. al_racepacerule measures
// leads against it.
void al_raceaverageprogress(PomiRaceWork* work) {
    if (work == nullptr) return;
    float sum = 0.0f;
    for (const PomiRacer& r : work->racers)
        sum += r.progress;
    work->averageProgress = sum / static_cast<float>(kRaceLanes);
}

void al_raceclockclear(PomiRaceClock* clock) {
    if (clock == nullptr) return;
    clock->frames = 0;
    clock->seconds = 0;
    clock->minutes = 0;
}

void al_raceclocktick(PomiRaceClock* clock) {
    if (clock == nullptr) return;
    if (++clock->frames >= 60) {
        clock->frames = 0;
        // The carry runs upwards: 0 minutes, 59 seconds and 59 frames become 1 minute exactly.
        if (++clock->seconds >= 60) {
            clock->seconds = 0;
            ++clock->minutes;
        }
    }
    // Minutes stick at 100, so the byte never wraps to 0 and a very long race cannot turn into a
    // short time.
    if (clock->minutes > 99) clock->minutes = 100;
}

void al_racecheerinit(PomiRaceCheer* cheer) {
    if (cheer == nullptr) return;
    // The first chance comes 1200 to 1799 frames into the phase, about 20 to 30 seconds at 60
    // frames a second.
    cheer->timer =
        static_cast<uint16_t>(kFirstChanceAt + static_cast<int32_t>(Fraction() * kFirstChanceSpread));
    cheer->state = 0;
    cheer->bursts = 0;
    cheer->presses = 0;
    cheer->voiceCooldown = 0;
}

int32_t al_racecheeropen(const PomiRaceCheer* cheer) {
    return cheer != nullptr && cheer->state != 0 ? 1 : 0;
}

// State 0 waits, 1 offers the chance, 2 runs the burst and 3 sets the next wait. The timer changes
// meaning with the state: in 0 it is a phaseFrames value to wait for, while in 1 and 2 it counts
// calls.
void al_racecheerstep(PomiRaceCheer* cheer, PomiRaceWork* work) {
    if (cheer == nullptr || work == nullptr) return;
    PomiRacer& chosen = work->racers[cheer->lane & 7];
    const bool pressed = CheerPressed();
    if (cheer->state == 1 || cheer->state == 2) {
        if (const TaskWork* w = al_racergetwork(&chosen)) {
            // The flash lands up to 2.5 units either side of the racer in x and z, and 2.5 above
            // its position.
            const VECTOR at = {w->position.x + Fraction() * 5.0f - 2.5f, w->position.y + 2.5f,
                               w->position.z + Fraction() * 5.0f - 2.5f};
            CreateFlashEffect(&at, 0.25f, 0.25f);
        }
    }
    switch (cheer->state) {
    case 0: {
        // True when the last chosen lane holds an entrant that is not generated and the racer in
        // place 6 has finished, which leaves only the last place to pick.
        const bool lastRunner =
            work->lanes[cheer->lane & 7].kind != kGeneratedKind &&
            al_racerhasfinished(
                &work->racers[al_racegetlaneatplace(work->board.order, kLastPlace - 1) & 7]) != 0;
        if (work->phaseFrames <= cheer->timer) {
            // After a name call the cooldown of 4 runs down through 0, so the next press counts on
            // the fifth call. Resetting it to 0 keeps the signed byte from running down and
            // wrapping.
            if (--cheer->voiceCooldown < 0) {
                cheer->voiceCooldown = 0;
                if (pressed) {
                    const int32_t lane = work->focusedLane;
                    // Lanes 0 to 6 use sounds 691 to 697; lane 7 or no focus falls to 698.
                    PlaySE(lane >= 0 && lane < kRaceLanes - 1 ? kNameCallFirst + lane : kNameCallLast,
                           nullptr, 1, 0);
                    cheer->voiceCooldown = kNameCallGap;
                }
            }
            break;
        }
        int32_t place = kLastPlace;
        if (!lastRunner) {
            const int32_t a = host::rand() % kRaceLanes, b = host::rand() % kRaceLanes;
            // Taking the larger of two draws favours the rear: of 64 pairs with eight lanes, 15
            // give place 7 and one gives place 0.
            place = a > b ? a : b;
        }
        cheer->lane = static_cast<uint8_t>(al_racegetlaneatplace(work->board.order, place) & 7);
        // Generated racers lose half of their draws. This break and the next leave state 0 with
        // its time already passed, so the following call draws again.
        if (work->lanes[cheer->lane].kind == kGeneratedKind && Fraction() < 0.5f) break;
        const PomiRacer& r = work->racers[cheer->lane];
        if (al_racerhasfinished(&r) != 0 || r.state == kRacerToFinishPoint || r.state == kRacerHeld ||
            (r.flags & kRacerClimbing) != 0)
            break;
        work->focusedLane = static_cast<int8_t>(cheer->lane);
        al_racesetcameramode(work, kFollowCamera);
        PlaySE(kChanceSound, nullptr, 1, 0);
        cheer->state = 1;
        cheer->timer = 0;
        break;
    }
    case 1:
        ++cheer->timer;
        // Moving the focus to another lane gives the chance up; otherwise it lapses after 120
        // calls.
        if (cheer->lane != work->focusedLane || cheer->timer >= kChanceFrames) {
            cheer->state = 3;
        } else if (pressed) {
            if (cheer->lane < kAnnouncedLanes)
                al_playcheervoice(cheer->lane, (chosen.flags & kRacerStopped) != 0 ? 1 : 0);
            cheer->bursts = 0;
            cheer->presses = 0;
            cheer->timer = 0;
            cheer->voiceCooldown = 0;
            cheer->state = 2;
            al_racercalm(&chosen);
        }
        break;
    case 2: {
        // Set again on each call because al_racerspeedcap clears the flag when it uses it; set
        // once, the dash would last a single speed check.
        chosen.flags |= kRacerDashing;
        work->flags |= kRaceCheerBurst;
        if (--cheer->voiceCooldown < 0) cheer->voiceCooldown = 0;
        // Three presses make a round and restart the timer. The burst ends once a round takes more
        // than about 30 calls, or on the fifth round, so 15 presses are the most it can use.
        if (pressed && ++cheer->presses >= kBurstRoundPresses) {
            cheer->presses = 0;
            cheer->timer = 0;
            ++cheer->bursts;
        }
        const uint16_t before = cheer->timer++;
        if (before > kBurstTimer || cheer->bursts > kBurstRounds) cheer->state = 3;
        break;
    }
    case 3:
        // The next chance opens 420 to 899 phase frames from now.
        cheer->timer = static_cast<uint16_t>(work->phaseFrames + kNextChanceAfter +
                                             static_cast<int32_t>(Fraction() * kNextChanceSpread));
        cheer->state = 0;
        break;
    default:
        cheer->state = 3;
        break;
    }
}

void al_racepacerule(PomiRaceWork* work) {
    if (work == nullptr) return;
    for (PomiRacer& r : work->racers) {
        if (al_racerisrunning(&r) == 0 || r.state == kRacerToFinishPoint) continue;
        const float d = r.progress - work->averageProgress;
        // With an average of 400, a racer at 570 leads by 170 and becomes kRacerTooFar. While a
        // cheer is open no lead counts, and a held racer is let go.
        if (d > kPaceLead && work->cheer.state == 0) {
            if (r.state != kRacerHeld) r.state = kRacerTooFar;
        } else if (r.state == kRacerHeld) {
            r.state = kRacerGo;
        }
    }
}

void al_racefinishstep(PomiRaceWork* work) {
    if (work == nullptr) return;
    const float length = al_racecourselength(al_getracecourse());
    const int32_t mode = al_getracemode();
    // Lanes without an entrant count as done from the start. With two entrants in eight lanes the
    // count begins at 6 and the phase ends when both have finished.
    int32_t count = kRaceLanes - work->entrantCount;
    for (int32_t lane = 0; lane < kRaceLanes; ++lane) {
        PomiRacer& r = work->racers[lane];
        if (FinishLane(work, r, length)) {
            if (r.place == 0) {
                PlaySE(kWinnerSound, nullptr, 1, 0);
                work->previousFocusedLane = work->focusedLane;
                work->focusedLane = static_cast<int8_t>(lane);
                al_racesetcameramode(work, kWinnerCamera);
            }
            if (work->lanes[lane].kind != kGeneratedKind) {
                // Outside the debug mode the first entrant home that is not generated ends the
                // race phase at once; the debug mode waits for the full count below.
                if (mode != kDebugRaceMode) EnterPhase(work, kRacePhaseFinish);
                // Records are written only when the winner is such an entrant, so a generated
                // winner leaves times and rewards alone.
                if (r.place == 0) WriteRecords(work);
            }
        }
        if (work->lanes[lane].kind != kGeneratedKind && al_racerhasfinished(&r) != 0) ++count;
    }
    if (count == kRaceLanes) EnterPhase(work, kRacePhaseFinish);
}

// Lets the remaining racers reach their finish state after the result is settled, without sounds,
// records or phase changes.
void al_racelatefinishstep(PomiRaceWork* work) {
    if (work == nullptr) return;
    const float length = al_racecourselength(al_getracecourse());
    for (PomiRacer& r : work->racers)
        FinishLane(work, r, length);
}

void al_raceawardmedal(PomiRaceWork* work) {
    if (work == nullptr || (work->flags & kRaceJewelWon) == 0) return;
    const int32_t course = al_getracecourse();
    if (course < 0 || course > kLastCourse) return;
    // The medal byte is picked by course, so course 3 writes 14 into the record of the lane in
    // place 0.
    if (PomiRecord* record = LaneRecord(work, al_racegetlaneatplace(work->board.order, 0)))
        PomiPutU8(record, kMedalAt, kCourseMedals[course]);
}

void al_raceprizeorjingle(PomiRaceWork* work) {
    if (work == nullptr) return;
    if ((work->flags & kRaceJewelWon) != 0) {
        PlaySE(kJewelSound, nullptr, 1, 0);
        al_raceshowprize(al_getracecourse());
    } else if (al_getracemode() == kJewelRaceMode) {
        PlaySE(kLostSound, nullptr, 1, 0);
    }
}

int32_t al_raceemblemstep(PomiRaceWork* work) {
    if (work == nullptr) return 0;
    const int32_t level = CurrentLevel;
    // Only the gardens' own race levels carry emblems; the debug entry's level wins none.
    if (level < kFirstRaceLevel || level > kLastRaceLevel) return 0;
    const int32_t character = GetPlayerCharacter(0);
    const int32_t slot = al_getracecourse();
    SaveData& save = GetSaveData();
    // An emblem already won returns 0 before anything is shown, so a repeat win does not enter the
    // notices phase.
    if (IsEmblemWon(save, character, level, slot) != 0) return 0;
    SetEmblemWon(save, character, level, slot);
    CreateEmblemGetDisplay();
    EnterPhase(work, kRacePhaseNotices);
    if (CheckUnlockNotice() != 0) StartUnlockNotice();
    return 1;
}

void al_racestartcelebration() {
    g_celebrating = 1;
    // The result is read once here and kept, so al_racegetresultclass gives the same answer until
    // the next start or board reset.
    g_resultClass = al_getpodiumresult();
}

int32_t al_raceiscelebrating() {
    return g_celebrating;
}

int32_t al_racegetresultclass() {
    return g_resultClass;
}
