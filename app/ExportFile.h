#pragma once
// A file the editor exports (a CSV, a PDF, a web page), written as a save is: atomically, read
// back and compared.
#include <QString>

#include <string>

class QWidget;

namespace velmor2::gui
{

// Writes `bytes` to `path`; false, having said why in a message box, when it cannot.
bool WriteExportFile(QWidget* parent, const QString& path, const std::string& bytes);

} // namespace velmor2::gui
