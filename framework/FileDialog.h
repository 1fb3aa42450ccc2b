#pragma once
// The open and save dialogs, answerable in advance by tests.
#include <QString>

class QWidget;

namespace velmor2::gui
{

class FileDialog
{
  public:
    // Empty when the user cancels. `selectedFilter`, when given, offers its filter first and
    // receives the one the user chose. The dialog starts in `folder` (the working folder when
    // empty).
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                                   QString* selectedFilter = nullptr, const QString& folder = {});
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                   const QString& filter, QString* selectedFilter = nullptr);

    // --- For tests ---------------------------------------------------------------------------
    // The next dialog returns `name` at once without being shown (an empty name cancels), with
    // `filter` as the chosen filter when one is given.
    static void SetNextFileName(const QString& name, const QString& filter = {});
    // While on, a dialog with no name waiting is not shown: it is cancelled.
    static void SetUnattended(bool on);
    [[nodiscard]] static int ShownCount(); // dialogs asked for since the last Reset()
    // The folder the last dialog was to start in (a save dialog's: that of the name it proposes).
    [[nodiscard]] static QString LastFolder();
    static void Reset();
};

} // namespace velmor2::gui
