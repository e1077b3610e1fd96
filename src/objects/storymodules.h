// The story modules of the common objects: per story slot the scenario table and its row count, and the
// field check run before each scene step.
#pragma once
#include <cstdint>

struct StoryRow;

struct StoryModule {
    const StoryRow* rows;
    int32_t rowCount;
    int32_t (*fieldCheck)(); // not 0 while the field holds the story step back; may be null
};

// The module of story slot 0-8 (slot 4 the last story), or null when the slot has none.
const StoryModule* GetStoryModule(int32_t slot);
// A character's story steps (the last story's while it runs, whatever the character), or null; and their
// number (0 for a character without a story).
const StoryRow* GetStoryStepTable(int32_t character);
int32_t GetStoryStepCount(int32_t character);
