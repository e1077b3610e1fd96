// Event 0x048 on the volcano top (level 5, act 1, after Kipo clears it): the biplane comes for Torvo while
// the flying fortress passes far off, and Torvo leaps aboard. The rider calls swap the rider node of the
// shared upgraded biplane ("EV_OV2BEFORE_WITH_TORVO"). Event thread only.
#pragma once
#include <cstdint>

void ev0048_main(int32_t phase);
// Points the second node's sibling link at this event's stand-in node (no model, scale 0, the rider
// node's child and sibling): the rider is not seen and the rest of the plane draws as before.
void ev0048_HideRider();
// Puts the rider node back as the second node's sibling; nothing changes when it is already there.
void ev0048_ShowRider();
