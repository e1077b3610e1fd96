/*
 * Answers with a constant and reads no state or settings.
 */
#include "editmode.h"

int32_t IsEditMode() {
    return 0;
}
