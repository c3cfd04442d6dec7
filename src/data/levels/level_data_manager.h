#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/levels/level_data.h"
#include "engine/core/singleton.h"

namespace vorn {

/// Loads level files and holds the current level, the one that the battle plays.
class LevelDataManager : public Singleton<LevelDataManager> {
public:
    /// Null before the first load and after one that failed.
    const LevelData* levelData() const { return mCurrentLevelData ? &*mCurrentLevelData : nullptr; }

    /// Makes that level current, unless it already is. A missing, empty or malformed file leaves none, and is logged.
    bool LoadLevelData(int level);
    /// Makes current a level that does not come from the archives. Loading its `mLevel` then keeps it.
    void SetLevelData(LevelData level);
    /// The next `LoadLevelData` reads its file, whichever level it asks for.
    void ForgetLevelData() { mCurrentLevelData.reset(); }

    /// A level file by its asset path, without making it current. None if missing, empty or (logged) malformed.
    static std::optional<LevelData> ReadLevelFile(const std::string& path);
    static std::string GetFullPath(int level);

    /// Reads the index of levels; done at creation.
    bool ReadInfos();
    const std::map<int, std::string>& MLevelInfos() const { return mLevelInfos; }
    const std::vector<int>& MlevelInfosArray() const { return mlevelInfosArray; }

private:
    friend Singleton;
    LevelDataManager() { ReadInfos(); }

    std::map<int, std::string> mLevelInfos;
    std::vector<int> mlevelInfosArray;
    std::optional<LevelData> mCurrentLevelData;
};

}  // namespace vorn
