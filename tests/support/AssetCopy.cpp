/*
 * Gives a test its own asset folder and rewrites files in it whole, leaving the source folder as
 * it was.
 */
#include "support/AssetCopy.h"

#include "support/FileText.h"

namespace Zephyrtiles::Testing {

std::filesystem::path FixtureAssetDir() {
    return std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "assets";
}

// The temporary folder already exists here, so the contents of `from` land directly in it.
AssetCopy::AssetCopy(const std::filesystem::path& from) {
    std::filesystem::copy(from, _dir.path(), std::filesystem::copy_options::recursive);
}

void AssetCopy::Edit(const std::string& file,
                     const std::function<void(nlohmann::json&)>& edit) const {
    // Text that does not parse throws before anything is written.
    nlohmann::json value = nlohmann::json::parse(ReadText(Dir() / file));
    edit(value);
    Write(file, value.dump(2));
}

void AssetCopy::Write(const std::string& file, const std::string& text) const {
    WriteText(Dir() / file, text);
}

}  // namespace Zephyrtiles::Testing
