// The floating urchins ("E UNI A", "E UNI B", "E UNI C"): one body logic with four satellites circling
// it as child tasks. A throws its spikes straight ahead one by one once it faces a player, B spirals its
// spikes outward, C (the burning urchin) sends four fire balls out in a wide circle and back whenever it
// sees a player. The body keeps about 8 above the ground unless param z is 1000 or more, turns back once
// it is farther than param x + 50 from home, and carries one of character 3's hunt pieces (rotation Z).
// Killing the body collects the piece and explodes every satellite on the next frame.
//
// Random values come from the game generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders, the body execs and displays they install.
void UniALoad(Task* task);
void UniBLoad(Task* task);
void UniCLoad(Task* task);
void UniAExec(Task* task);
void UniBExec(Task* task);
void UniCExec(Task* task);
void UniBodyDisplay(Task* task);
void UniCDisplay(Task* task);
// The satellites' first execs and the execs they install.
void UniASpikeLoad(Task* task);
void UniBSpikeLoad(Task* task);
void UniCFireLoad(Task* task);
void UniASpikeExec(Task* task);
void UniBSpikeExec(Task* task);
void UniCFireExec(Task* task);

// Body modes.
enum : uint8_t {
    kUniIdle = 0, // C: the patrol, which never ends
    kUniChase = 2,
    kUniAttackA = 3,
    kUniAttackB = 6,
    kUniDeath = 9,
};
// Satellite modes: the spikes' orbit, flight (A) or spiral (B) and explosion; the fire balls' orbit,
// expansion, circle, contraction, fall and explosion.
enum : uint8_t {
    kUniSpikeOrbit = 0,
    kUniSpikeFly = 1,
    UniSpikeExplode = 3,
    kUniFireOrbit = 0,
    kUniFireExpand = 1,
    kUniFireCircle = 2,
    kUniFireContract = 3,
    kUniFireFall = 4,
    kUniFireExplode = 5,
};
// Body task flags.
enum : uint16_t {
    UniCollide = 0x0100,
    UniBeyondRange = 0x0200,
    UniPlayerSeen = 0x0400,
};
