/*
 * Blends control records whose layout is known only at run time. ParseRecordFormat turns the
 * format string into offsets and a stride, which BuildSplineTable uses for input and output alike.
 * For each sample it weights four neighbouring records with WeightsAt, sums each field as a double
 * through ReadField and narrows the sum through WriteField. PolylineValueAt stands apart and walks
 * a plain float list.
 */
#include "objects/splinetable.h"

#include "host/debuglog.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

int32_t FieldWidth(char letter) {
    switch (letter) {
    case 'C':
    case 'c':
        return 1;
    case 'S':
    case 's':
        return 2;
    case 'A':
    case 'a':
    case 'I':
    case 'i':
    case 'L':
    case 'l':
    case 'F':
    case 'f':
        return 4;
    default:
        return 0;
    }
}

[[noreturn]] void BadFormat(const char* format) {
    host::OutputDebugFormat("BuildSplineTable: record format \"%s\" is not one this program knows\n", format);
    std::abort();
}

template <typename T> T Load(const unsigned char* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

template <typename T> void Store(unsigned char* at, T v) {
    std::memcpy(at, &v, sizeof v);
}

// Letter case picks the sign for C, S and L; the default reads the other four-byte letters as
// signed.
double ReadField(char letter, const unsigned char* at) {
    switch (letter) {
    case 'C':
        return Load<int8_t>(at);
    case 'c':
        return Load<uint8_t>(at);
    case 'S':
        return Load<int16_t>(at);
    case 's':
        return Load<uint16_t>(at);
    case 'l':
        return Load<uint32_t>(at);
    case 'F':
    case 'f':
        return Load<float>(at);
    default:
        return Load<int32_t>(at);
    }
}

// Truncated toward 0; the integer fields keep the low bits of the 64-bit result.
int64_t Truncate(double v) {
    constexpr double kLimit = 9.2e18;
    // Converting a double outside the int64_t range is undefined in C++, so such values are
    // clamped first; NaN fails both comparisons and needs its own test.
    if (std::isnan(v)) return 0;
    if (v < -kLimit) return static_cast<int64_t>(-kLimit);
    if (v > kLimit) return static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(v);
}

// One unsigned store serves both signs: -1.7 truncates to -1 and is stored as 0xFF, which reads
// back as -1 for C and 255 for c.
void WriteField(char letter, unsigned char* at, double v) {
    switch (letter) {
    case 'C':
    case 'c':
        Store(at, static_cast<uint8_t>(Truncate(v)));
        return;
    case 'S':
    case 's':
        Store(at, static_cast<uint16_t>(Truncate(v)));
        return;
    case 'F':
    case 'f':
        Store(at, static_cast<float>(v));
        return;
    default:
        Store(at, static_cast<uint32_t>(Truncate(v)));
        return;
    }
}

struct Weights {
    float w[4];
};

// The weights add up to 1. At t = 0 the Lagrange set is 0, 1, 0, 0, which hits the record itself;
// the B-spline set is 1/6, 2/3, 1/6, 0.
Weights WeightsAt(float t, bool bspline) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    if (bspline) {
        const float u = 1.0f - t;
        return {{u * u * u / 6.0f, t3 / 2.0f - t2 + 2.0f / 3.0f,
                 -t3 / 2.0f + t2 / 2.0f + t / 2.0f + 1.0f / 6.0f, t3 / 6.0f}};
    }
    return {{-t * (t - 1.0f) * (t - 2.0f) / 6.0f, (t + 1.0f) * (t - 1.0f) * (t - 2.0f) / 2.0f,
             -t * (t + 1.0f) * (t - 2.0f) / 2.0f, t * (t + 1.0f) * (t - 1.0f) / 6.0f}};
}

} // namespace

int32_t ParseRecordFormat(const char* format, int32_t* offsets) {
    int32_t end = 0;
    int32_t align = 1;
    int32_t k = 0;
    for (; format[k] != '\0'; ++k) {
        const int32_t width = FieldWidth(format[k]);
        if (width == 0 || k >= kSplineMaxFields) BadFormat(format);
        end = (end + width - 1) / width * width;
        offsets[k] = end;
        end += width;
        if (width > align) align = width;
    }
    // The padding keeps the widest field aligned in the next record too: "fC" ends at 5 and gets
    // the size 8.
    offsets[k] = (end + align - 1) / align * align;
    return k;
}

int32_t BuildSplineTable(const SplineTableDesc* desc) {
    int32_t offsets[kSplineMaxFields + 1];
    const int32_t fields = ParseRecordFormat(desc->format, offsets);
    const int32_t stride = offsets[fields];
    const int32_t n = desc->count;
    if (n < 1 || !(desc->step > 0.0f)) return 0;
    const auto* control = static_cast<const unsigned char*>(desc->control);
    auto* out = static_cast<unsigned char*>(desc->output);
    // A step of 0.25 gives t = 0, 0.25, 0.5 and 0.75; t = 1 would repeat the next segment's first
    // sample. With a step such as 0.1, rounding in the running sum decides whether the last sample
    // is taken, so rely on the returned count.
    const double bound = 1.0 - static_cast<double>(desc->step);
    int32_t written = 0;
    for (int32_t s = 0; s < n; ++s) {
        const unsigned char* p[4];
        // Adding n keeps the remainder non-negative for s = 0: with n = 5, segment 0 uses records
        // 4, 0, 1, 2 and segment 4 uses 3, 4, 0, 1.
        for (int32_t j = 0; j < 4; ++j)
            p[j] = control + static_cast<size_t>((s - 1 + j + n) % n) * stride;
        for (float t = 0.0f; static_cast<double>(t) <= bound; t = t + desc->step) {
            const Weights w = WeightsAt(t, desc->basis != 0);
            unsigned char* rec = out + static_cast<size_t>(written) * stride;
            for (int32_t f = 0; f < fields; ++f) {
                const char letter = desc->format[f];
                double v = 0.0;
                for (int32_t j = 0; j < 4; ++j)
                    v += static_cast<double>(w.w[j]) * ReadField(letter, p[j] + offsets[f]);
                WriteField(letter, rec + offsets[f], v);
            }
            ++written;
        }
    }
    return written;
}

float PolylineValueAt(const float* values, float x) {
    if (x < 0.0f) x = 0.0f;
    float sum = 0.0f;
    float start = 0.0f;
    int32_t i = 0;
    // For 2, 5, 1, -1 and x = 4 the legs are 3 and 4 long, so x lies 1 into the second and the
    // result is 5 - 1 = 4. The >= makes even x = 0 enter the loop, so i is at least 1 before the
    // decrement.
    while (x >= sum) {
        if (values[i + 1] < 0.0f) return values[i];
        start = sum;
        sum += std::fabs(values[i + 1] - values[i]);
        ++i;
    }
    --i;
    const float d = x - start;
    return values[i + 1] > values[i] ? values[i] + d : values[i] - d;
}
