#pragma once
#include <list>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vorn {
class Node;
}

/// Walks that survive changes to their list, copies of templates, and angles in degrees.
namespace vorn::Helper {

/// Reads the length anew at each step, so `action` may add elements.
template <class T, class F>
void ForEach(const std::vector<T>& list, F&& action) {
    for (size_t i = 0; i < list.size(); ++i) action(list[i]);
}

/// `action` may erase the node that it is given, and only that one.
template <class T, class F>
void ForEachNode(std::list<T>& list, F&& action) {
    for (auto node = list.begin(); node != list.end();) action(node++);
}

template <class T, class F>
void ForEach(std::list<T>& list, F&& action) {
    ForEachNode(list, [&](auto node) { action(*node); });
}

/// A copy of the template at `path`, under `root` or else at the top of the scene. Null if there is no such template.
Node* InstancePrefab(const std::string& path, Node* root = nullptr);

Vec2 Angle2Vec(float angle);
/// In [0, 360).
float Vec2Angle(Vec2 dir);
/// Counter-clockwise from `dir1` to `dir2`, in [0, 360).
float Vec2Angle(Vec2 dir1, Vec2 dir2);
/// Counter-clockwise.
Vec2 RotVec2(float angle, Vec2 pos);

}  // namespace vorn::Helper
