// The process-wide table of named integers ("hInstance", "hWnd"). Game thread only; no lock.
#pragma once

// The value under `key`; a missing key is entered with 0 first. 0 for a null key.
int GetNamedValue(const char* key);

// Stores `value` under `key`, entering it when missing; nothing for a null key.
void SetNamedValue(const char* key, int value);
