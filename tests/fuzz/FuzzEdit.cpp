// The edit operations of `velmor2-cli edit` (the operation table) in any order with any arguments, on the
// demo database, on a table-full database and on an empty one. After every operation the counts agree, stay
// within the model, and every reference and group member names an entry in use; at the end the database saves
// and opens again unchanged.
#include "database/NameCodec.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/FullDatabase.h"
#include "tools/demo/DemoDatabase.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

using velmor2::CVelmor2Doc;

// The input as the arguments of the operations.
class Bytes final : public velmor2::test::ArgChooser
{
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool Empty() const { return at_ >= size_; }
    std::uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t U16() { return static_cast<std::uint32_t>(U8()) << 8 | U8(); }
    // An index near the table's count (the interesting edges), or now and then any int.
    int Index(int count) override
    {
        const std::uint8_t b = U8();
        if (b == 0xFF)
        {
            std::uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = v << 8 | U8();
            return static_cast<int>(v);
        }
        if (b >= 0xF0)
            return count - 8 + (b & 0x0F);
        return b - 2;
    }
    // A name as `velmor2-cli edit` stores it: UTF-8 text (printable ASCII and the degree sign)
    // through the name codec.
    long long Number(long long lo, long long hi) override
    {
        std::uint64_t v = U16();
        if (hi - lo > 0xFFFF)
            v = v << 16 | U16();
        return lo + static_cast<long long>(v % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Flag() override { return (U8() & 1) != 0; }
    std::string Name() override
    {
        std::string text;
        for (std::size_t n = U8() % 24; n > 0; --n)
        {
            const std::uint8_t c = U8();
            if (c == 0xBA)
                text += "\xC2\xB0";
            else
                text += static_cast<char>(c >= 0x20 && c < 0x7F ? c : 'A' + c % 26);
        }
        return velmor2::Utf8ToName(text).value_or(std::string());
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    __builtin_trap();
}

// Any operation of the table, with arguments read from the input.
void Apply(CVelmor2Doc& d, Bytes& in)
{
    const auto& table = velmor2::EditOpTable();
    const velmor2::EditOp& op = table[in.U8() % table.size()];
    op.run(d, velmor2::test::ChooseArgs(op, d, in));
}

// The same rules as the edit kit's checker in one pass over each table, fast enough for a
// table-full database after every operation: duplicates are found with a stamp per service
// rather than by sorting.
std::string FastViolation(const CVelmor2Doc& doc)
{
    namespace t = velmor2::test;
    const auto& st = doc.db.settings;
    if (st.satelliteCount > doc.limits.satelliteCapacity ||
        st.transponderCount > doc.limits.transponderCapacity ||
        st.serviceCount > doc.limits.serviceCapacity || st.groupCount > doc.limits.groupCapacity)
        return "a count exceeds the model's capacity";
    for (int i = 0; i < st.transponderCount; ++i)
    {
        if (t::SatelliteOf(doc, i) >= st.satelliteCount)
            return "transponder " + std::to_string(i) + " names no satellite";
    }
    for (int v = 0; v < st.serviceCount; ++v)
    {
        if (t::TransponderOf(doc, v) >= st.transponderCount)
            return "service " + std::to_string(v) + " names no transponder";
    }
    static std::vector<std::uint32_t> stamp(1 << 16, 0);
    static std::uint32_t mark = 0;
    for (int g = 0; g < st.groupCount; ++g)
    {
        ++mark;
        const auto& group = doc.db.groups[static_cast<std::size_t>(g)];
        if (group.count > group.members.size())
            return "group " + std::to_string(g) + " counts more members than it has slots";
        for (std::size_t m = 0; m < group.count; ++m)
        {
            const std::uint16_t v = group.members[m];
            if (v >= st.serviceCount)
                return "group " + std::to_string(g) + " lists no service " + std::to_string(v);
            if (stamp[v] == mark)
                return "group " + std::to_string(g) + " lists a service twice";
            stamp[v] = mark;
        }
    }
    return {};
}

void Check(const CVelmor2Doc& doc, bool small, const char* what)
{
    std::string violation = FastViolation(doc);
    // On a small database the edit kit's own checker confirms it.
    if (violation.empty() && small)
        violation = velmor2::test::InvariantViolation(doc);
    if (!violation.empty())
        Fail(what, violation);
}

const CVelmor2Doc& Base(std::uint8_t pick)
{
    static const auto demo = []
    {
        auto doc = std::make_unique<CVelmor2Doc>();
        velmor2::BuildDemoDatabase(*doc);
        return doc;
    }();
    static const auto full = []
    {
        // Every table at capacity in the smaller family, where the limits are reached fastest.
        auto doc = velmor2::test::MakeFullDatabase(velmor2::AllModels().back().modelId);
        return doc;
    }();
    static const auto empty = []
    {
        const auto& model = velmor2::AllModels().front();
        auto doc = velmor2::test::MakeDoc(model.modelId);
        doc->SelectModel(model.modelId);
        const velmor2::ImageHeader header = velmor2::MakeImageHeader(model.modelId, model.imageLength);
        std::copy(header.begin(), header.end(), doc->imageHeader.begin());
        return doc;
    }();
    switch (pick % 3)
    {
    case 0:
        return *demo;
    case 1:
        return *full;
    default:
        return *empty;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CVelmor2Doc doc;
    static CVelmor2Doc reopened;
    if (size == 0)
        return 0;
    Bytes in(data, size);
    const CVelmor2Doc& base = Base(in.U8());
    velmor2::test::CopyDoc(base, doc);
    doc.imageHeader = base.imageHeader;
    const bool small = base.NumServices() < 1000;
    // Every operation on a table-full database walks whole tables: a few of them reach every
    // capacity refusal, and keep the runs fast enough for millions of them.
    const int operations = small ? 64 : 6;
    for (int op = 0; op < operations && !in.Empty(); ++op)
    {
        Apply(doc, in);
        // A table-full database is walked once at the end: walking it after every operation
        // would cost more than the operations.
        if (small)
            Check(doc, small, "invariant");
    }
    Check(doc, small, "invariant");
    // The round trip costs a whole image each way: one run in 32 takes it.
    static unsigned runs = 0;
    if (runs++ % 32 != 0)
        return 0;
    // A fresh layout: an earlier run's bytes must not reach this run's image.
    doc.SelectModel(base.modelId);
    // What the editor saves, it opens again with the same counts and the same contents: saving
    // the reopened database gives the same bytes. Slots past a count are not compared, since
    // the receiver does not read them.
    const std::vector<std::uint8_t> image = doc.EncodeImage();
    if (!reopened.DecodeImage(image).ok)
        Fail("reopen", "the edited database was refused");
    if (reopened.NumSatellites() != doc.NumSatellites() ||
        reopened.NumTransponders() != doc.NumTransponders() || reopened.NumServices() != doc.NumServices() ||
        reopened.NumGroups() != doc.NumGroups())
        Fail("reopen", "the counts changed");
    Check(reopened, small, "reopened invariant");
    const std::vector<std::uint8_t> again = reopened.EncodeImage();
    if (again != image)
    {
        const auto at =
            std::mismatch(image.begin(), image.end(), again.begin(), again.end()).first - image.begin();
        Fail("round trip",
             "saving the reopened database gives other bytes from offset " + std::to_string(at));
    }
    return 0;
}
