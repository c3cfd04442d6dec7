/*
 * Keeps released scene nodes for reuse, in one stack of handles per asset path. GetObj pops a live
 * handle or creates a node and tags it with a PoolObject, whose key leads Release back to the same
 * stack. Release sets the parked flag and Unpark clears it, so a node sits in a stack at most
 * once.
 */
#include "framework/pools/instance_pool.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace vorn {
namespace {

Node* Unpark(std::vector<Handle<PoolObject>>& stack) {
    while (!stack.empty()) {
        PoolObject* top = stack.back().Get();
        stack.pop_back();
        // A handle whose object is gone gives null and is dropped: from [a, gone] the call returns
        // a.
        if (!top) continue;
        top->parked = false;
        return &top->GetNode();
    }
    return nullptr;
}

}  // namespace

InstancePool::InstancePool(const std::string& name, Create onCreate, Hook onGet, Hook onRelease)
    : mObj(&Scene::Root().AddChild(std::string(kRootPrefix) + name)),
      mOnCreate(std::move(onCreate)),
      mOnGet(std::move(onGet)),
      mOnRelease(std::move(onRelease)) {
    mObj->SetActive(false);
}

Node* InstancePool::GetObj(std::string_view assetPath) {
    if (!mObj) return nullptr;
    auto entry = mAssetDict.find(assetPath);
    if (entry == mAssetDict.end()) entry = mAssetDict.try_emplace(std::string(assetPath)).first;

    Node* node = Unpark(entry->second);
    if (!node) {
        node = mOnCreate(entry->first, *mObj);
        if (node) node->Add<PoolObject>(assetPath);
    }
    if (node && mOnGet) mOnGet(*node);
    return node;
}

void InstancePool::Release(Node& go) {
    auto* mark = go.Get<PoolObject>();
    if (!mark || mark->key.empty()) return Log::Error("{0} 并非对象池创建", go.Name());
    const auto entry = mAssetDict.find(mark->key);
    // The exchange stands last, so a node whose path has no stack here is not marked as parked.
    if (entry == mAssetDict.end() || !mObj || std::exchange(mark->parked, true)) return;

    entry->second.emplace_back(mark);
    go.SetParent(*mObj);
    if (mOnRelease) mOnRelease(go);
}

void InstancePool::DisposeManagedObjects() {
    for (auto& [path, stack] : mAssetDict) {
        while (Node* node = Unpark(stack)) node->Destroy();
    }
    mAssetDict.clear();
}

}  // namespace vorn
