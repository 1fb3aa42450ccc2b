#include "framework/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace velmor2::gui
{

namespace
{
struct State
{
    QQueue<std::pair<QString, QString>> names; // file name, filter
    bool unattended = false;
    int shown = 0;
};

State& TheState()
{
    static State state;
    return state;
}

// True with the answer when a test has decided for the dialog.
bool Answered(QString& name, QString* selectedFilter)
{
    State& s = TheState();
    ++s.shown;
    if (!s.names.isEmpty())
    {
        auto [answer, filter] = s.names.dequeue();
        name = answer;
        if (selectedFilter != nullptr && !filter.isEmpty())
            *selectedFilter = filter;
        return true;
    }
    if (s.unattended)
    {
        name.clear();
        return true;
    }
    return false;
}
} // namespace

QString FileDialog::GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                                   QString* selectedFilter)
{
    QString name;
    if (Answered(name, selectedFilter))
        return name;
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, selectedFilter);
}

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                    const QString& filter, QString* selectedFilter)
{
    QString name;
    if (Answered(name, selectedFilter))
        return name;
    return QFileDialog::getSaveFileName(parent, caption, proposedName, filter, selectedFilter);
}

void FileDialog::SetNextFileName(const QString& name, const QString& filter)
{
    TheState().names.enqueue({name, filter});
}

void FileDialog::SetUnattended(bool on)
{
    TheState().unattended = on;
}

int FileDialog::ShownCount()
{
    return TheState().shown;
}

void FileDialog::Reset()
{
    TheState().names.clear();
    TheState().shown = 0;
}

} // namespace velmor2::gui
