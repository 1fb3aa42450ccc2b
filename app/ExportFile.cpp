/*
 * Writes exported bytes to a file chosen by the user, after refusing the one file an export must
 * not replace, and tells the user of either kind of failure before it returns false.
 */
#include "app/ExportFile.h"

#include "app/DocumentSession.h"
#include "database/io/AtomicFile.h"
#include "database/io/RegularFile.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"

#include <QCoreApplication>

namespace velmor2::gui
{
namespace
{
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ExportFile)
};
} // namespace

bool WriteExportFile(QWidget* parent, const DocumentSession& session, const QString& path,
                     const std::string& bytes)
{
    const std::string file = EncodeFileName(path).toStdString();
    // An untitled document has no file to protect, so the comparison is left out.
    if (!session.PathName().isEmpty() && SameFile(file, EncodeFileName(session.PathName()).toStdString()))
    {
        MessageBox::FileError(parent, path,
                              Texts::tr("This is the open database's file: the export would replace "
                                        "it. Nothing was written; choose another name."));
        return false;
    }
    // The span views the string's own bytes without copying them, zero bytes included.
    const DocResult written = WriteFileAtomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!written)
    {
        MessageBox::Error(parent, QString::fromStdString(written.message));
        return false;
    }
    return true;
}

} // namespace velmor2::gui
