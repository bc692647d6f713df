// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FilterImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
// Alpha in 8.8 fixed point: a blurred edge keeps its fractions through the six passes.
constexpr int fractionBits = 8;
constexpr int lutShift = 4;                                  // the colour table reads 12 bits
// Full alpha is 65280 in 8.8; shifted right by 4 it is 4080, the last index, hence 4081 entries.
constexpr int lutSize = (255 << fractionBits >> lutShift) + 1;

// Cells lie row after row without padding. The largest value, full alpha, is 65280 and fits 16
// bits.
struct Plane {
    int width = 0, height = 0;
    std::vector<uint16_t> values;
    uint16_t* row(int y) { return values.data() + size_t(y) * size_t(width); }
    const uint16_t* row(int y) const { return values.data() + size_t(y) * size_t(width); }
};

// Division by 2r + 1 as a multiplication, rounded to nearest.
struct Divider {
    uint64_t multiplier;
    // Radius 1 gives a multiplier of 1431655765, about a third of 2^32, and a sum of 300 then
    // yields 100. An average cannot exceed the largest cell, so the result fits 16 bits.
    explicit Divider(int radius) : multiplier(((uint64_t(1) << 32) + uint64_t(radius)) / uint64_t(2 * radius + 1)) {}
    uint16_t operator()(uint32_t sum) const { return uint16_t((uint64_t(sum) * multiplier + (uint64_t(1) << 31)) >> 32); }
};

// One box pass along a line of `count` values `stride` apart, outside counting as zero.
void boxLine(const uint16_t* in, uint16_t* out, int count, int radius, const Divider& divide)
{
    uint32_t sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i)
        sum += in[i];
    for (int i = 0; i < count; ++i) {
        out[i] = divide(sum);
        const int enter = i + radius + 1, leave = i - radius;
        if (enter < count)
            sum += in[enter];
        if (leave >= 0)
            sum -= in[leave];
    }
}

void blurRows(Plane& plane, int radius)
{
    if (radius <= 0)
        return;
    const Divider divide(radius);
    std::vector<uint16_t> scratch(size_t(plane.width));
    for (int y = 0; y < plane.height; ++y) {
        uint16_t* line = plane.row(y);
        if (std::all_of(line, line + plane.width, [](uint16_t v) { return v == 0; }))
            continue;   // a transparent row stays so
        // Three box passes come close to a Gaussian blur. Each one goes through scratch because
        // boxLine cannot work in place.
        for (int pass = 0; pass < 3; ++pass) {
            boxLine(line, scratch.data(), plane.width, radius, divide);
            std::copy(scratch.cbegin(), scratch.cend(), line);
        }
    }
}

// Down the columns a row at a time: one running sum per column, so memory is read in order.
void blurColumnsOnce(const Plane& in, Plane& out, int radius, const Divider& divide)
{
    const int w = in.width, h = in.height;
    // The same sliding window as in boxLine, with whole rows entering and leaving. in and out must
    // be different planes, since a leaving row is read after its output was written.
    std::vector<uint32_t> sums(size_t(w), 0);
    for (int y = 0; y <= std::min(radius, h - 1); ++y) {
        const uint16_t* line = in.row(y);
        for (int x = 0; x < w; ++x)
            sums[size_t(x)] += line[x];
    }
    for (int y = 0; y < h; ++y) {
        uint16_t* target = out.row(y);
        for (int x = 0; x < w; ++x)
            target[x] = divide(sums[size_t(x)]);
        const int enter = y + radius + 1, leave = y - radius;
        if (enter < h) {
            const uint16_t* line = in.row(enter);
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] += line[x];
        }
        if (leave >= 0) {
            const uint16_t* line = in.row(leave);
            for (int x = 0; x < w; ++x)
                sums[size_t(x)] -= line[x];
        }
    }
}

void blurColumns(Plane& plane, int radius)
{
    if (radius <= 0)
        return;
    const Divider divide(radius);
    // Copied only to get a plane of equal size: the first pass overwrites its values.
    Plane other = plane;
    blurColumnsOnce(plane, other, radius, divide);
    blurColumnsOnce(other, plane, radius, divide);
    blurColumnsOnce(plane, other, radius, divide);
    // The third pass ends in other, so the swap hands its result to plane without copying.
    plane.values.swap(other.values);
}

// The alpha of the source, summed over step x step blocks (step 1 keeps every pixel).
Plane alphaPlane(const QImage& source, int step)
{
    Plane plane;
    // Rounded up so that a cut block still gets a cell: width 10 at step 4 gives 3 cells, the last
    // covering 2 columns.
    plane.width = (source.width() + step - 1) / step;
    plane.height = (source.height() + step - 1) / step;
    plane.values.assign(size_t(plane.width) * size_t(plane.height), 0);
    const int width = source.width(), height = source.height();
    if (step == 1) {
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            uint16_t* row = plane.row(y);
            for (int x = 0; x < width; ++x)
                row[x] = uint16_t(qAlpha(line[x]) << fractionBits);
        }
        return plane;
    }
    std::vector<uint32_t> sums(size_t(plane.width));
    for (int by = 0; by < plane.height; ++by) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = by * step; y < std::min(height, (by + 1) * step); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x)
                sums[size_t(x / step)] += uint32_t(qAlpha(line[x]));
        }
        // Blocks cut by the edge are averaged as whole ones: the edge is transparent beyond.
        uint16_t* row = plane.row(by);
        // A 4 x 4 block with 8 opaque pixels sums to 2040, and 2040 * 256 / 16 = 32640 stands for
        // 127.5 in 8.8.
        for (int bx = 0; bx < plane.width; ++bx)
            row[bx] = uint16_t((sums[size_t(bx)] << fractionBits) / uint32_t(step * step));
    }
    return plane;
}

// Blurred alpha -> premultiplied pixel in the filter's colour, strength and alpha.
std::array<QRgb, lutSize> colourTable(const FilterParams& f)
{
    std::array<QRgb, lutSize> table{};
    const double filterAlpha = std::clamp(f.alpha, 0.0, 1.0) * f.colour.alphaF();
    const int r = f.colour.red(), g = f.colour.green(), b = f.colour.blue();
    for (int i = 0; i < lutSize; ++i) {
        const double blurred = double(i << lutShift) / double(1 << fractionBits);
        // Clamped before the alpha is applied, so strength can fill out the blur but not exceed
        // the filter's alpha: 100 at strength 3 is cut to 255, which alpha 0.5 turns into 128.
        const int a = int(std::lround(std::clamp(blurred * f.strength, 0.0, 255.0) * filterAlpha));
        table[size_t(i)] = qRgba(r * a / 255, g * a / 255, b * a / 255, a);
    }
    return table;
}

QRgb colourOf(const std::array<QRgb, lutSize>& table, uint32_t value)
{
    // Rounds to the nearest entry: a value of 100 gives 108 >> 4, entry 6.
    return table[std::min<size_t>(size_t((value + (1u << (lutShift - 1))) >> lutShift), lutSize - 1)];
}

// Where a pixel of the picture reads the smaller plane: the two neighbours and the weight (of
// 256) of the second, centres aligned.
struct Tap {
    int first, second, weight;
};

std::vector<Tap> taps(int from, int count, int step, int planeSize)
{
    std::vector<Tap> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // At step 4, pixel 5 stands at 5.5 / 4 - 0.5 = 0.875 and reads cells 0 and 1 with weight
        // 224. Pixel 0 would stand at -0.375 and is clamped to 0. planeSize must be at least 1.
        const double at = std::clamp((double(from + i) + 0.5) / step - 0.5, 0.0, double(planeSize - 1));
        const int first = int(at);
        out[size_t(i)] = {first, std::min(first + 1, planeSize - 1), int(std::lround((at - first) * 256))};
    }
    return out;
}
}

BlurSize BlurSize::of(const FilterParams& f, double pixelScale)
{
    auto radius = [pixelScale](double blur) { return std::max(0, int(std::lround(blur * pixelScale / 2.0))); };
    BlurSize size;
    const int rx = radius(f.blurX), ry = radius(f.blurY);
    // Wide blurs work on a smaller plane: radii 10 and 20 give step 3, then block radii 3 and 7.
    // An axis without blur keeps the step at 1, so the reduction does not soften it.
    size.step = std::clamp(std::min(rx, ry) / 3, 1, 4);
    size.radiusX = rx > 0 ? std::max(1, int(std::lround(double(rx) / size.step))) : 0;
    size.radiusY = ry > 0 ? std::max(1, int(std::lround(double(ry) / size.step))) : 0;
    return size;
}

// Three passes of radius r reach 3r; reading the smaller plane back adds a block either side.
int BlurSize::reachX() const { return (3 * radiusX + (step > 1 ? 2 : 0)) * step; }
// Step 3 with radiusY 7 reaches (21 + 2) * 3 = 69 pixels.
int BlurSize::reachY() const { return (3 * radiusY + (step > 1 ? 2 : 0)) * step; }

QImage filterImage(const QImage& source, const QRect& area, const FilterParams& f, double pixelScale)
{
    // The result covers only this clipped part, so its size may be smaller than area's and its
    // first pixel is target's top-left corner.
    const QRect target = area & source.rect();
    QImage out(target.size(), QImage::Format_ARGB32_Premultiplied);
    if (target.isEmpty())
        return out;
    const BlurSize size = BlurSize::of(f, pixelScale);
    // The scan lines are read as QRgb, which needs a 32-bit layout.
    const QImage src = source.format() == QImage::Format_ARGB32_Premultiplied
        ? source : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The whole source is read, not just target, because pixels outside target blur into it.
    Plane plane = alphaPlane(src, size.step);
    // Rows go first, while empty rows are still empty and can be skipped; columns first would
    // spread alpha into them.
    blurRows(plane, size.radiusX);
    blurColumns(plane, size.radiusY);
    const auto table = colourTable(f);
    if (size.step == 1) {
        for (int y = 0; y < target.height(); ++y) {
            const uint16_t* row = plane.row(target.y() + y) + target.x();
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < target.width(); ++x)
                line[x] = colourOf(table, row[x]);
        }
        return out;
    }
    const std::vector<Tap> across = taps(target.x(), target.width(), size.step, plane.width);
    const std::vector<Tap> down = taps(target.y(), target.height(), size.step, plane.height);
    for (int y = 0; y < target.height(); ++y) {
        const Tap& v = down[size_t(y)];
        const uint16_t* upper = plane.row(v.first);
        const uint16_t* lower = plane.row(v.second);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const Tap& h = across[size_t(x)];
            const uint32_t top = uint32_t(upper[h.first] * (256 - h.weight) + upper[h.second] * h.weight);
            const uint32_t bottom = uint32_t(lower[h.first] * (256 - h.weight) + lower[h.second] * h.weight);
            // The weighted sum is at most 65280 * 256 * 256 = 4278190080, which still fits 32 bits
            // with the rounding half added. The shift by 16 takes out both weights of 256.
            line[x] = colourOf(table, (top * uint32_t(256 - v.weight) + bottom * uint32_t(v.weight) + (1u << 15)) >> 16);
        }
    }
    return out;
}
