// A garden creature's movement routines: walking gaits by its run skill, turning, hops, wandering,
// stumbling, climbing out at a ledge, fluttering down, answering the player's call and following.
// Each routine is a behaviour routine of the creature's queue. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Gait limits of the run score.
inline constexpr int32_t kWalkScore = 150;
inline constexpr int32_t kTrotScore = 2000;
inline constexpr int32_t kRunScore = 4000;

// Replaces the queue with the gait for the creature's run skill.
void al_startwalk(Task* task);
// The common step of the four gaits: 1 on arrival, else 0.
int32_t al_walkstep(Task* task);
// The target becomes a random point of the garden's ground area.
void al_targetgrounds(Task* task);

int32_t al_bhvturntotarget(Task* task);
int32_t al_bhvgototarget(Task* task);
int32_t al_bhvfacelinked(Task* task);
int32_t al_bhvwanderturn(Task* task);
int32_t al_bhvwanderturn2(Task* task);
int32_t al_bhvgotolinked(Task* task);
int32_t al_bhvhop(Task* task);
int32_t al_bhvgotowater(Task* task);
int32_t al_bhvcrawl(Task* task);
int32_t al_bhvwalk(Task* task);
int32_t al_bhvtrot(Task* task);
int32_t al_bhvrun(Task* task);
int32_t al_bhvwander(Task* task);
// Steps of the stumble (the behaviour's mode word): falling over, lying, getting up.
enum BhvStumbleStep : uint16_t {
    kBhvStumbleStart = 0,
    kBhvStumbleFalling = 1,
    kBhvStumbleLying = 2,
    kBhvStumbleGetUp = 3
};
// Steps of the climb: facing the wall, going up it.
enum BhvClimbStep : uint16_t { kBhvClimbStart = 0, kBhvClimbFaceWall = 1, kBhvClimbUp = 2 };
int32_t al_bhvstumble(Task* task);
int32_t al_bhvclimb(Task* task);
int32_t al_bhvflutter(Task* task);
// Steps of the answer to a call: a pause, the answer, the turn toward the player, a greeting, the wait.
enum BhvAnswerStep : uint16_t {
    kBhvAnswerStart = 0,
    kBhvAnswerPause = 1,
    kBhvAnswerReply = 2,
    kBhvAnswerTurn = 3,
    kBhvAnswerGreet = 4,
    kBhvAnswerWait = 5,
};
int32_t al_bhvanswercall(Task* task);
int32_t al_bhvfollowplayer(Task* task);

// 1 when the current character calls within 100 of the creature (it comes when it likes the character).
int32_t al_checkcall(Task* task);
