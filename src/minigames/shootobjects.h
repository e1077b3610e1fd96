// The placed objects of the shooting levels' object list: a hanging flyer ("ZAKO1"), a twin flyer
// ("RENZAKO"), a gun turret with firing windows by path frame ("HODAI"), a mine ("KIRAI"), a swinging arm
// ("ARM"), a rocket ("ROCKET"), a boss craft that follows the plane 150 path frames behind ("BOSS") and
// eleven pieces of furniture. Each keeps the enemy work and one collision record; a destroyed one scores
// through the rules of shootstate.h and is removed for the act.
//
// Determinism: the game generator only. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum ShootObjectMode : uint8_t {
    kShootObjectStart = 0,
    kShootObjectActive = 1,
    kShootObjectDestroyed = 3,
    kShootObjectRemoved = 4,
};

inline constexpr int32_t kShootHodaiWindows = 20;

// The object-list loaders and execs.
void ShootZakoExec(Task* task);
void ShootRenzakoExec(Task* task);
void ShootHodaiExec(Task* task);
void ShootKiraiExec(Task* task);
void ShootArmExec(Task* task);
void ShootRocketExec(Task* task);
void ShootBossExec(Task* task);
// The furniture: one loader per kind (0 "TV1" ... 10 "YAKAN") that sets the kind and continues in the
// common exec.
void ShootFurnitureExec(Task* task);
void ShootLoadTv1(Task* task);
void ShootLoadIsu1(Task* task);
void ShootLoadIsu2(Task* task);
void ShootLoadTansu(Task* task);
void ShootLoadKabin(Task* task);
void ShootLoadKaiga(Task* task);
void ShootLoadTv2(Task* task);
void ShootLoadReizou(Task* task);
void ShootLoadSofa(Task* task);
void ShootLoadTana(Task* task);
void ShootLoadYakan(Task* task);
// The firing window of a "HODAI" by its first placement parameter: start and end path frames; false for
// an index that never fires (20 and above, or negative).
bool ShootHodaiWindow(int32_t index, int32_t* start, int32_t* end);
