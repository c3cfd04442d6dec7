/*
 * Takes the user's language and country from the first locale variable that is set and not empty,
 * in the order of precedence that POSIX gives them.
 */
#include "platform/local/system_locale.h"

#include <cstdlib>
#include <string_view>

namespace vorn {

SystemLocale SystemLocale::Current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;

        // language[_COUNTRY][.encoding][@variant]
        std::string_view name = value;
        // "pt_BR.UTF-8" becomes "pt_BR" here, then "pt" and "BR" below.
        name = name.substr(0, name.find_first_of(".@"));
        // This ends the search, since a plain locale here overrides the later variables. Both
        // fields stay empty.
        if (name == "C" || name == "POSIX") break;
        const size_t split = name.find('_');
        if (split == std::string_view::npos) return {std::string(name), ""};
        return {std::string(name.substr(0, split)), std::string(name.substr(split + 1))};
    }
    return {};
}

}  // namespace vorn
