// Opening an .ird file: any bytes, any length. Half of the inputs are laid over a valid image
// (header, settings block with its counts, records) so that the decoder's deep paths are reached,
// not only its refusals.
#include "database/ImageCheck.h"
#include "tests/support/FullDatabase.h"

#include <cstring>
#include <vector>

namespace
{

std::vector<std::uint8_t>& BaseImage(std::size_t model)
{
    static std::vector<std::vector<std::uint8_t>> images = []
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& m : velmor2::AllModels())
        {
            auto doc = velmor2::test::MakeFullDatabase(m.modelId);
            // Smaller tables leave free space behind every count for the fuzzer to move into.
            doc->db.settings.serviceCount = 40;
            doc->db.settings.transponderCount = 30;
            doc->db.settings.satelliteCount = 10;
            doc->db.settings.groupCount = 6;
            for (auto& g : doc->db.groups)
                g.count = 20;
            out.push_back(doc->EncodeImage());
        }
        return out;
    }();
    return images[model % images.size()];
}

void Exercise(velmor2::ConstBytes buffer, bool roundTrip)
{
    static auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    const bool ok = doc->DecodeImage(buffer).ok;
    if (!ok)
        return;
    (void)velmor2::CheckHeaderAndCrcs(buffer);
    (void)velmor2::CheckReferences(*doc);
    if (!roundTrip)
        return;
    static std::vector<std::uint8_t> encoded(velmor2::kWorkBufferSize);
    std::int32_t length = 0;
    doc->EncodeImage(encoded.data(), length);
    // What the editor saves, it opens again.
    if (!doc->DecodeImage(velmor2::ConstBytes(encoded).first(static_cast<std::size_t>(length))).ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || (data[0] & 1) == 0)
    {
        Exercise(velmor2::ConstBytes(data, size), size > 64 && (data[0] & 8) != 0);
        return 0;
    }
    // Overlay mode: byte 1 picks the model, bytes 2-5 a patch offset; the rest is the patch.
    if (size < 6)
        return 0;
    // The patch goes onto the base image in place and is taken off again afterwards.
    std::vector<std::uint8_t>& image = BaseImage(data[1]);
    std::uint32_t offset = 0;
    std::memcpy(&offset, data + 2, 4);
    const auto& info = velmor2::AllModels()[data[1] % 7];
    // Aim most patches at the settings block, where the counts live; the rest anywhere.
    if ((data[0] & 2) != 0)
        offset = 64 + info.settingsOffset + offset % 128;
    else
        offset %= static_cast<std::uint32_t>(image.size());
    const std::size_t n = std::min<std::size_t>(size - 6, image.size() - offset);
    const std::vector<std::uint8_t> saved(image.begin() + offset,
                                          image.begin() + offset + static_cast<std::ptrdiff_t>(n));
    std::memcpy(image.data() + offset, data + 6, n);
    const std::size_t cut = (data[0] & 4) != 0 ? data[1] % 64 : 0; // sometimes cut short
    Exercise(velmor2::ConstBytes(image).first(image.size() - cut), (data[0] & 8) != 0);
    std::copy(saved.begin(), saved.end(), image.begin() + offset);
    return 0;
}
