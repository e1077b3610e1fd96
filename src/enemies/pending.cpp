// Temporary bodies until their enemies are built.
#include "enemies/missionenemies.h"
#include "setmanager.h"

// Until the mission drones exist, a placed one is gone for the act at once.
void Mi_SpinnaA(Task* task) {
    DeleteSetObject(task);
}
void Mi_SpinnaB(Task* task) {
    DeleteSetObject(task);
}
void Mi_SpinnaC(Task* task) {
    DeleteSetObject(task);
}

#include "enemies/chameleon.h"
#include "enemies/rivalrobot.h"
#include "enemies/serpent.h"

// Until these enemies exist, a placed one is gone for the act at once.
void FlyingSerpentExec(Task* task) {
    DeleteSetObject(task);
}
void LeonLoad(Task* task) {
    DeleteSetObject(task);
}
void LoadRivalRobot(Task* task) {
    DeleteSetObject(task);
}
