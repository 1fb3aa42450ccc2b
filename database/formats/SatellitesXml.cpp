/*
 * Reads a satellites.xml file into a TransponderList and writes a database out in that form.
 * ReadSatellitesXml bounds the size and passes the text to ParseSatellitesXml, which finds the
 * root through RootOf and runs ReadSat for each satellite, and that in turn ReadTransponder for
 * each transponder. A faulty transponder is skipped with its line and reason, whereas a fault in
 * the structure or in a satellite's position refuses the file and leaves the list empty. The file
 * counts in kHz and symbols/s, the database in MHz and kS/s, so both directions convert by 1000.
 */
#include "database/formats/SatellitesXml.h"

#include "database/compare/DatabaseMatch.h"
#include "database/io/RegularFile.h"
#include "database/model/NameCodec.h"
#include "database/model/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

namespace velmor2
{
namespace
{

// No DTD is read: a DOCTYPE is only kept so that the file can be refused for it. Attribute values
// get XML's own escapes and line-end and white-space normalisation; nothing else is parsed into
// nodes (comments, processing instructions, CDATA and text are of no use here).
constexpr unsigned kParseFlags =
    pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute | pugi::parse_doctype;

constexpr int kLargest16 = 0xFFFF;

// Line and column (both from 1, the column in bytes) of an offset in the text.
class LineIndex
{
  public:
    // Stores the offset at which each line starts: "a\nb" gives 0 and 2. The leading 0 is there
    // even for an empty text, so a lookup always finds a line.
    explicit LineIndex(std::string_view text)
    {
        starts_.push_back(0);
        for (const char *at = text.data(), *end = text.data() + text.size();
             (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) !=
             nullptr;)
        {
            // Moves past the line break, both to record the next line's start and to continue the
            // search there. After a final line break the remaining length is 0 and the search
            // ends.
            ++at;
            starts_.push_back(static_cast<std::size_t>(at - text.data()));
        }
    }

    [[nodiscard]] int Line(std::ptrdiff_t offset) const
    {
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), Clamp(offset)) -
                                starts_.begin());
    }

    [[nodiscard]] std::string Where(std::ptrdiff_t offset) const
    {
        const auto at = Clamp(offset);
        const int line = Line(offset);
        return "line " + std::to_string(line) + ", column " +
               std::to_string(at - starts_[static_cast<std::size_t>(line - 1)] + 1);
    }

  private:
    static std::size_t Clamp(std::ptrdiff_t offset)
    {
        // pugixml gives -1 when it has no offset, and TagOffset takes off one more. Such values
        // count as the start of the text.
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    }

    std::vector<std::size_t> starts_;
};

// Where an element's tag begins: pugixml gives the offset of its name, just behind the "<".
std::ptrdiff_t TagOffset(const pugi::xml_node& node)
{
    return node.offset_debug() - 1;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The whole trimmed text has to be one number: " 42 " gives 42, while "", "42.5", "+42" and a
// value too large for long long give nullopt. A minus sign is accepted, so callers check the range
// themselves.
std::optional<long long> WholeNumber(std::string_view text)
{
    const std::string trimmed = Trimmed(text);
    long long value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [at, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// A value given in thousands of the database's unit, rounded into its 16-bit field; the reason
// when it cannot be used.
std::optional<int> Thousandths(const pugi::xml_attribute& attribute, const char* unit, const char* fieldUnit,
                               std::string& reason)
{
    const std::string name = attribute.name();
    const auto value = WholeNumber(attribute.value());
    if (!value)
    {
        reason = name + " \"" + attribute.value() + "\" is not a whole number";
        return std::nullopt;
    }
    // The upper limit is the last value that still rounds to 65535: 65535499 does, while 65535500
    // would become 65536 and overflow the field. Checking before the addition below also keeps
    // that addition from overflowing.
    if (*value < 0 || *value > kLargest16 * 1000LL + 499)
    {
        reason = name + " " + std::to_string(*value) + " " + unit +
                 " is outside what a transponder holds (0 to " + std::to_string(kLargest16) + " " +
                 fieldUnit + ")";
        return std::nullopt;
    }
    // Rounds half up: 11836499 kHz becomes 11836 MHz and 11836500 kHz becomes 11837 MHz.
    return static_cast<int>((*value + 500) / 1000);
}

// One <transponder>, or the reason it is skipped.
std::optional<ListedTransponder> ReadTransponder(const pugi::xml_node& node, std::string& reason)
{
    const pugi::xml_attribute frequency = node.attribute("frequency");
    const pugi::xml_attribute symbolRate = node.attribute("symbol_rate");
    const pugi::xml_attribute polarization = node.attribute("polarization");
    for (const auto& [attribute, name] :
         {std::pair{frequency, "frequency"}, {symbolRate, "symbol_rate"}, {polarization, "polarization"}})
    {
        // Presence is checked for all three first, so that a missing attribute is reported as
        // missing and not as an empty text that is no number.
        if (!attribute)
        {
            reason = std::string("no ") + name;
            return std::nullopt;
        }
    }
    ListedTransponder t;
    // Thousandths has already filled in `reason` when it returns nothing, so the failure is just
    // passed on.
    const auto mhz = Thousandths(frequency, "kHz", "MHz", reason);
    if (!mhz)
        return std::nullopt;
    const auto ks = Thousandths(symbolRate, "symbols/s", "kS/s", reason);
    if (!ks)
        return std::nullopt;
    t.frequency = *mhz;
    t.symbolRate = *ks;
    const auto pol = WholeNumber(polarization.value());
    if (!pol || *pol < 0 || *pol > 3)
    {
        reason = std::string("polarization \"") + polarization.value() +
                 "\" is not 0 (horizontal), 1 (vertical), 2 (circular left) or 3 (circular right)";
        return std::nullopt;
    }
    // Horizontal and circular left are stored as horizontal (1), vertical and circular right as
    // vertical (0).
    t.polarisation = *pol == 1 || *pol == 3 ? 0 : 1;
    // The attribute is optional: without it dvbS2 keeps its initial value. If it is present,
    // anything but 0 or 1 skips the transponder.
    if (const pugi::xml_attribute system = node.attribute("system"))
    {
        const auto value = WholeNumber(system.value());
        if (!value || (*value != 0 && *value != 1))
        {
            reason = std::string("system \"") + system.value() + "\" is neither 0 (DVB-S) nor 1 (DVB-S2)";
            return std::nullopt;
        }
        t.dvbS2 = *value == 1;
    }
    return t;
}

// Fails only over the position, since a satellite without one refuses the whole file. Faults in
// its transponders end up in `out.skipped` and the result is still Ok.
DocResult ReadSat(const pugi::xml_node& node, const LineIndex& lines, ListedSatellite& out)
{
    out.name = ValidUtf8(node.attribute("name").value());
    out.line = lines.Line(TagOffset(node));
    const pugi::xml_attribute position = node.attribute("position");
    // A missing attribute, a text that is no number and a number PositionFromTenths rejects all
    // end as an empty `usable`. The message then tells the first case from the other two.
    const auto tenths = position ? WholeNumber(position.value()) : std::nullopt;
    const auto usable = tenths ? PositionFromTenths(*tenths) : std::nullopt;
    if (!usable)
        return DocResult::Fail(lines.Where(TagOffset(node)) + ": <sat name=\"" + out.name + "\"> has " +
                               (position ? std::string("no usable position (\"") + position.value() +
                                               "\": tenths of a degree from -1800 to 3599)"
                                         : std::string("no position")));
    out.position = *usable;
    for (const pugi::xml_node& child : node.children("transponder"))
    {
        std::string reason;
        // Taken before the transponder is read, because both outcomes need it: a good entry
        // carries its line, and so does a skipped one.
        const int line = lines.Line(TagOffset(child));
        if (auto t = ReadTransponder(child, reason))
        {
            t->line = line;
            out.transponders.push_back(*t);
        }
        else
        {
            out.skipped.push_back({line, reason});
        }
    }
    return DocResult::Ok();
}

// The one root element, <satellites>; a refusal names what is there instead.
DocResult RootOf(const pugi::xml_document& doc, const LineIndex& lines, std::string_view text,
                 pugi::xml_node& root)
{
    for (const pugi::xml_node& node : doc.children())
    {
        // Such a node appears only because kParseFlags asks for it; without parse_doctype the
        // declaration would be dropped unnoticed and the file accepted.
        if (node.type() == pugi::node_doctype)
        {
            // pugixml gives the offset of the declaration's content; its "<!" lies before it.
            const auto at =
                text.rfind("<!", static_cast<std::size_t>(std::max<std::ptrdiff_t>(node.offset_debug(), 0)));
            return DocResult::Fail(
                lines.Where(at == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(at)) +
                ": the file has a DOCTYPE, which is not read (a satellites.xml file has none)");
        }
        if (node.type() != pugi::node_element)
            continue;
        // `root` must come in empty, as one that is already set is how a second element is
        // noticed.
        if (root)
            return DocResult::Fail(lines.Where(TagOffset(node)) + ": a second root element <" + node.name() +
                                   "> (a satellites.xml file has one, <satellites>)");
        root = node;
    }
    // An element is certain to have been found by now, because pugixml reports a document without
    // one as a parse error unless parse_fragment is set.
    if (std::strcmp(root.name(), "satellites") != 0)
        return DocResult::Fail(lines.Where(TagOffset(root)) + ": the root element is <" + root.name() +
                               ">, not <satellites>");
    return DocResult::Ok();
}

// Characters XML 1.0 cannot carry at all, as "?"; tabs and line breaks go as character
// references.
std::string XmlText(std::string text)
{
    // Going byte by byte does not damage UTF-8, since every byte of a longer character is 0x80 or
    // above.
    for (char& c : text)
    {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            c = '?';
    }
    return text;
}

// pugixml may deliver the output in several pieces, so each call has to append.
class StringWriter : public pugi::xml_writer
{
  public:
    void write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

} // namespace

DocResult ParseSatellitesXml(std::string_view text, TransponderList& out)
{
    // Cleared first, so that a refusal never leaves entries of an earlier file behind.
    out = {};
    if (text.size() > kSatellitesXmlLimit)
        return DocResult::Fail("the file is " + std::to_string(text.size()) + " bytes, more than the " +
                               std::to_string(kSatellitesXmlLimit >> 20) +
                               " MiB a satellites.xml file is read to");
    // Built over the same text that is parsed below. pugixml works on a copy of its own, and with
    // the encoding fixed to UTF-8 it converts nothing, so its offsets fit this index.
    const LineIndex lines(text);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    if (!parsed)
        return DocResult::Fail(lines.Where(parsed.offset) + ": not well-formed XML (" + parsed.description() +
                               ")");
    pugi::xml_node root;
    if (DocResult found = RootOf(doc, lines, text, root); !found)
        return found;
    for (const pugi::xml_node& node : root.children("sat"))
    {
        ListedSatellite sat;
        if (DocResult read = ReadSat(node, lines, sat); !read)
        {
            // Drops the satellites read so far, so the caller gets either the whole list or none
            // of it.
            out = {};
            return read;
        }
        out.satellites.push_back(std::move(sat));
    }
    return DocResult::Ok();
}

DocResult ReadSatellitesXml(const std::string& path, TransponderList& out)
{
    out = {};
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    // The size first, so that a file past the limit is not read at all.
    for (const std::size_t limit : {std::size_t{0}, kSatellitesXmlLimit + 1})
    {
        if (DocResult error = ReadRegularFile(path, bytes, limit, &size); !error)
            return DocResult::Fail(error.message);
        // The second pass asks for one byte more than the limit, so a file that grew after its
        // size was taken is noticed here as well. The message gives the larger of the two sizes.
        if (size > kSatellitesXmlLimit || bytes.size() > kSatellitesXmlLimit)
            return DocResult::Fail(path + ": the file is " +
                                   std::to_string(std::max<std::uint64_t>(size, bytes.size())) +
                                   " bytes, more than the " + std::to_string(kSatellitesXmlLimit >> 20) +
                                   " MiB a satellites.xml file is read to");
    }
    DocResult parsed =
        ParseSatellitesXml(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out);
    if (!parsed)
        parsed.message = path + ": " + parsed.message;
    return parsed;
}

SatellitesXmlExport ExportSatellitesXml(const CVelmor2Doc& doc)
{
    SatellitesXmlExport out;
    const DatabaseView view(doc.db);
    // Sorts the transponders by satellite in one pass, keeping their order. One for which the view
    // gives a negative satellite joins no bucket and is not written.
    std::vector<std::vector<int>> transponders(static_cast<std::size_t>(view.Satellites()));
    for (int t = 0; t < view.Transponders(); ++t)
    {
        if (const int s = view.SatelliteOfTransponder(t); s >= 0)
            transponders[static_cast<std::size_t>(s)].push_back(t);
    }
    pugi::xml_document xml;
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = xml.append_child("satellites");
    for (int s = 0; s < view.Satellites(); ++s)
    {
        const std::string name = NameBytes(view.Satellite(s).name);
        const auto position = OrbitalPosition(name);
        // Without a position the satellite is left out together with its transponders, because
        // ReadSat would refuse a whole file over it. The note in `leftOut` tells the caller which
        // one is missing.
        if (!position)
        {
            out.leftOut.push_back("satellite " + std::to_string(s) + " \"" + NameToUtf8(name) +
                                  "\": no orbital position in its name; left out");
            continue;
        }
        pugi::xml_node sat = root.append_child("sat");
        // pugixml copies the value, so the temporary string may end with this statement. It also
        // escapes markup characters on saving, which is why XmlText deals only with control
        // characters.
        sat.append_attribute("name") = XmlText(NameToUtf8(name)).c_str();
        sat.append_attribute("flags") = 0;
        sat.append_attribute("position") = *position;
        for (const int t : transponders[static_cast<std::size_t>(s)])
        {
            const TransponderEntry& tp = view.Transponder(t);
            pugi::xml_node node = sat.append_child("transponder");
            // Reading the file back restores the value exactly: 11837 is written as 11837000 and
            // rounds to 11837 again. The largest 16-bit value gives 65535000, which fits an
            // unsigned.
            node.append_attribute("frequency") = static_cast<unsigned>(tp.frequency) * 1000U;
            node.append_attribute("symbol_rate") = static_cast<unsigned>(tp.symbolRate) * 1000U;
            // Matches ReadTransponder, where 1 is vertical and 0 horizontal. The circular values 2
            // and 3 are read but not written.
            node.append_attribute("polarization") = ShownVertical(tp) ? 1 : 0;
            node.append_attribute("fec_inner") = 0;
            node.append_attribute("system") = 0;
            node.append_attribute("modulation") = 1;
        }
    }
    StringWriter writer;
    xml.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
    out.text = std::move(writer.text);
    return out;
}

} // namespace velmor2
