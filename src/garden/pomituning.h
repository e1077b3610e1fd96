// The garden's tuning constants of the creature core: life, growth, the life tick's counters and factors,
// the creature's ground response and the clamps of its numbers.
#pragma once
#include <cstdint>

struct PomiTuningTable {
    int16_t lifeBase;
    int16_t lifeStep;      // per life allele
    float axisFactor;      // RunPower and SwimFly per axis allele
    float alignmentFactor; // Alignment per axis allele
    int16_t needStart;     // NOURISH and CONDITN at the start
    int16_t lifeMaxLimit;  // also the skill points shown on the debug page
    float axisLimit;       // RunPower and SwimFly, both directions
    float growthLimit;
    float childGrowth; // per growth tick
    float adultGrowth;
    int16_t lifeTickFrames; // frames between two creatures' life ticks
    int16_t growthTicks;    // life ticks per growth tick
    int16_t emotionCounter; // the changes run once the counter has passed these
    int16_t needCounter;
    int16_t illnessCounter;
    int16_t emotionFactor[7]; // PLEASURE fall, ANGER, SORROW, FEAR, SURPRISE, PAIN, RELAX
    int16_t needFactor[8];    // SLEEPY, HUNGER, BREED, TEDIOUS by CURIOSITY, AGRESSIVE, CALM, LONELY, TIRE
    int16_t nourishFall;
    int16_t thirstRise;
    int16_t fearEase;       // fear eased by a liked touch, per trait
    float groundBounce;     // a creature's ground restitution
    float groundFriction;   // a creature's horizontal speed factor per ground contact
    int16_t skillPointsCap; // where a skill's growth stops
};

inline constexpr PomiTuningTable PomiTuning{
    3000,
    100,
    0.0f,
    0.0f,
    10000,
    9999,
    1.0f,
    1.2f,
    0.0166667f,
    0.0041667f,
    3,
    120,
    7,
    10,
    80,
    {4, 4, 4, 4, 4, 4, 4},
    {90, 70, 12, 180, 90, 90, 60, 10},
    36,
    150,
    10,
    0.7f,
    0.6f,
    4000,
};
