#pragma once
#include "engine/widgets/picture.h"

namespace vorn {

/// A picture that shows only below a rippling surface.
class WavePicture : public Picture {
public:
    /// How far the surface is pushed down from the bottom edge, in heights: 0 is empty and -1 full.
    float Offset() const { return mOffset; }
    void SetOffset(float offset) { mOffset = offset; }

    void Draw(Canvas& canvas) override;

private:
    float mOffset = 0;
};

/// A `WavePicture` filled from 0 to 1, which stand for the heights "down_offset" and "up_offset".
class UIWaveMask : public WavePicture {
public:
    float Slide() const { return mSlide; }
    void SetSlide(float slide);

    // Kept for whoever tunes them; the ripple does not read them.
    float Freq() const { return bubble_freq; }
    float FreqRate() const { return bubble_freq_rate; }
    float WaveRate() const { return bubble_wave_rate; }
    void SetFreq(float value) { bubble_freq = std::clamp(value, 0.f, 10.f); }
    void SetFreqRate(float value) { bubble_freq_rate = std::clamp(value, 0.f, 1.f); }
    void SetWaveRate(float value) { bubble_wave_rate = std::clamp(value, 0.f, 1.f); }

    void Read(Fields& fields) override;

    float UpOffset = 1;
    float DownOffset = 0;

private:
    float mSlide = 0;
    float bubble_freq = 8;
    float bubble_freq_rate = 0.03f;
    float bubble_wave_rate = 0.3f;
};

/// Fills the first `WavePicture` on or below its node.
class UIWaveMaskTexture : public Component {
public:
    float Slide() const { return mSlide; }
    void SetSlide(float slide);

private:
    void OnCreate() override { mat = GetNode().GetInChildren<WavePicture>(); }

    float mSlide = 0;
    Handle<WavePicture> mat;
};

}  // namespace vorn
