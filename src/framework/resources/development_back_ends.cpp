/*
 * Supplies two kinds of record that need no archives. ResourceRes decodes a loose file, at once
 * through Try or on the loading thread through ReadInBackground, with the same Reader for both.
 * EditorRes works out asset paths but refuses to load. Each manager's CreateRes picks the kind.
 */
#include "framework/resources/development_back_ends.h"

#include <fstream>
#include <sstream>

#include "engine/core/device.h"
#include "framework/resources/asset_utility.h"
#include "framework/resources/internal_res.h"

namespace vorn {
namespace {

class ResourceRes final : public InternalRes {
public:
    using InternalRes::InternalRes;

private:
    bool Load() override { return Accept(Try(Path(), Reader())); }

    bool LoadAsync() override {
        ReadInBackground(Reader());
        return true;
    }

    std::function<AssetPtr<>()> Reader() const {
        const std::string name = AssetUtility::ChangeNameExt(Path(), Type());
        const std::string file = (Device::Instance().dataFolder / "Resources").string() + "/" + name;
        // Copies the names and the decoder, so the read does not touch the record, which may be
        // gone by the time it runs.
        return [name, file, decode = Type().decode] {
            const std::ifstream stream(file, std::ios::binary);
            // Not an ArchiveError, so Try logs it without telling the player of damaged files.
            if (!stream) throw std::runtime_error(file + " cannot be opened");
            std::ostringstream bytes;
            bytes << stream.rdbuf();
            return decode(name, std::move(bytes).str());
        };
    }
};

class EditorRes final : public InternalRes {
public:
    using InternalRes::InternalRes;

    std::string AssetPath() const override {
        const std::string name = AssetUtility::ChangeNameExt(Path(), Type());
        // Assets/a.png stays as it is, while ui/a.png becomes Assets/Resources/ui/a.png.
        return name.starts_with("Assets") ? name : std::string(AssetUtility::kResourceRoot) + name;
    }

private:
    bool Load() override { return false; }
    bool LoadAsync() override { return false; }
};

}  // namespace

std::shared_ptr<InternalRes> ResourceMngr::CreateRes(const std::string& path, const AssetType& type) {
    return std::make_shared<ResourceRes>(*this, path, type);
}

std::shared_ptr<InternalRes> EditorResMngr::CreateRes(const std::string& path, const AssetType& type) {
    return std::make_shared<EditorRes>(*this, path, type);
}

}  // namespace vorn
