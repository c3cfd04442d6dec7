#pragma once
#include <string>

namespace vorn {

/// The language and country that the user's environment names, such as "pt" and "BR". Either may be empty.
struct SystemLocale {
    std::string language;
    std::string country;

    static SystemLocale Current();
};

}  // namespace vorn
