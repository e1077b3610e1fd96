// The jungle field's story-scene rows: for each of the 28 story steps that take place in the jungle
// (level 33) its time-of-day routine, run once when the step's field is entered, and its scene handler,
// run each frame while the step is current with the story record's scene counter. Each scene tests its
// condition; when it holds, the scene's effects run (cutscene events, story flags, destinations, saves)
// and the counter advances; the last scene ends the step.
//
// Determinism: game thread only; reads the story record, the flags and player 1's position.
#pragma once

struct StoryScenario;

extern const StoryScenario JDSceneTorvo2, JDSceneTorvo5, JDSceneTorvo9, JDSceneTorvo12, JDSceneTorvo14,
    JDSceneTorvo15, JDSceneKipo1, JDSceneKipo4, JDSceneKipo5, JDSceneKipo7, JDSceneKipo11, JDSceneBrudo0,
    JDSceneBrudo4, JDSceneBrudo6, JDSceneBrudo10, JDSceneBrudo11, JDSceneLirra6, JDSceneLirra7, JDSceneQ408_0,
    JDSceneQ408_5, JDSceneQ408_6, JDSceneQ408_7, JDSceneDunmo0, JDSceneDunmo2, JDSceneDunmo7, JDSceneLast0,
    JDSceneLast1, JDSceneLast3;
