#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

FileResult Failure(const std::filesystem::path& path, const std::string& what) {
    return FileResult{false, path.string() + ": " + what};
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Unique among the processes (pid) and the writers in this process (counter) that share the
// folder, so two saves can never write into one temporary.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temporary;
}

}  // namespace

FileResult AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return Failure(path, "cannot create folder " + folder.string() + ": " + ec.message());
    }

    const std::filesystem::path temporary = TemporaryPathFor(path);
    const int fd = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Failure(
            path, "cannot create temporary file " + temporary.string() + ": " + ErrnoText(errno));
    }

    // From here on, any failure removes the temporary; the old file has not been touched.
    auto abandon = [&](const std::string& what, int error) {
        ::unlink(temporary.c_str());
        return Failure(path, what + ": " + ErrnoText(error));
    };

    if (!WriteAll(fd, text)) {
        const int error = errno;
        ::close(fd);
        return abandon("cannot write " + temporary.string(), error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon("cannot flush " + temporary.string() + " to disk", error);
    }
    // A failing close can report a write error that write() did not.
    if (::close(fd) != 0) {
        return abandon("cannot close " + temporary.string(), errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return abandon("cannot rename " + temporary.string() + " over it", errno);
    }

    // The rename is only durable once the folder's entry is on disk.
    const int folderFd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return Failure(path, "written, but cannot open folder " + folder.string() +
                                 " to flush it: " + ErrnoText(errno));
    }
    // Some file systems cannot fsync a folder at all (EINVAL); there is nothing more to do.
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
        const int error = errno;
        ::close(folderFd);
        return Failure(
            path, "written, but cannot flush folder " + folder.string() + ": " + ErrnoText(error));
    }
    ::close(folderFd);
    return FileResult{};
}

FileResult AtomicFile::Read(const std::filesystem::path& path, std::string& text) {
    text.clear();
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Failure(path, "cannot open: " + ErrnoText(errno));
    }
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            text.clear();
            return Failure(path, "cannot read: " + ErrnoText(error));
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return FileResult{};
}

}  // namespace Engine
