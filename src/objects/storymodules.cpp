#include "objects/storymodules.h"

#include "gamestate.h"

#include <iterator>

namespace {

constexpr int32_t kLastStorySlot = 4;

// Every story's steps: where in the hub fields the step begins (level, act, entrance). The step
// handlers come with the story scripts; until then a step has none. The comment after each row is its
// debug label.
constexpr StoryRow kTorvoSteps[] = {
    {nullptr, 26, 3, 0}, // opening in town
    {nullptr, 26, 0, 1}, // city hall
    {nullptr, 26, 1, 2}, // city station
    {nullptr, 33, 0, 0}, // to the ruins
    {nullptr, 33, 1, 1}, // ruins gate
    {nullptr, 26, 1, 3}, // back in town
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 33, 2, 2}, // the altar
    {nullptr, 26, 2, 4}, // town at night
    {nullptr, 34, 0, 0}, // the forest path
    {nullptr, 34, 1, 1}, // forest clearing
    {nullptr, 29, 1, 2}, // airship again
    {nullptr, 33, 0, 3}, // ruins, second visit
    {nullptr, 26, 0, 5}, // the last errand
    {nullptr, 32, 1, 2}, // final flight
};
constexpr StoryRow kKipoSteps[] = {
    {nullptr, 33, 0, 0}, // waking in the ruins
    {nullptr, 26, 0, 0}, // into town
    {nullptr, 26, 1, 1}, // city station
    {nullptr, 34, 0, 0}, // forest path
    {nullptr, 33, 1, 1}, // ruins gate
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 26, 2, 2}, // town at night
    {nullptr, 34, 1, 1}, // forest clearing
    {nullptr, 33, 2, 2}, // the altar
    {nullptr, 29, 1, 1}, // airship again
    {nullptr, 26, 0, 3}, // farewell
};
constexpr StoryRow kBrudoSteps[] = {
    {nullptr, 34, 0, 0}, // the island camp
    {nullptr, 34, 1, 1}, // forest clearing
    {nullptr, 26, 1, 0}, // city station
    {nullptr, 26, 2, 1}, // town at night
    {nullptr, 33, 0, 0}, // to the ruins
    {nullptr, 33, 2, 1}, // the altar
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 26, 0, 2}, // city hall
    {nullptr, 33, 1, 2}, // ruins gate
    {nullptr, 34, 0, 2}, // back at camp
    {nullptr, 26, 1, 3}, // the last hunt
};
constexpr StoryRow kLirraSteps[] = {
    {nullptr, 26, 0, 0}, // a walk in town
    {nullptr, 26, 1, 1}, // city station
    {nullptr, 33, 0, 0}, // to the ruins
    {nullptr, 34, 0, 0}, // forest path
    {nullptr, 26, 2, 2}, // town at night
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 33, 1, 1}, // ruins gate
    {nullptr, 26, 0, 3}, // home again
};
constexpr StoryRow kQ408Steps[] = {
    {nullptr, 29, 0, 0}, // the airship hold
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 26, 1, 0}, // city station
    {nullptr, 26, 0, 1}, // city hall
    {nullptr, 33, 0, 0}, // to the ruins
    {nullptr, 34, 0, 0}, // forest path
    {nullptr, 29, 1, 1}, // airship again
    {nullptr, 33, 2, 1}, // the altar
    {nullptr, 26, 2, 2}, // town at night
};
constexpr StoryRow kDunmoSteps[] = {
    {nullptr, 34, 0, 0}, // the lake shore
    {nullptr, 34, 1, 1}, // forest clearing
    {nullptr, 26, 1, 0}, // city station
    {nullptr, 33, 0, 0}, // to the ruins
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 32, 0, 1}, // airship deck
    {nullptr, 33, 1, 1}, // ruins gate
    {nullptr, 34, 0, 2}, // the lake again
};
constexpr StoryRow kLastSteps[] = {
    {nullptr, 26, 2, 0}, // the flooded town
    {nullptr, 33, 2, 0}, // the altar
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 26, 2, 1}, // the end
};

template <size_t N> constexpr StoryModule Module(const StoryRow (&rows)[N]) {
    return {rows, static_cast<int32_t>(N), nullptr};
}

// By story slot: the characters' stories, slot 4 the last story; slots 1 and 8 have none.
constexpr StoryModule kModules[kStorySlots] = {
    Module(kTorvoSteps), {nullptr, 0, nullptr}, Module(kKipoSteps),
    Module(kBrudoSteps), Module(kLastSteps),    Module(kLirraSteps),
    Module(kQ408Steps),  Module(kDunmoSteps),   {nullptr, 0, nullptr},
};

// The story slot a character's steps come from: the last story's while it runs.
const StoryModule* ModuleOfCharacter(int32_t character) {
    if (GetStoryProgress().lastStory != 0) return &kModules[kLastStorySlot];
    if (character < 0 || character >= kStorySlots || character == kLastStorySlot) return nullptr;
    return &kModules[character];
}

} // namespace

const StoryModule* GetStoryModule(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(std::size(kModules)) || kModules[slot].rows == nullptr)
        return nullptr;
    return &kModules[slot];
}

const StoryRow* GetStoryStepTable(int32_t character) {
    const StoryModule* m = ModuleOfCharacter(character);
    return m != nullptr ? m->rows : nullptr;
}

int32_t GetStoryStepCount(int32_t character) {
    const StoryModule* m = ModuleOfCharacter(character);
    return m != nullptr ? m->rowCount : 0;
}
