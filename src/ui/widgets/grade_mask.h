#pragma once
#include <string>
#include <vector>

#include "engine/widgets/picture.h"

namespace vorn {

/// A picture that shows only where a second texture, "mask", is opaque.
class MaskedPicture : public Picture {
public:
    const std::string& Mask() const { return mMask; }
    /// Empty shows all of it.
    void SetMask(std::string path);

    void Read(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    std::string mMask;
    /// Made when first drawn, from the picture `mMaskedPath`.
    std::shared_ptr<const Texture> mMasked;
    std::string mMaskedPath;
};

/// A picture that steps through the masks of "mTexList". A level outside the list shows all of it.
class UIGradeMaskTexture : public MaskedPicture {
public:
    int level() const { return mLevel; }
    void level(int index);

    void Read(Fields& fields) override;

private:
    int mLevel = 0;
    std::vector<std::string> mTexList;
};

/// Gives the `MaskedPicture` on its node the mask of "texList" that `level` names, whenever that has changed.
class GradeMask : public Component {
public:
    void Read(Fields& fields) override;

    int level = 0;

private:
    void Update() override;

    std::vector<std::string> texList;
    int mLastLevel = 0;
};

}  // namespace vorn
