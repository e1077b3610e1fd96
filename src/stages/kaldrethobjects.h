// The loaders of level 5's other set objects, which the stage's object list names: the machinery, the
// graveyard and lava-pool objects, the monkey bars, the rocket swatter, the breaking steps, the mine's
// machines, the spiders, the bats, the blast rocks and poles, the falling span and swinging plank, the
// lamps and the scenery. Each is the load routine its entry runs at spawn.
#pragma once

struct Task;

void OglExec(Task* task);
void BeaconExec(Task* task);
void LampBInit(Task* task);
void VentExec(Task* task);
void PipeIInit(Task* task);
void PipeBoxInit(Task* task);
void PipeLInit(Task* task);
void FlameJetExec(Task* task);
void KomokosuExec(Task* task);
void HakaInit(Task* task);
void ChairInit(Task* task);
void BoneHeadExec(Task* task);
void BoneStickExec(Task* task);
void FloatingRockExec(Task* task);
void GraveExec(Task* task);
void MonkeyBarExec(Task* task);
void InitRocketSwatter(Task* task);
void BreakStepExec(Task* task);
void PropellerExec(Task* task);
void SignboardExec(Task* task);
void InitRelay(Task* task);
void GearExec(Task* task);
void SpiderAExec(Task* task);
void SpiderBExec(Task* task);
void BatExec(Task* task);
void RockExec(Task* task);
void BlastRockExec(Task* task);
void PoleExec(Task* task);
void RemovePlaceholder(Task* task);
void InitSwingingPlank(Task* task);
void FallingSpanExec(Task* task);
void InitLamp1(Task* task);
void InitLamp2(Task* task);
void InitSaku(Task* task);
void InitSaku2(Task* task);
void InitRouya(Task* task);
void InitSoto(Task* task);
void InitTBox(Task* task);
void InitTSaku(Task* task);
void BlowExec(Task* task);
void Blow2Exec(Task* task);
void InitTree1(Task* task);
void InitTree2(Task* task);
void ScaffoldExec(Task* task);
void InitTuri1(Task* task);
void InitTuri2(Task* task);
void InitTuri3(Task* task);
void InitTuri4(Task* task);
void KaldrethGrassExec(Task* task);
void InitFigureB(Task* task);
void InitFigureR(Task* task);
void InitFigureG(Task* task);
