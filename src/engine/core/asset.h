#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/singleton.h"

namespace vorn {

/// The decoded content of a file, shared and never changed. A kind of asset has a `kExtension` and a constructor
/// from (path, bytes) that throws `DataError` on bad content and may run on a loading thread.
class Asset {
public:
    explicit Asset(std::string path) : mPath(std::move(path)) {}
    virtual ~Asset() = default;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

/// A kind of asset as a value: `kAssetType<TextAsset>`.
struct AssetType {
    std::string_view extension;
    std::shared_ptr<const Asset> (*decode)(std::string path, std::string bytes);
};

template <class T>
inline constexpr AssetType kAssetType{T::kExtension,
                                      [](std::string path, std::string bytes) -> std::shared_ptr<const Asset> {
                                          return std::make_shared<T>(std::move(path), std::move(bytes));
                                      }};

class TextAsset : public Asset {
public:
    static constexpr std::string_view kExtension = ".txt";

    TextAsset(std::string path, std::string bytes) : Asset(std::move(path)), mText(std::move(bytes)) {}
    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

/// A JSON document: a table, the atlas, the manifest.
class DataAsset : public Asset {
public:
    static constexpr std::string_view kExtension = ".asset";

    DataAsset(std::string path, std::string_view bytes) : Asset(std::move(path)), mData(Path(), bytes) {}
    const Document& Data() const { return mData; }

private:
    Document mData;
};

/// The port through which the engine loads what templates name. Unconnected, it finds nothing.
class AssetSource : public Singleton<AssetSource> {
public:
    std::function<std::shared_ptr<const Asset>(const std::string& path, const AssetType&)> load;

    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) const {
        return load ? std::dynamic_pointer_cast<const T>(load(path, kAssetType<T>)) : nullptr;
    }
};

}  // namespace vorn
