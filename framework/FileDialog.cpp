#include "framework/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace velmor2::gui
{

namespace
{
struct State
{
    QQueue<QString> names;
    bool unattended = false;
    int shown = 0;
};

State& TheState()
{
    static State state;
    return state;
}

// True with the answer when a test has decided for the dialog.
bool Answered(QString& name)
{
    State& s = TheState();
    ++s.shown;
    if (!s.names.isEmpty())
    {
        name = s.names.dequeue();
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

QString FileDialog::GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    QString name;
    if (Answered(name))
        return name;
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString FileDialog::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposedName,
                                    const QString& filter)
{
    QString name;
    if (Answered(name))
        return name;
    return QFileDialog::getSaveFileName(parent, caption, proposedName, filter);
}

void FileDialog::SetNextFileName(const QString& name)
{
    TheState().names.enqueue(name);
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
