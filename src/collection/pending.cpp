// Temporary bodies of the handheld controller until the handheld host is built: a play shows no unit.
#include "collection/TTamblitCtrl.h"

#include "orv/AppMain.h"

int32_t PauseFlag = 0;
int32_t FrameworkTextLanguage = 0;

TTamblitCtrl::TTamblitCtrl(TObject* parent) : TObject(parent) {
    name = "TTamblitCtrl";
}
TTamblitCtrl::~TTamblitCtrl() = default;
void TTamblitCtrl::Update() {}
// The unit's data is ignored; only the running number moves on, one step per call.
void TTamblitCtrl::AddUnit(const uint8_t*, uint32_t) {
    ++nextUnit;
}
void TTamblitCtrl::PlaceUnit(int32_t) {}
void TTamblitCtrl::SetSmallScreen(int32_t) {}
void TTamblitCtrl::SetLargeScreen(int32_t) {}
void TTamblitCtrl::PauseUnit(int32_t) {}
void TTamblitCtrl::ResumeUnit(int32_t) {}

void ClearPauseOpen() {
    PauseFlag = 0;
}
void ReleasePauseMenuTexList() {}
// Takes the language as it is at the time of the call, so a later change of the setting shows here
// only after another call.
void CopyTextLanguage() {
    FrameworkTextLanguage = GetScreenSettings().language;
}
void CreateHandheldScreenTextures() {}
void ReleaseHandheldScreenTextures() {}
void LoadPauseMenuTexList() {}
// Null for every index, so callers must cope with having no image name.
const char* GetTitleImageName(int32_t) {
    return nullptr;
}
bool IsLinkTitle() {
    return false;
}
