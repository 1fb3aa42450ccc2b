// Opening and saving .ird files: the 64-byte image header followed by the receiver image.
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "database/io/RegularFile.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/ImageCheck.h"
#include "database/model/Translate.h"

#include <memory>

namespace velmor2
{

DocResult ReadImageFile(const std::string& path, std::vector<std::uint8_t>& buffer, std::uint64_t* fileSize)
{
    // Never more than the largest image with its header is read; a longer file's tail is ignored.
    if (DocResult error = ReadRegularFile(path, buffer, kWorkBufferSize, fileSize); !error)
        return error;
    return DocResult::Ok();
}

namespace
{

// A written file read back must open as the editor opens files, with every CRC word right.
DocResult JudgeAsOpened(std::span<const std::uint8_t> written)
{
    const auto opened = std::make_unique<CVelmor2Doc>();
    if (DocResult decoded = opened->DecodeImage(written); !decoded)
        return decoded;
    if (const std::vector<std::string> crcs = CheckCrcWords(written); !crcs.empty())
        return DocResult::Fail("the " + crcs.front());
    return DocResult::Ok();
}

} // namespace

DocResult LoadDocumentFile(CVelmor2Doc& doc, const std::string& path)
{
    std::vector<std::uint8_t> buffer;
    if (DocResult read = ReadImageFile(path, buffer); !read)
        return read;
    return doc.DecodeImage(buffer);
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
        return DocResult::Fail(
            FillIn(Translate("ImageFile", "No database is loaded: nothing was saved to %1."), {path}));
    if (DocResult error = WriteFileAtomically(
            path, image, {.keepBackup = keepBackup, .judge = JudgeAsOpened, .written = written});
        !error)
        return error;
    return DocResult::Ok();
}

} // namespace velmor2
