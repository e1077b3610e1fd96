// "E LEON": the invisible chameleon with a tongue attack (levels 2, 7, 12).
#pragma once

struct Task;

// The load routine named in the object lists.
void LeonLoad(Task* task);
