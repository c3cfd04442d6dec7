/*
 * Numbers layer names in order of first use, so that a mask can hold each as one bit.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace vorn {

Layer::Layer(std::string_view name) {
    constexpr size_t kMaxLayers = 32;
    static std::vector<std::string> names{"Default"};

    const size_t index = std::ranges::find(names, name) - names.begin();
    // Only a new name gets here, when all 32 places are taken; known names still resolve.
    if (index == kMaxLayers) throw DataError("too many layers to add " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    mIndex = static_cast<uint8_t>(index);
}

void ReadValue(const Field& field, LayerMask& mask) {
    mask = {};
    for (const std::string& name : field.As<std::vector<std::string>>()) mask.Add(Layer(name));
}

}  // namespace vorn
