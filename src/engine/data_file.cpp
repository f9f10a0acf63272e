#include "engine/data_file.hpp"

#include <cerrno>
#include <cstdint>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets.hpp"

namespace velzar {
namespace {

std::string withReason(std::string_view what, int error) {
    return error != 0 ? fmt::format("{}: {}", what, std::generic_category().message(error)) : std::string(what);
}

std::int64_t modifiedOf(const struct stat& status) {
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

}  // namespace

DataFile::DataFile(const std::filesystem::path& path, std::string name) : name_(std::move(name)) {
    const auto fault = [&](std::string_view why) { return DataError(fmt::format("{}: {}", name_, why)); };
    // Without a writer, a pipe opened to block would never open. The flag stays on the descriptor: only a regular
    // file is read through it, and reads of a regular file never wait for it on Linux.
    descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        // A file that is not there is named by its reason alone, and by the whole path that was looked at: the folder
        // is the likelier mistake.
        if (errno == ENOENT) {
            throw DataError(fmt::format("{}: {}", path.string(), std::generic_category().message(errno)));
        }
        throw fault(withReason("cannot be read", errno));
    }
    struct stat status {};
    const bool known = fstat(descriptor_, &status) == 0;
    const int error = errno;
    const std::string unfit = !known                     ? withReason("cannot be read", error)
                              : S_ISDIR(status.st_mode)  ? "Is a directory"
                              : !S_ISREG(status.st_mode) ? "is not a regular file"
                                                         : "";
    if (!unfit.empty()) {
        close(descriptor_);
        throw fault(unfit);
    }
    identity_ = {static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
                 static_cast<std::uintmax_t>(status.st_size), modifiedOf(status)};
}

DataFile::~DataFile() {
    close(descriptor_);
}

bool DataFile::hasChanged() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) return false;
    return static_cast<std::uintmax_t>(status.st_size) != identity_.size || modifiedOf(status) != identity_.modified;
}

long DataFile::read(std::uintmax_t offset, char* into, std::size_t count) const {
    while (true) {
        const ssize_t got = pread(descriptor_, into, count, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR) return static_cast<long>(got);
    }
}

std::string DataFile::readAll() const {
    std::string bytes;
    try {
        bytes.resize(size());
    } catch (const std::bad_alloc&) {
        throw DataError(fmt::format("{}: its {} bytes do not fit in memory", name_, size()));
    }
    std::uintmax_t filled = 0;
    while (filled < size()) {
        const long got = read(filled, bytes.data() + filled, static_cast<std::size_t>(size() - filled));
        // Without a cause the file has shrunk since it was opened.
        if (got <= 0) throw DataError(name_ + ": " + withReason("cannot be read", got < 0 ? errno : 0));
        filled += static_cast<std::uintmax_t>(got);
    }
    return bytes;
}

}  // namespace velzar
