#include "engine/render/paint/rasteriser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/vec3.hpp>
#include <limits>

namespace vorn {
namespace {

constexpr Pixel kOpaque = 0xff000000;
/// Rows are worked in runs of this many pixels: first the texels are fetched, then they are laid on.
constexpr int kRunLength = 256;
/// Texel coordinates and opacities step along a row as integers, in units of one over this.
constexpr int kOne = 1 << 16;

/// What changes over a patch: the texel's x and y, and the opacity.
using Shade = glm::vec3;

/// Four pixels at a time, in the compiler's vector types. A pixel is split in two, so that each channel has 16 bits
/// and room for a product: blue and red are its even channels, green and alpha its odd ones.
using Quad = uint32_t __attribute__((vector_size(16)));
using Channels = uint16_t __attribute__((vector_size(16)));

Channels Even(Quad pixels) {
    return reinterpret_cast<Channels>(pixels) & 0xff;
}

Channels Odd(Quad pixels) {
    return reinterpret_cast<Channels>(pixels) >> 8;
}

Quad Join(Channels even, Channels odd) {
    return reinterpret_cast<Quad>(even | odd << 8);
}

/// Gives both halves of each pixel the same weight.
Channels Paired(Quad weights) {
    return reinterpret_cast<Channels>(weights | weights << 16);
}

/// A weight runs from 0 to 256.
Channels Mix(Channels from, Channels to, Channels weight) {
    return (from * (256 - weight) + to * weight + 128) >> 8;
}

Quad Mix(Quad from, Quad to, Channels weight) {
    return Join(Mix(Even(from), Even(to), weight), Mix(Odd(from), Odd(to), weight));
}

Quad Load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof(quad));
    return quad;
}

void Store(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof(quad));
}

using Run = std::array<Pixel, kRunLength>;

/// Fills at least `count` pixels of `run`. `at` is in texel centres: (0, 0) is the first texel, unmixed.
void FetchFiltered(const Image& source, glm::ivec2 at, glm::ivec2 step, int count, Run& run) {
    const glm::ivec2 last = source.Size() - 1;
    const int width = source.Size().x;
    const Pixel* pixels = source.Row(0);
    const int endX = last.x * kOne;
    const int endY = last.y * kOne;
    int u = at.x;
    int v = at.y;
    for (int i = 0; i < count; i += 4) {
        Quad topLeft{}, topRight{}, bottomLeft{}, bottomRight{}, across{}, down{};
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane, u += step.x, v += step.y) {
            const int x = u < 0 ? 0 : (u > endX ? endX : u);
            const int y = v < 0 ? 0 : (v > endY ? endY : v);
            const Pixel* top = pixels + static_cast<ptrdiff_t>(y >> 16) * width + (x >> 16);
            const Pixel* bottom = y < endY ? top + width : top;
            const int right = x < endX ? 1 : 0;
            topLeft[lane] = top[0];
            topRight[lane] = top[right];
            bottomLeft[lane] = bottom[0];
            bottomRight[lane] = bottom[right];
            across[lane] = x >> 8 & 0xff;
            down[lane] = y >> 8 & 0xff;
        }
        Store(&run[i],
              Mix(Mix(topLeft, topRight, Paired(across)), Mix(bottomLeft, bottomRight, Paired(across)), Paired(down)));
    }
}

/// Whether texels lie on pixels one for one, to within what the filter could tell.
bool IsPlainCopy(const Image& source, glm::ivec2 at, glm::ivec2 step, int count) {
    const glm::ivec2 texel = at >> 16;
    return step == glm::ivec2(kOne, 0) && ((at.x | at.y) & 0xff00) == 0 && texel.x >= 0 && texel.y >= 0 &&
           texel.x + count <= source.Size().x && texel.y < source.Size().y;
}

void Fetch(const Image& source, glm::ivec2 at, glm::ivec2 step, int count, Run& run) {
    if (IsPlainCopy(source, at, step, count)) {
        std::copy_n(source.Row(at.y >> 16) + (at.x >> 16), count, run.begin());
    } else {
        FetchFiltered(source, at, step, count, run);
    }
}

/// Lays tinted texels on a row, with an opacity that changes along it.
class Blender {
public:
    Blender(Pixel color, Blend blend)
        : mEvenTint(Even(Quad{} + color) + 1), mOddTint(Odd(Quad{} + color) + 1), mAdditive(blend == Blend::Additive) {}

    void LayOn(const Run& run, int count, int opacity, int opacityStep, Pixel* row) const {
        using Signed = int32_t __attribute__((vector_size(16)));
        Signed opacities = opacity + Signed{0, 1, 2, 3} * opacityStep;
        for (int i = 0; i < count; i += 4, opacities += 4 * opacityStep) {
            const Signed floored = opacities < 0 ? 0 : opacities;
            const auto weights = reinterpret_cast<Quad>((floored > kOne ? kOne : floored) >> 8);
            if (count - i >= 4) {
                Store(row + i, Over(Load(row + i), Load(&run[i]), weights));
            } else {
                std::array<Pixel, 4> rest{};
                std::copy(row + i, row + count, rest.begin());
                Store(rest.data(), Over(Load(rest.data()), Load(&run[i]), weights));
                std::copy_n(rest.begin(), count - i, row + i);
            }
        }
    }

private:
    [[gnu::always_inline]] Quad Over(Quad ground, Quad texels, Quad weights) const {
        const Channels even = Even(texels) * mEvenTint >> 8;
        const Channels odd = Odd(texels) * mOddTint >> 8;
        Channels alpha = Paired(reinterpret_cast<Quad>(odd) >> 16) * Paired(weights) >> 8;
        alpha += alpha >> 7;
        if (!mAdditive) return Join(Mix(Even(ground), even, alpha), Mix(Odd(ground), odd, alpha)) | kOpaque;

        const auto add = [&](Channels below, Channels light) {
            const Channels sum = below + (light * alpha >> 8);
            return sum > 255 ? 255 : sum;
        };
        return Join(add(Even(ground), even), add(Odd(ground), odd));
    }

    Channels mEvenTint;
    Channels mOddTint;
    bool mAdditive;
};

/// The shade at any place, as a plane through the patch's corners.
struct Gradient {
    explicit Gradient(const Patch& patch) : origin(patch.corners[0].position), atOrigin(ShadeOf(patch.corners[0])) {
        // The diagonals span the plane even when two corners coincide.
        const auto& [a, b, c, d] = patch.corners;
        const Vec2 first = c.position - a.position;
        const Vec2 second = d.position - b.position;
        area = Cross(first, second);
        const Shade alongFirst = ShadeOf(c) - ShadeOf(a);
        const Shade alongSecond = ShadeOf(d) - ShadeOf(b);
        perX = (alongFirst * second.y - alongSecond * first.y) / area;
        perY = (alongSecond * first.x - alongFirst * second.x) / area;
    }

    static Shade ShadeOf(const Patch::Corner& corner) { return {corner.texel - 0.5f, corner.opacity}; }
    Shade At(Vec2 place) const { return atOrigin + perX * (place.x - origin.x) + perY * (place.y - origin.y); }

    Vec2 origin;
    Shade atOrigin;
    Shade perX{0};
    Shade perY{0};
    float area = 0;
};

/// The limit keeps the steps along a sliver of a patch from overflowing.
glm::ivec3 ToFixed(Shade shade, float limit) {
    return glm::floor(glm::clamp(shade, -limit, limit) * static_cast<float>(kOne) + 0.5f);
}

/// Where the line at height `y` enters and leaves the patch.
std::pair<float, float> Crossing(const Patch& patch, float y) {
    float left = std::numeric_limits<float>::max();
    float right = -left;
    for (size_t i = 0; i < patch.corners.size(); ++i) {
        Vec2 upper = patch.corners[i].position;
        Vec2 lower = patch.corners[(i + 1) % patch.corners.size()].position;
        if (upper.y > lower.y) std::swap(upper, lower);
        if (y < upper.y || y >= lower.y) continue;
        const float x = upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

/// The first pixel whose centre is at or past `edge`.
int PixelFrom(float edge, float low, float high) {
    return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

}  // namespace

void Rasterise(const Patch& patch, const Image& source, Blend blend, const Rect& clip, Image& target) {
    constexpr float kMaxStep = 64;
    constexpr float kMaxTexel = 8192;
    /// Half of the filter's finest weight, so that rounding errors do not tip a whole texel into its neighbour.
    constexpr int kBias = 128;

    const Rect bounds = patch.Bounds();
    if (bounds.Intersection(clip).IsEmpty()) return;
    const Gradient gradient(patch);
    if (!(std::abs(gradient.area) > 1e-3f)) return;
    const glm::ivec3 step = ToFixed(gradient.perX, kMaxStep);
    const Blender blender(patch.color, blend);
    Run run{};

    const int bottom = PixelFrom(bounds.max.y, clip.min.y, clip.max.y);
    for (int y = PixelFrom(bounds.min.y, clip.min.y, clip.max.y); y < bottom; ++y) {
        const auto [left, right] = Crossing(patch, static_cast<float>(y) + 0.5f);
        const int end = PixelFrom(right, clip.min.x, clip.max.x);
        for (int x = PixelFrom(left, clip.min.x, clip.max.x); x < end; x += kRunLength) {
            const int count = std::min(end - x, kRunLength);
            const glm::ivec3 at = ToFixed(gradient.At(Vec2(x, y) + 0.5f), kMaxTexel) + kBias;
            Fetch(source, {at.x, at.y}, {step.x, step.y}, count, run);
            blender.LayOn(run, count, at.z, step.z, target.Row(y) + x);
        }
    }
}

}  // namespace vorn
