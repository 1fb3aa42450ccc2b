#include "app/ExportFile.h"

#include "database/io/AtomicFile.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"

namespace velmor2::gui
{

bool WriteExportFile(QWidget* parent, const QString& path, const std::string& bytes)
{
    const DocResult written =
        WriteFileAtomically(EncodeFileName(path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!written)
    {
        MessageBox::Information(parent, QString::fromStdString(written.message));
        return false;
    }
    return true;
}

} // namespace velmor2::gui
