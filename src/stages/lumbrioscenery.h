// The gaming hall's animated scenery and small hazards: the UV-picture sign "O KBS" and the moving sign
// "O KBC", the transfer signs "O TENSS" and "O TENSC" (standable, scrolling only while a teleport runs),
// the signal lamps "O SLB", "O SLG", "O SLR" and "O SLY", the light-turning ball "O MB" (the stage light
// turns with it), the flame jet "O FL", the giant coin "O KINKA", the crystal "O CRYSTAL" and the gear
// "O HAGURUMA". Work (by object): subMode = picture, userWord = picture counter or frames, user0 = motion
// frame, spin or land node, user1 = descriptor, action, view radius or level/act key, userByte = kind,
// mode = scroll tick. Random draws on the game's generator; game thread only.
#pragma once
#include <cstdint>

struct Task;

// The gear's stored turn: every gear stands at this Y angle.
inline constexpr int32_t kGearAngle = 27;
inline constexpr int32_t kGiantCoinSpin = 336;

void LoadKbsSign(Task* task);
void KbsSignExec(Task* task);
void KbsSignDisplay(Task* task);
void LoadKbcSign(Task* task);
void KbcSignExec(Task* task);
void KbcSignDisplay(Task* task);
void LoadTransferSignS(Task* task);
void LoadTransferSignC(Task* task);
void TransferSignExec(Task* task);
void TransferSignDisplay(Task* task);
void LoadSignalLampB(Task* task);
void LoadSignalLampG(Task* task);
void LoadSignalLampR(Task* task);
void LoadSignalLampY(Task* task);
void SignalLampExec(Task* task);
void SignalLampDisplay(Task* task);
void LoadLightBall(Task* task);
void LightBallExec(Task* task);
void LightBallDisplay(Task* task);
void LightBallDestroy(Task* task);
void LoadLumbrioFlameJet(Task* task);
void LumbrioFlameJetExec(Task* task);
void LoadGiantCoin(Task* task);
void GiantCoinExec(Task* task);
void GiantCoinDisplay(Task* task);
void LoadLumbrioCrystal(Task* task);
void LumbrioCrystalExec(Task* task);
void LumbrioCrystalDisplay(Task* task);
void LoadLumbrioGear(Task* task);
void LumbrioGearExec(Task* task);
void LumbrioGearDisplay(Task* task);
