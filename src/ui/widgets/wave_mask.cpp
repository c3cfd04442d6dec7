/*
 * Draws pictures filled up to a moving wave, and turns a fill from 0 to 1 into the offset that
 * places its surface.
 */
#include "ui/widgets/wave_mask.h"

#include "engine/core/time.h"
#include "engine/render/canvas.h"

namespace vorn {

VORN_COMPONENT(WavePicture);
VORN_COMPONENT(UIWaveMask);
VORN_COMPONENT(UIWaveMaskTexture);

void WavePicture::Draw(Canvas& canvas) {
    constexpr float kRippleHeight = 0.025f;
    constexpr double kRadiansPerSecond = 3;
    if (!GetTexture()) return;
    const Rect box = Box();
    // With a box from y 0 to 200, an offset of -0.25 puts the surface at 50.
    const Wave wave{.level = box.min.y - mOffset * box.Size().y,
                    .amplitude = kRippleHeight * box.Size().y,
                    .length = box.Size().x / 2,
                    .phase = static_cast<float>(std::fmod(Time::Now() * kRadiansPerSecond, 2 * std::numbers::pi))};
    canvas.DrawBelowWave(TextureRegion::Whole(GetTexture()), box, wave);
}

void UIWaveMask::SetSlide(float slide) {
    mSlide = std::clamp(slide, 0.f, 1.f);
    // With heights 0 and 1, a slide of 0.25 gives the offset -0.25.
    SetOffset(-std::lerp(DownOffset, UpOffset, mSlide));
}

void UIWaveMask::Read(Fields& fields) {
    WavePicture::Read(fields);
    fields("mSlide", mSlide);
    fields("up_offset", UpOffset);
    fields("down_offset", DownOffset);
}

void UIWaveMaskTexture::SetSlide(float slide) {
    mSlide = std::clamp(slide, 0.f, 1.f);
    if (mat) mat->SetOffset(-mSlide);
}

}  // namespace vorn
