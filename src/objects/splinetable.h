// Spline tables: a short list of control records of any mix of numeric fields sampled densely along a
// closed cubic curve, and values read off a list of turning points. Plain functions without state; they
// allocate nothing, read no clock and give the same bits on every machine (single-precision steps and
// weights, double-precision sums, no fused multiply-add).
#pragma once

#include <cstdint>

// The largest number of fields a record format may have.
constexpr int32_t kSplineMaxFields = 20;

// What BuildSplineTable reads. The control records are packed at the stride their format gives; the
// output area, of the same layout, has room for count x (records per segment) records.
struct SplineTableDesc {
    const void* control = nullptr;
    int32_t count = 0; // control records n, at least 3
    const char* format = nullptr;
    float step = 0.0f; // parameter step within a segment
    void* output = nullptr;
    int32_t basis = 0; // not 0: uniform cubic B-spline (passes near the records); 0: cubic Lagrange (through)
};

// Lays out a record of the format's letters (C c: 1 byte, S s: 2, A a I i L l F f: 4; each field aligned
// to its width): offsets[k] gets field k's offset and offsets[field count] the record size, rounded up to
// the largest alignment. Returns the field count. offsets needs kSplineMaxFields + 1 entries. A letter
// outside the table or more than kSplineMaxFields fields is a fault of the calling code: it stops the
// program.
int32_t ParseRecordFormat(const char* format, int32_t* offsets);

// Samples every segment of the closed control list (the last record leads back to the first) at
// t = 0, step, 2 step ... while t <= 1 - step, and writes the records consecutively from the output.
// Integer fields are truncated toward 0 and keep their low bits; angles are plain integers (no wrap).
// Returns the number of records written; 0 (nothing written) for a count below 1 or a step that is not
// positive.
int32_t BuildSplineTable(const SplineTableDesc* desc);

// The value reached after walking the distance x at unit speed along the turning points (an f32 list
// ended by a negative entry): it climbs or falls from point to point and holds the last one past the
// end. A negative x reads as 0.
float PolylineValueAt(const float* values, float x);
