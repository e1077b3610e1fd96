#include "fields/past/pastscenes.h"

#include "fields/past/pastfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kDay = 0, kNight = 2;
constexpr VECTOR kFire{-15.8f, -4.2f, 434.39f};

const TaskWork* Player1() {
    return PlayerTaskWorks[0];
}
float Y() {
    return Player1() != nullptr ? Player1()->position.y : 0.0f;
}
float Z() {
    return Player1() != nullptr ? Player1()->position.z : 0.0f;
}
bool In(int32_t act) {
    return StoryRequestLevelAct(kPastLevel, act) != 0;
}
bool Near(const VECTOR& point, float radius) {
    return IsPlayerInSphere(&point, radius) == 1;
}
void Event(int32_t n) {
    StartStoryEvent(n);
    AdvanceStoryScene();
}
void Save() {
    StorySavePosition();
    AdvanceStoryScene();
}
void Go(int32_t level, int32_t act) {
    StoryGoToLevelAct(level, act);
    AdvanceStoryStep();
    AdvanceStoryScene();
}

void TimeDay() {
    SetTimeOfDay(kDay);
}
void TimeNight() {
    SetTimeOfDay(kNight);
}

void TorvoFire(int16_t scene) {
    switch (scene) {
    case 0:
        if (In(2)) Event(33);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (Near(kFire, 20.0f)) Event(34);
        break;
    case 3:
        SetEntrance(1);
        Go(33, 2);
        break;
    default:
        break;
    }
}

void KipoOanu(int16_t scene) {
    constexpr VECTOR kAt{17.69f, 0.0f, 480.85f};
    switch (scene) {
    case 0:
        if (In(0)) Event(68);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (GetEventFlag(219) != 0) AdvanceStoryScene();
        break;
    case 3:
        if (In(0) && Near(kAt, 30.0f)) Event(69);
        break;
    case 4:
        Go(33, 0);
        break;
    default:
        break;
    }
}

void BrudoOanu(int16_t scene) {
    constexpr VECTOR kAt{0.0f, 10.0f, 1165.0f};
    switch (scene) {
    case 0:
        if (In(0)) Event(132);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (Near(kAt, 300.0f)) Event(133);
        break;
    case 3:
        SetEntrance(1);
        Go(26, 1);
        break;
    default:
        break;
    }
}

void BrudoNyru(int16_t scene) {
    constexpr VECTOR kAt{0.0f, 90.0f, 48.0f};
    switch (scene) {
    case 0:
        if (In(1)) Event(142);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (Near(kAt, 40.0f) && Y() >= 89.0f) Event(143);
        break;
    case 3:
        Go(33, 1);
        break;
    default:
        break;
    }
}

void BrudoFire(int16_t scene) {
    switch (scene) {
    case 0:
        if (In(2)) Event(150);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (Near(kFire, 30.0f)) Event(151);
        break;
    case 3:
        SetEntrance(1);
        Go(29, 5);
        break;
    default:
        break;
    }
}

void LirraOanu(int16_t scene) {
    constexpr VECTOR kAt{0.0f, 0.0f, 1450.0f};
    const GameStateWords& g = GetGameState();
    switch (scene) {
    case 0:
        if (In(0)) Event(103);
        break;
    case 1:
        Save();
        break;
    case 2:
        // The step goes on in act 1.
        if (Near(kAt, 30.0f) || (g.level == kPastLevel && (g.act & 0xFF) == 1)) {
            StoryGoToLevelAct(kPastLevel, 1);
            AdvanceStoryScene();
        }
        break;
    case 3:
        if (In(1) && Z() < 500.0f) Event(104);
        break;
    case 4:
        Go(29, 5);
        break;
    default:
        break;
    }
}

void Q408Nyru(int16_t scene) {
    switch (scene) {
    case 0:
        if (In(1)) Event(185);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (In(1) && Z() < 800.0f) Event(186);
        break;
    case 3:
        Go(32, 1);
        break;
    default:
        break;
    }
}

void DunmoGlinder(int16_t scene) {
    constexpr VECTOR kAt{-2.74f, 7.51f, 254.65f};
    switch (scene) {
    case 0:
        if (In(1)) Event(219);
        break;
    case 1:
        Save();
        break;
    case 2:
        if (In(1) && (Near(kAt, 40.0f) || Z() < 285.0f)) Event(220);
        break;
    case 3:
        Go(32, 1);
        break;
    default:
        break;
    }
}

void LastAngry(int16_t scene) {
    switch (scene) {
    case 0:
        Event(246);
        break;
    case 1:
        if (Z() < 500.0f) Event(247);
        break;
    case 2:
        Event(352);
        break;
    case 3:
        if (Near(kFire, 50.0f)) Event(251);
        break;
    case 4:
        if (Y() >= 90.0f && Z() <= 100.0f) Event(248);
        break;
    case 5:
        Go(33, 1);
        break;
    default:
        break;
    }
}

} // namespace

const StoryScenario PastSceneTorvoFire{TimeNight, TorvoFire};
const StoryScenario PastSceneKipoOanu{TimeDay, KipoOanu};
const StoryScenario PastSceneBrudoOanu{TimeDay, BrudoOanu};
const StoryScenario PastSceneBrudoNyru{TimeDay, BrudoNyru};
const StoryScenario PastSceneBrudoFire{TimeNight, BrudoFire};
const StoryScenario PastSceneLirraOanu{TimeDay, LirraOanu};
const StoryScenario PastSceneQ408Nyru{TimeDay, Q408Nyru};
const StoryScenario PastSceneDunmoGlinder{TimeDay, DunmoGlinder};
const StoryScenario PastSceneLastAngry{TimeNight, LastAngry};
