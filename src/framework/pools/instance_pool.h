#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/pools/disposable.h"

namespace vorn {

/// Marks a node that a pool made, with the template path that it was made for.
class PoolObject : public Component {
public:
    explicit PoolObject(std::string_view assetPath) : key(assetPath) {}

    const std::string key;
    bool parked = false;
};

/// Keeps instances of templates for another use, under an inactive node called "#Pool#" and the pool's name.
class InstancePool : public Disposable {
public:
    static constexpr std::string_view kRootPrefix = "#Pool#";

    /// Makes an instance under `parent`, or gives null.
    using Create = std::function<Node*(const std::string& assetPath, Node& parent)>;
    using Hook = std::function<void(Node&)>;

    InstancePool(const std::string& name, Create onCreate, Hook onGet = {}, Hook onRelease = {});

    /// The instance that was parked last, or a new one, or null. The caller moves it out from under the pool's node.
    Node* GetObj(std::string_view assetPath);

    /// Parks an instance. One that is parked already, or that came from another pool, stays as it is.
    void Release(Node& go);

private:
    void DisposeManagedObjects() override;

    Handle<Node> mObj;
    Create mOnCreate;
    Hook mOnGet;
    Hook mOnRelease;
    std::map<std::string, std::vector<Handle<PoolObject>>, std::less<>> mAssetDict;
};

}  // namespace vorn
