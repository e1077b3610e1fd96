// The handheld link manager. No handheld exists on this platform: the link check answers "nothing
// connected", so the ports stay empty; the manager still answers every query.
#pragma once
#include <cstdint>

// Creates the manager and its task when none exists (logged in any case).
void HandheldLinkManagerCreate();
// Frees the manager's task (and with it the manager) when one exists.
void al_freelinktask();
