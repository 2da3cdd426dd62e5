#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Helpers for judging rendered audio.
namespace AudioTest {

// The step across a loop seam (last sample -> loop start) and the largest ordinary step within
// `window` samples on either side of it. A seam without a click steps no further than its neighbours.
struct Seam {
    int jump = 0;
    int neighbourhood = 0;
};

inline Seam MeasureSeam(const std::vector<int16_t>& pcm, int loopStart, int window = 256) {
    Seam s;
    const int n = int(pcm.size());
    s.jump = std::abs(int(pcm[size_t(loopStart)]) - int(pcm[size_t(n - 1)]));
    for (int i = std::max(0, n - window); i + 1 < n; ++i)
        s.neighbourhood = std::max(s.neighbourhood, std::abs(int(pcm[size_t(i + 1)]) - int(pcm[size_t(i)])));
    for (int i = loopStart; i + 1 < std::min(n, loopStart + window); ++i)
        s.neighbourhood = std::max(s.neighbourhood, std::abs(int(pcm[size_t(i + 1)]) - int(pcm[size_t(i)])));
    return s;
}

inline float Rms(const std::vector<float>& v, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, v.size());
    for (size_t i = from; i < to; ++i) sum += double(v[i]) * v[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0.f;
}

inline float MaxAbs(const std::vector<float>& v, size_t from, size_t to) {
    float m = 0;
    to = std::min(to, v.size());
    for (size_t i = from; i < to; ++i) m = std::max(m, std::fabs(v[i]));
    return m;
}

// Pitch of a plain periodic wave over [from, to): rising zero crossings, placed between samples by
// interpolation, counted per second between the first and the last one.
inline float ZeroCrossingRate(const std::vector<float>& v, size_t from, size_t to, int rate = 44100) {
    to = std::min(to, v.size());
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (v[i - 1] < 0 && v[i] >= 0) {
            double at = double(i - 1) + double(-v[i - 1]) / (double(v[i]) - v[i - 1]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.f;
    return float((crossings - 1) * double(rate) / (last - first));
}

// Mean absolute difference of neighbouring samples: rises with high-frequency content.
inline float Roughness(const std::vector<float>& v, size_t from, size_t to) {
    double sum = 0;
    to = std::min(to, v.size());
    for (size_t i = from + 1; i < to; ++i) sum += std::fabs(double(v[i]) - v[i - 1]);
    return to > from + 1 ? float(sum / double(to - from - 1)) : 0.f;
}

}  // namespace AudioTest
