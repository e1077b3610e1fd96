/*
 * Steers a race lane's racer: each frame al_racerstep advances the race state, then runs the toy
 * act, the mood, the course section and the guide that picks the aim point. These routines post a
 * one-shot command and raise flags in the racer record, and the command is collected through
 * al_racertakecommand. Toy acts live in a single action slot, whose step and frame count they
 * share with the go-to, approach and hold helpers. The record and its creature may arrive in
 * either order, so body and work count only once the linked flag is set.
 */
#include "garden/racer.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "content/racestadium.h"
#include "garden/racecamera.h"
#include "garden/racecourse.h"
#include "garden/racerbehave.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.283184f;
// Angles count 65536 to a full turn, so 182 is about one degree, 364 about two and 1819 about ten.
constexpr int32_t kWeaveStep = 182;
constexpr float kAimAhead = 25.0f;
constexpr float kCameraNearSq = 25.0f;
constexpr int32_t kAimTolerance = 1819;
constexpr int32_t kMoodFrames = 300;
constexpr int32_t kGainCap = 200;
constexpr float kGravity = 0.05f;
constexpr int32_t kTiltStep = 364;
constexpr int32_t kTiltStepZ = 182;

// Indexed by place, 0 first: the first three stand highest, and places 3 to 7 form a row at one
// height, 7.5 apart in z.
constexpr VECTOR kPodium[8] = {{-84.0f, 22.5f, 366.0f}, {-73.0f, 18.4f, 354.0f}, {-68.0f, 15.0f, 369.0f},
                               {-47.0f, 12.5f, 370.0f}, {-47.0f, 12.5f, 362.5f}, {-47.0f, 12.5f, 355.0f},
                               {-47.0f, 12.5f, 347.5f}, {-47.0f, 12.5f, 340.0f}};

// Toy acts.
enum : uint8_t {
    kToyActBox = 1,
    kToyActPopped = 2,
    kToyActCatch = 3,
    kToyActBall = 4,
    kToyActPlay = 5,
};
// Toy kinds carried in act 5.
enum : uint8_t {
    kToyCan = 3,
    kToyBugle = 4,
    kToyScoop = 5,
};

int32_t RandomHeading() {
    return static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * 65536.0f);
}

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

Task* RacerTask(const PomiRacer* r) {
    const PomiRacerBody* b = al_racergetbody(r);
    return b != nullptr ? b->task : nullptr;
}

// Fills a cleared slot, so al_racerstep can call the routine without asking whether an action is
// set.
void EmptyRoutine(PomiRacer*) {}

void Forget(PomiRacer* r) {
    r->toy.toy = nullptr;
    r->toy.kind = kNoToy;
    r->toy.pendingAct = kNoToy;
}

// Act state 2 keeps PickToyAct from starting anything until it returns to 0, as al_racersettoy
// makes it do. The toy link is lost here, so a last command to the toy has to be sent before this
// call.
void Finish(PomiRacer* r) {
    al_racerclearaction(&r->action);
    Forget(r);
    r->toy.actState = 2;
}

// Asked first by each act: a pending act of none means the toy link was withdrawn while the act
// ran. The slot is emptied, and act state 0 lets another act start.
bool GaveUp(PomiRacer* r) {
    if (r->toy.pendingAct != kNoToy) return false;
    al_racerclearaction(&r->action);
    r->toy.actState = 0;
    return true;
}

VECTOR ToyPosition(const PomiRacer* r) {
    if (r->toy.toy != nullptr && r->toy.toy->work != nullptr) return r->toy.toy->work->position;
    return r->work != nullptr ? r->work->position : VECTOR{};
}

// Step 0 turns the racer to the toy; step 1 holds the open-box command for 420 frames. Frames must
// go back to 0 between the steps, because al_racerhold posts its command only while the count is
// 0.
void ActBox(PomiRacer* r) {
    if (GaveUp(r)) return;
    const VECTOR at = ToyPosition(r);
    if (r->action.step == 0) {
        if (al_racerapproach(r, &at, 120) != 0) {
            r->action.step = 1;
            r->action.frames = 0;
        }
        return;
    }
    al_racersetaim(r, &at);
    // Tested before the hold counts this frame, so the toy is asked once, after 60 frames of
    // holding; an answer other than 1 ends the act early.
    if (r->action.frames == 60 && al_toycommand(r->toy.toy, RacerTask(r), 1, 0) != 1) {
        Finish(r);
        return;
    }
    if (al_racerhold(r, 420, kRacerCmdOpenBox) != 0) Finish(r);
}

void ActPopped(PomiRacer* r) {
    if (GaveUp(r)) return;
    VECTOR at{};
    if (al_getpoppedposition(&at, r->lane) == 0 || al_racergoto(r, &at, 3.0f, 120) != 0) {
        al_racerclearaction(&r->action);
        r->toy.actState = 2;
    }
}

// The first step of a toy action: once at the toy, the toy takes the command (the next step follows) or
// refuses it (the action is dropped).
void ApproachToy(PomiRacer* r, const VECTOR& at, int32_t code, int32_t kind) {
    if (al_racerapproach(r, &at, 120) == 0) return;
    if (al_toycommand(r->toy.toy, RacerTask(r), code, kind) == 1) {
        r->action.step = 1;
        r->action.frames = 0;
    } else {
        al_racerclearaction(&r->action);
        r->toy.actState = 2;
    }
}

void ActCatch(PomiRacer* r) {
    if (GaveUp(r)) return;
    const VECTOR at = ToyPosition(r);
    if (r->action.step == 0) {
        ApproachToy(r, at, 3, 1);
        return;
    }
    al_racersetaim(r, &at);
    const int32_t h = al_racerhold(r, 60, kRacerCmdCatch);
    if (h == 0) return;
    // 1 means the full 60 frames were held; 3, from a racer no longer running, skips both the
    // toy's command and the mood.
    if (h == 1) {
        al_toycommand(r->toy.toy, RacerTask(r), 4, 1);
        // The product is cut to a whole number: a draw of 0.5 gives 1.5 and so mood 1, while a
        // draw below a third gives 0, no mood.
        r->mood = static_cast<uint8_t>(Random01() * 3.0f);
        r->moodFrames = 0;
    }
    Finish(r);
}

void ActBall(PomiRacer* r) {
    if (GaveUp(r)) {
        r->command = kRacerCmdRun;
        return;
    }
    if (r->action.step == 0) {
        const VECTOR at = ToyPosition(r);
        ApproachToy(r, at, 5, 2);
        return;
    }
    // Posted again each frame, because al_racergoto replaces it with stand while the frame count
    // is still 0.
    r->command = kRacerCmdPush;
    const VECTOR goal = al_racegoalpoint(r->lane);
    if (al_racergoto(r, &goal, 10.0f, 1800) != 0 || r->progress > 216.0f) {
        al_toycommand(r->toy.toy, RacerTask(r), 6, 2);
        Finish(r);
        // Comes last so that it replaces the stand command al_racergoto leaves on arrival.
        r->command = kRacerCmdRun;
    }
}

// Carries the toy along with one body part of the racer: part 4 for the bugle, part 7 for other
// kinds. The part position is an offset added to the racer's own position; if it cannot be had,
// the toy sits at the racer's position and keeps its angle.
void PlaceToy(PomiRacer* r) {
    Task* toy = r->toy.toy;
    if (toy == nullptr || toy->work == nullptr || r->work == nullptr) return;
    VECTOR offset{};
    const int32_t node = r->toy.kind == kToyBugle ? 4 : 7;
    const bool have = al_racerpartposition(&offset, r->work, r->body, node) != 0;
    const int32_t heading = -r->work->angle.y;
    if (have) {
        if (r->toy.kind == kToyCan || r->toy.kind == kToyBugle)
            toy->work->angle = ANGLE3{0, heading, 0};
        else if (r->toy.kind == kToyScoop) {
            toy->work->angle = ANGLE3{16384, heading, 16384};
            offset.x -= 0.2f;
        } else {
            toy->work->angle = ANGLE3{-18204, heading, 0};
        }
    } else {
        offset = VECTOR{};
    }
    const VECTOR& p = r->work->position;
    toy->work->position = VECTOR{p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

// Turns first and then holds, as the box act does, with the hold time, the command and the closing
// toy command chosen by kind. A racer found dashing during the turn drops the act but keeps its
// toy link.
void ActPlay(PomiRacer* r) {
    if (GaveUp(r)) return;
    if (r->action.step == 0) {
        if ((r->flags & kRacerDashing) != 0) {
            al_racerclearaction(&r->action);
            r->toy.actState = 2;
            return;
        }
        if (r->toy.toy == nullptr) {
            al_racerclearaction(&r->action);
            return;
        }
        const VECTOR at = ToyPosition(r);
        if (al_racerapproach(r, &at, 120) != 0) {
            r->action.step = 1;
            r->action.frames = 0;
        }
        return;
    }
    int32_t limit = 420, command = kRacerCmdScoop, closing = 12;
    if (r->toy.kind == kToyCan) {
        limit = 480;
        command = kRacerCmdCan;
        closing = 8;
    } else if (r->toy.kind == kToyBugle) {
        limit = 540;
        command = kRacerCmdBugle;
        closing = 10;
    } else if (r->toy.kind != kToyScoop) {
        closing = 0;
    }
    PlaceToy(r);
    if (al_racerhold(r, limit, command) == 0) return;
    if (closing != 0) al_toycommand(r->toy.toy, RacerTask(r), closing, r->toy.kind);
    Finish(r);
    r->command = kRacerCmdRun;
}

void PickToyAct(PomiRacer* r) {
    if (r->toy.actState != 0) return;
    switch (r->toy.pendingAct) {
    case kToyActBox:
        al_racerforceaction(&r->action, ActBox);
        break;
    case kToyActPopped:
        // al_racersettoy leaves the toy as it was for this act, so the command goes to the toy
        // linked earlier.
        al_toycommand(r->toy.toy, RacerTask(r), 2, 0);
        al_racerforceaction(&r->action, ActPopped);
        break;
    case kToyActCatch:
        al_racerforceaction(&r->action, ActCatch);
        break;
    case kToyActBall:
        al_racerforceaction(&r->action, ActBall);
        break;
    case kToyActPlay:
        al_racerforceaction(&r->action, ActPlay);
        break;
    default:
        return;
    }
    r->toy.actState = 1;
}

// Leaves the dashing flag alone, so a caller ending mood 2 has to lower it too.
void EndMood(PomiRacer* r) {
    r->mood = 0;
    r->moodFrames = 0;
}

void MoodStep(PomiRacer* r) {
    if (r->mood == 1) {
        if (r->moodFrames == 0) r->command = kRacerCmdMood;
        ++r->moodFrames;
        // Stand or run in the command field means something else has redirected the racer, which
        // ends the mood. A command already taken reads as none and does not.
        if (r->command == kRacerCmdStand || r->command == kRacerCmdRun) {
            EndMood(r);
        } else if (r->moodFrames > kMoodFrames) {
            r->command = kRacerCmdStand;
            EndMood(r);
        }
    } else if (r->mood == 2) {
        if (r->moodFrames == 0) r->flags |= kRacerDashing;
        ++r->moodFrames;
        if (r->moodFrames > kMoodFrames) {
            r->flags &= static_cast<uint16_t>(~kRacerDashing);
            EndMood(r);
        }
    }
}

// Moves the section until progress lies between the previous section's threshold and its own. With
// thresholds of, say, 50, 120 and 200, progress 130 takes section 0 to 2, and dropping to 100
// takes it back to 1. The last section has no way forward, however large progress grows.
void SectionStep(PomiRacer* r) {
    for (;;) {
        const PomiRaceSection* cur = al_racesection(r->section);
        const PomiRaceSection* prev = r->section > 0 ? al_racesection(r->section - 1) : nullptr;
        if (prev != nullptr && r->progress < prev->threshold)
            --r->section;
        else if (cur != nullptr && r->progress >= cur->threshold && r->section < kRaceSections - 1)
            ++r->section;
        else
            break;
    }
}

// Takes the first case that applies: the fixed finish point, an aim set by al_racersetaim, a held
// aim, or a point ahead on the nearest path. The first three leave the main path as the path
// index; the finish point and the held aim also leave progress as it was.
void Guide(PomiRacer* r, PomiRacePath* path, int32_t course) {
    r->pathIndex = kRaceMainPath;
    PomiRacerBody* body = r->body;
    TaskWork* work = r->work;
    if (r->state == kRacerToFinishPoint && path->finish.x != kNoFinishX) {
        body->aim = path->finish;
        r->headingOffset = 0;
        return;
    }
    PomiRacePathHit hit{};
    // The flag lasts one frame, so an action that wants to keep its aim has to set it again each
    // frame. Progress is still measured here, and a hold flag raised as well waits for the next
    // frame.
    if ((r->flags & kRacerAimSet) != 0) {
        r->flags &= static_cast<uint16_t>(~kRacerAimSet);
        al_racefindnearestpath(path, &work->position, &hit, 0, course);
        r->progress = hit.distance;
        return;
    }
    if ((r->flags & kRacerHoldAim) != 0) {
        r->flags &= static_cast<uint16_t>(~kRacerHoldAim);
        return;
    }
    const int32_t mode = (r->flags & kRacerNoSidePath0) != 0 && work->mode != kRacerSwim ? 0 : 1;
    al_racefindnearestpath(path, &work->position, &hit, mode, course);
    r->progress = hit.distance;
    r->headingOffset += kWeaveStep;
    const PathRecord* chosen = path->paths != nullptr ? path->paths[hit.path] : nullptr;
    if (chosen != nullptr) {
        PathSample s{};
        s.distance = hit.distance + kAimAhead;
        // Near the end the aim stays on the path: at 390 of 400, 25 ahead would be 415, so 400 is
        // used.
        if (s.distance > chosen->total) s.distance = chosen->total;
        if (GetPathPointAtDistance(chosen, &s) != 0) body->aim = s.position;
    }
    r->pathIndex = static_cast<uint8_t>(hit.path);
}

// Line-up, too-far, go, finish and results last one call: each posts its command and moves on to
// the state that follows. Held and on-podium post theirs again each frame.
void StateStep(PomiRacer* r) {
    switch (r->state) {
    case kRacerLineUp:
        r->state = kRacerInLine;
        r->command = kRacerCmdLineUp;
        break;
    case kRacerTooFar:
        r->state = kRacerHeld;
        r->command = kRacerCmdJog;
        break;
    case kRacerHeld:
        r->command = kRacerCmdJog;
        break;
    case kRacerGo:
        r->state = kRacerRunning;
        r->command = kRacerCmdRun;
        break;
    case kRacerFinish:
        r->state = kRacerCelebrating;
        r->command = kRacerCmdFinish;
        break;
    case kRacerResults: {
        r->state = kRacerOnPodium;
        r->command = kRacerCmdPodium;
        TaskWork* w = al_racergetwork(r);
        PomiRacerBody* b = al_racergetbody(r);
        if (w != nullptr && b != nullptr) {
            w->position = al_racepodiumpoint(r->place);
            // The previous position moves too and the velocity is cleared, so the jump to the
            // podium is not carried on as movement.
            b->previous = w->position;
            b->velocity = VECTOR{};
            if (b->pomi != nullptr && b->pomi->work != nullptr) b->pomi->work->position = w->position;
        }
        break;
    }
    case kRacerOnPodium:
        r->command = kRacerCmdPodium;
        break;
    default:
        break;
    }
}

} // namespace

PomiRacer* al_racerofwork(const TaskWork* work) {
    return work != nullptr ? static_cast<PomiRacer*>(work->user0.p) : nullptr;
}

VECTOR al_racepodiumpoint(int32_t place) {
    return kPodium[place & 7];
}

// This and al_racerlink may come in either order; whichever is second raises the linked flag.
// Without an early link the pointers are cleared, and the record has no creature until
// al_racerlink supplies one.
void al_racerattach(PomiRacer* racer, int32_t lane) {
    racer->flags |= kRacerInUse;
    if ((racer->flags & kRacerLinkedEarly) != 0) {
        racer->flags = static_cast<uint16_t>((racer->flags & ~kRacerLinkedEarly) | kRacerLinked);
    } else {
        racer->body = nullptr;
        racer->work = nullptr;
    }
    al_racerreset(racer, lane);
}

void al_racerlink(PomiRacer* racer, TaskWork* work, PomiRacerBody* body) {
    racer->flags |= kRacerLinkedEarly;
    racer->body = body;
    racer->work = work;
    if ((racer->flags & kRacerInUse) != 0) racer->flags |= kRacerLinked;
}

void al_racerunlink(PomiRacer* racer) {
    racer->flags &= static_cast<uint16_t>(~(kRacerInUse | kRacerLinkedEarly | kRacerLinked));
    racer->body = nullptr;
    racer->work = nullptr;
}

void al_racerfreepomi(PomiRacer* racer) {
    if (racer->body != nullptr) {
        Task* task = racer->body->task;
        FreeTask(task);
    }
    racer->flags = 0;
}

int32_t al_racerhaspomi(const PomiRacer* racer) {
    return (racer->flags & kRacerLinked) != 0 ? 1 : 0;
}

PomiRacerBody* al_racergetbody(const PomiRacer* racer) {
    return (racer->flags & kRacerLinked) != 0 ? racer->body : nullptr;
}

TaskWork* al_racergetwork(const PomiRacer* racer) {
    return (racer->flags & kRacerLinked) != 0 ? racer->work : nullptr;
}

void al_racerreset(PomiRacer* racer, int32_t lane) {
    racer->progress = 0.0f;
    racer->rise = 0.0f;
    racer->lane = static_cast<uint8_t>(lane);
    racer->section = 0;
    // 0x37 keeps in-use, both link flags, hold-aim and emitted, so a reset does not unlink the
    // creature; the others, such as dashing and approaching, are dropped.
    racer->flags &= 0x37;
    racer->headingOffset = RandomHeading();
    racer->pathIndex = kRaceMainPath;
    racer->mood = 0;
    racer->moodFrames = 0;
    racer->state = kRacerLineUp;
    racer->command = kRacerCmdNone;
    racer->courseStage = 0;
    al_racerclearaction(&racer->action);
    racer->toy.toy = nullptr;
    racer->toy.kind = kNoToy;
    racer->toy.pendingAct = kNoToy;
    racer->toy.actState = 0;
    al_racersplashinit(racer);
}

// Covers states 4 to 9, so too-far and held racers count as running too, and also the run to the
// finish point.
int32_t al_racerisrunning(const PomiRacer* racer) {
    return (racer->state >= 4 && racer->state <= kRacerRunning) || racer->state == kRacerToFinishPoint ? 1
                                                                                                       : 0;
}
int32_t al_racerhasfinished(const PomiRacer* racer) {
    return racer->state == kRacerFinish || racer->state == kRacerCelebrating ? 1 : 0;
}
int32_t al_racerisonpodium(const PomiRacer* racer) {
    return racer->state == kRacerResults || racer->state == kRacerOnPodium ? 1 : 0;
}
int32_t al_racergetplace(const PomiRacer* racer) {
    return racer->place;
}
int32_t al_racergetpath(const PomiRacer* racer) {
    return racer->pathIndex;
}
int32_t al_racerisfocused(const PomiRacer* racer) {
    const PomiRaceWork* w = al_getracework();
    return w != nullptr && w->focusedLane == racer->lane ? 1 : 0;
}

int32_t al_racertakecommand(PomiRacer* racer, int32_t code) {
    if (racer == nullptr || racer->command != code) return 0;
    racer->command = kRacerCmdNone;
    return 1;
}

void al_racersetaim(PomiRacer* racer, const VECTOR* point) {
    racer->flags |= kRacerAimSet;
    if (racer->body != nullptr) racer->body->aim = *point;
    racer->headingOffset = 0;
}

void al_racersetaimnow(PomiRacer* racer, const VECTOR* point) {
    al_racersetaim(racer, point);
    if (al_racerhaspomi(racer) != 0) al_racefaceaim(racer->work, racer->body);
}

void al_racerholdaim(PomiRacer* racer) {
    racer->flags |= kRacerHoldAim;
}

// The emitted flag makes al_racerstep skip its own emitter update once, so the emitter is not
// updated a second time without points.
void al_raceremitnow(PomiRacer* racer, const VECTOR* a, const VECTOR* b) {
    racer->flags |= kRacerEmitted;
    al_emittersetflags(racer, kParticleStart);
    al_emitterupdate(racer, a, b);
}

// Heading 0 looks along +x: for an aim straight along +x, atan2 gives a quarter turn, 16384, and
// the same 16384 is taken off again.
void al_racefaceaim(TaskWork* work, PomiRacerBody* body) {
    if (work == nullptr || body == nullptr) return;
    const float a = std::atan2(body->aim.x - work->position.x, body->aim.z - work->position.z);
    work->angle.y = static_cast<int32_t>(a * 65536.0f / kTwoPi) - 16384;
}

// The difference is cut to 16 bits, which gives the short way round: heading 65000 with an aim
// along +x, heading 0, gives -536 rather than 65000. Out is not written when the answer is 0.
int32_t al_raceangletoaim(const Task* task, int32_t* out) {
    if (task == nullptr || task->work == nullptr) return 0;
    const PomiRacerBody* body = al_racerbodyof(task);
    if (body == nullptr) return 0;
    const TaskWork* w = task->work;
    const float a = std::atan2(body->aim.x - w->position.x, body->aim.z - w->position.z);
    *out = static_cast<int16_t>(w->angle.y - static_cast<int32_t>(a * 65536.0f / kTwoPi) + 16384);
    return 1;
}

// The dashing flag is tied to mood 2, so it is tested before the mood number is cleared.
void al_racercalm(PomiRacer* racer) {
    if (racer->mood == 2) racer->flags &= static_cast<uint16_t>(~kRacerDashing);
    if (racer->mood != 0) racer->command = kRacerCmdRun;
    EndMood(racer);
}

// Act 0 withdraws the link, but only when both toy and kind match the linked ones. Each call puts
// act state back to 0, which lets PickToyAct start a new act after a finished one.
int32_t al_racersettoy(PomiRacer* racer, int32_t act, Task* toy, int32_t kind) {
    racer->toy.actState = 0;
    if (act == 0) {
        if (toy == racer->toy.toy && kind == racer->toy.kind) Forget(racer);
    } else if (act == kToyActPopped) {
        racer->toy.pendingAct = kToyActPopped;
    } else {
        racer->toy.pendingAct = static_cast<uint8_t>(act);
        racer->toy.toy = toy;
        racer->toy.kind = static_cast<uint8_t>(kind);
    }
    return 1;
}

void al_racerdroptoy(PomiRacer* racer) {
    if (racer->toy.toy != nullptr) {
        al_toycommand(racer->toy.toy, RacerTask(racer), 0, racer->toy.kind);
        Forget(racer);
    }
    al_racerclearaction(&racer->action);
}

// An equal priority is refused, so an action in the slot gives way only to a higher one.
int32_t al_racerofferaction(PomiRacerAction* slot, PomiRacerRoutine routine, int32_t priority) {
    if (slot->priority >= priority) return 0;
    slot->priority = static_cast<uint8_t>(priority);
    slot->step = 0;
    slot->frames = 0;
    slot->routine = routine;
    return 1;
}

// Replaces whatever is in the slot without comparing priorities. From an empty slot the priority
// becomes 1, so a later offer needs 2 or more.
void al_racerforceaction(PomiRacerAction* slot, PomiRacerRoutine routine) {
    ++slot->priority;
    slot->step = 0;
    slot->frames = 0;
    slot->routine = routine;
}

void al_racerclearaction(PomiRacerAction* slot) {
    slot->priority = 0;
    slot->step = 0;
    slot->frames = 0;
    slot->routine = EmptyRoutine;
}

// These numbers differ from the pending-act codes: the box act is 1 there and 3 here.
int32_t al_racergetactionkind(const PomiRacer* racer) {
    const PomiRacerRoutine r = racer->action.routine;
    if (r == ActPlay) return 1;
    if (r == ActCatch) return 2;
    if (r == ActBox) return 3;
    if (r == ActPopped) return 4;
    if (r == ActBall) return 5;
    return 0;
}

void al_racerstep(PomiRacer* racer, PomiRacePath* path, int32_t course) {
    const bool linked = al_racerhaspomi(racer) != 0;
    if (linked) {
        const VECTOR& c = al_racecamerapose()->position;
        const VECTOR& p = racer->work->position;
        const float dx = c.x - p.x, dy = c.y - p.y, dz = c.z - p.z;
        // Squared distance against 25: within 5 units of the camera the shadow is off.
        if (dx * dx + dy * dy + dz * dz < kCameraNearSq)
            racer->flags &= static_cast<uint16_t>(~kRacerShadow);
        else
            racer->flags |= kRacerShadow;
    }
    // Runs before the link test, so the race state moves on even for a lane without a creature.
    StateStep(racer);
    if (!linked) return;
    // Toy acts come before the guide because they raise the aim flag that it reads in the same
    // frame.
    if (al_racerisrunning(racer) != 0 && racer->state != kRacerToFinishPoint) {
        PickToyAct(racer);
        if (racer->action.routine != nullptr) racer->action.routine(racer);
    }
    MoodStep(racer);
    // Works from the progress left by earlier frames, since the guide measures it anew only
    // afterwards.
    SectionStep(racer);
    Guide(racer, path, course);
    if ((racer->flags & kRacerEmitted) != 0)
        racer->flags &= static_cast<uint16_t>(~kRacerEmitted);
    else
        al_emitterupdate(racer, nullptr, nullptr);
    al_emitterdraw(racer);
}

// Answers 0 on the way, 1 on arrival and 2 once the limit is passed, which wins if both fall in
// one frame. Only x and z count for the distance, and a racer without a work counts as arrived.
int32_t al_racergoto(PomiRacer* racer, const VECTOR* point, float radius, int32_t limit) {
    if (racer->action.frames == 0) racer->command = kRacerCmdStand;
    bool arrived = true;
    if (racer->work != nullptr) {
        const float dx = point->x - racer->work->position.x, dz = point->z - racer->work->position.z;
        if (std::sqrt(dx * dx + dz * dz) > radius) {
            al_racersetaim(racer, point);
            arrived = false;
        }
    }
    ++racer->action.frames;
    if (racer->action.frames > limit) return 2;
    if (arrived) {
        racer->command = kRacerCmdStand;
        racer->headingOffset = RandomHeading();
        return 1;
    }
    return 0;
}

// Ends when the racer faces the point within about ten degrees, not when it gets near. The
// approaching flag stops al_racermove from moving it along x and z meanwhile. The limit matters
// only when the angle cannot be measured.
int32_t al_racerapproach(PomiRacer* racer, const VECTOR* point, int32_t limit) {
    if (racer->action.frames == 0) racer->command = kRacerCmdStand;
    racer->flags |= kRacerApproaching;
    al_racersetaim(racer, point);
    ++racer->action.frames;
    int32_t angle = 0;
    const bool measured = al_raceangletoaim(RacerTask(racer), &angle) != 0;
    if ((measured && angle >= -kAimTolerance && angle <= kAimTolerance) ||
        (!measured && racer->action.frames > limit)) {
        racer->flags &= static_cast<uint16_t>(~kRacerApproaching);
        racer->command = kRacerCmdStand;
        racer->headingOffset = RandomHeading();
        return 1;
    }
    return 0;
}

// Answers 0 while holding, 1 when the limit is passed and 3 if the racer is not running. With
// limit 60, counted from 0, the first 60 calls give 0 and the next gives 1.
int32_t al_racerhold(PomiRacer* racer, int32_t limit, int32_t command) {
    if (al_racerisrunning(racer) == 0) return 3;
    if (racer->action.frames == 0) racer->command = static_cast<uint8_t>(command);
    ++racer->action.frames;
    if (racer->action.frames > limit) {
        racer->command = kRacerCmdStand;
        racer->headingOffset = RandomHeading();
        return 1;
    }
    return 0;
}

// Pays the stored gains into the lane's entry by turns: in a cycle of 64 calls each of the three
// has two, so one call changes at most one field. Negative gains are set to 0 first and so take
// nothing away.
void al_racergainstep(TaskWork* work, PomiRacerBody* body) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr || body == nullptr) return;
    ++r->gainClock;
    for (int8_t& g : r->gains)
        if (g < 0) g = 0;
    PomiRaceEntry* e = body->entry;
    if (e == nullptr) return;
    const uint32_t low = r->gainClock & 63u;
    // The sum stops at 200 and the gain is spent either way: 198 plus 5 stores 200, and the other
    // 3 are lost.
    auto add = [&](uint8_t* field, int8_t* gain) {
        *field = static_cast<uint8_t>(std::min(kGainCap, *field + *gain));
        *gain = 0;
    };
    if (low == 0 || low == 30)
        add(&e->sleepiness, &r->gains[0]);
    else if (low == 10 || low == 40)
        add(&e->tiredness, &r->gains[1]);
    else if (low == 15 || low == 45)
        add(&e->spareValue, &r->gains[2]);
}

// Forces last one call. While the racer is approaching, x and z keep their position and velocity
// and their forces are thrown away, but gravity and vertical movement go on.
void al_racermove(PomiRacerBody* body, TaskWork* work) {
    const PomiRacer* r = al_racerofwork(work);
    body->velocity.y += body->force.y - kGravity;
    work->position.y += body->velocity.y;
    body->force.y = 0.0f;
    if (r == nullptr || (r->flags & kRacerApproaching) == 0) {
        body->velocity.x += body->force.x;
        body->velocity.z += body->force.z;
        work->position.x += body->velocity.x;
        work->position.z += body->velocity.z;
    }
    body->force.x = 0.0f;
    body->force.z = 0.0f;
}

// Follows the floor's slope while the lean flag is set and the floor probe hits; otherwise the
// racer returns to level, with z using half the step of x.
void al_racertilt(TaskWork* work, PomiRacerBody* body) {
    const PomiProbeHit& floor = body->probe.slot[kRacerProbeFloor];
    if ((work->flags & kRacerWorkLean) != 0 && floor.hit != 0) {
        work->angle.x = AdjustAngle(work->angle.x, floor.angleX, kTiltStep);
        work->angle.z = AdjustAngle(work->angle.z, floor.angleZ, kTiltStep);
    } else {
        work->angle.x = AdjustAngle(work->angle.x, 0, kTiltStep);
        work->angle.z = AdjustAngle(work->angle.z, 0, kTiltStepZ);
    }
}

// Written on each call that finds a racer, so losing contact returns it to 0.
void al_racercheckzone(TaskWork* work) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr) return;
    const CollisionInfo* c = work->collision;
    r->onZone = c != nullptr && (c->flags & CollisionHitNow) != 0 && al_racerinzone(c) == 1 ? 1 : 0;
}

void al_racerdrawextras(PomiRacerBody* body, TaskWork* work) {
    if (DrawsSkipped()) return;
    // Set before the tests below, so these blend modes hold even when no shadow is drawn.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const PomiRacer* r = al_racerofwork(work);
    if (r == nullptr || (r->flags & kRacerShadow) == 0) return;
    const PomiProbeHit& floor = body->probe.slot[kRacerProbeFloor];
    if (floor.hit == 0) return;
    OBJECT* shadow = RaceShadowObject();
    if (shadow == nullptr) return;
    const float ground = floor.coordinate;
    // Alpha and scale both fall with height: 5 units up gives h 0.35, alpha 0.3 and scale 0.316,
    // and from about 14.3 units up h stays at 1.
    const float h = std::clamp((work->position.y - ground) * 0.07f, 0.0f, 1.0f);
    float alpha = 1.0f - 2.0f * h;
    if (work->mode == kRacerSwim || (body->probe.flags & kProbeOnWater) != 0) alpha = -0.8f;
    const float scale = (0.5f - 0.3f * h) * 0.8f;
    SetCommonTexList();
    const float colour[4] = {alpha, -1.0f, -1.0f, -1.0f};
    SetMaterialColor(colour);
    hxPushMatrix(nullptr);
    // Raised by 0.1 so that the shadow does not lie in the floor's own surface.
    hxTranslate(nullptr, work->position.x, ground + 0.1f, work->position.z);
    hxRotateZ(nullptr, floor.angleZ);
    hxRotateX(nullptr, floor.angleX);
    hxScale(nullptr, scale, scale, scale);
    LateDrawObjectClipBias(shadow, 1.0f);
    hxPopMatrix(1);
    const float plain[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(plain);
}

void al_racerclearvoice(TaskWork* work) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr) return;
    r->modeClass = 0;
    r->voiceRequest = 0;
}
