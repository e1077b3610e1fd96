// The hint object ("O HINT" in action stages and hub fields, "O HINTBOX" on level 12, "HINT BOX" in the
// garden): a post that floats above the ground, lights up and turns toward player 0 while they stand in
// front of it, and when talked to (a talk point of its own) shows its stage hint with the camera held on
// it. A hint whose message has no applicable hint removes itself at load.
#pragma once

struct Task;

// Load routine of the three names (TaskWork, level 3): looks the hint up and installs HintExec.
void ObjectHint(Task* task);
void HintExec(Task* task);
void HintDisplay(Task* task);
// Exec of the light child: the lamp's six-frame fade toward its target.
void HintLightExec(Task* task);
