// The gaming hall's damage sphere ("O DMGSPHERE"): an invisible attacking sphere of radius |SET
// parameter 1| at its position. Game thread only.
#pragma once

struct Task;

void LoadDamageSphere(Task* task);
void DamageSphereExec(Task* task);
