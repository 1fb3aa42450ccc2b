// Opening and saving .ird files: the 64-byte image header followed by the receiver image.
#include "database/AtomicFile.h"
#include "database/CVelmor2Doc.h"
#include "database/DocumentFile.h"
#include "database/ImageCheck.h"
#include "database/RegularFile.h"

#include <memory>

namespace velmor2
{

DocResult ReadImageFile(const std::string& path, std::vector<std::uint8_t>& buffer, std::uint64_t* fileSize)
{
    // Never more than the largest image with its header is read; a longer file's tail is ignored.
    if (std::string error = ReadRegularFile(path, buffer, kWorkBufferSize, fileSize); !error.empty())
        return DocResult::Fail(std::move(error));
    return DocResult::Ok();
}

namespace
{

// A written file read back must open as the editor opens files, with every CRC word right.
std::string JudgeAsOpened(std::span<const std::uint8_t> written)
{
    const auto opened = std::make_unique<CVelmor2Doc>();
    if (DocResult decoded = opened->DecodeImage(written); !decoded)
        return decoded.message;
    if (const std::vector<std::string> crcs = CheckCrcWords(written); !crcs.empty())
        return "the " + crcs.front();
    return {};
}

} // namespace

DocResult CVelmor2Doc::LoadFile(const std::string& path)
{
    std::vector<std::uint8_t> buffer;
    if (DocResult read = ReadImageFile(path, buffer); !read)
        return read;
    return DecodeImage(buffer);
}

std::vector<std::uint8_t> EncodeFile(CVelmor2Doc& doc)
{
    if (doc.Layout() == nullptr)
        return {};
    std::vector<std::uint8_t> image = doc.EncodeImage();
    if (!image.empty())
        image.insert(image.end(), doc.imageTail.begin(), doc.imageTail.end());
    return image;
}

DocResult SaveDocumentFile(CVelmor2Doc& doc, const std::string& path, bool keepBackup, FileStamp* written)
{
    const std::vector<std::uint8_t> image = EncodeFile(doc);
    if (image.empty())
        return DocResult::Fail("No database is loaded: nothing was saved to " + path + ".");
    if (std::string error = WriteFileAtomically(
            path, image, {.keepBackup = keepBackup, .judge = JudgeAsOpened, .written = written});
        !error.empty())
        return DocResult::Fail(std::move(error));
    return DocResult::Ok();
}

DocResult CVelmor2Doc::SaveFile(const std::string& path)
{
    return SaveDocumentFile(*this, path, false);
}

} // namespace velmor2
