#pragma once

namespace vorn {

/// The wrapper of an outside SDK, which `SDKManager` starts and stops.
class ISDK {
public:
    virtual ~ISDK() = default;
    virtual bool Init() = 0;
    virtual void Fini() = 0;
};

}  // namespace vorn
