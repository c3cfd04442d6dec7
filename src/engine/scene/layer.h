#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vorn {

/// A named group of nodes that cameras and casts choose by. A name is all it takes to make one; 32 can exist.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    /// Looks the name up, so keep the result where speed matters.
    explicit Layer(std::string_view name);

    uint32_t Bit() const { return 1u << mIndex; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t mIndex = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Add(Layer(name));
    }

    void Add(Layer layer) { mBits |= layer.Bit(); }
    bool Has(Layer layer) const { return (mBits & layer.Bit()) != 0; }

private:
    uint32_t mBits = 0;
};

class Field;
/// A list of layer names.
void ReadValue(const Field& field, LayerMask& mask);

}  // namespace vorn
