#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/storage/pref_file.h"
#include "engine/storage/profile_lock.h"

namespace vorn {

/// The preference store: ints, floats and texts by key, kept in the player's profile. Reads come from memory.
/// A frame's changes reach the disk together at its end, so a crash never leaves half of them.
class Prefs : public Singleton<Prefs> {
public:
    /// Writes what is still unsaved.
    ~Prefs();

    /// Loads the store of a profile folder, and keeps other copies of the game out of that folder. Until then the
    /// store lives in memory only. A damaged store is set aside and the player told. Throws `ProfileError` when
    /// the profile is in use, or holds a store that cannot be reached.
    void Open(const std::filesystem::path& profile);

    bool HasKey(std::string_view key) const { return mValues.contains(key); }

    /// A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    /// The value under a key as text, whatever its type: an int 42 gives "42". Empty when absent.
    std::string GetAsText(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Where a text was kept aside, and whether that same text had been kept there before.
    struct KeptAside {
        std::string key;
        bool wasKeptBefore = false;
    };
    /// Keeps `text` under the first free key of `prefix` followed by 1, 2, ..., so that no earlier copy is lost. The
    /// same text met again, as after a start that saved nothing, is kept once, and the answer says so: a caller that
    /// tells the player tells only of what is new.
    KeptAside KeepAside(std::string_view prefix, const std::string& text);

    /// Writes the changes since the last commit in one transaction; the engine calls it at the end of each frame.
    /// When that fails the player is told, once, and the changes wait for another try about a second later.
    void Commit();
    /// How many commits had something to write, and succeeded.
    int CommitCount() const { return mCommits; }

private:
    friend Singleton;
    Prefs() = default;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefValue value);

    void Load(PrefFile& file);
    void WriteChanges();
    void ReportFailure(std::string_view reason);

    PrefValues mValues;
    std::set<std::string> mChanged;

    std::filesystem::path mProfile;
    std::optional<ProfileLock> mLock;
    std::optional<PrefFile> mFile;

    int mCommits = 0;
    int mFramesToRetry = 0;
    bool mFailing = false;
    bool mPlayerTold = false;
};

}  // namespace vorn
