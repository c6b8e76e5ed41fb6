#include "model/DayFile.h"

#include "model/ByteReader.h"
#include "model/DayFormat.h"

#include <bitset>
#include <string_view>

using namespace dayformat;

namespace {

class CDayReader {
public:
    explicit CDayReader(std::span<const std::uint8_t> bytes) : m_in(bytes) {}

    DayFormatError Read(DayMeals& day) {
        for (CMeal& meal : day) {
            std::uint16_t count = 0;
            if (!m_in.ReadU16(count))
                return DayFormatError::EndOfFile;
            // No reserve from the count: it is untrusted, and every entry appended has
            // first been read from bytes that exist.
            for (std::uint16_t i = 0; i < count; ++i) {
                if (const DayFormatError error = ReadEntry(meal); error != DayFormatError::None)
                    return error;
            }
        }
        return DayFormatError::None;
    }

private:
    DayFormatError ReadEntry(CMeal& meal) {
        std::uint16_t tag = 0;
        if (!m_in.ReadU16(tag))
            return DayFormatError::EndOfFile;
        if (tag == NEW_CLASS_TAG) {
            if (const DayFormatError error = ReadClassRecord(); error != DayFormatError::None)
                return error;
        } else if (!(tag & CLASS_TAG) || !IsFoodClass(tag & ~CLASS_TAG)) {
            // A null tag or a reference to an earlier object: no entry is ever written so.
            return DayFormatError::BadIndex;
        }
        NextIndex(); // the entry's own index
        CFood food;
        if (!m_in.ReadU16(food.m_nFood) || !m_in.ReadU16(food.m_nAmount))
            return DayFormatError::EndOfFile;
        meal.push_back(food);
        return DayFormatError::None;
    }

    DayFormatError ReadClassRecord() {
        std::uint16_t schema = 0;
        std::uint16_t length = 0;
        if (!m_in.ReadU16(schema) || !m_in.ReadU16(length))
            return DayFormatError::EndOfFile;
        if (length >= MAX_CLASS_NAME)
            return DayFormatError::BadClass;
        std::span<const std::uint8_t> name;
        if (!m_in.ReadBytes(length, name))
            return DayFormatError::EndOfFile;
        if (std::string_view(reinterpret_cast<const char*>(name.data()), name.size()) !=
            FOOD_CLASS_NAME)
            return DayFormatError::BadClass;
        if (schema != FOOD_SCHEMA)
            return DayFormatError::BadSchema;
        // A file may introduce the class more than once; every record is a valid index.
        const std::uint32_t index = NextIndex();
        if (index < m_foodClass.size())
            m_foodClass.set(index);
        return DayFormatError::None;
    }

    bool IsFoodClass(std::uint32_t index) const {
        return index < m_foodClass.size() && m_foodClass.test(index);
    }

    std::uint32_t NextIndex() { return m_nextIndex++; }

    CByteReader m_in;
    // The indices that name CFood; a class reference holds 15 bits of index.
    std::bitset<CLASS_TAG> m_foodClass;
    std::uint32_t m_nextIndex = 1;
};

} // namespace

DayFormatError ParseDayBytes(std::span<const std::uint8_t> bytes, DayMeals& meals) {
    DayMeals day;
    const DayFormatError error = CDayReader(bytes).Read(day);
    if (error == DayFormatError::None)
        meals = std::move(day);
    return error;
}

std::optional<DayMeals> ReadDayBytes(std::span<const std::uint8_t> bytes) {
    DayMeals day;
    if (ParseDayBytes(bytes, day) != DayFormatError::None)
        return std::nullopt;
    return day;
}
