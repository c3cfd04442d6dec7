#include <cstdlib>
#include <iostream>

#include "check_assets/asset_check.h"
#include "engine/core/device.h"
#include "engine/engine.h"
#include "framework/resources/res_mngr.h"

/// Checks the packed assets that lie beside this program.
int main() try {
    const vorn::Engine engine;
    // A component may load what it names while it is being read.
    if (!vorn::ResMngr::Instance().Init()) return EXIT_FAILURE;

    const std::vector<std::string> problems = vorn::CheckAssets(vorn::Device::Instance().dataFolder / "Resources");
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
