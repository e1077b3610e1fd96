// The fortress inside's data tables ("___KUV01C_*" of its data module), read by index. Every accessor
// answers null for an index outside its table, so a short table draws nothing instead of reading past
// its end.
//
// Determinism: reads the bound tables only.
#pragma once
#include <cstdint>

struct ACTION;
struct MODEL;
struct MOTION;
struct OBJECT;
struct TEXLIST;

OBJECT* FIObject(int32_t n);
MODEL* FIModel(int32_t n);
TEXLIST* FITexList(int32_t n);
ACTION* FIAction(int32_t n);
MOTION* FIMotion(int32_t n);
// A camera motion: an object and motion pair shaped as an ACTION.
ACTION* FICameraAction(int32_t n);
