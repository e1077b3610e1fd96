// The sand spray particle of the sand-board course: a grain thrown up from under the board that falls back.
#pragma once

struct PuffParams;
struct SpritePool;
struct SpriteTask;

// One spray particle placed, sized, moved and coloured from the record (the puff layout); its position,
// velocity and scale are taken at once, its growth, frame speed, drag and pull are read every frame, so
// the caller keeps the record alive. Nothing when the stage has no puff pool or no record is free.
void CreateSprayParticleB(const PuffParams* params);

// A grain's update: eight frames, slowed by the drag, pulled down by the record's lift (sand is heavier
// than smoke) and growing.
void SandSpraySpriteExec(SpriteTask* task, SpritePool* pool);
