#pragma once
#include <memory>
#include <string>

#include "engine/widgets/widget.h"

namespace vorn {

class Texture;

/// A large picture outside the atlas, stretched over the widget. Besides the fields of `Widget`:
///
///     "texture"  its path, such as "UI/UITexture/Sky"; empty draws nothing
class Picture : public Widget {
public:
    /// Empty when it shows nothing.
    const std::string& TexturePath() const { return mPath; }
    /// The texture is loaded when it is first needed.
    void SetTexturePath(std::string path);

    /// Null when it has none, or that cannot be loaded.
    const std::shared_ptr<const Texture>& GetTexture() const;
    void SetTexture(std::shared_ptr<const Texture> texture);

    void Read(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    Vec2 NaturalSize() const override;

    std::string mPath;
    /// Holds null after a load that failed, which is not tried again.
    mutable std::optional<std::shared_ptr<const Texture>> mTexture;
};

}  // namespace vorn
