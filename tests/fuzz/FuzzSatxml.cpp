// A satellites.xml file imported into the demo database and into one with every table at
// capacity: any bytes. The first byte picks the database and the options; the rest is the file.
// Whatever the file holds, it is refused with a reason, or the update is refused whole and changes
// nothing, or it leaves a database within the model whose references hold, that saves and opens
// again, and whose one step of the history takes it back to what it was.
#include "database/compare/TransponderUpdate.h"
#include "database/formats/SatellitesXml.h"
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
        auto doc = velmor2::test::MakeFullDatabase(0x00300005);
        // Positions the file can name: 0.0E to 35.9E, each for some of the satellites.
        for (int s = 0; s < doc->NumSatellites(); ++s)
            velmor2::StoreName(doc->db.satellites[static_cast<std::size_t>(s)].name,
                               "Sat " + std::to_string(s % 36) + "." + std::to_string(s % 10) + "E");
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
    const std::vector<std::uint8_t>& image = Image(mode & 1);
    if (!doc->DecodeImage(image).ok)
        Fail("the base image does not open");
    doc->ClearHistory();
    const std::vector<std::uint8_t> before = doc->EncodeImage();

    velmor2::TransponderList list;
    const velmor2::DocResult parsed = velmor2::ParseSatellitesXml(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), list);
    if (!parsed)
    {
        if (parsed.message.find("line ") != 0 || !list.satellites.empty())
            Fail("a refused file without its line or with satellites read");
        return 0;
    }
    velmor2::UpdateOptions options;
    options.addSatellites = (mode & 2) != 0;
    options.deleteMissing = (mode & 4) != 0;
    options.allSystems = (mode & 8) != 0;
    if (mode & 0x10)
        options.positions = {192, 130, -8, static_cast<int>(mode) - 128};
    const velmor2::TransponderUpdatePlan plan = velmor2::PlanTransponderUpdate(*doc, list, options);
    const auto lines = velmor2::UpdateReportLines(plan, list);
    if (lines.empty() || lines.back().rfind("Summary: ", 0) != 0)
        Fail("a report without its summary");
    if (!velmor2::ApplyTransponderUpdate(*doc, list, plan).empty())
    {
        if (doc->EncodeImage() != before || doc->History().Size() != 0)
            Fail("a refused update changed the database");
        return 0;
    }
    const auto& s = doc->db.settings;
    if (s.satelliteCount > doc->limits.satelliteCapacity ||
        s.transponderCount > doc->limits.transponderCapacity)
        Fail("the update passed the model's capacities");
    if (!velmor2::CheckReferences(*doc).empty())
        Fail("a reference no longer holds");
    const std::vector<std::uint8_t> saved = doc->EncodeImage();
    if (doc->History().Size() > 1)
        Fail("the update took more than one step");
    if (doc->History().Size() == 1 && (!doc->Undo() || doc->EncodeImage() != before))
        Fail("undoing the update does not give the database back");
    if (!velmor2::CVelmor2Doc::CheckImage(saved).ok || !doc->DecodeImage(saved).ok)
        Fail("the updated database does not open again");
    return 0;
}
