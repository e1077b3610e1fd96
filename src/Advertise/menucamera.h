// The menus' camera: a task whose TaskWork holds a position and three 16-bit angles and that applies
// them as the 3D view every frame. The press-start screen and the character select make one.
// Game thread only; no clock.
#pragma once

struct Task;

// Creates the camera task (level 0, with its TaskWork, position and angles 0); null when the pool is out.
Task* CreateMenuCamera();

// The exec: the direction (0, 0, -1) turned about Y by angle y, X by angle x and Z by -angle z (angles
// of 0 skipped) becomes the shared view camera's direction, the work's position its position and
// -angle z its roll; field of view, near and far stay; the view is applied.
void MenuCameraExec(Task* task);
