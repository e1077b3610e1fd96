// What garden objects ask of the creatures' holding and of the ground blobs: following a holder, the
// ground blob and the ground marks are the creature body's (garden/pomibody.h).
#pragma once
#include "garden/pomibody.h"
