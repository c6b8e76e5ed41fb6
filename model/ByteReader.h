#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Reads little-endian values from a span of bytes. Every read checks the bytes left first
// and tells whether it succeeded; the first failure is final, so that every later read
// fails too and nothing is ever read past the end.
class CByteReader {
public:
    explicit CByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadU16(std::uint16_t& value) {
        std::span<const std::uint8_t> raw;
        if (!ReadBytes(2, raw))
            return false;
        value = static_cast<std::uint16_t>(raw[0] | raw[1] << 8);
        return true;
    }

    // The next `count` bytes, without copying them.
    bool ReadBytes(std::size_t count, std::span<const std::uint8_t>& out) {
        if (m_failed || count > m_bytes.size()) {
            m_failed = true;
            return false;
        }
        out = m_bytes.first(count);
        m_bytes = m_bytes.subspan(count);
        return true;
    }

private:
    std::span<const std::uint8_t> m_bytes; // the bytes not read yet
    bool m_failed = false;
};
