// Opening and saving .ird files: the 64-byte image header followed by the receiver image.
#include "database/AtomicFile.h"
#include "database/CVelmor2Doc.h"
#include "database/RegularFile.h"

namespace velmor2
{

DocResult ReadImageFile(const std::string& path, std::vector<std::uint8_t>& buffer, std::uint64_t* fileSize)
{
    // Never more than the largest image with its header is read; a longer file's tail is ignored.
    if (std::string error = ReadRegularFile(path, buffer, kWorkBufferSize, fileSize); !error.empty())
        return DocResult::Fail(std::move(error));
    return DocResult::Ok();
}

DocResult CVelmor2Doc::LoadFile(const std::string& path)
{
    std::vector<std::uint8_t> buffer;
    if (DocResult read = ReadImageFile(path, buffer); !read)
    {
        ShowMessage(read.message);
        return read;
    }
    return DecodeImage(buffer);
}

DocResult CVelmor2Doc::SaveFile(const std::string& path)
{
    const auto fail = [&](std::string text) {
        ShowMessage(text);
        return DocResult::Fail(std::move(text));
    };
    if (Layout() == nullptr)
        return fail("No database is loaded: nothing was saved to " + path + ".");
    std::vector<std::uint8_t> image = EncodeImage();
    if (image.empty())
        return fail("No database is loaded: nothing was saved to " + path + ".");
    image.insert(image.end(), imageTail.begin(), imageTail.end());
    if (std::string error = WriteFileAtomically(path, image); !error.empty())
        return fail(std::move(error));
    return DocResult::Ok();
}

} // namespace velmor2
