#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/device.h"

namespace vorn {

/// The lines of one of the stand-ins' journals in the current profile.
inline std::vector<nlohmann::json> ReadJournal(const std::string& name) {
    std::ifstream file(Device::Instance().profileFolder / "reports" / (name + ".jsonl"));
    std::vector<nlohmann::json> entries;
    for (std::string line; std::getline(file, line);) entries.push_back(nlohmann::json::parse(line));
    return entries;
}

/// The analytics events so far, but for the ads' own, each as `name {"key":value}` with its keys sorted.
inline std::vector<std::string> TrackedEvents() {
    std::vector<std::string> events;
    for (const nlohmann::json& entry : ReadJournal("analytics")) {
        const std::string name = entry.value("event", "");
        if (name != "vorn_ad") events.push_back(name + " " + entry["properties"].dump());
    }
    return events;
}

}  // namespace vorn
