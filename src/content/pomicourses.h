// The ten course paths of the creature race: per path two rails of points, point k of rail A and point k
// of rail B the two ends of the k-th cross line. Paths 0 and 4 share their rails. A course runs toward +z
// in its own stretch of the race ground with rail A on its +x side.
#pragma once
#include <cstdint>

struct CoursePoint {
    uint32_t tag; // not read by the follower
    float x, y, z;
};

struct CoursePath {
    const CoursePoint* header; // rail A again, as the path's header holds it
    uint32_t count;
    const CoursePoint* railA;
    const CoursePoint* railB;
};

inline constexpr int32_t kCoursePathCount = 10;

// Built on the first call and kept; n outside 0..9 gives null.
const CoursePath* PomiCoursePath(int32_t n);
