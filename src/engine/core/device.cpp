/*
 * Derives the install prefix from the running program's own path, two folders up: /opt/g/bin/vorn
 * gives the data folder /opt/g/share/games/vorn.
 */
#include "engine/core/device.h"

#include <thread>

namespace vorn {

Device::Device() : processorCount(static_cast<int>(std::thread::hardware_concurrency())) {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    dataFolder = prefix / "share" / "games" / "vorn";
    libraryFolder = prefix / "lib";
}

}  // namespace vorn
