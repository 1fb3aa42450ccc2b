// A CSV file imported into the demo database and into one with every table at capacity: any
// bytes, as any list. The first byte picks the database, the list and the options; the rest is the
// file. Whatever the file holds, the import either refuses it or leaves a database whose counts
// agree and stay within the model, that saves and opens again, and whose every group member that
// named a service still does.
#include "database/formats/ServiceCsv.h"
#include "database/model/ImageCheck.h"
#include "tests/fuzz/FuzzImages.h"
#include "tests/support/FullDatabase.h"

#include <memory>

namespace
{

const std::vector<std::uint8_t>& Image(int which)
{
    static const std::vector<std::uint8_t> full = []
    {
        auto doc = velmor2::test::MakeFullDatabase(0x00600009);
        // Fewer services than slots: a CSV of a group list finds free places to move into.
        doc->db.settings.serviceCount = 300;
        for (auto& g : doc->db.groups)
            g.count = 120;
        return doc->EncodeImage();
    }();
    return which == 0 ? velmor2::fuzz::DemoImage() : full;
}

} // namespace

using velmor2::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    const std::uint8_t mode = data[0];
    if (!doc->DecodeImage(Image(mode & 1)).ok)
        Fail("the base image does not open");
    // Lists: all, then groups 0 to 6 (some of them past the demo's five groups).
    const velmor2::ServiceList list{static_cast<int>((mode >> 1) & 7) - 1};
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    const velmor2::CsvImportPlan plan = velmor2::PlanServicesCsv(*doc, csv, list);
    if (plan.fileUnusable)
    {
        if (!plan.changes.empty() || plan.problems.empty())
            Fail("an unusable file with changes or without a reason");
        return 0;
    }
    for (const auto& p : plan.problems)
    {
        if (p.line < 2 || p.reason.empty())
            Fail("a row problem without its line or reason");
    }
    velmor2::ApplyServicesCsv(*doc, plan, (mode & 0x10) != 0);
    const auto& s = doc->db.settings;
    if (s.serviceCount != doc->NumServices() || s.groupCount != doc->NumGroups() ||
        doc->NumGroups() > doc->limits.groupCapacity || doc->NumServices() > doc->limits.serviceCapacity)
        Fail("counts disagree or exceed the model");
    for (int g = 0; g < doc->NumGroups(); ++g)
    {
        if (doc->db.groups[static_cast<std::size_t>(g)].count > doc->limits.serviceCapacity)
            Fail("a group outgrew the model");
    }
    if (!velmor2::CheckReferences(*doc).empty() && (mode & 1) == 0)
        Fail("the demo, whose references all hold, lost one");
    // What the import leaves, the editor saves and opens again, and exports as it now stands.
    const std::vector<std::uint8_t> saved = doc->EncodeImage();
    if (!doc->DecodeImage(saved).ok)
        Fail("the imported database does not open again");
    if (!velmor2::CheckServiceList(*doc, list).empty())
        return 0;
    const std::string again = velmor2::ExportServicesCsv(*doc, list);
    const velmor2::CsvImportPlan same = velmor2::PlanServicesCsv(*doc, again, list);
    if (!same.problems.empty())
        Fail("the export of the result does not import cleanly");
    velmor2::ApplyServicesCsv(*doc, same, true);
    if (doc->EncodeImage() != saved)
        Fail("an unchanged export changed the database");
    return 0;
}
