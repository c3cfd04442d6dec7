/*
 * Reads level files and their index through the resource manager and keeps at most one level as
 * the current one. Whether a level comes from a file or from a caller, it becomes current through
 * `SetLevelData`. Bad data ends here: a `DataError` is logged and turned into an empty result or
 * `false`.
 */
#include "data/levels/level_data_manager.h"

#include "data/rules/type_extend.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "framework/resources/res_mngr.h"

namespace vorn {
namespace {

constexpr std::string_view kFilePath = "LevelDatas";
constexpr std::string_view kLevelInfoName = "levelDataInfos";

// Returns a copy of the text, since the holder goes at the end of the function. A missing asset
// and an empty one both give an empty string.
std::string ReadText(const std::string& path) {
    const auto holder = ResMngr::CreateHolder();
    const auto asset = holder->LoadAsset<TextAsset>(path);
    return asset ? asset->Text() : std::string();
}

}  // namespace

bool LevelDataManager::LoadLevelData(int level) {
    // Compares with the `mLevel` stored in the data, not with the number in the file's name.
    if (mCurrentLevelData && mCurrentLevelData->mLevel == level) return true;
    auto loaded = ReadLevelFile(GetFullPath(level));
    if (!loaded) {
        // A failed load also drops the level that was current before, so the battle can't go on
        // with the wrong one.
        ForgetLevelData();
        Log::Error("{0} 关的数据为空", level);
        return false;
    }
    Log::Warning("这些代码应该移至编辑器存盘部分");
    SetLevelData(std::move(*loaded));
    Log::Info("Load {0} level data success.", level);
    return true;
}

// A start row of 0 becomes 4 here, so readers of the current level never meet the 0.
void LevelDataManager::SetLevelData(LevelData level) {
    if (level.mStartRow == 0) level.mStartRow = LevelData::kDefaultStartRow;
    mCurrentLevelData = std::move(level);
}

std::optional<LevelData> LevelDataManager::ReadLevelFile(const std::string& path) {
    const std::string text = ReadText(path);
    if (text.empty()) return std::nullopt;
    // Only `DataError` is caught; any other exception passes through to the caller.
    try {
        return LevelData::Parse(path, text);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::string LevelDataManager::GetFullPath(int level) {
    return fmt::format("{0}/{1}", kFilePath, level);
}

bool LevelDataManager::ReadInfos() {
    const std::string path = fmt::format("{0}/{1}", kFilePath, kLevelInfoName);
    const std::string text = ReadText(path);
    if (text.empty()) return false;
    // Filled apart from the members and moved in at the end, so a failure halfway leaves the
    // previous index whole.
    std::map<int, std::string> infos;
    std::vector<int> levels;
    try {
        Document(path, text).Root().ForEachMember([&](const std::string& key, const Field& info) {
            const auto level = TypeExtend::TryInt64(key);
            // The key "12" gives level 12. A key that is no number, or one beyond the range of
            // `int`, rejects the whole index and not just that entry.
            if (!level || !std::in_range<int>(*level)) info.Fail("the key is not a level number");
            levels.push_back(static_cast<int>(*level));
            infos[levels.back()] = info.As<std::string>();
        });
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // The map is sorted by level, while the array keeps the order in which the members were
    // visited.
    mLevelInfos = std::move(infos);
    mlevelInfosArray = std::move(levels);
    return true;
}

}  // namespace vorn
