#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vorn::server {

/// A span of time in ms since 1970, its end excluded.
struct Period {
    int64_t open;
    int64_t close;
};

// NOLINTNEXTLINE(bugprone-exception-escape): moving a json throws nothing, though the check cannot see it
struct GiftCode {
    nlohmann::json reward;  ///< As it is sent.
    Period valid;
    int64_t maxUses;
};

/// What the server has on offer, read from its data file: gift codes and timed activities.
class Catalog {
public:
    /// Throws with the file's name and the fault.
    explicit Catalog(const std::filesystem::path& file);

    /// Capitals, without the blanks around it: the form in which codes are compared.
    static std::string Normalized(const std::string& code);
    const GiftCode* FindGiftCode(const std::string& normalized) const;

    /// The activity list. One that repeats is given with its present round, or else its next.
    nlohmann::json Activities(int64_t now) const;

private:
    struct Activity {
        std::string id;
        Period firstRound;
        int64_t repeat;  ///< 0 for one round only.
        std::string steps;
    };

    void Read(const nlohmann::json& data);

    std::map<std::string, GiftCode> mGiftCodes;
    std::vector<Activity> mActivities;
};

}  // namespace vorn::server
