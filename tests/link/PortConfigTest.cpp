/*
 * Checks how the serial port settings are read from "ird.cfg" and turned into a port name, a baud
 * rate and a settings text. The file is a row of 32-bit words, low byte first: port index, baud
 * index and a reserved value. Whatever is absent or out of range must fall back to COM1 or 115200,
 * so the cases concentrate on short, odd and unreadable input.
 */
#include "link/PortConfig.h"
#include "tests/support/Fifo.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace velmor2::link
{
namespace
{

std::vector<std::uint8_t> Words(std::initializer_list<std::int32_t> words)
{
    std::vector<std::uint8_t> b(words.size() * 4);
    std::size_t i = 0;
    // Negative values are stored in two's complement, so -2 becomes the bytes FE FF FF FF.
    for (const auto w : words)
        test::Put32(b, 4 * i++, static_cast<std::uint32_t>(w));
    return b;
}

TEST(PortConfig, MissingFileGivesCom1At115200)
{
    test::TempDir dir;
    PortConfig c;
    // Starting from COM4 at 9600 shows that loading puts the defaults back, and does not merely
    // leave the old values alone.
    c.portIndex = 3;
    c.baudIndex = 0;
    LoadPortConfig(c, (dir / "ird.cfg").string());
    EXPECT_EQ(c.PortName(), "COM1");
    EXPECT_EQ(c.BaudRate(), 115200);
    EXPECT_EQ(SettingsText(c.BaudRate()), "115200,N,8,1");
}

TEST(PortConfig, AnythingButARegularFileLeavesTheDefaultsWithoutBlocking)
{
    test::TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, and none comes here.
    test::Fifo fifo((dir / "ird.cfg").string());
    ASSERT_TRUE(fifo.Made());
    std::filesystem::create_directory(dir / "folder");
    for (const std::string& path : {fifo.Path(), (dir / "folder").string()})
    {
        PortConfig c;
        c.portIndex = 3;
        c.baudIndex = 0;
        LoadPortConfig(c, path);
        EXPECT_EQ(c.PortName(), "COM1") << path;
        EXPECT_EQ(c.BaudRate(), 115200) << path;
    }
    EXPECT_FALSE(fifo.Released()) << "reading \"ird.cfg\" blocked on a FIFO";
}

TEST(PortConfig, FileContents)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* port;
        int baud;
        std::int32_t reserved;
    };
    auto longer = Words({1, 2, 3, 9, 9});
    auto partWord = Words({2});
    // Six bytes in all: the word 2 and half of a word. Were the half taken as baud index 3, the
    // rate would be 57600 instead of 115200.
    partWord.push_back(0x03);
    partWord.push_back(0x00);
    // Port names count from 1, so index 2 is COM3. Baud indexes 0 to 4 stand for 9600, 19200,
    // 38400, 57600 and 115200.
    const Case cases[] = {
        {"three words", Words({2, 1, 7}), "COM3", 19200, 7},
        {"one word", Words({1}), "COM2", 115200, 0},
        {"two words", Words({3, 0}), "COM4", 9600, 0},
        {"longer than 12 bytes", longer, "COM2", 38400, 3},
        {"trailing part-word ignored", partWord, "COM3", 115200, 0},
        {"port index above 3 kept", Words({7, 3, 0}), "COM8", 57600, 0},
        {"negative port index", Words({-2, 1, 0}), "COM1", 19200, 0},
        {"baud index 5", Words({1, 5, 0}), "COM2", 115200, 0},
        {"baud index -1", Words({1, -1, 0}), "COM2", 115200, 0},
        {"empty file", {}, "COM1", 115200, 0},
        // Found by fuzzing: the name was made by adding 1 to the index in 32 bits.
        {"largest port index", Words({0x7FFFFFFF, 4, 0}), "COM2147483648", 115200, 0},
    };
    for (const auto& c : cases)
    {
        test::TempDir dir;
        test::WriteBytes(dir / "ird.cfg", c.bytes);
        // A fresh config for each case keeps one row's values from hiding a fault in the next.
        PortConfig config;
        LoadPortConfig(config, (dir / "ird.cfg").string());
        EXPECT_EQ(config.PortName(), c.port) << c.what;
        EXPECT_EQ(config.BaudRate(), c.baud) << c.what;
        EXPECT_EQ(config.reserved, c.reserved) << c.what;
        // The bytes read without the file give the same settings.
        PortConfig fromBytes;
        ReadPortConfig(fromBytes, c.bytes);
        EXPECT_EQ(fromBytes.PortName(), c.port) << c.what;
        EXPECT_EQ(fromBytes.BaudRate(), c.baud) << c.what;
    }
}

TEST(PortConfig, DeviceOverrideAndTexts)
{
    PortConfig c;
    c.portIndex = 3;
    c.baudIndex = 0;
    EXPECT_EQ(c.PortName(), "COM4");
    EXPECT_EQ(SettingsText(c.BaudRate()), "9600,N,8,1");
    // A device path takes precedence over the port index, which is still 3 here.
    c.device = "/dev/ttyUSB0";
    EXPECT_EQ(c.PortName(), "/dev/ttyUSB0");
    EXPECT_EQ(BaudIndexOf(57600), 3);
    // -1 marks a rate that is not in the table.
    EXPECT_EQ(BaudIndexOf(4800), -1);
}

} // namespace
} // namespace velmor2::link
