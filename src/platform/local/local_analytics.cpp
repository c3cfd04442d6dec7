/*
 * Collects analytics entries in memory and writes them to a journal once both the journal and the
 * device id are known. Start, called by the settings component, and Identify may come in either
 * order, as each ends with a Flush that writes what has piled up. Tracking and user properties
 * both pass through Add, which stamps time and account; the device id is filled in only at
 * writing.
 */
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "platform/local/journal.h"
#include "platform/reporting.h"

namespace vorn {
namespace {

/// Writes analytics to a journal, once it has been started and told the device.
class LocalAnalytics final : public AnalyticsSdk {
public:
    void Start(std::string_view file, size_t maxBytes) {
        mJournal.emplace(file, maxBytes);
        Flush();
    }

    void Identify(const std::string& deviceId) override {
        mDeviceId = deviceId;
        Flush();
    }

    // Applies to entries added from now on; those already waiting keep the account they had, or
    // none.
    void Login(const std::string& accountId) override { mAccountId = accountId; }

    void Track(const std::string& eventName, const Properties& properties) override {
        Add({{"type", "track"}, {"event", eventName}}, properties);
    }
    void UserSet(const Properties& properties) override { Add({{"type", "user_set"}}, properties); }
    void UserSetOnce(const Properties& properties) override { Add({{"type", "user_set_once"}}, properties); }
    void UserAdd(const Properties& properties) override { Add({{"type", "user_add"}}, properties); }

    void Flush() override {
        // Until both are there, entries stay in mWaiting in the order they were added.
        if (!mJournal || !mDeviceId) return;
        // The queue is emptied as it is taken, so no entry is written twice.
        for (Json& entry : std::exchange(mWaiting, {})) {
            entry["device"] = *mDeviceId;
            mJournal->Append(entry);
        }
    }

private:
    void Add(Json entry, const Properties& properties) {
        Json values = Json::object();
        for (const auto& [key, value] : properties) {
            // Built from whichever type the variant holds, so a number is written as a number and
            // not as text.
            values[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        entry["properties"] = std::move(values);
        // Taken here and not in Flush, so an entry that has to wait still carries the time of its
        // event.
        entry["time"] = Time::UnixMs();
        if (!mAccountId.empty()) entry["account"] = mAccountId;
        mWaiting.push_back(std::move(entry));
        Flush();
    }

    std::optional<Journal> mJournal;
    std::optional<std::string> mDeviceId;
    std::string mAccountId;
    std::vector<Json> mWaiting;
};

/// The settings object of the analytics stand-in. Fields: "file", the journal's name, and "maxKilobytes".
class AnalyticsSettings : public Component {
public:
    void Read(Fields& fields) override {
        fields.Require("file", mFile);
        fields.Require("maxKilobytes", mMaxKilobytes);
    }

private:
    void OnCreate() override {
        // The cast holds because CreateInstance below makes a LocalAnalytics. The shift turns
        // kilobytes into bytes: 256 becomes 262144.
        static_cast<LocalAnalytics&>(AnalyticsSdk::Instance()).Start(mFile, static_cast<size_t>(mMaxKilobytes) << 10);
    }

    std::string mFile;
    int mMaxKilobytes = 0;
};
VORN_COMPONENT(AnalyticsSettings);

}  // namespace

std::unique_ptr<AnalyticsSdk> AnalyticsSdk::CreateInstance() {
    return std::make_unique<LocalAnalytics>();
}

}  // namespace vorn
