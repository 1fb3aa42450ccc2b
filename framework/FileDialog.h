#pragma once
// The open and save dialogs, answerable in advance by tests.
#include <QString>

class QWidget;

namespace velmor2::gui
{

class FileDialog
{
  public:
    // Empty when the user cancels.
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter);
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                   const QString& filter);

    // --- For tests ---------------------------------------------------------------------------
    // The next dialog returns `name` at once without being shown (an empty name cancels).
    static void SetNextFileName(const QString& name);
    // While on, a dialog with no name waiting is not shown: it is cancelled.
    static void SetUnattended(bool on);
    [[nodiscard]] static int ShownCount(); // dialogs asked for since the last Reset()
    static void Reset();
};

} // namespace velmor2::gui
