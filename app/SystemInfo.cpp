/*
 * Finds the available memory, the free disk space and the floating-point support of the machine,
 * and words each as text. The two size queries return an empty optional when there is no usable
 * answer, and the text functions then pick a fixed string over a number. Sizes stay 64-bit byte
 * counts, multiplied with saturation, until the text is formatted in kilobytes.
 */
#include "app/SystemInfo.h"

#include "framework/core/FileBytes.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include <sys/statvfs.h>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    size_t at = 0;
    while (at < meminfo.size()) {
        // A last line without a newline makes find return npos, which the minimum cuts back to the
        // end of the text.
        const size_t end = std::min(meminfo.find('\n', at), meminfo.size());
        std::string_view line = meminfo.substr(at, end - at);
        // Moved on before the key test, so that the continue below cannot stay on the same line
        // for ever.
        at = end + 1;
        if (!line.starts_with(key))
            continue;
        line.remove_prefix(key.size());
        // from_chars skips no blanks itself and would fail on the padding before the number.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        uint64_t kb = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kb);
        // The file gives kibibytes, with the unit after the number.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB")
            return std::nullopt;
        // " 2048 kB" gives 2048 x 1024 = 2097152 bytes.
        return MultiplySaturated(kb, 1024);
    }
    return std::nullopt;
}

std::optional<uint64_t> AvailableMemoryBytes() {
    // The file holds a few dozen short lines, MemAvailable among the first.
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes("/proc/meminfo", 64 * 1024, bytes).ok())
        return std::nullopt;
    return ParseMemAvailable({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

uint64_t MultiplySaturated(uint64_t blocks, uint64_t blockSize) {
    uint64_t product = 0;
    // The builtin reports overflow by returning true: 2^54 blocks of 1024 bytes make 2^64, one
    // more than fits, and give the largest value.
    if (__builtin_mul_overflow(blocks, blockSize, &product))
        return std::numeric_limits<uint64_t>::max();
    return product;
}

// f_bavail counts in units of f_frsize, not of f_bsize, so these two belong together.
std::optional<uint64_t> FreeDiskBytes(const char* path) {
    struct statvfs fs {};
    if (::statvfs(path, &fs) != 0)
        return std::nullopt;
    // In 64 bits: a 32-bit product wraps on any disk with 4 GiB or more free.
    return MultiplySaturated(fs.f_bavail, fs.f_frsize);
}

bool HasMathCoprocessor() {
#if defined(__i386__) || defined(__x86_64__)
    // CPUID leaf 1 reports the on-chip floating-point unit in bit 0 of EDX.
    constexpr unsigned fpuBit = 1u << 0;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // __get_cpuid returns 0 when the processor lacks the leaf, and the bit is then not looked at.
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & fpuBit) != 0;
#elif defined(__SOFTFP__) || defined(__mips_soft_float) || defined(__riscv_float_abi_soft)
    return false;
#else
    return true;
#endif
}

std::string FormatKbFree(std::string_view format, uint64_t bytes) {
    // Substituted rather than passed to printf: the text comes from a table, not the code.
    constexpr std::string_view field = "%lu";
    std::string text(format);
    // Only the first field is replaced, and a format without one comes back unchanged.
    const size_t at = text.find(field);
    if (at != std::string::npos)
        text.replace(at, field.size(), std::to_string(bytes >> 10));
    return text;
}

std::string MemoryText(std::optional<uint64_t> availableBytes) {
    if (!availableBytes)
        return res::LoadString(IDS_DISK_UNAVAILABLE);
    return FormatKbFree(res::LoadString(IDS_MEMORY_FREE_FORMAT), *availableBytes);
}

std::string CoprocessorText(bool present) {
    return res::LoadString(present ? IDS_COPROCESSOR_PRESENT : IDS_COPROCESSOR_ABSENT);
}

std::string DiskText(std::optional<uint64_t> freeBytes) {
    if (!freeBytes)
        return res::LoadString(IDS_DISK_UNAVAILABLE);
    return FormatKbFree(res::LoadString(IDS_DISK_FREE_FORMAT), *freeBytes);
}
