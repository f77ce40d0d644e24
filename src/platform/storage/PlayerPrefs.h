#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The key-value preference store, kept as prefs.json in the data folder:
// {"ints": {...}, "floats": {...}, "strings": {...}, "version": 1} ("strings" only when one is
// set, so a store without any reads and writes as before). Written on Save, or by a caller that
// writes it in one set with other files (FileIn and Text); nothing in the engine writes it by
// itself.
class PlayerPrefs {
public:
    // The format of the file, under this key. A file without it is version 1.
    static constexpr std::uint64_t kFormatVersion = 1;
    static inline const std::string kVersionKey = "version";

    // Loads the store from folder/prefs.json (a corrupt file is moved aside and the store starts
    // empty). A file of a newer format is neither read nor moved, and Save leaves it alone, so that
    // the program that wrote it finds it again. Called once the data folder is known; later calls
    // reload from the new folder.
    static void Open(const std::filesystem::path& folder);
    // Replaces the values with those of a parsed prefs file; returns why it is unusable, if it
    // is, and then leaves the store empty. Open's check of the file, without the file. A bad
    // string value is not worth the whole store: it is reported and left out.
    static std::optional<std::string> Load(const nlohmann::json& root);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store atomically; true on success (a failure is reported on stderr).
    static bool Save();

    // The store's file in a data folder, and the text Save writes there: for a caller that
    // writes the store in one set with other files.
    static std::filesystem::path FileIn(const std::filesystem::path& folder);
    static std::string Text();

private:
    static inline std::filesystem::path _file;
    static inline bool _fileIsNewer = false;
    static inline std::map<std::string, int> _ints;
    static inline std::map<std::string, float> _floats;
    static inline std::map<std::string, std::string> _strings;
};

}  // namespace Engine
