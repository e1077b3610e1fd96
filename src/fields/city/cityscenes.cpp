#include "fields/city/cityscenes.h"

#include "fields/city/citypathguide.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/characternotice.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stagemode.h"
#include "task.h"

#include <initializer_list>

namespace {

constexpr int32_t kCity = 26;
constexpr int32_t kDay = 0, kEvening = 1, kNight = 2;
constexpr int32_t kStageCleared = 1;
constexpr int32_t kPlacementLevel = 2;
constexpr float kLookoutX = 320.0f, kLookoutZ = 1530.0f;

// The story interface, by the names the scene lists use.
bool In(int32_t level, int32_t act) {
    return StoryRequestLevelAct(level, act) != 0;
}
bool At(int32_t level, int32_t act) {
    const GameStateWords& g = GetGameState();
    return g.level == level && g.act == act;
}
bool Leaving(int32_t level, int32_t act) {
    return IsAtLevelAct(level, act) != 0;
}
bool CharFlag(int32_t n) {
    return GetCharacterFlag(n) != 0;
}
void Flags(std::initializer_list<int32_t> flags) {
    for (int32_t f : flags)
        if (f < 0)
            ClearEventFlag(-f);
        else
            SetEventFlag(f);
}
void Next() {
    AdvanceStoryScene();
}
void EndStep() {
    AdvanceStoryStep();
    AdvanceStoryScene();
}
void LeaveCleared(int32_t level, int32_t act) {
    GoToLevelAct(level, act);
    RequestStageEnd(kStageCleared);
}
// Player 1 stands at x > 320 and z > 1530 (both strict).
bool AtLookout() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && p->position.x > kLookoutX && p->position.z > kLookoutZ;
}

void Torvo0(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 3)) return;
        StartStoryEvent(1);
        Next();
        return;
    case 1:
        StoryGoToLevelAct(15, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Torvo1(int16_t scene) {
    switch (scene) {
    case 0:
        Next();
        return;
    case 1:
        if (!In(kCity, 4)) return;
        StartStoryEvent(3);
        Next();
        return;
    case 2:
        if (CharFlag(1)) Next();
        return;
    case 3:
        StartStoryEvent(6);
        ShowCharacterUnlockedOnce(2);
        Flags({129, 130, 161, 82});
        Next();
        return;
    case 4:
        Leaving(33, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Torvo3(int16_t scene) {
    switch (scene) {
    case 0:
        StorySavePosition();
        Next();
        return;
    case 1:
        if (!In(kCity, 3)) return;
        Flags({128, 131});
        Next();
        return;
    case 2:
        if (!In(kCity, 2) || !Leaving(kCity, 0)) return;
        SetTimeOfDay(kNight);
        Flags({132});
        Next();
        return;
    case 3:
        if (!In(kCity, 0)) return;
        Flags({134, 136});
        StorySavePosition();
        Next();
        return;
    case 4:
        if (In(kCity, 1) && CharFlag(9)) Next();
        return;
    case 5:
        Flags({133});
        StartStoryEvent(374);
        Next();
        return;
    case 6:
        StartStoryEvent(9);
        Next();
        return;
    case 7:
        LeaveCleared(kCity, 1);
        EndStep();
        return;
    default:
        return;
    }
}

void Torvo4(int16_t scene) {
    switch (scene) {
    case 0:
        StartStoryEvent(42);
        Next();
        return;
    case 1:
        StorySavePosition();
        Next();
        return;
    case 2:
        Leaving(33, 0);
        AdvanceStoryStep();
        StartPathGuide(0);
        AdvanceStoryScene();
        return;
    default:
        return;
    }
}

void Torvo6(int16_t scene) {
    switch (scene) {
    case 0:
        StartStoryEvent(17);
        Next();
        return;
    case 1:
        Flags({-130, -136, -161, -82});
        StorySavePosition();
        Next();
        return;
    case 2:
        if (!In(kCity, 1)) return;
        StartStoryEvent(18);
        ShowCharacterUnlockedOnce(5);
        Next();
        return;
    case 3:
        if (!In(kCity, 3) || !AtLookout()) return;
        StartStoryEvent(19);
        Flags({137});
        Next();
        return;
    case 4:
        StoryGoToLevelAct(3, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Torvo7(int16_t scene) {
    switch (scene) {
    case 0:
        if (!CharFlag(3)) return;
        Flags({138});
        StartStoryEvent(20);
        Next();
        return;
    case 1:
        if (!In(kCity, 3)) return;
        Flags({139});
        StartStoryEvent(377);
        Next();
        return;
    case 2:
        StorySavePosition();
        Next();
        return;
    case 3:
        if (Leaving(4, 0)) EndStep();
        return;
    default:
        return;
    }
}

void Torvo8(int16_t scene) {
    switch (scene) {
    case 0:
        if (!CharFlag(4) || !In(kCity, 1)) return;
        StartStoryEvent(21);
        Flags({161, 82, 130, 136});
        Next();
        return;
    case 1:
        if (Leaving(33, 0)) EndStep();
        return;
    default:
        return;
    }
}

void Kipo0(int16_t scene) {
    switch (scene) {
    case 0:
        if (!At(kCity, 3)) return;
        StartStoryEvent(48);
        Next();
        return;
    case 1:
        StoryGoToLevelAct(1, 1);
        Flags({193, 202, 220, 83});
        Next();
        return;
    case 2:
        if (!CharFlag(1) || !In(kCity, 4)) return;
        StartStoryEvent(50);
        Next();
        return;
    case 3:
        Leaving(33, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Kipo2(int16_t scene) {
    switch (scene) {
    case 0:
        Flags({192, 194, 203});
        StorySavePosition();
        Next();
        return;
    case 1:
        Next();
        return;
    case 2:
        if (!In(kCity, 1) || !CharFlag(9)) return;
        Flags({196});
        StartStoryEvent(375);
        Next();
        return;
    case 3:
        StartStoryEvent(53);
        Next();
        return;
    case 4:
        LeaveCleared(kCity, 1);
        EndStep();
        return;
    default:
        return;
    }
}

void Kipo3(int16_t scene) {
    switch (scene) {
    case 0:
        StartStoryEvent(86);
        Next();
        return;
    case 1:
        StorySavePosition();
        Next();
        return;
    case 2:
        Leaving(33, 0);
        AdvanceStoryStep();
        StartPathGuide(1);
        AdvanceStoryScene();
        return;
    default:
        return;
    }
}

void Kipo10(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 3)) return;
        StartStoryEvent(77);
        Next();
        return;
    case 1:
        Flags({-220, -83, 210});
        StorySavePosition();
        Next();
        return;
    case 2:
        StartStoryEvent(78);
        Next();
        return;
    case 3:
        StoryGoToLevelAct(4, 0);
        SetTimeOfDay(kNight);
        Next();
        return;
    case 4:
        if (!CharFlag(4) || !In(kCity, 1)) return;
        StartStoryEvent(80);
        Next();
        return;
    case 5:
        StoryGoToLevelAct(21, 0);
        Next();
        return;
    case 6:
        if (!CharFlag(21)) return;
        StartStoryEvent(81);
        Next();
        return;
    case 7:
        Flags({220, 221});
        StoryGoToLevelAct(33, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Brudo1(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 3)) return;
        StartStoryEvent(130);
        Next();
        return;
    case 1:
        Flags({84, 257});
        StorySavePosition();
        Next();
        return;
    case 2:
        Next();
        return;
    case 3:
        if (!In(kCity, 0) || !CharFlag(4)) return;
        Flags({258});
        Next();
        return;
    case 4:
        if (In(kCity, 1) && Leaving(9, 0)) EndStep();
        return;
    default:
        return;
    }
}

void Brudo3(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 1)) return;
        StartStoryEvent(134);
        Next();
        return;
    case 1:
        StorySavePosition();
        StartPathGuide(2);
        Next();
        return;
    case 2:
        if (!In(kCity, 4)) return;
        StartStoryEvent(160);
        Flags({300});
        Next();
        return;
    case 3:
        if (CharFlag(16)) Next();
        return;
    case 4:
        Flags({264, 265, 283});
        StoryGoToLevelAct(33, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Lirra0(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 0)) return;
        StartStoryEvent(96);
        Next();
        return;
    case 1:
        GetGameState().movieRequest = GetEventFlag(75) != 0 ? 0 : 4;
        LeaveCleared(kCity, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Lirra1(int16_t scene) {
    switch (scene) {
    case 0:
    case 1:
        Next();
        return;
    case 2:
        StartStoryEvent(97);
        Next();
        return;
    case 3:
        Flags({320, 321, 85});
        StorySavePosition();
        StartPathGuide(3);
        Next();
        return;
    case 4:
        if (!In(kCity, 1)) return;
        StartStoryEvent(98);
        Next();
        return;
    case 5:
        if (!In(kCity, 3) || !AtLookout()) return;
        StartStoryEvent(99);
        Flags({324});
        Next();
        return;
    case 6:
        StoryGoToLevelAct(3, 1);
        Next();
        return;
    case 7:
        if (!CharFlag(3)) return;
        Flags({325});
        Next();
        return;
    case 8:
        if (!In(kCity, 3)) return;
        StartStoryEvent(100);
        Next();
        return;
    case 9:
        SetEntrance(0);
        StoryGoToLevelAct(kCity, 1);
        Next();
        return;
    case 10:
        if (!In(kCity, 1)) return;
        StartStoryEvent(117);
        Next();
        return;
    case 11:
        StoryGoToLevelAct(32, 3);
        EndStep();
        return;
    default:
        return;
    }
}

void Lirra5(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 3)) return;
        StartStoryEvent(109);
        Next();
        return;
    case 1:
        Flags({326, 327, 333, 339});
        StorySavePosition();
        Next();
        return;
    case 2:
        SetEntrance(0);
        StoryGoToLevelAct(33, 0);
        EndStep();
        return;
    default:
        return;
    }
}

void Q408_2(int16_t scene) {
    switch (scene) {
    case 0:
        Flags({384, 86});
        StorySavePosition();
        StartPathGuide(4);
        Next();
        return;
    case 1:
        if (Leaving(1, 0)) EndStep();
        return;
    default:
        return;
    }
}

void Dunmo1(int16_t scene) {
    switch (scene) {
    case 0:
        if (!In(kCity, 3)) return;
        StartStoryEvent(209);
        Next();
        return;
    case 1:
        Flags({87});
        StorySavePosition();
        Next();
        return;
    case 2:
        if (!In(kCity, 0)) return;
        StartStoryEvent(210);
        Next();
        return;
    case 3:
        if (In(kCity, 2)) Next();
        return;
    case 4:
        if (!In(kCity, 3)) return;
        StorySavePosition();
        Next();
        return;
    case 5:
        if (!In(kCity, 3)) return;
        Flags({450});
        Next();
        return;
    case 6:
        if (!CharFlag(3)) return;
        Flags({451, 452, 466});
        Next();
        return;
    case 7:
        if (!In(kCity, 3)) return;
        Flags({453});
        StartStoryEvent(376);
        Next();
        return;
    case 8:
        StorySavePosition();
        StartPathGuide(5);
        Next();
        return;
    case 9:
        if (Leaving(33, 0)) EndStep();
        return;
    default:
        return;
    }
}

void Dunmo3(int16_t scene) {
    switch (scene) {
    case 0:
        Flags({448, 454});
        StorySavePosition();
        Next();
        return;
    case 1:
        if (!In(kCity, 3)) return;
        StartStoryEvent(227);
        Next();
        return;
    case 2:
        if (Leaving(1, 2)) EndStep();
        return;
    default:
        return;
    }
}

// The conditional time-of-day routines.
void TimeFlag3NightElseEvening() {
    SetTimeOfDay(CharFlag(3) ? kNight : kEvening);
}
void TimeFlag4DayElseNight() {
    SetTimeOfDay(CharFlag(4) ? kDay : kNight);
}
void TimeFlag4NightElseEvening() {
    SetTimeOfDay(CharFlag(4) ? kNight : kEvening);
}
void TimeFlag4NightElseDay() {
    SetTimeOfDay(CharFlag(4) ? kNight : kDay);
}

void PlaceInSewerRun(Task* task) {
    SetPlayerPosition(0, 504.0f, -93.0f, 803.0f);
    DestroyTask(task);
}
void PlaceInSewerFirst(Task* task) {
    task->exec = PlaceInSewerRun;
}

void TimeTorvo3() {
    const StoryRecord* r = GetStoryProgress().current;
    const int32_t scene = r != nullptr ? r->scene : -1;
    if (scene == 0) SetTimeOfDay(kEvening);
    if (scene >= 3) SetTimeOfDay(kNight);
    if (GetEventFlag(131) != 0 && GetEventFlag(141) != 0 && GetEventFlag(132) == 0)
        CreateTask(0, kPlacementLevel, PlaceInSewerFirst);
}

} // namespace

void SceneTimeDay() {
    SetTimeOfDay(kDay);
}
void SceneTimeEvening() {
    SetTimeOfDay(kEvening);
}
void SceneTimeNight() {
    SetTimeOfDay(kNight);
}

const StoryScenario QMSceneTorvo0{SceneTimeNight, Torvo0};
const StoryScenario QMSceneTorvo1{SceneTimeDay, Torvo1};
const StoryScenario QMSceneTorvo3{TimeTorvo3, Torvo3};
const StoryScenario QMSceneTorvo4{SceneTimeDay, Torvo4};
const StoryScenario QMSceneTorvo6{SceneTimeEvening, Torvo6};
const StoryScenario QMSceneTorvo7{TimeFlag3NightElseEvening, Torvo7};
const StoryScenario QMSceneTorvo8{TimeFlag4DayElseNight, Torvo8};
const StoryScenario QMSceneKipo0{SceneTimeDay, Kipo0};
const StoryScenario QMSceneKipo2{SceneTimeNight, Kipo2};
const StoryScenario QMSceneKipo3{SceneTimeDay, Kipo3};
const StoryScenario QMSceneKipo10{TimeFlag4NightElseEvening, Kipo10};
const StoryScenario QMSceneBrudo1{TimeFlag4NightElseDay, Brudo1};
const StoryScenario QMSceneBrudo3{SceneTimeNight, Brudo3};
const StoryScenario QMSceneLirra0{SceneTimeEvening, Lirra0};
const StoryScenario QMSceneLirra1{SceneTimeEvening, Lirra1};
const StoryScenario QMSceneLirra5{SceneTimeEvening, Lirra5};
const StoryScenario QMSceneQ408_2{SceneTimeDay, Q408_2};
const StoryScenario QMSceneDunmo1{SceneTimeDay, Dunmo1};
const StoryScenario QMSceneDunmo3{SceneTimeDay, Dunmo3};
