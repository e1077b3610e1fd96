// Event 0x00D's rider calls on the first biplane's shared tree ("EV_OV1_WITH_TORVO"): the rider's seat
// follows the root's third child. Event thread only.
#pragma once

// Cuts the root's child list after its third child (its sibling link cleared): the rider is not drawn.
void ev000D_HidePlaneRider();
// Puts the third child's sibling link back to the one saved as the tree was linked: the rider shows.
void ev000D_ShowPlaneRider();
