#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace vorn {

class Fields;

/// Design units in one world unit, the measure in which ball speeds and cast lengths are given.
inline constexpr float kWorldUnit = 960;

/// Where assets come from: the archives, the same files loose, or, for a tool that sets it, nowhere.
enum class ResBackEnd { Archives, Folder, Editor };

/// Tuning and deployment settings. Each is a key of config/game.json under its own name.
class GameConfig : public Singleton<GameConfig> {
public:
    /// Takes the keys of a file over the current values. Throws `DataError` for an unknown key or a bad value.
    void Overlay(const std::filesystem::path& file);
    void Read(Fields& fields);

    /// World units a second.
    float bulletSpeed = 1;
    /// After `time1` seconds of shooting, with fewer than `bulletNum1` balls in flight, they go `speedRatio1` as fast.
    float time1 = 4;
    float time2 = 10;
    float speedRatio1 = 1.5f;
    float speedRatio2 = 2.5f;
    int bulletNum1 = 15;
    int bulletNum2 = 5;
    /// Hundredths of a second between two balls.
    float emit100Time = 1;
    float cellEnterTime = 0.5f;
    float cellGoDownTime = 0.5f;
    int lightningCount = 4;
    int fissionRowBeg = 1;
    int fissionRowEnd = 9;
    int fissionCount = 1;
    /// The level that the battle test scene plays, or -1.
    int tryLevelIdx = -1;
    /// The bounces of the plain and the gold aim line, and how much of their last segment is drawn.
    int aimReflectStep = 1;
    float aimPrecentage = 0.3f;
    int glodReflectStep = 3;
    float glodPrecentage = 0.5f;

    std::string baseLoginUrl;
    std::string baseGameUrl;
    std::string QaLoginUrl;
    std::string QaGameUrl;
    std::string PublishLoginUrl;
    std::string PublishGameUrl;
    bool BUsePublishUrl = false;
    bool BUseQaUrl = false;
    bool bUseAccountBook = false;
    int gameId = 0;
    /// What the game gives the account book in place of a third party's token.
    std::string thirdPartyToken = "kavema_run_plain_7";
    /// The crypto library's own DES key.
    std::string desKey;
    /// Levels whose win may ask for a rating.
    std::vector<int> ShouldRateLevel;

    /// The app's package identifier. It is part of every player's login identity.
    std::string packageName;
    std::string attributionKey;
    /// The ad network's application id and its ad units; `M_BANNER_ID` is the centre rectangle.
    std::string ADMOB_APP_ID, INTERSTITIAL_ID, REWARDED_ID, BANNER_ID, M_BANNER_ID;
    /// The class names of further mediation adapters, each with its "ad_source" code in ad reports.
    std::map<std::string, int> adSourceClasses;
    /// What the cloud configuration answers for its ad section: {"ad_platform": [{"id": "1001"}]} as a text.
    std::string cloudAdSection;
    /// Web pages, http or https. Empty for none.
    std::string termsOfServiceUrl, privacyPolicyUrl, adChoiceUrl, dataOptOutUrl, ratingUrl;

    /// Shows the GM button and lets the function keys through.
    bool developer = false;
    /// Two capital letters; empty for the locale's.
    std::string country;
    /// Empty for a random one that is kept in the profile.
    std::string deviceId;
    /// "archives" or "folder".
    ResBackEnd resources = ResBackEnd::Archives;

    const std::string& _baseLoginUrl() const { return Choose(PublishLoginUrl, QaLoginUrl, baseLoginUrl); }
    const std::string& _baseGameUrl() const { return Choose(PublishGameUrl, QaGameUrl, baseGameUrl); }
    bool _bUseAccountBook() const { return bUseAccountBook; }
    int _gameId() const { return gameId; }
    float emitInterval() const { return emit100Time * 0.01f; }

private:
    friend Singleton;
    GameConfig() = default;

    const std::string& Choose(const std::string& publish, const std::string& qa, const std::string& base) const {
        if (BUsePublishUrl) return publish;
        return BUseQaUrl ? qa : base;
    }

    void ReadTuning(Fields& fields);
    void ReadServers(Fields& fields);
    void ReadServices(Fields& fields);
    void ReadDevice(Fields& fields);
};

}  // namespace vorn
