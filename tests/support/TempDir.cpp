#include "support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Zephyrtiles::Testing {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zephyrtiles-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern + ": " +
                                 std::strerror(errno));
    }
    _path = pattern;
}

TempDir::~TempDir() {
    // Tests may leave read-only or odd entries behind; removal is best effort.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace Zephyrtiles::Testing
