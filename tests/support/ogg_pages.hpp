// The pages of an Ogg file, for tests that damage one as a disk or a careless program would.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velzar {

/// Where each page begins. The bytes must be whole pages.
std::vector<std::size_t> pagesOf(const std::string& bytes);

/// Gives every page the checksum of what it holds now, as a program that wrote such a file would.
std::string withFreshChecksums(std::string bytes);

/// One page of that stream holding one packet of fewer than 255 bytes, or none; `flags` 2 begins a stream.
std::string oggPage(unsigned serial, unsigned number, char flags, const std::string& packet = "");

/// Those bytes inverted.
std::string flipped(std::string bytes, std::size_t at, std::size_t count = 1);

}  // namespace velzar
