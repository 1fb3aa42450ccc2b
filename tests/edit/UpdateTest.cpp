// UpdateSatellite and UpdateService on the demo database, checked through the database's JSON form:
// an update of one field changes that field of that record under the name dump gives it, and
// nothing else in the whole document.
#include "database/edit/EditOpTable.h"
#include "database/formats/DatabaseJson.h"
#include "database/io/DocumentFile.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <set>

namespace velmor2::test
{
namespace
{

using Json = nlohmann::json;

// Applies field updates to a freshly loaded demo database and judges them from outside, by
// comparing two JSON dumps path by path or the raw bytes of the db member. The main test walks the
// update field tables: Unusual picks a value the record does not hold, ChangedPaths collects what
// differs between the dumps, and Expected states the exact set of paths that may differ. Further
// tests cover several fields in one call, refused updates, and the argument names of the operation
// table. Where a loop makes several updates, it loads a new document each time, so no case sees
// the result of another.
std::unique_ptr<CVelmor2Doc> Demo()
{
    auto doc = MakeDoc();
    EXPECT_TRUE(LoadDocumentFile(*doc, SourcePath("samples/demo.ird")).ok);
    return doc;
}

// The keys of the dump whose values differ, as "services/3/videoPid".
std::set<std::string> ChangedPaths(const Json& a, const Json& b, const std::string& at = "")
{
    std::set<std::string> out;
    // Scalars and nodes of different types end the descent here. The inner comparison is still
    // needed, because nlohmann gives signed and unsigned integers different types although equal
    // values compare equal.
    if (a.type() != b.type() || (!a.is_object() && !a.is_array()))
    {
        if (a != b)
            out.insert(at);
        return out;
    }
    if (a.is_array())
    {
        // Arrays of different lengths are reported as one path, the array itself. Past this point
        // a.size() is a valid bound for both.
        if (a.size() != b.size())
            return {at};
        for (std::size_t i = 0; i < a.size(); ++i)
            out.merge(ChangedPaths(a[i], b[i], at + "/" + std::to_string(i)));
        return out;
    }
    // The walk follows the keys of a; b.at throws if b lacks one, so both sides need the same
    // keys. The paths start with a slash, as in "/services/3/videoPid", and Expected must build
    // them the same way.
    for (const auto& item : a.items())
        out.merge(ChangedPaths(item.value(), b.at(item.key()), at + "/" + item.key()));
    return out;
}

// A value unlike what the record holds: all ones of a number (or 0 where it holds all ones),
// bytes 0x5A, a list of one number.
FieldValue Unusual(const FieldSpec& spec, const Json& record)
{
    switch (spec.kind)
    {
    case FieldKind::Number:
        // The value must differ from the stored one, or the diff would be empty. With a max of 3,
        // a record holding 3 gets 0 and one holding anything else gets 3.
        return NumberField(spec.key, record.at(spec.key).get<std::uint64_t>() == spec.max ? 0 : spec.max);
    case FieldKind::Name:
        return BytesField(spec.key, "Zz");
    case FieldKind::Hex:
        // The length must be exactly spec.size; bytes of another length are refused, as the blockA
        // case below shows.
        return BytesField(spec.key, std::string(spec.size, '\x5A'));
    case FieldKind::Numbers:
        // A single entry, so that only element 0 of the dumped array is expected to change.
        return {spec.key, 0, {}, {spec.max}};
    }
    return {};
}

// What dump shows besides the field itself when it changes: its flag word, or its text form.
std::set<std::string> Expected(const std::string& record, const FieldSpec& spec, bool inFlags,
                               bool inLnbFlags)
{
    std::set<std::string> out;
    // ChangedPaths descends into arrays of equal length, so a changed list shows up as its element
    // and not under the field's own key.
    if (spec.kind == FieldKind::Numbers)
        out.insert(record + "/" + spec.key + "/0");
    else
        out.insert(record + "/" + spec.key);
    if (spec.kind == FieldKind::Name)
        out.insert(record + "/nameText");
    if (inFlags)
        out.insert(record + "/flags");
    if (inLnbFlags)
        out.insert(record + "/lnbFlags");
    return out;
}

TEST(EditUpdate, EachFieldChangesThatFieldOfThatRecordOnly)
{
    struct Table
    {
        const char* name;
        const std::vector<FieldSpec>& fields;
        int index;
        // Keys of the bit fields packed into the record's flag word. The dump shows such a field
        // twice, under its own key and inside "flags", so a bit field missing from this set makes
        // the comparison fail.
        std::set<std::string> flagBits;
        std::set<std::string> lnbBits;
    };
    const Table tables[] = {
        {"satellites",
         SatelliteUpdateFields(),
         2,
         {"mode", "active", "selected", "code", "flag21"},
         {"tuneFlag0", "lnbType", "diseqcPort", "tone22k", "lnb12V", "motor", "tuneFlag9"}},
        {"services",
         ServiceUpdateFields(),
         3,
         {"serviceType", "scramble", "locked", "flagsAuxA", "ageLimit", "flagsAuxB", "flagsAuxC"},
         {}},
    };
    for (const Table& t : tables)
    {
        // Keeps the loop from passing without checking anything if a field table came back empty
        // or nearly so.
        ASSERT_GT(t.fields.size(), 10u) << t.name;
        for (const FieldSpec& spec : t.fields)
        {
            auto doc = Demo();
            const Json before = Json::parse(DumpJson(*doc));
            const FieldValue value = Unusual(spec, before.at(t.name).at(static_cast<std::size_t>(t.index)));
            const bool done = std::string(t.name) == "satellites" ? doc->UpdateSatellite(t.index, {value})
                                                                  : doc->UpdateService(t.index, {value});
            ASSERT_TRUE(done) << spec.key;
            const Json after = Json::parse(DumpJson(*doc));
            const std::string record = "/" + std::string(t.name) + "/" + std::to_string(t.index);
            // The sets must be equal: a field that did not change fails the test just as a side
            // effect on another record does.
            EXPECT_EQ(ChangedPaths(before, after),
                      Expected(record, spec, t.flagBits.contains(spec.key), t.lnbBits.contains(spec.key)))
                << spec.key;
            // The diff only proves that something changed; for numbers this also proves that the
            // requested value was stored.
            if (spec.kind == FieldKind::Number)
            {
                EXPECT_EQ(
                    after.at(t.name).at(static_cast<std::size_t>(t.index)).at(spec.key).get<std::uint64_t>(),
                    value.number)
                    << spec.key;
            }
        }
    }
}

TEST(EditUpdate, TheEditorsFieldsTogether)
{
    auto doc = Demo();
    ASSERT_TRUE(doc->UpdateService(3, {BytesField("name", "News 24"),
                                       NumberField("videoPid", 101),
                                       NumberField("scramble", 2),
                                       {"audioPids", 0, {}, {7, 8}}}));
    const ServiceEntry& svc = doc->db.services[3];
    EXPECT_EQ(ServiceName(*doc, 3), "News 24");
    EXPECT_EQ(svc.videoPid, 101);
    EXPECT_EQ(GetBits(svc.flags, SvcFlags::scramble), 2u);
    EXPECT_EQ(svc.audioPids[0], 7);
    EXPECT_EQ(svc.audioPids[1], 8);

    // A name longer than the field is cut to it; one with a zero byte ends there.
    ASSERT_TRUE(doc->UpdateService(3, {BytesField("name", "A very long service name")}));
    // Sixteen characters are kept, so the cut falls inside "service".
    EXPECT_EQ(ServiceName(*doc, 3), "A very long serv");
    // The explicit length 5 carries the bytes after the zero into the string. Were they copied as
    // they are, name[3] would hold 'c'.
    ASSERT_TRUE(doc->UpdateSatellite(0, {BytesField("name", std::string("Ab\0cd", 5))}));
    EXPECT_EQ(SatelliteName(*doc, 0), "Ab");
    EXPECT_EQ(doc->db.satellites[0].name[3], 0) << "the rest of the field is cleared";
}

TEST(EditUpdate, RefusedUpdatesChangeNothing)
{
    struct Case
    {
        const char* what;
        bool satellite;
        int index;
        RecordFields fields;
    };
    // Where a list has a valid field before the bad one, as with videoPid before colour, the case
    // also shows that nothing is applied in part. Limits are crossed narrowly: 4 needs a third
    // bit, 65536 a seventeenth.
    const std::vector<Case> cases = {
        {"service index past the table", false, 14, {NumberField("videoPid", 1)}},
        {"negative index", true, -1, {NumberField("motor", 1)}},
        {"satellite index past the table", true, 4, {NumberField("motor", 1)}},
        {"unknown field", false, 0, {NumberField("videoPid", 1), NumberField("colour", 1)}},
        {"the reference is not a field of an update", false, 0, {NumberField("transponderIndex", 1)}},
        {"the flag word is set through its bit fields", true, 0, {NumberField("flags", 1)}},
        {"bit field too wide", false, 0, {NumberField("scramble", 4)}},
        {"16-bit field past 16 bits", true, 0, {NumberField("lnbFreqHigh", 65536)}},
        {"bytes of the wrong length", false, 0, {BytesField("blockA", "12345")}},
        {"list longer than the field", false, 0, {{"audioPids", 0, {}, std::vector<std::uint64_t>(21, 1)}}},
        {"list entry past 16 bits", false, 0, {{"audioPids", 0, {}, {1, 70000}}}},
        {"a field given twice", false, 0, {NumberField("pcrPid", 1), NumberField("pcrPid", 2)}},
    };
    for (const Case& c : cases)
    {
        auto doc = Demo();
        auto before = MakeDoc();
        // The copy has to be taken before the update, since it is the reference for the byte
        // comparison of the whole db below.
        CopyDoc(*doc, *before);
        const bool done =
            c.satellite ? doc->UpdateSatellite(c.index, c.fields) : doc->UpdateService(c.index, c.fields);
        EXPECT_FALSE(done) << c.what;
        EXPECT_EQ(std::memcmp(&doc->db, &before->db, sizeof doc->db), 0) << c.what;
    }
}

// The operation table gives `velmor2-cli edit` dump's names as keys; each one a key of the record
// that dump writes.
TEST(EditUpdate, OperationKeysAreDumpKeys)
{
    auto doc = Demo();
    const Json dump = Json::parse(DumpJson(*doc));
    for (const auto& [op, table] :
         {std::pair{"UpdateSatellite", "satellites"}, std::pair{"UpdateService", "services"}})
    {
        const EditOp* edit = FindEditOp(op);
        ASSERT_NE(edit, nullptr);
        for (const ArgSpec& arg : edit->args)
        {
            // The index selects the record and is not one of its fields, so the dump need not have
            // it as a key.
            if (arg.key != "index")
            {
                EXPECT_TRUE(dump.at(table).at(0).contains(arg.key)) << op << " " << arg.key;
            }
        }
    }
}

} // namespace
} // namespace velmor2::test
