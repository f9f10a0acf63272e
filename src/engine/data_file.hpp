// A file of the data folder, opened once and then checked and read through the same descriptor, so that what is
// checked is what is read, whatever is put at its path meanwhile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace velzar {

class DataFile {
public:
    /// Which file it is, and which version of it: another file, or a change of its bytes that moves its time of
    /// modification, gives another. A program that puts that time back (a copy that keeps it) is not seen.
    struct Identity {
        std::uintmax_t device = 0;
        std::uintmax_t inode = 0;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  ///< Nanoseconds since 1970.
        bool operator==(const Identity&) const = default;
    };

    /// Opens the file at `path`, which `name` names in every line about it: its path within the data folder. Throws
    /// `DataError` naming it and why it cannot be read, such as "is not a regular file"; a file that is not there is
    /// named by its whole path, since the data folder may be the mistake. Opening never waits for a pipe's writer.
    DataFile(const std::filesystem::path& path, std::string name);
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    const std::string& name() const { return name_; }
    /// Bytes, as it was opened.
    std::uintmax_t size() const { return identity_.size; }
    /// As it was opened.
    const Identity& identity() const { return identity_; }
    /// Whether it is now another version of the file than it was when opened: cut, grown or written. A file whose
    /// state cannot be asked for is not known to have changed.
    bool hasChanged() const;
    /// Up to `count` bytes from `offset`, fewer at the end; -1 with `errno` when reading fails.
    long read(std::uintmax_t offset, char* into, std::size_t count) const;
    /// All of its bytes. Throws `DataError` where they do not fit in memory, or the file has shrunk since it opened.
    std::string readAll() const;

private:
    std::string name_;
    int descriptor_ = -1;
    Identity identity_;
};

}  // namespace velzar
