#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test may depend on this machine's screen, speakers or locale.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
