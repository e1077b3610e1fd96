// Level 7's simpler placed objects: the solid pillars, column and terrace, the land footholds and wall
// footholds, the floating land scenery, the cliff grass and lamp, the markers "O Dou1" and "O Dou2", the
// platform "LostJumpdai", the turning cube "TurnCube" (snapping to each quarter turn it crosses and
// pausing there for its stop time), the swaying grass and the undergrowth that throws up leaves. Random
// values come from the game generator. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// One step of the turning cube's angle: the angle after adding the speed, snapped to the nearest quarter
// turn when the step crossed one from an angle that was not exactly on one (then *snapped is set).
uint16_t TeshvanTurnCubeStep(uint16_t angle, int16_t speed, bool* snapped);

void TeshvanSolidLoad(Task* task);       // "Hasira1", "Hasira2", "Sekicyuu", "Terasu" by the list value 0-3
void TeshvanFootholdLoad(Task* task);    // "Ashiba01" to "Ashikabe02" by the list value 0-4
void TeshvanFloatingLoad(Task* task);    // "UkiUki"
void TeshvanCliffGrassLoad(Task* task);  // "GakeKusa"
void TeshvanLampLoad(Task* task);        // "O RLIGHT"
void TeshvanMarkerLoad(Task* task);      // "O Dou1", "O Dou2" (mode byte = the list value)
void LostJumpdaiLoad(Task* task);        // "LostJumpdai"
void TurnCubeLoad(Task* task);           // "TurnCube"
void TeshvanGrassLoad(Task* task);       // "KusaA" to "KusaC" by the list value 0-2
void TeshvanUndergrowthLoad(Task* task); // "Shitakusa"
void TeshvanLeafExec(Task* task);
