// satellites.xml read and written: the values in the database's units, what is skipped and what
// refuses the file, entities and DTDs, odd files, and the export's text.
#include "database/formats/SatellitesXml.h"
#include "database/model/NameCodec.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/Fifo.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace velmor2::test
{
namespace
{

std::string Wrap(const std::string& sats)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" + sats + "</satellites>\n";
}

// Uses EXPECT, since ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller still gets the list, so callers check its size before indexing.
TransponderList Parsed(const std::string& text)
{
    TransponderList list;
    const DocResult r = ParseSatellitesXml(text, list);
    EXPECT_TRUE(r.ok) << r.message;
    return list;
}

// Also checks that a refused file leaves no satellites behind, even when a good one came before
// the fault, as in the case of the second sat without a position.
std::string Refusal(const std::string& text)
{
    TransponderList list;
    const DocResult r = ParseSatellitesXml(text, list);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(list.satellites.empty());
    return r.message;
}

TEST(SatellitesXml, ReadsTheValuesInTheDatabasesUnits)
{
    // The four transponders differ in what they leave out or round. 10743499 kHz goes down to
    // 10743 MHz, 11000500 goes up to 11001, and 22000500 symbols/s goes up to 22001 kS/s, so a
    // half rounds upwards. The spaces around 11000500 are accepted, and an absent `system` reads
    // as DVB-S.
    const TransponderList list = Parsed(Wrap(
        "  <sat name=\"19.2E Astra 1N/1P\" flags=\"1\" position=\"192\">\n"
        "    <transponder frequency=\"10729000\" symbol_rate=\"22000000\" polarization=\"1\" fec_inner=\"3\" "
        "system=\"0\" modulation=\"1\" />\n"
        "    <transponder frequency=\"10743499\" symbol_rate=\"22000500\" polarization=\"0\" system=\"1\"/>\n"
        "    <transponder frequency=\" 11000500 \" symbol_rate=\"27499999\" polarization=\"2\"/>\n"
        "    <transponder frequency=\"11010000\" symbol_rate=\"27500000\" polarization=\"3\"/>\n"
        "  </sat>\n"
        "  <sat name=\"0.8W Thor\" position=\"-8\"/>\n"
        "  <sat name=\"0.8W Thor again\" position=\"3592\"/>\n"
        "  <sat position=\"1800\"/>\n"));
    ASSERT_EQ(list.satellites.size(), 4U);
    const ListedSatellite& astra = list.satellites[0];
    EXPECT_EQ(astra.name, "19.2E Astra 1N/1P");
    EXPECT_EQ(astra.position, 192);
    EXPECT_EQ(astra.line, 3);
    ASSERT_EQ(astra.transponders.size(), 4U);
    // The file and the database count polarisation the other way round: the file's 0 (horizontal)
    // and 2 (circular left) are stored as 1, its 1 and 3 as 0.
    struct Expected
    {
        int frequency, symbolRate, polarisation;
        bool dvbS2;
        int line;
    };
    // kHz and symbols/s rounded to MHz and kS/s; vertical and circular right stored as 0.
    const Expected expected[] = {{10729, 22000, 0, false, 4},
                                 {10743, 22001, 1, true, 5},
                                 {11001, 27500, 1, false, 6},
                                 {11010, 27500, 0, false, 7}};
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(astra.transponders[i].frequency, expected[i].frequency);
        EXPECT_EQ(astra.transponders[i].symbolRate, expected[i].symbolRate);
        EXPECT_EQ(astra.transponders[i].polarisation, expected[i].polarisation);
        EXPECT_EQ(astra.transponders[i].dvbS2, expected[i].dvbS2);
        EXPECT_EQ(astra.transponders[i].line, expected[i].line);
    }
    // West both ways; 1800 is still east.
    EXPECT_EQ(list.satellites[1].position, -8);
    // 3592 tenths counted eastwards is 3592 - 3600 = -8, the same place as the satellite before
    // it. Both entries are kept; equal positions are not merged.
    EXPECT_EQ(list.satellites[2].position, -8);
    EXPECT_EQ(list.satellites[3].position, 1800);
    // A missing name is no reason to refuse the satellite; it reads as empty.
    EXPECT_EQ(list.satellites[3].name, "");
}

// `attributes` is pasted into a <transponder> element as it stands, and `reason` must match the
// reported text in full.
struct SkipCase
{
    const char* attributes;
    const char* reason;
};

class SkippedTransponder : public ::testing::TestWithParam<SkipCase>
{
};

TEST_P(SkippedTransponder, IsListedWithItsLineAndTheRestServes)
{
    const TransponderList list =
        Parsed(Wrap(std::string("<sat name=\"13.0E\" position=\"130\">\n"
                                "<transponder frequency=\"10992000\" symbol_rate=\"27500000\" "
                                "polarization=\"1\"/>\n<transponder ") +
                    GetParam().attributes +
                    "/>\n<transponder frequency=\"11034000\" symbol_rate=\"27500000\" "
                    "polarization=\"1\"/>\n</sat>\n"));
    ASSERT_EQ(list.satellites.size(), 1U);
    const ListedSatellite& sat = list.satellites[0];
    ASSERT_EQ(sat.transponders.size(), 2U);
    EXPECT_EQ(sat.transponders[1].frequency, 11034);
    ASSERT_EQ(sat.skipped.size(), 1U);
    EXPECT_EQ(sat.skipped[0].line, 5);
    EXPECT_EQ(sat.skipped[0].reason, GetParam().reason);
}

// Each case has one fault, so its reason does not depend on the order of the checks. The range is
// tested after rounding: 65535500 kHz becomes 65536 MHz, one too many. A value with too many
// digits even for 64 bits counts as not a number, so it is quoted like other unreadable text,
// while a readable number out of range is shown with its unit.
INSTANTIATE_TEST_SUITE_P(
    Reasons, SkippedTransponder,
    ::testing::Values(
        SkipCase{"symbol_rate=\"27500000\" polarization=\"1\"", "no frequency"},
        SkipCase{"frequency=\"11000000\" polarization=\"1\"", "no symbol_rate"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"27500000\"", "no polarization"},
        SkipCase{"frequency=\"11000.5\" symbol_rate=\"27500000\" polarization=\"1\"",
                 "frequency \"11000.5\" is not a whole number"},
        SkipCase{"frequency=\"0x10\" symbol_rate=\"27500000\" polarization=\"1\"",
                 "frequency \"0x10\" is not a whole number"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"\" polarization=\"1\"",
                 "symbol_rate \"\" is not a whole number"},
        SkipCase{"frequency=\"65535500\" symbol_rate=\"27500000\" polarization=\"1\"",
                 "frequency 65535500 kHz is outside what a transponder holds (0 to 65535 MHz)"},
        SkipCase{"frequency=\"-1000\" symbol_rate=\"27500000\" polarization=\"1\"",
                 "frequency -1000 kHz is outside what a transponder holds (0 to 65535 MHz)"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"99999999999999999999\" polarization=\"1\"",
                 "symbol_rate \"99999999999999999999\" is not a whole number"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"70000000\" polarization=\"1\"",
                 "symbol_rate 70000000 symbols/s is outside what a transponder holds (0 to 65535 kS/s)"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"27500000\" polarization=\"4\"",
                 "polarization \"4\" is not 0 (horizontal), 1 (vertical), 2 (circular left) or 3 (circular "
                 "right)"},
        SkipCase{"frequency=\"11000000\" symbol_rate=\"27500000\" polarization=\"1\" system=\"2\"",
                 "system \"2\" is neither 0 (DVB-S) nor 1 (DVB-S2)"},
        SkipCase{"frequency=\"&lol;\" symbol_rate=\"27500000\" polarization=\"1\"",
                 "frequency \"&lol;\" is not a whole number"}));

// The test body compares only `text` and `message`; `what` says in words what is wrong with the
// file. `text` is a std::string because many cases are put together by Wrap.
struct RefusalCase
{
    const char* what;
    std::string text;
    const char* message;
};

class RefusedFile : public ::testing::TestWithParam<RefusalCase>
{
};

// The whole message is compared, position included, so a change of wording or of how columns are
// counted shows up here.
TEST_P(RefusedFile, SaysWhereAndWhy)
{
    EXPECT_EQ(Refusal(GetParam().text), GetParam().message);
}

const std::string kBillionLaughs =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE satellites [\n"
    " <!ENTITY lol \"lol\">\n"
    " <!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
    " <!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
    " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
    "]>\n"
    "<satellites><sat name=\"&lol3;\" position=\"192\"/></satellites>\n";

const std::string kExternalEntity =
    "<?xml version=\"1.0\"?>\n"
    "<!-- a list -->\n"
    "  <!DOCTYPE satellites [ <!ENTITY xxe SYSTEM \"file:///etc/passwd\"> ]>\n"
    "<satellites><sat name=\"&xxe;\" position=\"192\"/></satellites>\n";

// A bad transponder value only skips that transponder, but broken XML, a wrong root or a sat
// without a usable position refuses the whole file. Columns count from 1 and point at the fault:
// in <sat name=a the value starts at column 11, and for a mismatched end tag it is the name after
// "</". The position cases use 3600 and -1801, the first values outside each end of the range. A
// repeated attribute is refused even in elements whose content is otherwise ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusalCase{"not well-formed", Wrap("<sat name=\"a\" position=\"192\">\n</satellite>\n"),
                    "line 4, column 3: not well-formed XML (Start-end tags mismatch)"},
        RefusalCase{"empty", "", "line 1, column 1: not well-formed XML (No document element found)"},
        RefusalCase{"not XML at all", "\x89PNG\r\n",
                    "line 2, column 1: not well-formed XML (No document element found)"},
        RefusalCase{"an attribute without quotes", Wrap("<sat name=a position=\"192\"/>\n"),
                    "line 3, column 11: not well-formed XML (Error parsing element attribute)"},
        // XML allows an attribute once in an element: which of two frequencies would be meant?
        RefusalCase{
            "an attribute twice",
            Wrap("<sat name=\"a\" position=\"192\">\n  <transponder frequency=\"11000000\" "
                 "symbol_rate=\"27500000\" frequency=\"12000000\" polarization=\"1\"/>\n</sat>\n"),
            "line 4, column 3: not well-formed XML (<transponder> has the attribute frequency twice)"},
        RefusalCase{"an attribute twice in an element not read",
                    Wrap("<sat name=\"a\" position=\"192\"><x><y z=\"1\" z=\"2\"/></x></sat>\n"),
                    "line 3, column 33: not well-formed XML (<y> has the attribute z twice)"},
        RefusalCase{"another root", "<channels/>\n",
                    "line 1, column 1: the root element is <channels>, not <satellites>"},
        RefusalCase{"a second root", "<satellites/>\n <satellites/>\n",
                    "line 2, column 2: a second root element <satellites> (a satellites.xml file has one, "
                    "<satellites>)"},
        RefusalCase{"a sat without position",
                    Wrap("<sat name=\"a\" position=\"192\"/>\n  <sat name=\"b\"/>\n"),
                    "line 4, column 3: <sat name=\"b\"> has no position"},
        RefusalCase{
            "a sat with a position that is not a number", Wrap("<sat name=\"b\" position=\"19.2E\"/>\n"),
            "line 3, column 1: <sat name=\"b\"> has no usable position (\"19.2E\": tenths of a degree from "
            "-1800 to 3599)"},
        RefusalCase{
            "a sat with a position past the circle", Wrap("<sat name=\"b\" position=\"3600\"/>\n"),
            "line 3, column 1: <sat name=\"b\"> has no usable position (\"3600\": tenths of a degree from "
            "-1800 to 3599)"},
        RefusalCase{
            "a position below 180 west", Wrap("<sat name=\"b\" position=\"-1801\"/>\n"),
            "line 3, column 1: <sat name=\"b\"> has no usable position (\"-1801\": tenths of a degree from "
            "-1800 to 3599)"},
        RefusalCase{
            "a billion laughs", kBillionLaughs,
            "line 2, column 1: the file has a DOCTYPE, which is not read (a satellites.xml file has none)"},
        RefusalCase{
            "an external entity", kExternalEntity,
            "line 3, column 3: the file has a DOCTYPE, which is not read (a satellites.xml file has none)"}),
    CaseNamer());

TEST(SatellitesXml, ReadsXmlsOwnEscapesAndLeavesEveryOtherReferenceAsText)
{
    // An entity of a DTD that is not there stays as it is written: nothing is expanded or fetched.
    // What is not UTF-8 (a Latin-1 byte, a reference past Unicode) reads as U+FFFD.
    const TransponderList list =
        Parsed(Wrap("<sat name=\"Thor &amp; Intelsat &lt;0.8&#176;W&#x3e; &quot;&apos; &xxe; &#1234567890; "
                    "\xE9t\xC3\xA9\" position=\"-8\"/>\n"));
    ASSERT_EQ(list.satellites.size(), 1U);
    // \xE9 would start a three-byte UTF-8 sequence, but the t after it cannot continue one. Only
    // that byte is replaced and the t is kept, while \xC3\xA9 is valid and reads as one letter.
    EXPECT_EQ(list.satellites[0].name, "Thor & Intelsat <0.8\u00B0W> \"' &xxe; \uFFFD \uFFFDt\u00E9");
}

TEST(SatellitesXml, LinesCountWithEveryLineEnd)
{
    const TransponderList list = Parsed(
        "<satellites>\r\n<sat name=\"a\" position=\"1\">\r\n\r\n<transponder frequency=\"1\"/>\r\n</sat>"
        "\r\n</satellites>\r\n");
    ASSERT_EQ(list.satellites.size(), 1U);
    EXPECT_EQ(list.satellites[0].line, 2);
    ASSERT_EQ(list.satellites[0].skipped.size(), 1U);
    EXPECT_EQ(list.satellites[0].skipped[0].line, 4);
    EXPECT_EQ(Refusal("<satellites>\r\n\r\n<sat>\r\n</satellites>"),
              "line 4, column 3: not well-formed XML (Start-end tags mismatch)");
}

// Depth matters: a sat counts only directly under the root and a transponder only directly under
// its sat. One nested deeper is passed over without an entry in `skipped`, even though its values
// would be usable. Comments, processing instructions, CDATA and loose text are ignored as well.
TEST(SatellitesXml, OnlySatsAndTheirTranspondersAreRead)
{
    const TransponderList list =
        Parsed(Wrap("<!-- comment --><?pi x?><![CDATA[text]]>text\n"
                    "<group><sat name=\"nested\" position=\"10\"/></group>\n"
                    "<sat name=\"a\" position=\"20\"><x><transponder frequency=\"1\" "
                    "symbol_rate=\"1\" polarization=\"1\"/></x></sat>\n"));
    ASSERT_EQ(list.satellites.size(), 1U);
    EXPECT_EQ(list.satellites[0].name, "a");
    EXPECT_TRUE(list.satellites[0].transponders.empty());
    EXPECT_TRUE(list.satellites[0].skipped.empty());
}

TEST(SatellitesXml, OnlyARegularFileWithinTheLimitIsRead)
{
    TempDir dir;
    TransponderList list;
    // The path is a folder that exists, so the message has to tell what kind of thing it is
    // instead of reporting a failed read.
    EXPECT_EQ(ReadSatellitesXml(dir.Path().string(), list).message,
              dir.Path().string() + " is not a regular file (it is a folder).");
    const Fifo fifo(dir.File("fifo.xml"));
    ASSERT_TRUE(fifo.Made());
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nothing writes
    // to this one, so the call has to come back with the refusal instead of hanging the test.
    EXPECT_EQ(ReadSatellitesXml(fifo.Path(), list).message,
              fifo.Path() + " is not a regular file (it is a FIFO).");
    EXPECT_FALSE(fifo.Released());
    // Only the failure is checked for a missing file; its message is left open.
    EXPECT_FALSE(ReadSatellitesXml(dir.File("missing.xml"), list).ok);

    // A sparse file past the limit is refused by its size, without being read.
    const std::string big = dir.File("big.xml");
    WriteBytes(big, {});
    // 64 MiB is 67108864 bytes, so this file is one byte over the limit. Growing it with truncate
    // takes no writing of data.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kSatellitesXmlLimit) + 1), 0);
    EXPECT_EQ(ReadSatellitesXml(big, list).message,
              big + ": the file is 67108865 bytes, more than the 64 MiB a satellites.xml file is read to");
    // The parser applies the same limit to text already in memory. Its message has no path in
    // front; the file reader adds that.
    EXPECT_EQ(Refusal(std::string(kSatellitesXmlLimit + 1, ' ')),
              "the file is 67108865 bytes, more than the 64 MiB a satellites.xml file is read to");

    const std::string good = dir.File("good.xml");
    const std::string text = Wrap("<sat name=\"a\" position=\"1\"/>\n");
    WriteBytes(good, std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::string link = dir.File("link.xml");
    // A link is followed, so what counts is that its target is a regular file.
    ASSERT_EQ(::symlink(good.c_str(), link.c_str()), 0);
    EXPECT_TRUE(ReadSatellitesXml(link, list).ok);
    EXPECT_EQ(list.satellites.size(), 1U);
    // The same file is now cut off inside a tag, which shows that parse errors from a file carry
    // its path ahead of the line and column.
    WriteBytes(good, {'<', 's'});
    EXPECT_EQ(ReadSatellitesXml(good, list).message,
              good + ": line 1, column 2: not well-formed XML (Error parsing start element tag)");
}

TEST(SatellitesXmlExport, WritesEverySatelliteWithAPositionAndItsTranspondersInTableOrder)
{
    auto doc = MakeDoc();
    // Four satellites and five transponders, with no services or groups, since the export uses
    // neither here.
    SetCounts(*doc, 4, 5, 0, 0);
    PutSatellite(*doc, 0,
                 "Astra 19.2\xA1\xC6"
                 "E");
    PutSatellite(*doc, 1, "Movies");
    PutSatellite(*doc, 2, "Thor & \"Co\" <0.8W>\x01");
    PutSatellite(*doc, 3, "Empty 5E");
    // The order mixes the satellites, so the export has to gather each one's transponders: entries
    // 1 and 3 go under satellite 0 and entry 0 under satellite 2. Entry 2 belongs to "Movies", and
    // entry 4 names satellite 9, which is beyond the four in use.
    const struct
    {
        int satellite;
        std::uint16_t frequency, symbolRate;
        std::uint32_t polarisation;
    } transponders[] = {
        {2, 10872, 25000, 0}, {0, 11494, 22000, 1}, {1, 12000, 1, 0}, {0, 11836, 27500, 2}, {9, 1, 1, 0}};
    for (int t = 0; t < 5; ++t)
    {
        PutTransponder(*doc, t, transponders[t].satellite, transponders[t].frequency);
        doc->db.transponders[static_cast<std::size_t>(t)].symbolRate = transponders[t].symbolRate;
        SetBits(doc->db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::polarisation,
                transponders[t].polarisation);
    }
    const SatellitesXmlExport xml = ExportSatellitesXml(*doc);
    // Positions come from the names: 19.2E gives 192, 0.8W gives -8 and 5E gives 50. Frequencies
    // and symbol rates are multiplied by 1000, and a stored polarisation of 0 is written as 1,
    // while both 1 and 2 are written as 0. The control byte \x01 becomes a question mark, and > is
    // left as it is. A satellite without transponders is written as a single closed element.
    EXPECT_EQ(xml.text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<satellites>\n"
                        "\t<sat name=\"Astra 19.2\u00B0E\" flags=\"0\" position=\"192\">\n"
                        "\t\t<transponder frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" "
                        "fec_inner=\"0\" system=\"0\" modulation=\"1\" />\n"
                        "\t\t<transponder frequency=\"11836000\" symbol_rate=\"27500000\" polarization=\"0\" "
                        "fec_inner=\"0\" system=\"0\" modulation=\"1\" />\n"
                        "\t</sat>\n"
                        "\t<sat name=\"Thor &amp; &quot;Co&quot; &lt;0.8W>?\" flags=\"0\" position=\"-8\">\n"
                        "\t\t<transponder frequency=\"10872000\" symbol_rate=\"25000000\" polarization=\"1\" "
                        "fec_inner=\"0\" system=\"0\" modulation=\"1\" />\n"
                        "\t</sat>\n"
                        "\t<sat name=\"Empty 5E\" flags=\"0\" position=\"50\" />\n"
                        "</satellites>\n");
    // "Movies" is reported once, by its table index; its transponder gets no entry of its own, and
    // neither does the one that names satellite 9.
    EXPECT_EQ(xml.leftOut,
              std::vector<std::string>{"satellite 1 \"Movies\": no orbital position in its name; left out"});
    // What it writes reads back as it was meant.
    const TransponderList back = Parsed(xml.text);
    // With "Movies" gone the satellites close up, so the one at table index 2 is at index 1 here.
    // Its name comes back with the question mark: the replaced control byte is not recovered.
    ASSERT_EQ(back.satellites.size(), 3U);
    EXPECT_EQ(back.satellites[1].name, "Thor & \"Co\" <0.8W>?");
    // 27500 kS/s was written as 27500000 symbols/s and is divided back, so whole values survive
    // the trip unchanged.
    EXPECT_EQ(back.satellites[0].transponders[1].symbolRate, 27500);
}

} // namespace
} // namespace velmor2::test
