// The moving scenery of the cart courses: the ship (shuttling to and fro, or turning to watch player 1),
// the turning satellite that throws players up, the hovering rocket, the two arches (the second with
// swinging spotlights) and the pole with its sweeping beam. They act and draw only on level 3 act 0 and
// on level 35. Game thread only; no clock, no random numbers.
#pragma once
#include <cstdint>

struct Task;

// Loaders: "O SHIP", "O SATELLITE", "O ROCKET", "O ARCH 1", "O ARCH 2", "O POLE".
void CartShipExec(Task* task);
void CartSatelliteExec(Task* task);
void CartRocketExec(Task* task);
void CartArch1Exec(Task* task);
void CartArch2Exec(Task* task);
void CartPoleExec(Task* task);

// The state the scenery keeps in its TaskWork and the fourth work record.
struct CartSceneryWork {
    float offset;   // ship: shuttle offset; rocket: height offset
    float speed;    // ship: signed speed
    float startCue; // ship: player distance below which it moves
    int32_t rock;   // ship: angle z step sign; rocket: sway step sign
    int32_t frame;  // satellite: animation frame 0..118
    int32_t spin;   // rocket: spin angle
    int32_t sway;   // rocket: sway angle
    int32_t scroll; // arches and pole: texture scroll offset 0..255
    int32_t scrollStep;
    int32_t lightAngle[2]; // arch 2: the spotlights' swing angles
    int32_t lightTarget[2];
    int32_t lights; // arch 2: 0, 1 or 2 spotlights
    int32_t beam;   // pole: beam angle
    int32_t beamStep;
    int32_t beamLimit;
};
CartSceneryWork* CartSceneryOf(Task* task);
