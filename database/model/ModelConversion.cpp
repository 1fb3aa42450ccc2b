/*
 * Converts a channel database to another receiver model and tells what the move loses. The central
 * step is a round trip: the database is exported into a new layout of the target and imported
 * again, so whatever differs afterwards is what the target does not carry. Walk functions feed two
 * records into FieldValues, whose entries are then compared pairwise, either grouped into
 * sentences for a conversion plan or listed value by value. Satellite names are cut before each
 * round trip, so that a cut name does not turn up as a lost field. Planning and listing work on
 * copies; only ConvertDocument changes the document, and it relies on a plan without refusals.
 */
#include "database/model/ModelConversion.h"

#include "database/model/ByteText.h"
#include "database/model/DatabaseFields.h"
#include "database/model/ImageHeader.h"
#include "database/model/LayoutConversion.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace velmor2
{
namespace
{

// The fields of one record as the JSON form names them, each with its value as bytes, so that
// two records can be compared field by field.
struct FieldValues
{
    // Width and elementSize steer how ValueText and NotCarriedOf print the value; the comparison
    // itself looks at the raw bytes alone.
    struct Field
    {
        const char* key;
        const char* word; // the word a bit field belongs to, else nullptr
        std::string value;
        std::size_t width = 0;       // a number's bytes (of each element of an array); 0 for bytes
        std::size_t elementSize = 0; // an array's bytes per element; 0 for one value
    };
    std::vector<Field> fields;
    // Set by Word and read by Bits, so a walk has to visit a word before the bit fields that
    // belong to it.
    const char* lastWord = nullptr;

    // Copies the object's bytes in host order, so numbers, words and arrays can all be compared as
    // strings.
    template <class T> static std::string Raw(const T& v)
    {
        return std::string(reinterpret_cast<const char*>(&v), sizeof v);
    }

    template <class T> void Number(const char* key, const T& v)
    {
        fields.push_back({key, nullptr, Raw(v), sizeof v});
    }
    // The whole word is kept beside its bit fields, so that a change in bits that no field names
    // still shows up.
    void Word(const char* key, const std::uint32_t& v)
    {
        lastWord = key;
        fields.push_back({key, nullptr, Raw(v), sizeof v});
    }
    void Bits(const char* key, const std::uint32_t& word, BitGroup group)
    {
        fields.push_back({key, lastWord, Raw(GetBits(word, group)), 4});
    }
    template <std::size_t N> void Hex(const char* key, const std::array<std::uint8_t, N>& bytes)
    {
        fields.push_back({key, nullptr, Raw(bytes)});
    }
    // Adds no entry, so whatever a walk passes here takes no part in the comparison.
    template <std::size_t N> void NameText(const char*, const std::array<std::uint8_t, N>&) {}
    // The array becomes one field, not one per element; elementSize lets NotCarriedOf find the
    // differing element later, and width makes it print as a decimal number.
    template <class A> void Numbers(const char* key, const A& values)
    {
        fields.push_back({key, nullptr, Raw(values), sizeof values[0], sizeof values[0]});
    }
    // Width 0 makes ValueText print the element as hex digits, while elementSize still splits the
    // array.
    template <class A> void HexList(const char* key, const A& values)
    {
        fields.push_back({key, nullptr, Raw(values), 0, sizeof values[0]});
    }
    void Members(const char* key, const std::array<std::uint16_t, kMemberSlots>& members,
                 const std::uint16_t& count)
    {
        // Slots behind the count are left out, so leftovers there never count as a difference. A
        // count of 3 keeps 6 bytes, and a count above kMemberSlots is limited to the slots that
        // exist. Lists of different length differ as strings.
        const auto n = std::min<std::size_t>(count, kMemberSlots);
        fields.push_back({key, nullptr, std::string(reinterpret_cast<const char*>(members.data()), 2 * n)});
    }
};

// The fields whose values differ, as indices into the walk's fields; a word is named only where
// none of its bit fields explains it.
std::vector<std::size_t> DifferingFields(const FieldValues& a, const FieldValues& b)
{
    // Indices pair up the two field lists, so both must come from the same walk, adding the same
    // fields in the same order.
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < a.fields.size(); ++i)
    {
        if (a.fields[i].value != b.fields[i].value)
            differing.push_back(i);
    }
    // When a word and one of its bit fields both differ, the word's index goes and the bit field's
    // stays. Should unnamed bits of that word have changed as well, the bit field alone stands for
    // them.
    std::erase_if(differing,
                  [&](std::size_t word)
                  {
                      return std::any_of(differing.begin(), differing.end(),
                                         [&](std::size_t bits)
                                         {
                                             const char* of = a.fields[bits].word;
                                             return of != nullptr &&
                                                    std::string_view(of) == a.fields[word].key;
                                         });
                  });
    return differing;
}

// The returned pointers are the ones the walk handed in, not copies, so the keys must outlive the
// two local FieldValues; string literals do.
template <class Entry, class Walk>
std::vector<const char*> DifferingKeys(const Entry& before, const Entry& after, Walk walk)
{
    FieldValues a;
    FieldValues b;
    walk(a, before);
    walk(b, after);
    std::vector<const char*> keys;
    for (const std::size_t i : DifferingFields(a, b))
        keys.push_back(a.fields[i].key);
    return keys;
}

// A field's value (of one element of an array) as the JSON form writes it.
std::string ValueText(const FieldValues::Field& f, std::size_t element, std::size_t elementBytes)
{
    const std::string_view bytes = std::string_view(f.value).substr(element * elementBytes, elementBytes);
    // Width 0 marks bytes, which have no numeric reading here and are written as hex digits.
    if (f.width == 0)
        return HexBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // Starting from zero matters because a narrow value fills only part of v: the two bytes 4D 00
    // are copied to the front and read as 77 on a little-endian host.
    std::uint64_t v = 0;
    std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v)); // the host's order, as Raw copied it
    return std::to_string(v);
}

// Compares count records pairwise and adds one entry per differing field, with its JSON path and
// both values. Before and after must each hold at least count records.
template <class Entry, class Walk>
void NotCarriedOf(std::vector<NotCarried>& out, const char* table, const Entry* before, const Entry* after,
                  int count, Walk walk)
{
    for (int i = 0; i < count; ++i)
    {
        FieldValues a;
        FieldValues b;
        walk(a, before[i]);
        walk(b, after[i]);
        for (const std::size_t k : DifferingFields(a, b))
        {
            const FieldValues::Field& f = a.fields[k];
            // The settings are a single record and get no index: "settings.key", but
            // "services[3].key" for a record of a table.
            std::string path = std::string(table) +
                               (std::string_view(table) == "settings" ? "" : "[" + std::to_string(i) + "]") +
                               "." + f.key;
            // For a field that is not an array the single element is the whole value, so ValueText
            // gets element 0 with the full size.
            std::size_t element = 0;
            std::size_t elementBytes = f.value.size();
            if (f.elementSize != 0)
            {
                elementBytes = f.elementSize;
                // Skips equal elements and stops at the first that differs, which is the one
                // reported for this field. With two-byte elements 10, 77, 5 before and 10, 0, 0
                // after, element 0 is equal and element 1 differs, so the path ends in "[1]" and
                // the values are "77" and "0".
                while ((element + 1) * elementBytes <= f.value.size() &&
                       f.value.compare(element * elementBytes, elementBytes, b.fields[k].value,
                                       element * elementBytes, elementBytes) == 0)
                    ++element;
                path += "[" + std::to_string(element) + "]";
            }
            out.push_back(
                {path, ValueText(f, element, elementBytes), ValueText(b.fields[k], element, elementBytes)});
        }
    }
}

// How the user knows a record: a satellite, service or group by its name, a transponder by its
// satellite, frequency and polarisation.
std::string Quoted(std::string_view nameBytes)
{
    return "\"" + NameToUtf8(nameBytes) + "\"";
}
// The overloads share one signature so that Entries can label a record of any table; only the
// transponder's needs the database, to look up its satellite.
std::string Label(const ChannelDatabase&, const SatelliteEntry& s)
{
    return Quoted(NameBytes(s.name));
}
std::string Label(const ChannelDatabase& db, const TransponderEntry& t)
{
    const auto satellite = static_cast<int>(GetBits(t.flags, TpFlags::satelliteIndex));
    // The index comes from the record's flags and may point behind the satellites in use; such a
    // transponder gets the placeholder text and no satellite slot is read for it.
    const std::string owner =
        satellite < db.SatellitesInUse()
            ? NameToUtf8(NameBytes(db.satellites[static_cast<std::size_t>(satellite)].name))
            : std::string("(no satellite)");
    return owner + " " + std::to_string(t.frequency) + " " + PolarisationText(t);
}
std::string Label(const ChannelDatabase&, const ServiceEntry& v)
{
    return Quoted(NameBytes(v.name));
}
std::string Label(const ChannelDatabase&, const FavouriteGroup& g)
{
    return Quoted(NameBytes(g.name));
}
std::string Label(const ChannelDatabase&, const SystemSettings&)
{
    return "the settings";
}

// "12 of 40 services ("News 24", "Sky One", "Arte", "Kids Zone", "Jazz FM" and 7 more)"
template <class Entry>
std::string Entries(const ChannelDatabase& db, const Entry* entries, const std::vector<int>& indices,
                    int inUse, const char* what)
{
    // The total is the table's count in use, not the number of affected records; indices must be
    // valid positions in entries.
    std::string out = std::to_string(indices.size()) + " of " + std::to_string(inUse) + " " + what + " (";
    const std::size_t shown = std::min<std::size_t>(indices.size(), 5);
    for (std::size_t i = 0; i < shown; ++i)
        out += (i > 0 ? ", " : "") + Label(db, entries[indices[i]]);
    if (indices.size() > shown)
        out += " and " + std::to_string(indices.size() - shown) + " more";
    return out + ")";
}

// Tells a changed name record by record, since each has its own new text, and gathers the other
// fields by key, so that a field lost by 40 services gives one sentence and not 40.
template <class Entry, class Walk>
void CompareTable(std::vector<std::string>& changes, const ChannelDatabase& db, const char* table,
                  const char* entry, const Entry* before, const Entry* after, int count, std::uint32_t target,
                  Walk walk)
{
    // The map orders the sentences by key, whatever the order of the walk; within a key the
    // indices ascend because the records are visited in order.
    std::map<std::string, std::vector<int>> dropped; // key -> entries that lose it
    for (int i = 0; i < count; ++i)
    {
        for (const char* key : DifferingKeys(before[i], after[i], walk))
        {
            // Decided at compile time: for a record type without a name member the block is left
            // out, as its access to name would not compile.
            if constexpr (requires { before[i].name; })
            {
                if (std::string_view(key) == "name")
                {
                    changes.push_back(std::string(entry) + " " + Label(db, before[i]) +
                                      ": the name becomes " + Quoted(NameBytes(after[i].name)) +
                                      " in model " + ModelIdText(target));
                    continue;
                }
            }
            dropped[key].push_back(i);
        }
    }
    for (const auto& [key, indices] : dropped)
        changes.push_back(std::string(table) + "." + key + ": model " + ModelIdText(target) +
                          " does not carry it as it is; dropped from " +
                          Entries(db, before, indices, count, table));
}

// Cuts satellite names to the target's field, never through a degree sign; returns what was cut.
std::vector<std::string> CutSatelliteNames(ChannelDatabase& db, const ModelInfo& target)
{
    // Changes db in place and has to run before RoundTrip, so that the export meets names that fit
    // the target's field.
    std::vector<std::string> cuts;
    const auto width = static_cast<std::size_t>(target.limits.satelliteNameLength);
    for (int i = 0; i < db.SatellitesInUse(); ++i)
    {
        auto& name = db.satellites[static_cast<std::size_t>(i)].name;
        const std::string bytes = NameBytes(name);
        // A name that fills the field exactly stays whole: at a width of 8, 8 bytes are kept and 9
        // are cut.
        if (bytes.size() <= width)
            continue;
        const std::string cut = CutName(bytes, width);
        cuts.push_back("satellite " + Quoted(bytes) + ": the name is cut to " + Quoted(cut) + " (" +
                       std::to_string(width) + " bytes in model " + ModelIdText(target.modelId) + ")");
        StoreName(name, cut);
    }
    return cuts;
}

// The database as the target model's image holds it: written into a fresh layout and read back.
void RoundTrip(ChannelDatabase& db, const ModelInfo& target)
{
    // Working on a new layout rather than the document's keeps old image bytes from filling in for
    // fields that the target lacks.
    auto layout = CreateModelLayout(target.modelId);
    ExportToLayout(db, *layout);
    auto fresh = std::make_unique<ChannelDatabase>();
    ImportFromLayout(*layout, *fresh);
    // Replaces the whole database, so fields that the import does not set take the value they have
    // in a new ChannelDatabase.
    db = *fresh;
}

// A count equal to the capacity still fits and adds no refusal.
void CheckCount(std::vector<std::string>& refusals, const char* what, int count, int capacity,
                std::uint32_t target)
{
    if (count > capacity)
        refusals.push_back("The database holds " + std::to_string(count) + " " + what + ", more than the " +
                           std::to_string(capacity) + " that model " + ModelIdText(target) +
                           " has room for.");
}

} // namespace

// Collects every refusal before giving up, so the user learns of all obstacles at once; changes
// are worked out only for a conversion that can be made.
ConversionPlan PlanConversion(const CVelmor2Doc& doc, std::uint32_t target)
{
    ConversionPlan plan;
    plan.target = target;
    const ModelInfo* info = FindModel(target);
    // Without a model there are no limits to check against, so this refusal stands alone.
    if (info == nullptr)
    {
        plan.refusals.push_back(ModelIdText(target) + " is not a known model.");
        return plan;
    }
    const SystemSettings& s = doc.db.settings;
    const ModelLimits& lim = info->limits;
    CheckCount(plan.refusals, "satellites", s.satelliteCount, lim.satelliteCapacity, target);
    CheckCount(plan.refusals, "transponders", s.transponderCount, lim.transponderCapacity, target);
    CheckCount(plan.refusals, "services", s.serviceCount, lim.serviceCapacity, target);
    CheckCount(plan.refusals, "favourite groups", s.groupCount, lim.groupCapacity, target);
    // Group sizes are checked apart from the table counts: a database whose number of groups fits
    // can still hold a group with more members than the target's record has slots.
    std::vector<int> overfull;
    for (int g = 0; g < InUse(s.groupCount, kGroupSlots); ++g)
    {
        if (doc.db.groups[static_cast<std::size_t>(g)].count > static_cast<int>(info->MemberSlots()))
            overfull.push_back(g);
    }
    if (!overfull.empty())
        plan.refusals.push_back(
            Entries(doc.db, doc.db.groups.data(), overfull, InUse(s.groupCount, kGroupSlots), "groups") +
            " list more than the " + std::to_string(info->MemberSlots()) + " members a group of model " +
            ModelIdText(target) + " has room for.");
    // The round trip below writes into a layout of the target, so it is reached only with counts
    // that the target has room for.
    if (!plan.Possible())
        return plan;

    auto before = std::make_unique<ChannelDatabase>(doc.db);
    // The cut is applied to before, and after is copied from it afterwards. Both sides then start
    // with the cut names, so a cut is told once, here, and not again as a changed name.
    plan.changes = CutSatelliteNames(*before, *info);
    auto after = std::make_unique<ChannelDatabase>(*before);
    RoundTrip(*after, *info);

    // The counts come from the document's own settings, not from the database read back, so the
    // records compared are those the user has.
    CompareTable(plan.changes, *before, "satellites", "satellite", before->satellites.data(),
                 after->satellites.data(), InUse(s.satelliteCount, kSatelliteSlots), target,
                 [](FieldValues& v, const SatelliteEntry& e) { WalkSatelliteFields(v, e); });
    CompareTable(plan.changes, *before, "transponders", "transponder", before->transponders.data(),
                 after->transponders.data(), InUse(s.transponderCount, kTransponderSlots), target,
                 [](FieldValues& v, const TransponderEntry& e) { WalkTransponderFields(v, e); });
    CompareTable(plan.changes, *before, "services", "service", before->services.data(),
                 after->services.data(), InUse(s.serviceCount, kServiceSlots), target,
                 [](FieldValues& v, const ServiceEntry& e) { WalkServiceFields(v, e); });
    CompareTable(plan.changes, *before, "groups", "group", before->groups.data(), after->groups.data(),
                 InUse(s.groupCount, kGroupSlots), target,
                 [](FieldValues& v, const FavouriteGroup& e) { WalkGroupFields(v, e); });
    // The settings pass through as a table of one record.
    CompareTable(plan.changes, *before, "settings", "settings", &before->settings, &after->settings, 1,
                 target, [](FieldValues& v, const SystemSettings& e) { WalkSettingsFields(v, e); });
    // The extra word belongs to none of the walked records and needs a comparison of its own.
    if (before->extraWord != after->extraWord)
        plan.changes.push_back("extraWord: model " + ModelIdText(target) + " does not carry it as it is");
    // These bytes belong to the document and not to the database, so the round trip cannot show
    // their loss.
    if (!doc.imageTail.empty())
        plan.changes.push_back("the " + std::to_string(doc.imageTail.size()) +
                               " bytes that the header announces past the image are dropped");
    return plan;
}

// An unknown model gives an empty list, the same as a model that carries everything; a caller that
// must tell them apart has to look the model up itself.
std::vector<NotCarried> FieldsNotCarried(const ChannelDatabase& db, std::uint32_t target)
{
    std::vector<NotCarried> out;
    const ModelInfo* info = FindModel(target);
    if (info == nullptr)
        return out;
    // The copy keeps the caller's database unchanged, and cutting its names first keeps them out
    // of the result.
    auto before = std::make_unique<ChannelDatabase>(db);
    (void)CutSatelliteNames(*before, *info);
    auto after = std::make_unique<ChannelDatabase>(*before);
    RoundTrip(*after, *info);
    const SystemSettings& s = db.settings;
    NotCarriedOf(out, "settings", &before->settings, &after->settings, 1,
                 [](FieldValues& v, const SystemSettings& e) { WalkSettingsFields(v, e); });
    NotCarriedOf(out, "satellites", before->satellites.data(), after->satellites.data(),
                 InUse(s.satelliteCount, kSatelliteSlots),
                 [](FieldValues& v, const SatelliteEntry& e) { WalkSatelliteFields(v, e); });
    NotCarriedOf(out, "transponders", before->transponders.data(), after->transponders.data(),
                 InUse(s.transponderCount, kTransponderSlots),
                 [](FieldValues& v, const TransponderEntry& e) { WalkTransponderFields(v, e); });
    NotCarriedOf(out, "services", before->services.data(), after->services.data(),
                 InUse(s.serviceCount, kServiceSlots),
                 [](FieldValues& v, const ServiceEntry& e) { WalkServiceFields(v, e); });
    NotCarriedOf(out, "groups", before->groups.data(), after->groups.data(), InUse(s.groupCount, kGroupSlots),
                 [](FieldValues& v, const FavouriteGroup& e) { WalkGroupFields(v, e); });
    // Has no record and no index, so its path is the bare name.
    if (before->extraWord != after->extraWord)
        out.push_back({"extraWord", std::to_string(before->extraWord), std::to_string(after->extraWord)});
    return out;
}

void ConvertDocument(CVelmor2Doc& doc, std::uint32_t target)
{
    // The lookup result is used without a test: target must be a known model, which a plan without
    // refusals has established.
    const ModelInfo& info = *FindModel(target);
    (void)CutSatelliteNames(doc.db, info);
    // From here on the database holds what the target's image gives back; values it does not carry
    // are gone from the document.
    RoundTrip(doc.db, info);
    doc.SelectModel(target);
    doc.modelId = target;
    doc.hasDatabase = true;
    // The old header names the former model and its image size, so a new one is built instead of
    // being adjusted.
    doc.imageHeader = MakeImageHeader(target, info.imageLength);
    // The new header announces exactly the model's image length, which leaves no room for bytes
    // behind it.
    doc.imageTail.clear();
    // The steps before were made on the other model's database and limits.
    doc.ClearHistory();
}

} // namespace velmor2
