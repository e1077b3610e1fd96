// The placed objects of the cart courses: the two launch panels that act on carts and players, the
// blinking arrow sign, and the plain scenery of the race (meteorites, planets, lamps). The panels act
// wherever they are placed; the others act and draw only on level 3 act 0 and on level 35. Game thread
// only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

// Loaders: "O Dash Cart" / "O DASH PANEL 4 CART", "O Jump Cart" / "O JUMP PANEL 4 CART" (the fourth
// work record holds the panel's record), "ARROW" / "O PANEL", "O METEORITE 1" to "O METEORITE 3",
// "O PLANET 1" to "O PLANET 3", "O LIGHT 1", "O LIGHT 2".
void CartDashPanelExec(Task* task);
void CartJumpPanelExec(Task* task);
void CartArrowExec(Task* task);
void CartMeteorite1Exec(Task* task);
void CartMeteorite2Exec(Task* task);
void CartMeteorite3Exec(Task* task);
void CartPlanet1Exec(Task* task);
void CartPlanet2Exec(Task* task);
void CartPlanet3Exec(Task* task);
void CartLight1Exec(Task* task);
void CartLight2Exec(Task* task);

// The stage frame counter at the last jump voice.
extern uint32_t LastJumpVoiceTime;
