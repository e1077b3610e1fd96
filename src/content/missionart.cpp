/*
 * Builds the mission objects' models from boxes, a hoop and jointed figures, and hands them out
 * through four getters. Each getter keeps its results in function-local statics, so a model is
 * built on its first request and later requests return the same pointer. Callers therefore share
 * one tree, and a change made through one pointer shows wherever that model is used.
 */
#include "content/missionart.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

// Holds only while kPerson is the last enumerator (5 + 1 = 6); one added after it would be refused
// by GetMissionArt.
constexpr int32_t kArtCount = static_cast<int32_t>(MissionArt::kPerson) + 1;

constexpr uint32_t kClothColours[kMissionFlagColours] = {0xFFE03030u, 0xFF3060E0u, 0xFF30C040u, 0xFFE0D030u,
                                                         0xFFE08020u, 0xFFA040D0u, 0xFFF0F0F0u};
constexpr uint32_t kPictureColours[kMissionBoardPictures] = {0xFF4080C0u, 0xFF60A040u, 0xFFC06040u,
                                                             0xFFA0A040u, 0xFF8060A0u};

// The mission card standing on its lower edge: a blue card 10 wide and 14 high, a white face on either
// side and a red exclamation mark on both faces.
OBJECT* BuildCard() {
    // The half depths grow from 0.4 to 0.45 to 0.5, so each layer stands 0.05 proud of the one
    // beneath on both sides and one block serves both faces.
    constexpr uint32_t kCardBlue = 0xFF2850C8u, kFaceWhite = 0xFFF0F0F0u, kMarkRed = 0xFFE03020u;
    const ModelBlock blocks[] = {
        {{0, 1.0f, 0}, {0, 15.0f, 0}, 0.4f, 5.0f, 0.4f, 5.0f, kCardBlue},
        {{0, 2.2f, 0}, {0, 13.8f, 0}, 0.45f, 4.0f, 0.45f, 4.0f, kFaceWhite},
        {{0, 6.5f, 0}, {0, 12.5f, 0}, 0.5f, 0.6f, 0.5f, 1.0f, kMarkRed},
        {{0, 4.0f, 0}, {0, 5.5f, 0}, 0.5f, 0.75f, 0.5f, 0.75f, kMarkRed},
    };
    OBJECT* card = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{5.0f, 7.0f, 0.4f}, kCardBlue);
    // The plain box supplies the object node; its model is replaced here by the four blocks.
    card->model = BuildBlockModel(blocks, std::size(blocks));
    return card;
}

OBJECT* Build(MissionArt which) {
    switch (which) {
    case MissionArt::kCard:
        return BuildCard();
    case MissionArt::kGoal:
        return BuildHoopObject(12, 5.0f, VECTOR{0.6f, 1.2f, 0.6f}, 0xFFF0C020u);
    case MissionArt::kFlagPole:
        return BuildBoxObject(VECTOR{0, 6.0f, 0}, VECTOR{0.3f, 6.0f, 0.3f}, 0xFFD0D0D0u);
    case MissionArt::kCoin:
        return BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{3.0f, 3.0f, 0.5f}, 0xFFF0C030u);
    case MissionArt::kBoard:
        return BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{0.5f, 5.0f, 0.5f}, 0xFF806040u);
    case MissionArt::kPerson:
        return BuildFigure(6, 0xFFE0B090u, 12.0f);
    }
    return nullptr;
}

} // namespace

OBJECT* GetMissionArt(MissionArt which) {
    static std::array<OBJECT*, kArtCount> art{};
    const auto i = static_cast<int32_t>(which);
    if (i < 0 || i >= kArtCount) return nullptr;
    // A reference, so the assignment below fills the cache slot itself.
    OBJECT*& m = art[std::size_t(i)];
    if (m == nullptr) m = Build(which);
    return m;
}

ACTION* GetMissionFishAction() {
    constexpr int32_t kFishNodes = 4;
    constexpr float kFishLength = 10.0f;
    // Figure and motion must be given the same node count, hence the shared constant.
    static ACTION* action = BuildAction(BuildFigure(kFishNodes, 0xFF7090B0u, kFishLength),
                                        BuildSwayMotion(kFishNodes, 130, kMissionFishFrames));
    return action;
}

OBJECT* GetMissionFlagCloth(int32_t n) {
    static std::array<OBJECT*, kMissionFlagColours> cloth{};
    // The second modulo brings negative n into range: -1 gives -1 + 7 = 6, while 9 gives 2 + 7 =
    // 9, then 2.
    const auto i =
        static_cast<std::size_t>(((n % kMissionFlagColours) + kMissionFlagColours) % kMissionFlagColours);
    if (cloth[i] == nullptr)
        cloth[i] = BuildBoxObject(VECTOR{3.0f, 10.0f, 0}, VECTOR{3.0f, 2.0f, 0.1f}, kClothColours[i]);
    return cloth[i];
}

OBJECT* GetMissionBoardPicture(int32_t n) {
    static std::array<OBJECT*, kMissionBoardPictures> picture{};
    // Wraps as for the cloth: -1 gives picture 4 and 5 gives picture 0.
    const auto i = static_cast<std::size_t>(((n % kMissionBoardPictures) + kMissionBoardPictures) %
                                            kMissionBoardPictures);
    if (picture[i] == nullptr)
        picture[i] = BuildBoxObject(VECTOR{0, 11.0f, 0}, VECTOR{6.0f, 4.0f, 0.6f}, kPictureColours[i]);
    return picture[i];
}
