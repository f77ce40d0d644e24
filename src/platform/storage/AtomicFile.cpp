/*
 * Replaces files through a temporary sibling and reads them back in blocks, on plain POSIX
 * descriptors. Write goes through folder creation, temporary, fsync, close and rename, then
 * FlushFolderOf; that order is what keeps the target whole, since the rename must not expose
 * content that is not yet on disk. TemporaryPathFor and TemporaryOwner share one name format, by
 * which RemoveLeftovers recognises what an interrupted Write left behind, so the two must change
 * together. Failures come back as a FileResult.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/storage/WebStorage.h"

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

// Loops because write(2) may accept only part of the data: if 60 of 100 bytes go through, the next
// call starts at byte 60 with 40 left. Empty text succeeds without a write. On false, errno still
// holds the reason.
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

// The writer's pid when name is a temporary of ours ("<target>.tmp.<pid>.<n>").
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // The last mark counts, so a target whose own name contains ".tmp." still parses. For
    // "save.json.tmp.1234.0" the rest is "1234.0", dot is 4 and the pid 1234. A mark at position 0
    // has no target name before it and is refused.
    const auto mark = name.rfind(".tmp.");
    if (mark == std::string::npos || mark == 0)
        return std::nullopt;
    const std::string rest = name.substr(mark + 5);
    const auto dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
        return std::nullopt;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dot && (rest[i] < '0' || rest[i] > '9'))
            return std::nullopt;
    }
    // At most nine digits, so the largest value, 999999999, fits a 32-bit pid_t and stol cannot
    // throw out of range.
    if (dot > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(rest.substr(0, dot)));
}

bool IsOtherRunningProcess(pid_t pid) {
    // kill gives zero and negative pids a special meaning (process groups), so they must not reach
    // it. Our own pid counts as not other: a temporary bearing it is treated as a leftover, so
    // RemoveLeftovers must not run while this process is writing under that folder.
    if (pid <= 0 || pid == ::getpid())
        return false;
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
    // does but may not be signalled by us.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec);
    // An error while opening or advancing ends the walk quietly, so a missing folder gives 0. The
    // error_code overloads keep the iterator from throwing.
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string());
        if (!owner || IsOtherRunningProcess(*owner))
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

FileResult AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return Failure(path, "cannot create folder " + folder.string() + ": " + ec.message());
    }

    const std::filesystem::path temporary = TemporaryPathFor(path);
    // O_EXCL refuses a file that already exists instead of writing into it. The umask narrows mode
    // 0666.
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
        // Saved first, because close and unlink may overwrite errno before the message is built.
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
    if (FileResult flushed = FlushFolderOf(path); !flushed) {
        // The new content is already in place under path here; the failure says only that it may
        // not survive a power loss.
        return Failure(path, "written, but " + flushed.error);
    }
    return FileResult{};
}

FileResult AtomicFile::FlushFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int folderFd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return FileResult{
            false, "cannot open folder " + folder.string() + " to flush it: " + ErrnoText(errno)};
    }
    // Some file systems cannot fsync a folder at all (EINVAL); there is nothing more to do.
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
        const int error = errno;
        ::close(folderFd);
        return FileResult{false,
                          "cannot flush folder " + folder.string() + ": " + ErrnoText(error)};
    }
    ::close(folderFd);
    // Reached only when the folder was flushed or its file system cannot do so; the earlier
    // failures return without asking.
    WebStorage::RequestFlush();
    return FileResult{};
}

FileResult AtomicFile::Read(const std::filesystem::path& path, std::string& text) {
    // No file reaches this limit, so reading stops at the end of the file.
    return ReadStart(path, std::numeric_limits<std::size_t>::max(), text);
}

FileResult AtomicFile::ReadStart(const std::filesystem::path& path, std::size_t most,
                                 std::string& text) {
    text.clear();
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Failure(path, "cannot open: " + ErrnoText(errno));
    }
    char buffer[64 * 1024];
    while (text.size() < most) {
        // The request is capped so that text never grows past most: with most at 100000, the first
        // read asks for 65536 bytes and, if that is filled, the second for 34464. A most of 0
        // opens the file but reads nothing.
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, most - text.size()));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            // A failed read hands back empty text, never the part read so far.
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
