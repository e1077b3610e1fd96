// The sand spray particle of the sand-board course.
#pragma once

struct PuffParams;

// One spray particle placed, sized and moved from the record (the puff layout followed by the spray's own
// words); the particle keeps reading the record, so the caller keeps it alive.
void CreateSprayParticleB(const PuffParams* params);
