// The city's townspeople in the story scenes: the entries of the loaded people tables (the texture list
// the crowd is drawn with, a figure, a motion; null when the table is not loaded or n lies outside it)
// and a person set going on a looping motion. Event thread only.
#pragma once

#include <cstdint>

struct MOTION;
struct OBJECT;
struct TEXLIST;
struct Task;

TEXLIST* CityPeopleTexList();
OBJECT* CityPersonObject(int32_t n);
MOTION* CityPersonMotion(int32_t n);

// The person's queue given figure `object` playing motion `motion` with the list, looping at the speed.
void QueueCityPersonMotion(Task* person, int32_t object, int32_t motion, TEXLIST* list, float speed);
