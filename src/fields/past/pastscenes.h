// The past field's story-scene rows: for each of the nine story steps that take place in the past (level
// 34) its time-of-day routine (day in acts 0 and 1, night in act 2), run once when the step's field is
// entered, and its scene handler, run each frame while the step is current with the story record's scene
// counter. Scene 1 of every row but the last story's saves the position.
//
// Determinism: game thread only; reads the story record, the flags and the players' positions.
#pragma once

struct StoryScenario;

extern const StoryScenario PastSceneTorvoFire, PastSceneKipoOanu, PastSceneBrudoOanu, PastSceneBrudoNyru,
    PastSceneBrudoFire, PastSceneLirraOanu, PastSceneQ408Nyru, PastSceneDunmoGlinder, PastSceneLastAngry;
