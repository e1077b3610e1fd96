/*
 * Defines nine op tables and pairs each with a day or night routine in a StoryScenario row.
 * RunScene picks a scene by the story record's counter, so the order of scenes within a table is
 * the order of play. A scene whose condition fails is tried again on the handler's next call. The
 * predicates given to When read player 1's position, and one also reads the game state.
 */
#include "fields/past/pastscenes.h"

#include "fields/past/pastfield.h"
#include "fields/sceneops.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

using namespace sceneops;

constexpr int32_t kDay = 0, kNight = 2;
constexpr VECTOR kFire{-15.8f, -4.2f, 434.39f};
constexpr VECTOR kKipoOanuAt{17.69f, 0.0f, 480.85f};
constexpr VECTOR kBrudoOanuAt{0.0f, 10.0f, 1165.0f};
constexpr VECTOR kBrudoNyruAt{0.0f, 90.0f, 48.0f};
constexpr VECTOR kLirraOanuAt{0.0f, 0.0f, 1450.0f};
constexpr VECTOR kDunmoGlinderAt{-2.74f, 7.51f, 254.65f};

constexpr Op WhenNearPoint(const VECTOR& at, float radius) {
    return WhenSphere(at.x, at.y, at.z, radius);
}

// Player 1's height and depth; 0 without a player 1.
float Y() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? p->position.y : 0.0f;
}
float Z() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? p->position.z : 0.0f;
}
bool Near(const VECTOR& point, float radius) {
    return IsPlayerInSphere(&point, radius) == 1;
}

bool OnBrudoNyruLedge() {
    return Y() >= 89.0f;
}
// Lirra's step goes on in act 1.
bool LirraInAct1() {
    const GameStateWords& g = GetGameState();
    // The second half lets the step go on when act 1 is already current, away from the point; only
    // the low byte of act is compared.
    return Near(kLirraOanuAt, 30.0f) || (g.level == kPastLevel && (g.act & 0xFF) == 1);
}
// Z() is 0 without a player 1, so this test then holds, whereas the WhenZBelow op fails without
// one.
bool ZBelow500() {
    return Z() < 500.0f;
}
bool ZBelow800() {
    return Z() < 800.0f;
}
bool AtDunmoGlinder() {
    return Near(kDunmoGlinderAt, 40.0f) || Z() < 285.0f;
}
bool AtLastAngryLedge() {
    return Y() >= 90.0f && Z() <= 100.0f;
}

// One line per scene.
// clang-format off
constexpr Op kTorvoFire[] = {
    WhenIn(kPastLevel, 2), Event(33), kNext,
    kSave, kNext,
    WhenNearPoint(kFire, 20.0f), Event(34), kNext,
    Entrance(1), GoTo(33, 2), kEnd,
};

// Scene 2 holds the sequence until flag 219 is set, so reaching the point earlier does not start
// event 69.
constexpr Op kKipoOanu[] = {
    WhenIn(kPastLevel, 0), Event(68), kNext,
    kSave, kNext,
    WhenFlag(219), kNext,
    WhenIn(kPastLevel, 0), WhenNearPoint(kKipoOanuAt, 30.0f), Event(69), kNext,
    GoTo(33, 0), kEnd,
};

constexpr Op kBrudoOanu[] = {
    WhenIn(kPastLevel, 0), Event(132), kNext,
    kSave, kNext,
    WhenNearPoint(kBrudoOanuAt, 300.0f), Event(133), kNext,
    Entrance(1), GoTo(26, 1), kEnd,
};

// The sphere alone would accept heights from 50 to 130; the ledge test raises the lower limit to
// 89.
constexpr Op kBrudoNyru[] = {
    WhenIn(kPastLevel, 1), Event(142), kNext,
    kSave, kNext,
    WhenNearPoint(kBrudoNyruAt, 40.0f), When(OnBrudoNyruLedge), Event(143), kNext,
    GoTo(33, 1), kEnd,
};

constexpr Op kBrudoFire[] = {
    WhenIn(kPastLevel, 2), Event(150), kNext,
    kSave, kNext,
    WhenNearPoint(kFire, 30.0f), Event(151), kNext,
    Entrance(1), GoTo(29, 5), kEnd,
};

// Scene 2 moves to act 1, and scene 3 checks for that act before testing the depth, so passing z
// 500 is not enough by itself to start event 104.
constexpr Op kLirraOanu[] = {
    WhenIn(kPastLevel, 0), Event(103), kNext,
    kSave, kNext,
    When(LirraInAct1), GoTo(kPastLevel, 1), kNext,
    WhenIn(kPastLevel, 1), When(ZBelow500), Event(104), kNext,
    GoTo(29, 5), kEnd,
};

constexpr Op kQ408Nyru[] = {
    WhenIn(kPastLevel, 1), Event(185), kNext,
    kSave, kNext,
    WhenIn(kPastLevel, 1), When(ZBelow800), Event(186), kNext,
    GoTo(32, 1), kEnd,
};

constexpr Op kDunmoGlinder[] = {
    WhenIn(kPastLevel, 1), Event(219), kNext,
    kSave, kNext,
    WhenIn(kPastLevel, 1), When(AtDunmoGlinder), Event(220), kNext,
    GoTo(32, 1), kEnd,
};

// Scenes 0 and 2 have no condition: event 352 starts on the first handler call after the one that
// started event 247.
constexpr Op kLastAngry[] = {
    Event(246), kNext,
    When(ZBelow500), Event(247), kNext,
    Event(352), kNext,
    WhenNearPoint(kFire, 50.0f), Event(251), kNext,
    When(AtLastAngryLedge), Event(248), kNext,
    GoTo(33, 1), kEnd,
};
// clang-format on

void TimeDay() {
    SetTimeOfDay(kDay);
}
void TimeNight() {
    SetTimeOfDay(kNight);
}

} // namespace

// The extern declarations in the header give these const objects external linkage; without them a
// const at namespace scope would be local to this file.
const StoryScenario PastSceneTorvoFire{TimeNight, StoryScenes<kTorvoFire>};
const StoryScenario PastSceneKipoOanu{TimeDay, StoryScenes<kKipoOanu>};
const StoryScenario PastSceneBrudoOanu{TimeDay, StoryScenes<kBrudoOanu>};
const StoryScenario PastSceneBrudoNyru{TimeDay, StoryScenes<kBrudoNyru>};
const StoryScenario PastSceneBrudoFire{TimeNight, StoryScenes<kBrudoFire>};
const StoryScenario PastSceneLirraOanu{TimeDay, StoryScenes<kLirraOanu>};
const StoryScenario PastSceneQ408Nyru{TimeDay, StoryScenes<kQ408Nyru>};
const StoryScenario PastSceneDunmoGlinder{TimeDay, StoryScenes<kDunmoGlinder>};
const StoryScenario PastSceneLastAngry{TimeNight, StoryScenes<kLastAngry>};
