// Event 0x02B's cast as its slot variables hold it, for the checks: the number of officers and bullets
// whose task still lives.
#pragma once
#include <cstdint>

int32_t ev002B_CastLeft();
