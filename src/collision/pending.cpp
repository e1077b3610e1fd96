// Temporary bodies for collision calls whose module is not built yet.
#include "collision/collision.h"

#include "task.h"

#include "collision/camera.h"

#include "collision/gravity.h"
#include "collision/landcollision.h"

VECTOR GravityVector = {0.0f, -1.0f, 0.0f};
int32_t GravityAngleX = 0;
int32_t GravityAngleZ = 0;
LandEntryList LandCollisionList = {};

void CameraStartClearPath() {}
void CameraSetClearOffset() {}

#include "setmanager.h"

void ResetGravity() {}
void LoadLandTable(int32_t, int32_t) {}
void ReleaseLandTable() {}
void ChangeLandTableAct(int32_t) {}
void ClearLandTableSlot(int32_t, int32_t) {}
void CreateLandTableTask() {}
void InitDynamicLand() {
    ResetStatusTable();
}
void UpdateDynamicLand() {}
OBJECT* AllocDynamicLand() {
    return nullptr;
}
void AddDynamicLand(uint32_t, Task*, OBJECT*) {}
void RemoveDynamicLand(Task*) {}
void FreeDynamicLand(OBJECT*) {}
void VectorToAnglesZX(const VECTOR*, int32_t* angleZ, int32_t* angleX) {
    *angleZ = 0;
    *angleX = 0;
}
