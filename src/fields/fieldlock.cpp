/*
 * Holds the one lock byte the hub fields share, starting at 0.
 */
#include "fields/fieldlock.h"

uint8_t FieldLockState = 0;
