/*
 * Forwards persistentDataPath() to DataFolder, so both name the same folder.
 */
#include "platform/services/Application.h"

#include "platform/storage/DataFolder.h"

namespace Engine {

const std::filesystem::path& Application::persistentDataPath() {
    return DataFolder::Path();
}

}  // namespace Engine
