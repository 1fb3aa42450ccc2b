#pragma once
// View > Messages: the messages the status bar showed in this run, each with its time, oldest
// first, so one that went by or was cut short can be read again (and copied).
#include <QDialog>
#include <QStringList>

class CMessagesDlg : public QDialog
{
    Q_OBJECT

  public:
    // `lines`: "12:04:31  A copy of the received list is kept in ...", oldest first.
    explicit CMessagesDlg(const QStringList& lines, QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Messages");
};
