/*
 * Fills bundle entries from the manifest document, which is itself read from a zip archive.
 */
#include "framework/resources/manifest.h"

#include <cctype>

namespace vorn {

void Bundle::Read(Fields& fields) {
    fields.Require("bundleName", bundleName);
    fields("assets", assets);
    fields("depends", depends);
    // The inner cast matters: tolower is undefined for the negative values that a plain char may
    // hold.
    for (char& letter : bundleName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

Manifest Manifest::Load(const std::filesystem::path& file) {
    const std::string name = "Manifest.asset";
    return Document(name, Archive(file).Read(name)).Root().As<Manifest>();
}

}  // namespace vorn
