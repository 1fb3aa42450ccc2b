// Conversion between the receiver records staged in a ModelLayout and the ChannelDatabase, for
// both model families. Each record format is described once, as a walk over its fields; the walk
// runs with an import direction (record -> database) or an export direction (database -> record).
#include "database/model/CVelmor2Doc.h"
#include "database/model/LayoutConversion.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmor2
{

// Takes bytes 0 to 15 of the record, least significant byte first. The whole flags word is taken
// over, bits without a named field included, so Read followed by Write gives the same sixteen
// bytes.
void TransponderEntry::Read(ConstBytes rec)
{
    flags = ReadU32(rec, 0);
    frequency = ReadU16(rec, 4);
    symbolRate = ReadU16(rec, 6);
    tpAux1 = ReadU16(rec, 8);
    tpAux2 = ReadU16(rec, 10);
    tpAux3 = ReadU16(rec, 12);
    tag = {rec[14], rec[15]};
}

// Mirrors Read offset for offset, so a field moved in one has to move in the other. The fields
// cover bytes 0 to 15 without a gap, so nothing of the record's earlier content remains there.
void TransponderEntry::Write(Bytes rec) const
{
    WriteU32(rec, 0, flags);
    WriteU16(rec, 4, frequency);
    WriteU16(rec, 6, symbolRate);
    WriteU16(rec, 8, tpAux1);
    WriteU16(rec, 10, tpAux2);
    WriteU16(rec, 12, tpAux3);
    rec[14] = tag[0];
    rec[15] = tag[1];
}

namespace
{

// A name on its way between record and database, held without touching the heap.
struct NameBuffer
{
    // Twice the satellite name width, because WidenDegree can turn each byte into two. A name of
    // kSatelliteNameSize degree signs just fits.
    std::array<std::uint8_t, 2 * kSatelliteNameSize> bytes{};
    std::size_t size = 0;

    // Stops at the first zero or at the end of the field, so a name that fills its field needs no
    // terminator. The loop tests only the field's length, so the caller must pass a field no
    // longer than bytes.
    explicit NameBuffer(std::span<const std::uint8_t> field)
    {
        while (size < field.size() && field[size] != 0)
        {
            bytes[size] = field[size];
            ++size;
        }
    }

    // The receiver writes the degree sign in satellite names as 0xBA; the database holds it as the
    // two bytes 0xA1 0xC6.
    void WidenDegree()
    {
        // Built in a second buffer, because the text grows: writing in place would overwrite bytes
        // not yet read. The empty span makes the constructor leave size at 0.
        NameBuffer out({});
        for (std::size_t i = 0; i < size; ++i)
        {
            if (bytes[i] == kReceiverDegree)
            {
                out.bytes[out.size++] = kDegreeLead;
                out.bytes[out.size++] = kDegreeTrail;
            }
            else
            {
                out.bytes[out.size++] = bytes[i];
            }
        }
        *this = out;
    }

    // Undoes WidenDegree in place. The write index n never passes the read index i, since each
    // step reads one or two bytes and writes one: 31 A1 C6 45 becomes 31 BA 45 and size drops from
    // 4 to 3.
    void NarrowDegree()
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < size; ++i, ++n)
        {
            // Both bytes have to match. A lead byte that is last in the name or has another byte
            // after it is copied unchanged, and the size test comes first so that no byte behind
            // the name is looked at.
            const bool pair = bytes[i] == kDegreeLead && i + 1 < size && bytes[i + 1] == kDegreeTrail;
            bytes[n] = pair ? kReceiverDegree : bytes[i];
            i += pair ? 1 : 0;
        }
        // The bytes behind the new size are stale, which is harmless because CopyTo reads only the
        // first size bytes.
        size = n;
    }

    // Bounded copy: at most the field's width, zero-padding the rest.
    void CopyTo(std::span<std::uint8_t> dst) const
    {
        // A name as long as the field or longer leaves no room for a zero, so readers of the field
        // must stop at its width, as the constructor does.
        const std::size_t n = std::min(size, dst.size());
        std::memcpy(dst.data(), bytes.data(), n);
        std::fill(dst.begin() + static_cast<std::ptrdiff_t>(n), dst.end(), std::uint8_t{0});
    }
};

// A zero-terminated text copied up to and including its zero, never beyond the field; the bytes
// behind the zero keep their values.
void CopyText(std::span<std::uint8_t> dst, std::span<const std::uint8_t> src)
{
    // The narrower side sets the limit. Without a zero inside it, the full width is copied and no
    // terminator is added.
    const std::size_t width = std::min(dst.size(), src.size());
    for (std::size_t i = 0; i < width; ++i)
    {
        dst[i] = src[i];
        if (src[i] == 0)
            break;
    }
}

// The record-to-database direction. Its methods have the same names and argument order as those of
// Export, so one walk template serves both; a new field operation has to be added to both structs.
struct Import
{
    void U8(Bytes rec, std::size_t off, std::uint8_t& v) const { v = ReadU8(rec, off); }
    void U16(Bytes rec, std::size_t off, std::uint16_t& v) const { v = ReadU16(rec, off); }
    void U32(Bytes rec, std::size_t off, std::uint32_t& v) const { v = ReadU32(rec, off); }
    void Bits(Bytes rec, std::size_t off, std::uint32_t& v, std::uint32_t mask) const
    {
        // Takes only the masked bits from the record. With mask 0x1FF, a database word 0x200 and a
        // record word 0x005 give 0x205: bit 9 is not in the mask and survives the import.
        v = MergeBits(v, ReadU32(rec, off), mask);
    }
    // One bit of the record word as a whole byte of the database (0 or 1).
    void BitAsByte(Bytes rec, std::size_t off, unsigned bit, std::uint8_t& v) const
    {
        v = static_cast<std::uint8_t>((ReadU32(rec, off) >> bit) & 1u);
    }
    void Block(Bytes rec, std::size_t off, std::span<std::uint8_t> v) const
    {
        // The destination's size decides how many bytes are copied, so changing the width of a
        // database field changes how much of the record is read.
        std::memcpy(v.data(), rec.data() + off, v.size());
    }
    void Transponder(Bytes rec, TransponderEntry& t) const { t.Read(rec); }
    void U16Array(Bytes rec, std::size_t off, std::span<std::uint16_t> v) const
    {
        // The subspan covers exactly two bytes per element, and the loop then works on the raw
        // pointer. The bytes 34 12 become 0x1234 on any host.
        const std::uint8_t* p = rec.subspan(off, 2 * v.size()).data();
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = static_cast<std::uint16_t>(p[2 * i] | p[2 * i + 1] << 8);
    }
    void Text(Bytes rec, std::size_t off, std::span<std::uint8_t> v) const
    {
        CopyText(v, rec.subspan(off, v.size()));
    }
    void Name(Bytes rec, std::size_t off, std::size_t width, std::span<std::uint8_t> v, bool degree) const
    {
        // Only width bytes belong to the name; the next field may start right behind them, and a
        // name that fills its field has no zero to stop at.
        NameBuffer name(rec.subspan(off, width));
        if (degree)
            name.WidenDegree();
        // A 16-byte receiver name fills the whole 21-byte field, so no tail of an earlier name
        // shows behind it.
        name.CopyTo(v);
    }
};

// The database-to-record direction. The value parameters are const, so a walk with Export also
// accepts a const database.
struct Export
{
    void U8(Bytes rec, std::size_t off, const std::uint8_t& v) const { WriteU8(rec, off, v); }
    void U16(Bytes rec, std::size_t off, const std::uint16_t& v) const { WriteU16(rec, off, v); }
    void U32(Bytes rec, std::size_t off, const std::uint32_t& v) const { WriteU32(rec, off, v); }
    void Bits(Bytes rec, std::size_t off, const std::uint32_t& v, std::uint32_t mask) const
    {
        // Reads the record word first and replaces only the masked bits, so bits the database does
        // not carry keep what the record already held. The record therefore needs meaningful
        // content before an export.
        WriteU32(rec, off, MergeBits(ReadU32(rec, off), v, mask));
    }
    void BitAsByte(Bytes rec, std::size_t off, unsigned bit, const std::uint8_t& v) const
    {
        // Only the lowest bit of the byte is used: 1 sets the record bit, while 0 and 2 both clear
        // it. The other 31 bits of the word are kept.
        WriteU32(rec, off,
                 MergeBits(ReadU32(rec, off), static_cast<std::uint32_t>(v & 1u) << bit, 1u << bit));
    }
    void Block(Bytes rec, std::size_t off, std::span<const std::uint8_t> v) const
    {
        std::memcpy(rec.data() + off, v.data(), v.size());
    }
    void Transponder(Bytes rec, const TransponderEntry& t) const { t.Write(rec); }
    void U16Array(Bytes rec, std::size_t off, std::span<const std::uint16_t> v) const
    {
        std::uint8_t* p = rec.subspan(off, 2 * v.size()).data();
        for (std::size_t i = 0; i < v.size(); ++i)
        {
            p[2 * i] = static_cast<std::uint8_t>(v[i]);
            p[2 * i + 1] = static_cast<std::uint8_t>(v[i] >> 8);
        }
    }
    void Text(Bytes rec, std::size_t off, std::span<const std::uint8_t> v) const
    {
        // The record bytes behind the copied zero stay as they were, unlike in Name, which pads
        // with zeros.
        CopyText(rec.subspan(off, v.size()), v);
    }
    void Name(Bytes rec, std::size_t off, std::size_t width, std::span<const std::uint8_t> v,
              bool degree) const
    {
        // Narrowing comes before the copy, so the width limit counts receiver bytes: a degree sign
        // takes one byte of the record field, not two.
        NameBuffer name(v);
        if (degree)
            name.NarrowDegree();
        name.CopyTo(rec.subspan(off, width));
    }
};

// Satellite entries are walked with the const-ness of the direction: Import writes the entry,
// Export only reads it.
template <class Dir, class Sat> void WalkSatellite(const Dir& d, Bytes rec, Sat& s, SatelliteFormat format)
{
    // The mask limits which flag bits cross over. On import the remaining bits of s.flags keep
    // their database values, on export those of the record do.
    d.Bits(rec, 0, s.flags, SatFlags::kCarried);
    if (format == SatelliteFormat::Rec32)
    {
        // This format has no place for satAux16 and satAux8, so an import leaves both unchanged in
        // the database. Its names pass without degree conversion.
        d.Name(rec, 4, 16, s.name, false);
        d.Bits(rec, 20, s.lnbFlags, 0x1FFu); // bits 0-8; tuneFlag9 is not carried
        d.U8(rec, 24, s.lnbAux8);
        d.U16(rec, 26, s.lnbFreqHigh);
        d.U16(rec, 28, s.lnbFreqLow);
        return;
    }
    d.U16(rec, 4, s.satAux16);
    if (format == SatelliteFormat::Rec40)
    {
        d.U8(rec, 6, s.satAux8);
        d.Name(rec, 7, kSatelliteNameSize, s.name, true);
    }
    else
    {
        // Here satAux8 has no byte of its own but is bit 22 of the flags word, so the name starts
        // one byte earlier than in Rec40. The call comes after the flags have been merged, so on
        // export satAux8 has the last say over that bit.
        d.BitAsByte(rec, 0, 22, s.satAux8);
        d.Name(rec, 6, kSatelliteNameSize, s.name, true);
    }
    // From here on both longer formats use the same offsets, whichever branch placed the name.
    d.Bits(rec, 28, s.lnbFlags, 0x3FFu); // bits 0-9
    d.U8(rec, 32, s.lnbAux8);
    d.U16(rec, 34, s.lnbFreqHigh);
    d.U16(rec, 36, s.lnbFreqLow);
}

// The fields up to teletextPid lie at the same offsets in every format; behind them the 44-byte
// record differs from the longer ones.
template <class Dir, class Svc>
void WalkService(const Dir& d, Bytes rec, Svc& v, ServiceFormat format, int audioPidCount)
{
    d.U32(rec, 0, v.flags);
    d.Name(rec, 4, kServiceNameSize, v.name, false);
    d.U16(rec, 20, v.pmtPid);
    d.U16(rec, 22, v.videoPid);
    d.U16(rec, 24, v.pcrPid);
    d.U16(rec, 26, v.teletextPid);
    if (format == ServiceFormat::Rec44)
    {
        // This record has one audio PID with its language, and a separate second language. The
        // database's other audio entries, blockA and blockB are not touched.
        d.U16(rec, 28, v.audioPids[0]);
        d.Block(rec, 30, v.audioLanguages[0]);
        d.Block(rec, 33, v.secondLanguage);
        d.U16(rec, 36, v.extraPid);
        d.U16(rec, 38, v.serviceId);
        d.U16(rec, 40, v.auxWord);
        return;
    }
    // Bounding by ten protects the layout: pair 9 has its PID at 28 + 18 = 46 and its language at
    // 48 + 27 = 75, ending right before extraPid at 78.
    const int count = InUse(audioPidCount, 10); // the 84/96-byte records hold ten pairs
    for (int i = 0; i < count; ++i)
    {
        // PIDs and languages form two separate arrays, with strides of 2 and 3 bytes. Pairs at or
        // above count keep their old values on the receiving side.
        d.U16(rec, 28 + 2 * static_cast<std::size_t>(i), v.audioPids[static_cast<std::size_t>(i)]);
        d.Block(rec, 48 + 3 * static_cast<std::size_t>(i), v.audioLanguages[static_cast<std::size_t>(i)]);
    }
    d.U16(rec, 78, v.extraPid);
    d.U16(rec, 80, v.serviceId);
    d.U16(rec, 82, v.auxWord);
    if (format == ServiceFormat::Rec96)
    {
        d.Block(rec, 84, v.blockA);
        d.Block(rec, 90, v.blockB);
    }
}

// The offsets up to 0x54 are common to all models. What follows depends on the plan, where a
// negative offset means that the block lacks the part and the receiving side keeps its value.
template <class Dir, class Settings>
void WalkSettings(const Dir& d, Bytes block, Settings& s, const SettingsPlan& plan, int groupCapacity)
{
    d.U32(block, 0x00, s.word0);
    d.U32(block, 0x04, s.word1);
    d.U32(block, 0x08, s.word2);
    d.Text(block, 0x0C, s.text12);
    d.Text(block, 0x18, s.text8);
    d.U32(block, 0x20, s.options);
    // Bits outside kOptions2Carried stay as they are on the receiving side.
    d.Bits(block, 0x24, s.options2, kOptions2Carried);
    d.U8(block, 0x28, s.byte0);
    d.U8(block, 0x29, s.byte1);
    d.U8(block, 0x2A, s.groupCount);
    d.U8(block, 0x2B, s.currentGroup);
    d.U8(block, 0x2C, s.byte4);
    d.U8(block, 0x2D, s.byte5);
    d.U8(block, 0x2E, s.byte6);
    d.U8(block, 0x2F, s.byte7);
    d.U8(block, 0x30, s.byte8);
    d.U16(block, 0x32, s.satelliteCount);
    d.U16(block, 0x34, s.transponderCount);
    d.U16(block, 0x36, s.serviceCount);
    d.U16(block, 0x38, s.currentSatellite);
    d.U16(block, 0x3A, s.currentTransponder);
    d.U16(block, 0x3C, s.currentService);
    d.U16(block, 0x3E, s.half0);
    d.U16(block, 0x40, s.half1);
    d.U16(block, 0x42, s.half2);
    d.U16(block, 0x44, s.half3);
    d.Block(block, 0x46, s.bytes11);
    d.U32(block, 0x54, s.word3);
    if (plan.bulk16kOffset >= 0)
        d.Block(block, static_cast<std::size_t>(plan.bulk16kOffset), s.bulk16k);
    if (plan.pairOffset >= 0)
    {
        d.U16(block, static_cast<std::size_t>(plan.pairOffset), s.pair0);
        d.U16(block, static_cast<std::size_t>(plan.pairOffset) + 2, s.pair1);
    }
    if (plan.bulk256Offset >= 0)
        d.Block(block, static_cast<std::size_t>(plan.bulk256Offset), s.bulk256);
    // Runs over the full group capacity and not over groupCount, so the entries of unused groups
    // are carried too.
    for (int g = 0; g < groupCapacity; ++g)
    {
        d.U16(block, plan.groupHalfOffset + 2 * static_cast<std::size_t>(g),
              s.groupHalf[static_cast<std::size_t>(g)]);
        d.U32(block, plan.groupWordOffset + 4 * static_cast<std::size_t>(g),
              s.groupWord[static_cast<std::size_t>(g)]);
    }
}

// The count is walked before the members because an import needs it: g.count has just been read
// from the record when InUse bounds it by the model's slots. Members behind that count are not
// copied in either direction.
template <class Dir, class Group> void WalkGroup(const Dir& d, Bytes rec, Group& g, int memberSlots)
{
    d.Name(rec, 0, kGroupNameSize, g.name, false);
    d.U16(rec, 10, g.count);
    const auto count = static_cast<std::size_t>(InUse(g.count, memberSlots));
    d.U16Array(rec, 12, std::span(g.members).first(count));
}

// The whole database in the order the receiver formats are walked: settings (which give the
// counts), transponders, satellites, groups, services, the extra word.
template <class Dir, class Db> void WalkDatabase(const Dir& d, ModelLayout& layout, Db& db)
{
    const ModelInfo& info = layout.Info();
    const ModelLimits& lim = info.limits;
    auto& s = db.settings;
    // Must come first. On import this call fills the counts in s that bound every loop below; run
    // later, the loops would use the counts of the previous database.
    WalkSettings(d, Bytes(layout.settings), s, info.settings, lim.groupCapacity);
    for (int i = 0; i < InUse(s.transponderCount, lim.transponderCapacity); ++i)
        d.Transponder(layout.TransponderRecord(i), db.transponders[static_cast<std::size_t>(i)]);
    for (int i = 0; i < InUse(s.satelliteCount, lim.satelliteCapacity); ++i)
        WalkSatellite(d, layout.SatelliteRecord(i), db.satellites[static_cast<std::size_t>(i)],
                      info.satelliteFormat);
    // The number of member slots per group depends on the model, so it is taken from the model's
    // description and not from the size of the database array.
    const int slots = static_cast<int>(info.MemberSlots());
    for (int i = 0; i < InUse(s.groupCount, lim.groupCapacity); ++i)
        WalkGroup(d, layout.GroupRecord(i), db.groups[static_cast<std::size_t>(i)], slots);
    for (int i = 0; i < InUse(s.serviceCount, lim.serviceCapacity); ++i)
        WalkService(d, layout.ServiceRecord(i), db.services[static_cast<std::size_t>(i)], info.serviceFormat,
                    lim.audioPidCount);
    d.U32(layout.extraWord, 0, db.extraWord);
}

} // namespace

// Import only reads the records; the layout is non-const because both directions share walks that
// take writable Bytes. Records beyond the counts are not read, so those database entries keep
// their contents.
void ImportFromLayout(ModelLayout& layout, ChannelDatabase& db)
{
    WalkDatabase(Import{}, layout, db);
}

// The database's own counts decide how many records are written. Records beyond them, and bits
// outside the masks, keep what the layout held before.
void ExportToLayout(const ChannelDatabase& db, ModelLayout& layout)
{
    WalkDatabase(Export{}, layout, db);
}

void CVelmor2Doc::ImportDatabase(std::uint32_t id)
{
    hasDatabase = true;
    ModelLayout* layout = Layout();
    // A missing layout or one for another model leaves db as it is and skips the refresh, since
    // nothing was loaded.
    if (layout == nullptr || layout->Info().modelId != id)
        return;
    ImportFromLayout(*layout, db);
    // Has to follow the import, so that it works on the new contents of db.
    RefreshAfterLoad();
}

void CVelmor2Doc::ExportDatabase(std::uint32_t id)
{
    ModelLayout* layout = Layout();
    // The id must name the model the layout was made for; otherwise nothing is written and the
    // caller gets no signal.
    if (layout == nullptr || layout->Info().modelId != id)
        return;
    ExportToLayout(db, *layout);
}

} // namespace velmor2
