#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The machine facts the About box reports, and their texts. Plain C++: the queries read
// the system, the text functions are pure.

// The memory programs can still have, from /proc/meminfo's MemAvailable; nullopt when
// the system does not say.
std::optional<uint64_t> AvailableMemoryBytes();
// MemAvailable of a /proc/meminfo text in bytes; nullopt when it holds no such line.
std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);

// Free space for ordinary users on the file system holding path, in bytes; nullopt when
// the query fails.
std::optional<uint64_t> FreeDiskBytes(const char* path);
// blocks x blockSize in 64 bits, saturated at the largest value instead of wrapping.
uint64_t MultiplySaturated(uint64_t blocks, uint64_t blockSize);

// Whether the processor does floating-point arithmetic in hardware.
bool HasMathCoprocessor();

// A "%lu KB Free" format with bytes shifted right by 10 (cut, not rounded) in place of %lu.
std::string FormatKbFree(std::string_view format, uint64_t bytes);

// The texts of the About box's three facts, from the string table.
std::string MemoryText(std::optional<uint64_t> availableBytes);
std::string CoprocessorText(bool present);
std::string DiskText(std::optional<uint64_t> freeBytes);
