// The round ground shadow the hub fields' standing characters stand on.
#pragma once

// Draws the shared drop-shadow model with the common texture list, 0.6 above the current matrix, scaled
// (r / 4, r / 4, r / 5), as a late draw with the late-draw depth bias and the scale as its clip factor.
// Nothing on a pass that draws nothing.
void DrawDiscShadow(float radius);
