#include "fields/city/cityprops.h"

#include "content/cityprops.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr float kClockRangeSq = 9610000.0f; // 3100 squared
constexpr int32_t kMinutesPerHour = 60, kHours = 12;
constexpr float kDegree = 65536.0f / 360.0f;
constexpr float kMinuteDegrees = 6.0f, kHourDegrees = 30.0f, kHourPerMinuteDegrees = 0.5f;
constexpr int32_t kSignFrames = 3;
constexpr uint8_t kKartFirst = 4, kKartLast = 6, kParkFirst = 7, kParkLast = 9;
constexpr int32_t kSignMaterial = 2;
constexpr int32_t kNoticeColumn = 10, kNoticeRow = 8;
constexpr float kPropRadius = 20.0f;

constexpr int32_t Cell(int32_t column, int32_t row) {
    return column << 16 | row;
}

// 0 kart sign, 1 park sign (the task's value).
int32_t SignKind(const TaskWork* w) {
    return w->value == 0 ? 0 : 1;
}

void SignLoad(Task* task, int32_t kind) {
    if ((GetGameState().act & 0xFF) != kSignArea) {
        DebugPrintString(Cell(kNoticeColumn, kNoticeRow), "ACT POMPELL ONLY !");
        return;
    }
    TaskWork* w = task->work;
    w->value = static_cast<uint32_t>(kind);
    w->userByte = kind == 0 ? kKartFirst : kParkFirst;
    w->userWord = 0;
    task->exec = QMSignExec;
    task->display = QMSignDraw;
}

void DrawAt(const TaskWork* w, OBJECT* object) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(object, 1.0f);
    hxPopMatrix1();
}

} // namespace

void QMClockLoad(Task* task) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->id = 0;
    w->subMode = kClockStartHour;
    task->exec = QMClockExec;
    task->display = QMClockDraw;
}

void QMClockExec(Task* task) {
    if (CheckRangeOutDist(task, kClockRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (++w->userWord >= kClockMinuteFrames) {
        w->userWord = 0;
        if (++w->id >= kMinutesPerHour) {
            w->id = 0;
            if (++w->subMode >= kHours) w->subMode = 0;
        }
    }
    QMClockDraw(task);
}

void QMClockDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kPropRadius) == 0) return;
    const CityClockParts& c = GetCityClockParts();
    const float minute = static_cast<float>(w->id), hour = static_cast<float>(w->subMode);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(c.dial, 1.0f);
    hxPushCurrentMatrix();
    hxRotateZ(nullptr, static_cast<int32_t>(-(minute * kMinuteDegrees) * kDegree));
    DrawObjectClip(c.minuteHand, 1.0f);
    hxPopMatrix1();
    hxRotateZ(nullptr,
              static_cast<int32_t>(-(minute * kHourPerMinuteDegrees + hour * kHourDegrees) * kDegree));
    DrawObjectClip(c.hourHand, 1.0f);
    hxPopMatrix1();
}

void QMKartSignLoad(Task* task) {
    SignLoad(task, 0);
}

void QMParkSignLoad(Task* task) {
    SignLoad(task, 1);
}

void QMSignExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (++w->userWord >= kSignFrames) {
        w->userWord = 0;
        const uint8_t first = SignKind(w) == 0 ? kKartFirst : kParkFirst;
        const uint8_t last = SignKind(w) == 0 ? kKartLast : kParkLast;
        w->userByte = w->userByte >= last ? first : static_cast<uint8_t>(w->userByte + 1);
    }
    QMSignDraw(task);
}

void QMSignDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* sign = GetCityAnimatedSign(SignKind(w));
    if (sign == nullptr || IsSphereVisible(&w->position, kPropRadius) == 0) return;
    MODEL* m = sign->model;
    if (m != nullptr && m->materialCount > kSignMaterial)
        m->materials[kSignMaterial].texture =
            (m->materials[kSignMaterial].texture & 0xFFFF0000u) | w->userByte;
    DrawAt(w, sign);
}
