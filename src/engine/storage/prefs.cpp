/*
 * Keeps the preferences in a map and, beside it, the set of keys whose stored value is out of
 * date. Open fills the map, setters and DeleteKey update both, and WriteChanges hands both to the
 * file, where a changed key that the map lacks means a removal. The set is emptied only after a
 * successful write, so a failed one loses nothing and the next try carries later changes too.
 */
#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/notice.h"

namespace vorn {
namespace {

constexpr int kRetryFrames = 60;

constexpr const char* kDamagedNotice =
    "Your saved game was damaged, so a new one has been started. The old file is kept in your profile folder.";
constexpr const char* kUnsavedNotice =
    "Your progress cannot be saved right now. The disk may be full or read-only. The game will keep trying.";

}  // namespace

Prefs::~Prefs() {
    WriteChanges();
}

void Prefs::Open(const std::filesystem::path& profile) {
    mProfile = profile;
    try {
        // When another copy holds the folder, this throws a ProfileError. That is not a
        // system_error, so it passes the handler and leaves Open before the store is read.
        mLock.emplace(profile);
    } catch (const std::system_error& error) {
        // The game is playable without its folder. The first write tries again, and tells the player.
        Log::Warning("Cannot open the profile: {}", error.what());
    }
    try {
        Load(mFile.emplace(profile / "prefs.db"));
    } catch (const std::exception& error) {
        // Playing on would end with a new game written over a good one.
        mFile.reset();
        throw ProfileError(fmt::format("Cannot read the saved game in {}: {}", profile.string(), error.what()));
    }
}

void Prefs::Load(PrefFile& file) {
    mChanged.clear();
    mValues.clear();
    try {
        mValues = file.Read();
    } catch (const DamagedPrefFile& damage) {
        // The notice follows the move: if SetAside throws, Open turns that into a ProfileError,
        // and no new game starts over the damaged file.
        Log::Error("The saved game is damaged ({}). It is kept as {}", damage.what(), file.SetAside().string());
        Notices::Instance().Post(kDamagedNotice);
    }
}

template <class T>
T Prefs::Get(std::string_view key, T fallback) const {
    const auto found = mValues.find(key);
    // There is no conversion between types: with the int 3 stored, GetFloat with a fallback of 1
    // gives 1.
    const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

std::string Prefs::GetAsText(std::string_view key) const {
    const auto found = mValues.find(key);
    if (found == mValues.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void Prefs::Set(std::string_view key, PrefValue value) {
    const auto [entry, added] = mValues.try_emplace(std::string(key));
    // A new entry begins as the int 0, so without the test of `added`, storing 0 under a new key
    // would look like no change and never reach the disk. Values of different types differ, so
    // replacing the int 1 by the float 1 counts as a change.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    mChanged.insert(entry->first);
}

void Prefs::DeleteKey(std::string_view key) {
    if (mValues.erase(std::string(key)) > 0) mChanged.emplace(key);
}

Prefs::KeptAside Prefs::KeepAside(std::string_view prefix, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key = std::string(prefix) + std::to_string(number);
        // With "a" kept under number 1, keeping "b" passes on to number 2, while keeping "a" again
        // stops at 1 and reports it as kept before.
        const bool isFree = !HasKey(key);
        if (isFree) SetString(key, text);
        if (GetString(key) == text) return {std::move(key), !isFree};
    }
}

void Prefs::Commit() {
    // After a failure the counter starts at 60, so 59 calls return here and the sixtieth tries
    // again. The destructor calls WriteChanges directly and does not wait.
    if (mFailing && --mFramesToRetry > 0) return;
    WriteChanges();
}

void Prefs::WriteChanges() {
    if (mChanged.empty()) return;
    try {
        if (mFile) {
            // Open may have gone on without the lock, so it must be taken before the first write.
            // Failing to get it counts as a failed save.
            if (!mLock) mLock.emplace(mProfile);
            mFile->Write(mValues, mChanged);
        }
    } catch (const std::exception& error) {
        return ReportFailure(error.what());
    }
    if (std::exchange(mFailing, false)) Log::Info("The game is being saved again.");
    mChanged.clear();
    ++mCommits;
}

void Prefs::ReportFailure(std::string_view reason) {
    mFramesToRetry = kRetryFrames;
    // The log gets one error for each run of failures, as a success resets mFailing. mPlayerTold
    // is not reset, so a later run stays silent for the player.
    if (!std::exchange(mFailing, true)) Log::Error("Cannot save the game in {}: {}", mProfile.string(), reason);
    if (!std::exchange(mPlayerTold, true)) Notices::Instance().Post(kUnsavedNotice);
}

}  // namespace vorn
