/*
 * Replaces whole files by writing a temporary sibling and renaming it over the target, and adds
 * reading, appending, cleanup and setting damaged files aside. WriteAll does the actual writing
 * for both the atomic write and the append. The temporary names built by WriteFileAtomic are the
 * pattern that RemoveStaleTemporaries takes apart, so the two must change together. Failures reach
 * the caller as false or nullopt, and most are logged on the spot with the system's reason.
 */
#include "engine/storage/atomic_file.h"

#include "engine/log/log.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Takes the error code as a value: callers must pick up errno before another call can overwrite
// it.
void LogFailure(const char* what, const fs::path& p, int err) {
    Log::Error(std::string("storage: ") + what + " " + p.string() + ": " + std::strerror(err));
}

// write() may accept fewer bytes than offered: with 10 bytes and a result of 4, the loop offers
// the remaining 6 next. On false, errno holds the cause and part of the bytes may already be in
// the file.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncing the folder makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened by now, so a folder that cannot be opened does
    // not turn the write into a failure.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes) {
    // Shared by all threads of the process; the atomic increment gives each call its own number.
    static std::atomic<unsigned> counter{0};
    fs::path folder = file.parent_path();
    // A bare name such as "save.json" has an empty parent path; "." lets the folder calls below
    // work on the current directory.
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("storage: cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }

    struct stat st {};
    // lstat looks at the link itself, not at what it points to. A missing file makes lstat fail,
    // which is fine here: the write then creates it.
    if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Log::Error("storage: refused " + file.string() + ": it is a link, not a file");
        return false;
    }

    // Unique per process and call, so concurrent writers never share a temp file.
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "." + string at -O2.
    std::string tempName = ".";
    tempName += file.filename().string();
    tempName += ".tmp.";
    tempName += std::to_string(::getpid());
    tempName += '.';
    tempName += std::to_string(counter++);
    fs::path temp = folder / tempName;
    // O_EXCL makes the open fail if the name exists, so a leftover is never written into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("cannot create", temp, errno);
        return false;
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the final name
    // pointing at incomplete content.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close() below may change errno.
    int err = errno;
    // close() stands first so that the descriptor is released even when the write has already
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        LogFailure("cannot write", temp, err);
        ::unlink(temp.c_str());
        return false;
    }
    // rename swaps the name in one step, but only within one filesystem, which is why the
    // temporary file lives in the target's folder.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        LogFailure("cannot replace", file, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
std::optional<std::string> ReadFile(const fs::path& file) {
    // O_NOFOLLOW: a link planted where a save should be is never followed;
    // O_NONBLOCK: a pipe there does not hang the start (it is refused below).
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            Log::Error("storage: refused " + file.string() + ": it is a link, not a file");
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor rather than the path, so the check and the reads concern the
    // same file even if the path changes meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

// Writes straight to the file without a temporary, so a failed append may leave part of the bytes
// behind. The parent folder must exist.
bool AppendToFile(const fs::path& file, std::string_view bytes, std::string* error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    int err = errno;
    bool ok = fd >= 0 && WriteAll(fd, bytes);
    if (fd >= 0) {
        // After a successful open the reason has to come from WriteAll, and it is taken before
        // close() can replace it.
        err = errno;
        ok = (::close(fd) == 0) && ok;
    }
    if (!ok && error)
        *error = err == ELOOP ? "it is a link, not a file" : std::strerror(err);
    return ok;
}

// Example: ".save.json.tmp.812.3" splits at the last ".tmp." into "812.3", which gives process
// 812. The file goes only if the probe below does not find that process.
int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // ".<file>.tmp.<pid>.<n>", the names WriteFileAtomic uses.
        auto at = name.rfind(".tmp.");
        if (name.empty() || name[0] != '.' || at == std::string::npos)
            continue;
        // 5 is the length of ".tmp.".
        const std::string rest = name.substr(at + 5);
        auto dot = rest.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size() ||
            rest.find_first_not_of("0123456789.") != std::string::npos)
            continue;
        // kill with signal 0 sends nothing and only probes for the process. Zero and negative
        // numbers would address process groups, hence the check for pid > 0.
        const long pid = std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
        // A writer that is still running may be about to rename its file.
        if (pid == ::getpid() || (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0))
            continue;
        if (::unlink(it->path().c_str()) == 0) {
            Log::Warning("storage: removed " + it->path().string() +
                         ", left by an unfinished save");
            ++removed;
        }
    }
    return removed;
}

// Tries ".corrupt", then ".corrupt.1" up to ".corrupt.9999", and takes the first free name.
bool MoveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 0; n < 10000; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        // link + unlink rather than rename: link refuses an existing target, so an
        // earlier kept copy is never replaced even if one appears meanwhile.
        bool moved = ::link(file.c_str(), target.c_str()) == 0;
        if (moved) {
            ::unlink(file.c_str());
        } else if (errno == EEXIST) {
            // Something took the name after the check above; go on to the next number.
            continue;
        } else {
            // Filesystems without hard links: a plain rename to the free name.
            moved = ::rename(file.c_str(), target.c_str()) == 0;
        }
        if (!moved) {
            LogFailure("cannot move aside", file, errno);
            return false;
        }
        Log::Warning("storage: kept damaged file as " + target.string());
        return true;
    }
    Log::Error("storage: too many kept copies of " + file.string());
    return false;
}

// ".." is refused anywhere in the name, so "a..b" fails too, while ".hidden" passes.
bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == ".")
        return false;
    if (name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

} // namespace engine
