// `velmor2-cli build`: any bytes as the JSON of a database. A document it accepts saves an image
// that opens again, and dumping that database and building it again saves the same bytes.
#include "database/formats/DatabaseJson.h"

#include <memory>

namespace
{

std::vector<std::uint8_t> Saved(velmor2::CVelmor2Doc& doc)
{
    std::vector<std::uint8_t> bytes = doc.EncodeImage();
    bytes.insert(bytes.end(), doc.imageTail.begin(), doc.imageTail.end());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    static auto again = std::make_unique<velmor2::CVelmor2Doc>();
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const velmor2::DocResult built = velmor2::BuildFromJson(json, *doc);
    if (!built.ok)
    {
        if (built.message.empty())
            __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> saved = Saved(*doc);
    velmor2::CVelmor2Doc opened;
    if (!opened.DecodeImage(saved).ok)
        __builtin_trap();
    if (!velmor2::BuildFromJson(velmor2::DumpJson(*doc), *again).ok || Saved(*again) != saved)
        __builtin_trap();
    return 0;
}
