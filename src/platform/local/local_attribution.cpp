#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "platform/local/journal.h"
#include "platform/reporting.h"

namespace vorn {
namespace {

/// Notes each launch in a journal. The developer key is a secret, so only its presence is written.
class LocalAttribution final : public AttributionSdk {
public:
    void Init(const std::string& developerKey) override { mHasKey = !developerKey.empty(); }

    void SetAppId(const std::string& appId) override {
        mJournal.Append({{"event", "launch"}, {"app", appId}, {"hasKey", mHasKey}, {"time", Time::UnixMs()}});
    }

private:
    Journal mJournal{"attribution"};
    bool mHasKey = false;
};

}  // namespace

std::unique_ptr<AttributionSdk> AttributionSdk::CreateInstance() {
    return std::make_unique<LocalAttribution>();
}

}  // namespace vorn
