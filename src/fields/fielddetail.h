// The area clip routines of the land tables that carry a few entries twice (a plain leading copy and a
// late-drawn trailing one): each drops the leading copies once per run, whatever the detail setting, so
// that each piece is drawn and tested once, in its trailing form. The fortress field's three routines
// are handed out by its data modules; these are the plain ones of four boss arenas and one stage.
#pragma once
#include <cstdint>

void SetClipLevel23Act0(int32_t detail);
void SetClipLevel18Act0(int32_t detail);
void SetClipLevel18Act1(int32_t detail);
void SetClipLevel25Act0(int32_t detail);
void SetClipLevel10Act1(int32_t detail);

// The start-up step: the five routines above in that order with the detail setting.
void ApplyFieldModelDetail(int32_t detail);
