// Event 0x03B in the jungle field: Kipo and Torvo board the first biplane and take off. The four model
// calls change the shared biplane tree ("EV_OV1_WITH_TORVO"): its third top-level node is the pilot, the
// fourth the wing rider. Event thread only.
#pragma once
#include <cstdint>

void ev003B_main(int32_t phase);
// The pilot node's sibling link to the rider's blank node (the rider vanishes) / back to the rider node.
void ev003B_HideRider();
void ev003B_ShowRider();
// The pilot's blank node takes the pilot node's links and the second node's sibling link points at it (the
// pilot vanishes) / the second node's sibling link back to the pilot node. A show with the node in place
// changes nothing.
void ev003B_HidePilot();
void ev003B_ShowPilot();
