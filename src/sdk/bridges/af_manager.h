#pragma once
#include "sdk/isdk.h"

namespace vorn {

/// Starts the attribution SDK, which then runs by itself to the end of the process.
class AFManager : public ISDK {
public:
    bool Init() override;
    void Fini() override {}
};

}  // namespace vorn
