/*
 * Pins the CRC-32 code with fixed check values, with a second computation to compare against, and
 * by splitting one buffer over two calls. A result is the running register itself, so it can be
 * passed back in as the start value of the next call.
 */
#include "database/model/Crc32.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velmor2::test
{

TEST(Crc32, CatalogueCheckValueAndEmptyInput)
{
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(ComputeCrc32(kCrcStart, digits, 9), 0x0376E6E7u);
    // With no bytes the start value comes back unchanged, and a null pointer is accepted when the
    // length is zero.
    EXPECT_EQ(ComputeCrc32(kCrcStart, digits, 0), kCrcStart);
    EXPECT_EQ(ComputeCrc32(0x12345678u, nullptr, 0), 0x12345678u);
}

TEST(Crc32, TableFollowsThePolynomial)
{
    const auto& table = BuildCrcTable();
    EXPECT_EQ(table[0], 0u);
    // Entry 1 equals the polynomial because the table is indexed by the top byte, highest bit
    // first; a reflected table would differ here.
    EXPECT_EQ(table[1], 0x04C11DB7u);
    EXPECT_EQ(table[0x80], 0x690CE0EEu);
}

TEST(Crc32, FastFormMatchesTheBitwiseReferenceAtEveryLengthAndAlignment)
{
    std::mt19937 rng(42);
    // The furthest read ends at 15 + 4096 = 4111, inside the 4160 bytes.
    std::vector<std::uint8_t> data(4096 + 64);
    for (auto& b : data)
        b = static_cast<std::uint8_t>(rng());
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t length :
             {0u, 1u, 7u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 100u, 1021u, 4096u})
        {
            const std::uint32_t expected = ReferenceCrc(data.data() + offset, length);
            ASSERT_EQ(ComputeCrc32(kCrcStart, data.data() + offset, length), expected)
                << "offset " << offset << " length " << length;
            ASSERT_EQ(ComputeCrc32Sliced(kCrcStart, data.data() + offset, length), expected)
                << "offset " << offset << " length " << length;
        }
}

TEST(Crc32, ChainedCallsEqualOneCall)
{
    std::vector<std::uint8_t> data(1000, 0x5A);
    const auto whole = ComputeCrc32(kCrcStart, data.data(), data.size());
    // 333 is no multiple of 16, so the second call starts at an odd offset.
    const auto first = ComputeCrc32(kCrcStart, data.data(), 333);
    EXPECT_EQ(ComputeCrc32(first, data.data() + 333, data.size() - 333), whole);
}

} // namespace velmor2::test
