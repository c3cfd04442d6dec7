#pragma once
#include <functional>
#include <string>

#include "engine/core/singleton.h"

namespace vorn {

/// What the player's data needs from the floors above. The application connects these; until then they do nothing.
class DataPorts : public Singleton<DataPorts> {
public:
    /// The server's copy of the record. Used only while `GameConfig::bUseAccountBook` is on, and
    /// connected by the session as it starts the native libraries.
    struct AccountBook {
        std::function<void(const std::string& json)> saveRecord = [](const std::string&) {};
        /// Empty when the book holds none.
        std::function<std::string()> loadRecord = [] { return std::string(); };
        std::function<void(const std::string& key, const std::string& json)> sendAction = [](auto&, auto&) {};
    } accountBook;

    struct Analytics {
        /// A fresh record was made: "kq_newlogin".
        std::function<void()> newPlayer = [] {};
        /// "ruby_If" of the level event and of the item event.
        std::function<void(bool)> propPaidWithCoins = [](bool) {};
        /// "first_pay" of the two shop events.
        std::function<void(bool)> firstPurchase = [](bool) {};
    } analytics;

    /// Such as "de" or "pt-BR"; see `CommonTools::DefaultLan`.
    std::function<std::string()> deviceLanguage = [] { return std::string(); };
};

}  // namespace vorn
