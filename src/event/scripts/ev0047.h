// Event 0x047 in the jungle field: the upgraded biplane leaves its underground hangar. The rider calls swap
// the rider node of the shared upgraded biplane ("EV_OV2BEFORE_WITH_TORVO"). Event thread only.
#pragma once
#include <cstdint>

void ev0047_main(int32_t phase);
// Points the second node's sibling link at this event's stand-in node (no model, scale 0, the rider
// node's child and sibling): the rider is not seen and the rest of the plane draws as before.
void ev0047_HideRider();
// Puts the rider node back as the second node's sibling; nothing changes when it is already there.
void ev0047_ShowRider();
