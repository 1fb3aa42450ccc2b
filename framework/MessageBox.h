#pragma once
// Every message box of the editor goes through here, so a test can answer a box before it
// appears and no test ever waits on a modal window.
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace velmor2::gui
{

class MessageBox
{
  public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    // A box with the application title as caption. Returns the button chosen.
    static Button Show(QWidget* parent, const QString& text, Buttons buttons = QMessageBox::Ok,
                       Button defaultButton = QMessageBox::Ok, QMessageBox::Icon icon = QMessageBox::NoIcon);
    // The editor's fixed messages: an OK button and no icon.
    static void Information(QWidget* parent, const QString& text);
    // What the user asked for that cannot be done as things are ("Select Left"): OK, the warning icon.
    static void Warning(QWidget* parent, const QString& text);
    // A failure (a list that cannot be taken, a copy that cannot be kept): OK, the error icon.
    static void Error(QWidget* parent, const QString& text);
    // A file that cannot be used: an error that names the file (as "PATH:" above the reason, unless
    // the reason names it already).
    static void FileError(QWidget* parent, const QString& path, const QString& reason);
    // A box that holds nobody: `dismissed` runs once it is closed, or at once when a test answered
    // it in advance or boxes are unattended (then no box is made and nullptr comes back).
    static QMessageBox* ShowModeless(QWidget* parent, const QString& text, std::function<void()> dismissed);
    // Yes / No / Cancel, Yes the default, with the warning icon.
    static Button AskYesNoCancel(QWidget* parent, const QString& text);
    // A question whose standard buttons carry texts of their own ("Restore", "Discard"); the
    // button chosen is told by its standard value.
    static Button Choose(QWidget* parent, const QString& text, const QList<QPair<Button, QString>>& buttons,
                         Button defaultButton, QMessageBox::Icon icon = QMessageBox::Question);

    // --- For tests ---------------------------------------------------------------------------
    // The next box returns `answer` at once without being shown.
    static void SetNextAnswer(Button answer);
    // While on, a box with no answer waiting is not shown either: it returns its default button.
    static void SetUnattended(bool on);
    // The texts of the boxes since the last ClearShown(), shown or answered in advance, and their
    // icons.
    [[nodiscard]] static QStringList Shown();
    [[nodiscard]] static QList<QMessageBox::Icon> ShownIcons();
    static void ClearShown();

  private:
    static Button Choose(QWidget* parent, const QString& text, const QList<QPair<Button, QString>>& labels,
                         Button defaultButton, QMessageBox::Icon icon, Buttons buttons);
};

} // namespace velmor2::gui
