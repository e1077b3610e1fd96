#include "content/tolviskcourse.h"

#include "content/tolvisk.h"
#include "setmanager.h"

#include <cstring>

namespace {

struct CourseRow {
    int32_t act;
    const char* name;
    int16_t angleX, angleY;
    float x, y, z;
    float scaleX, scaleY, scaleZ;
    int16_t angleZ = 0;
};

// The rows are laid out as if act 0 ran along +x from its start; they are turned into place with the course.
constexpr float kX = kTolviskStartAct0X, kY = kTolviskStartAct0Y, kZ = kTolviskStartAct0Z;

// An updraft of the full power beside the course, 160 high from the sand, short of the sea creatures'
// summon point.
constexpr int16_t kUpdraftPower = 8;
constexpr float kUpdraftHeight = 160.0f;

// The dolphins' group, and the heading (a leap moves along (sin, 0, cos) of it) that runs along +x.
constexpr float kDolphinGroup = 1.0f;
constexpr int16_t kAlongCourse = 0x4000;

// The chaser's act-0 route: summoned 250 along the course and 420 out to sea, it runs along +x. The pier
// lies on that line (its deck 3 above the sea), then two rocks standing in the sea and the arch.
constexpr float kRouteOut = 420.0f;
constexpr float kPierFirst = 350.0f, kPierStep = 50.0f, kPierDeck = kTolviskSeaHeight + 2.0f;
constexpr float kRockFoot = -20.0f;

// The jump ramp on the sand beside the rings (launch speed 6, the controls locked for 2.3 frames, that
// is 3), a rocking stone in the sea by the dolphins and a stamper further along the sand (its home the
// top of its cycle, 46 above the sand).
constexpr float kRampSpeed = 6.0f, kRampLock = 2.3f;
constexpr float kStamperHome = 46.0f;

// A spring band beside the course (numbered 1, launching toward band 2 further on), a waterfall down
// the rock edge, a school of 24 fish in the sea and two gulls over the shore.
constexpr float kSpringBand = 0.0f, kLinearStretch = 2.0f, kBandsOut = 100.0f;
constexpr int16_t kFish = 24;
constexpr float kGullHeight = 90.0f;

const CourseRow kRows[] = {
    {0, "O BEWIND", kUpdraftPower, 0, kX + 150.0f, kY + kUpdraftHeight * 0.5f, kZ - 70.0f, 50.0f,
     kUpdraftHeight, 50.0f},
    // A dolphin switch on the sand (group 1, three dolphins), and four dolphins of group 1 numbered 0 to 3
    // in the sea off the near edge, leaping along the course: the one numbered 3 stays under.
    {0, "O DOLSW", 0, 0, kX + 300.0f, kY, kZ - 100.0f, 1.0f, kDolphinGroup, 3.0f},
    {0, "O DOLPHIN", 0, kAlongCourse, kX + 260.0f, kTolviskSeaHeight, kZ - 330.0f, 0.0f, kDolphinGroup,
     -1.0f},
    {0, "O DOLPHIN", 0, kAlongCourse, kX + 300.0f, kTolviskSeaHeight, kZ - 360.0f, 1.0f, kDolphinGroup, 1.0f},
    {0, "O DOLPHIN", 0, kAlongCourse, kX + 340.0f, kTolviskSeaHeight, kZ - 330.0f, 2.0f, kDolphinGroup,
     -1.0f},
    {0, "O DOLPHIN", 0, kAlongCourse, kX + 380.0f, kTolviskSeaHeight, kZ - 360.0f, 3.0f, kDolphinGroup, 1.0f},
    {0, "O JUMP", 0, 0, kX + 200.0f, kY, kZ + 70.0f, kRampSpeed, kRampLock, 0.0f},
    {0, "O IWA", 0, 0, kX + 480.0f, kTolviskSeaHeight + 2.0f, kZ - 300.0f, 0.0f, 0.0f, 0.0f},
    {0, "O BGIRO", 0, 0, kX + 560.0f, kY + kStamperHome, kZ + 80.0f, 0.0f, 0.0f, 0.0f},
    // The bands stand to one side of the run: a spring band across it would throw a runner back.
    {0, "O GOMBAN", 0, 0, kX + 420.0f, kY, kZ + kBandsOut, kSpringBand, kLinearStretch, 1.0f},
    {0, "O GOMBAN", 0, 0, kX + 520.0f, kY, kZ + kBandsOut, kSpringBand, kLinearStretch, 2.0f},
    {0, "O TAKI", 0, 0, kX + 640.0f, kY - 120.0f, kZ - 160.0f, 0.0f, 0.0f, 0.0f},
    {0, "O SAKANA8K", 0, 0, kX + 300.0f, kTolviskSeaHeight - 12.0f, kZ - 260.0f, 60.0f, 8.0f, 40.0f, kFish},
    {0, "O KAMOME", 0, 0, kX + 100.0f, kY + kGullHeight, kZ - 150.0f, 0.0f, 40.0f, 0.0f},
    {0, "O KAMOMEL", 0, 0, kX + 450.0f, kY + kGullHeight, kZ - 150.0f, 0.0f, 60.0f, 0.0f},
    {0, "O PIER", 0, 0, kX + kPierFirst, kPierDeck, kZ + kRouteOut, 0.0f, 0.0f, 0.0f},
    {0, "O PIER", 0, 0, kX + kPierFirst + kPierStep, kPierDeck, kZ + kRouteOut, 0.0f, 1.0f, 0.0f},
    {0, "O PIER", 0, 0, kX + kPierFirst + 2.0f * kPierStep, kPierDeck, kZ + kRouteOut, 0.0f, 0.0f, 0.0f},
    {0, "O PIER", 0, 0, kX + kPierFirst + 3.0f * kPierStep, kPierDeck, kZ + kRouteOut, 0.0f, 1.0f, 0.0f},
    {0, "O PIER", 0, 0, kX + kPierFirst + 4.0f * kPierStep, kPierDeck, kZ + kRouteOut, 0.0f, 0.0f, 0.0f},
    {0, "O BIGROCK", 0, 0, kX + 620.0f, kRockFoot, kZ + kRouteOut + 30.0f, 0.0f, 0.0f, 0.0f},
    {0, "O BIGROCK", 0, 0, kX + 680.0f, kRockFoot, kZ + kRouteOut - 30.0f, 0.0f, 1.0f, 0.0f},
    {0, "O ARCHROCK", 0, kAlongCourse, kX + 760.0f, kRockFoot, kZ + kRouteOut, 0.0f, 0.0f, 0.0f},
};

constexpr size_t kHeader = 32, kRow = 32;

int32_t IndexOf(const ObjectList* list, const char* name) {
    for (int32_t i = 0; i < list->count; ++i)
        if (list->entries[i].name != nullptr && std::strcmp(list->entries[i].name, name) == 0) return i;
    return -1;
}

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v = 0;
    std::memcpy(&v, &f, sizeof v);
    Put32(b, at, v);
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

} // namespace

void AddTolviskCourseRows(int32_t act, const ObjectList* list, std::vector<uint8_t>* layout) {
    if (list == nullptr || layout == nullptr || layout->size() < kHeader) return;
    std::vector<uint8_t>& b = *layout;
    uint32_t count = Get32(b, 0);
    for (const CourseRow& r : kRows) {
        if (r.act != act) continue;
        const int32_t type = IndexOf(list, r.name);
        if (type < 0) continue;
        const size_t at = kHeader + kRow * count;
        if (b.size() < at + kRow) b.resize(at + kRow, 0);
        const VECTOR start = TolviskActStart(act);
        const VECTOR p = TolviskCoursePoint(act, r.x - start.x, r.z - start.z, r.y - start.y);
        Put16(b, at, static_cast<uint16_t>(type));
        Put16(b, at + 2, static_cast<uint16_t>(r.angleX));
        Put16(b, at + 4, static_cast<uint16_t>(r.angleY + kTolviskCourseTurn));
        Put16(b, at + 6, static_cast<uint16_t>(r.angleZ));
        PutF32(b, at + 8, p.x);
        PutF32(b, at + 12, p.y);
        PutF32(b, at + 16, p.z);
        PutF32(b, at + 20, r.scaleX);
        PutF32(b, at + 24, r.scaleY);
        PutF32(b, at + 28, r.scaleZ);
        ++count;
    }
    Put32(b, 0, count);
}
