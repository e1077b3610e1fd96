// The fortress's story-scene rows (levels 29 and 32, one field for the story): the fourteen steps of the
// six characters that pass through the flying fortress. Each scene tests its condition; when it holds,
// the scene's effects run (cutscene events, story flags, destinations, saves) and the scene counter
// advances; the last scene ends the step.
//
// Determinism: game thread only; reads the story record, the flags and the players' positions.
#pragma once

struct StoryScenario;
struct Task;

// Tables A to N: character 0 (outside, hall), 2 (outside, hall), 3 (outside, act 5), 5 (mole game, act 5,
// outside), 6 (first mission, the booster return, outside) and 7 (two hall steps).
extern const StoryScenario FKSceneTorvoOutside, FKSceneTorvoHall, FKSceneKipoOutside, FKSceneKipoHall,
    FKSceneBrudoOutside, FKSceneBrudoRooms, FKSceneLirraMoles, FKSceneLirraRooms, FKSceneLirraOutside,
    FKSceneQ408Mission, FKSceneQ408Return, FKSceneQ408Outside, FKSceneDunmoHall, FKSceneDunmoEscape;

// The entry routine of character 6's return step: when flag 391 is clear and flag 393 set, a task whose
// second frame puts player 1 at (-73, 1, -36.8).
void FKBoosterReturnEntry();
void FKBoosterReturnExec(Task* task);
