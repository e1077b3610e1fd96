// The machine prop's box and its scrolling UV block.
#include "content/machineprop.h"

#include "content/modelkit.h"

namespace {

constexpr VECTOR kMachineAt = {0.0f, 8.0f, 0.0f};
constexpr VECTOR kMachineHalf = {6.0f, 8.0f, 6.0f};
constexpr uint32_t kMachineColour = 0xFF8088A0u;
constexpr int32_t kFaces = 6;
constexpr int32_t kCorners = 4;
constexpr int16_t kCorner[kCorners][2] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};

struct Machine {
    OBJECT* object;
    MachineUvBlock* block;
};

Machine& Built() {
    static Machine m = [] {
        Machine made{BuildBoxObject(kMachineAt, kMachineHalf, kMachineColour), new MachineUvBlock{}};
        // The block read as one run of pairs: face f takes pairs 4f to 4f + 3.
        MESHSET_UV* pairs = &made.block->groups[0].pairs[0];
        for (int32_t i = 0; i < kMachineUvGroups * kMachineUvPairs; ++i)
            pairs[i] = MESHSET_UV{kCorner[i % kCorners][0], kCorner[i % kCorners][1]};
        for (int32_t f = 0; f < kFaces; ++f)
            made.object->model->meshsets[f].uvs = &pairs[f * kCorners];
        return made;
    }();
    return m;
}

} // namespace

OBJECT* GetMachinePropObject() {
    return Built().object;
}

MachineUvBlock* GetMachinePropUvBlock() {
    return Built().block;
}
