// The hub fields' area maps, as the pause map opens, draws and closes them. Open loads the area's map
// pictures and answers 1, or 0 when the area has no map; draw takes player 1's position and places the
// player icon through DrawMapPlayerIcon; close releases what open loaded.
#pragma once
#include <cstdint>

int32_t QMFieldMapLoad(int32_t area);
void QMFieldMapDraw(int32_t area, float x, float y, float z);
void QMFieldMapFree(int32_t area);
int32_t FKFieldMapLoad(int32_t area);
void FKFieldMapDraw(int32_t area, float x, float y, float z);
void FKFieldMapFree(int32_t area);
int32_t FKInsideMapLoad(int32_t area);
void FKInsideMapDraw(int32_t area, float x, float y, float z);
void FKInsideMapFree(int32_t area);
int32_t JDFieldMapLoad(int32_t area);
void JDFieldMapDraw(int32_t area, float x, float y, float z);
void JDFieldMapFree(int32_t area);
int32_t PastFieldMapLoad(int32_t area);
void PastFieldMapDraw(int32_t area, float x, float y, float z);
void PastFieldMapFree(int32_t area);
