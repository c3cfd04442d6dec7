#pragma once
#include <string_view>

#include "sdk/bridges/named_object.h"

namespace vorn {

/// The bridge that starts the maker's Java SDK and keeps it informed of the app's life.
class PomviUtils : public Component, public NamedObject<PomviUtils> {
public:
    static constexpr char kObjectName[] = "Nativeutil";

    /// Makes the bridge, unless there is one.
    static void Initialize();
    static void DataEvent(std::string_view eventName);

private:
    void OnCreate() override;
    void OnApplicationPause(bool pause) override;
    void OnDestroy() override;

    static void InitPOMVIPlaySDK();
};

}  // namespace vorn
