#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/singleton.h"

namespace vorn {

class Node;
class Template;

/// What the local stand-ins need of the game that they serve. The floors above fill it in.
class Host : public Singleton<Host> {
public:
    /// Two capital letters; empty for the locale's.
    std::string country;
    /// Empty for a random one that is kept in the profile.
    std::string deviceId;
    /// The text of the cloud configuration's "section_ad_new".
    std::string cloudAdSection;
    std::string ratingUrl;

    std::function<std::shared_ptr<const Template>(const std::string& path)> loadTemplate;
    /// False while something other than the screen that leaves room for the centre ad is in front.
    std::function<bool()> hasRoomInCentre = [] { return true; };
    /// False once no banner will be asked for again, so that the strip kept for it can go.
    std::function<bool()> expectsBanners = [] { return true; };

    /// A template of the folder "Platform" as a top-level node. Null when it cannot be had.
    Node* Instantiate(const std::string& name) const;
};

}  // namespace vorn
