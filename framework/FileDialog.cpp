/*
 * Puts a script of prepared answers in front of Qt's static file dialogs. Both entry points first
 * note the start folder, then ask Answered(), and go on to QFileDialog only when it returns false.
 * The script and the last folder are function-local statics, shared by every caller in the
 * process, so they carry over between calls until Reset().
 */
#include "framework/FileDialog.h"

#include "framework/ScriptedAnswers.h"

#include <QFileDialog>

#include <algorithm>
#include <utility>

namespace velmor2::gui
{

namespace
{
using Answer = std::pair<QString, QString>; // file name, filter

ScriptedAnswers<Answer>& Script()
{
    static ScriptedAnswers<Answer> script;
    return script;
}
QString& LastOpenFolder()
{
    static QString folder;
    return folder;
}

// True with the answer when a test has decided for the dialog.
bool Answered(const QString& caption, QString& name, QString* selectedFilter)
{
    if (const auto answer = Script().Take(caption))
    {
        name = answer->first;
        // An answer without a filter leaves the caller's variable as it was, so a preselected
        // filter reads back unchanged.
        if (selectedFilter != nullptr && !answer->second.isEmpty())
            *selectedFilter = answer->second;
        return true;
    }
    if (Script().Unattended())
    {
        // An empty name is also what Qt returns on cancel, so callers need no separate case.
        name.clear();
        return true;
    }
    return false;
}
} // namespace

QString FileDialog::GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                                    QString* selectedFilter, const QString& folder)
{
    LastOpenFolder() = folder;
    QString name;
    if (Answered(caption, name, selectedFilter))
        return name;
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                    const QString& filter, QString* selectedFilter)
{
    const qsizetype slash = proposedName.lastIndexOf(QLatin1Char('/'));
    // "/tmp/a.ird" has its last slash at 4 and gives "/tmp"; "/a.ird" has it at 0, and the minimum
    // of 1 keeps "/" from becoming empty.
    LastOpenFolder() = slash < 0 ? QString() : proposedName.left(std::max<qsizetype>(slash, 1));
    QString name;
    if (Answered(caption, name, selectedFilter))
        return name;
    return QFileDialog::getSaveFileName(parent, caption, proposedName, filter, selectedFilter);
}

void FileDialog::SetNextFileName(const QString& name, const QString& filter)
{
    Script().Queue({name, filter});
}

void FileDialog::SetUnattended(bool on)
{
    Script().SetUnattended(on);
}

int FileDialog::ShownCount()
{
    return static_cast<int>(Script().Asked().size());
}

QString FileDialog::LastFolder()
{
    return LastOpenFolder();
}

void FileDialog::Reset()
{
    Script().Forget();
    LastOpenFolder().clear();
}

} // namespace velmor2::gui
