// The VASKOR battle's effects: the craft's jet flames with their ignite, burn and die-out ramps, the
// glow shell before a dive, the burn explosions after the third hit, the dust ring, dust burst and
// debris of a crash, and the break-apart of the craft into its model pieces. Each is a task of level 3
// or the glow record inside the boss. A record the heap cannot give leaves its effect out. Random
// numbers come from the game generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TEXLIST;
struct VaskorGlow;
struct VaskorJet;

// The jet: one task per battle.
Task* VaskorJetCreate(Task* owner);
void VaskorJetSetMode(int32_t mode); // mode 0 is final
uint32_t VaskorJetGetSteps();
// The live jet's record, or null.
const VaskorJet* GetVaskorJet();
void VaskorJetDestroyTask();
enum : int32_t { kVaskorJetDieOut = 0, kVaskorJetBurn = 1, kVaskorJetIgnite = 2, kVaskorJetHold = 3 };

void VaskorGlowInit(VaskorGlow* glow);
int32_t VaskorGlowRequest(VaskorGlow* glow, uint8_t request);
void VaskorGlowUpdate(VaskorGlow* glow);
void VaskorGlowDraw(VaskorGlow* glow);

void VaskorBurnCreate(const VECTOR* position);
void VaskorBurnStop();
void VaskorDustRingCreate(const VECTOR& point);
void VaskorDustRingStop();
void VaskorDustBurst(const VECTOR& point);
void VaskorDebrisSpawnerCreate(const VECTOR& point);
void VaskorDebrisStop();

struct VaskorBreakApartParams {
    TEXLIST* texList;
    OBJECT* root;
    const VECTOR* position;
    const ANGLE3* angles;
    void (*callback)(const VECTOR& position, int32_t frame);
    int32_t spinRange;
    float speed;
    int32_t stagger;
};
Task* VaskorBreakApartCreate(const VaskorBreakApartParams& params);
void VaskorBreakApartExec(Task* task);
void VaskorPieceTrail(const VECTOR& position, int32_t frame);
