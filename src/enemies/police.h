// Level 4's police hover robot "E POLICE", which keeps to the police road of act 2.
#pragma once

struct Task;

// The object-list loader of "E POLICE".
void PoliceLoad(Task* task);
