// The city's story-scene rows: for each story step that takes place in the city (level 26) its
// time-of-day routine, run once when the step's field is entered, and its scene handler, run each frame
// while the step is current with the story record's scene counter. Each scene tests its condition; when
// it holds, the scene's effects run (cutscene events, story flags, destinations, saves, path guides) and
// the counter advances; the last scene ends the step.
//
// Determinism: game thread only; reads the story record, the flags and player 1's position.
#pragma once

struct StoryScenario;

extern const StoryScenario QMSceneTorvo0, QMSceneTorvo1, QMSceneTorvo3, QMSceneTorvo4, QMSceneTorvo6,
    QMSceneTorvo7, QMSceneTorvo8, QMSceneKipo0, QMSceneKipo2, QMSceneKipo3, QMSceneKipo10, QMSceneBrudo1,
    QMSceneBrudo3, QMSceneLirra0, QMSceneLirra1, QMSceneLirra5, QMSceneQ408_2, QMSceneDunmo1, QMSceneDunmo3;

// The shared time-of-day routines.
void SceneTimeDay();
void SceneTimeEvening();
void SceneTimeNight();
