/*
 * Renders each effect and then the music into WAV files in the folder given as the only argument.
 * It returns 2 for wrong usage and 1 when an exception stops the work.
 */
#include <iostream>

#include "effects.h"
#include "music.h"

int main(int argc, char** argv) {
    using namespace vorn::sound;
    constexpr float kPeak = 0.7f;  // leaves room for the encoder's overshoot

    if (argc != 2) {
        std::cerr << "usage: vorn-sound FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (const Effect& effect : Effects()) {
            // Trim's fade can lower the peak, so Normalise has to come after it.
            effect.make().Trim().Normalise(kPeak).Save(folder / (std::string(effect.id) + ".wav"));
        }
        Music().Normalise(kPeak).Save(folder / "yy01.wav");
    } catch (const std::exception& error) {
        std::cerr << "vorn-sound: " << error.what() << '\n';
        return 1;
    }
}
