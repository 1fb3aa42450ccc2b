#pragma once
// A file the editor exports (a CSV, a PDF, a web page), written as a save is: atomically, read
// back and compared.
#include <QString>

#include <string>

class DocumentSession;
class QWidget;

namespace velmor2::gui
{

// Writes `bytes` to `path`; false, having said why in an error box, when it cannot. The open
// database's own file is refused: an export there would put the list in place of the database.
bool WriteExportFile(QWidget* parent, const DocumentSession& session, const QString& path,
                     const std::string& bytes);

} // namespace velmor2::gui
