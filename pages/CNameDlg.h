#pragma once
// The "Name" dialog (140): one name of at most 16 characters, for a new satellite and for adding
// or renaming a favourite group.
//
// Use:
//     CNameDlg dialog(velmor2::kGroupNameSize, this);   // the stored bytes the field holds
//     dialog.name = currentName;                         // preset text, empty by default
//     if (dialog.DoModal() == QDialog::Accepted)
//         doc.AddGroup(dialog.nameBytes);                // the bytes as the receiver stores them
//
// DoModal runs through DialogRunner, so tests work the dialog with DialogRunner::SetNextDriver.
// Controls: edit "ctl1005", OK "ctl1", Cancel "ctl2"; the dialog itself is "dlg140".
#include <QDialog>
#include <QString>

#include <string>

class QLineEdit;

class CNameDlg : public QDialog
{
    Q_OBJECT

  public:
    // `maxBytes`: the stored bytes of the name field this dialog fills ("°" takes two). At most
    // 16 characters can be entered whatever the field, and never more than the field holds.
    explicit CNameDlg(int maxBytes = kMaxChars, QWidget* parent = nullptr);

    static constexpr int kMaxChars = 16;
    static constexpr const char* kCaption = QT_TR_NOOP("Name");

    // The name text: shown when the dialog opens, read back on OK.
    QString name;
    // After OK: `name` as stored bytes, within the byte limit.
    std::string nameBytes;

    // Shows `name`, runs the dialog; QDialog::Accepted after a valid OK.
    int DoModal();

    [[nodiscard]] int MaxBytes() const { return maxBytes_; }
    // Characters that can be typed: 16, or fewer when the field holds fewer bytes.
    [[nodiscard]] int MaxChars() const;
    [[nodiscard]] QLineEdit* NameEdit() const { return edit_; }

    // OK: the name is checked and taken, or a message says why not and the dialog stays open.
    void accept() override;

  private:
    int maxBytes_;
    QLineEdit* edit_;
};
