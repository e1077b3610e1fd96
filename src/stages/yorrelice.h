// Level 8's crystals and ice blocks: the toppling crystal ("O SuiTaore"), which topples once player 0
// comes within 850; the three sparkling crystals; the unbreakable ice blocks ("O Hyo1NoExp" and kinds 2
// and 3) and the breakable ones ("O Hyo1Exp" ...), which shatter on any collision report and fly apart
// for 65 frames. Random numbers come from the game generator; no clock.
#pragma once
#include <cstdint>

struct Task;

// The crystals' modes (0 toppling, 1, 2 and 4 sparkling) come with the object list value; the toppling
// crystal's flags 0x100 (toppling) and 0x200 (down), its animation frame in user0.f.
void CrystalLoad(Task* task);
void CrystalExec(Task* task);
void CrystalDisplay(Task* task);

// The ice blocks (kind 0-2 in the object list value). A shattering block keeps its lift in user0.f, its
// spread in user1.f and its spin in userWord.
void IceBlockLoad(Task* task);
void IceBlockBreakLoad(Task* task);
void IceBlockExec(Task* task);
void IceBlockBreakExec(Task* task);
void IceBlockDisplay(Task* task);
void IceShatterExec(Task* task);
