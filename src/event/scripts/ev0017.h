// Event 0x017's rider calls on the upgraded biplane's shared tree ("EV_OV2BEFORE_WITH_TORVO"): Torvo rides
// in the root's third child. Event thread only.
#pragma once

struct Task;

// Points the second child's sibling link at the stand-in node built with the tree (no model, scale 0, the
// third child's child and sibling): the rider collapses to a point and the rest still draws.
void ev0017_HidePlaneRider();
// Points the second child's sibling link back at the third child saved as the tree was linked.
void ev0017_ShowPlaneRider();
// The closing fade while the event holds it, or null.
Task* ev0017_GetFade();
