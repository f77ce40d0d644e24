#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace Zephyrtiles::Testing {

// The small test assets in tests/fixtures/assets.
std::filesystem::path FixtureAssetDir();

// A copy of an asset folder (the fixture assets unless told otherwise) in a fresh temporary
// folder, for a test to change before loading it; removed with the object.
class AssetCopy {
public:
    explicit AssetCopy(const std::filesystem::path& from = FixtureAssetDir());

    const std::filesystem::path& Dir() const { return _dir.path(); }

    // Reads a JSON file of the copy, lets `edit` change it and writes it back.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const;
    // Replaces a file of the copy with `text`, which need not be JSON.
    void Write(const std::string& file, const std::string& text) const;

private:
    TempDir _dir;
};

}  // namespace Zephyrtiles::Testing
