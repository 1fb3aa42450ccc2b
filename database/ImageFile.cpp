// Opening and saving .ird files: the 64-byte image header followed by the receiver image.
#include "database/AtomicFile.h"
#include "database/CVelmor2Doc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmor2
{

DocResult ReadImageFile(const std::string& path, std::vector<std::uint8_t>& buffer)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return DocResult::Fail("Cannot open " + path + ": " + std::strerror(errno) + ".");
    // Never more than the largest image with its header is read; a longer file's tail is ignored.
    buffer.assign(kWorkBufferSize, 0);
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (std::ferror(file.get()))
        return DocResult::Fail("Cannot read " + path + ": " + std::strerror(errno) + ".");
    buffer.resize(got);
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
    const std::vector<std::uint8_t> image = EncodeImage();
    if (image.empty())
        return fail("No database is loaded: nothing was saved to " + path + ".");
    if (std::string error = WriteFileAtomically(path, image); !error.empty())
        return fail(std::move(error));
    return DocResult::Ok();
}

} // namespace velmor2
