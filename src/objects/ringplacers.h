// Placers of ordinary rings: the line ring and the bent line ring wait for a switch and then lay a trail
// of rings one by one, four frames apart, which goes again after 600 frames or once every ring of it is
// taken (and is laid anew while the switch stays on); the group ring sets out up to eight rings at once in
// a row or a circle and remembers across despawns, in its status entry's id byte, which were collected.
// The rings are ordinary placed rings (ObjectRing) made as child tasks, and the placer runs them.
// Nothing here reads the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Loaders of "O LINE RING" / "O LINERING" and "O LINE RING V" / "O LINERING V" (TaskWork and
// MotionWork): rotation x's low byte is the switch number, rotation y the heading; the line ring's
// parameters are the x length, the y length and the ring interval - 20; the bent one's the radius - 20,
// the straight length and the ring interval - 24 (the straight length is written back shortened when
// the trail would pass 30 rings).
void InitLineRing(Task* task);
void InitLineRingV(Task* task);

// Sparkles at the line ring's new rings: on at start-up. A stage that lays a ring line itself turns them
// off meanwhile. The bent line ring always sparkles.
void SetLineRingSparkle(int32_t on);

// Loader and exec of "O GROUP RING", "O GRING" and "O_GRING" (TaskWork): parameter 0 is the ring count
// - 1 (0 to 7; larger values place 8), parameter 1 the spacing or radius, parameter 2 the pattern (0 a
// row along the local z axis at 0, +d, -d, +2d, ...; 1 a circle). Rings collected stay gone for the act.
void ObjectGroupRing(Task* task);
