/*
 * Shows the editor's message boxes, or answers them from a script without creating a window. The
 * blocking helpers all end in the private Choose, while ShowModeless follows its own path with the
 * same script. Either way the icon and text are recorded first, then a queued answer is used, then
 * the unattended switch is consulted, and only then is a real box built. The script and the icon
 * list are shared by the whole process, so what one caller queues or records stays until it is
 * used or cleared.
 */
#include "framework/MessageBox.h"

#include "framework/ScriptedAnswers.h"
#include <QAbstractButton>

#include <QApplication>
#include <QDir>

namespace velmor2::gui
{

namespace
{
ScriptedAnswers<MessageBox::Button>& Script()
{
    static ScriptedAnswers<MessageBox::Button> script;
    return script;
}
// Gets one entry for each text the script records, so the same index in ShownIcons() and Shown()
// means the same box.
QList<QMessageBox::Icon>& Icons()
{
    static QList<QMessageBox::Icon> icons;
    return icons;
}
} // namespace

MessageBox::Button MessageBox::Show(QWidget* parent, const QString& text, Buttons buttons,
                                    Button defaultButton, QMessageBox::Icon icon)
{
    return Choose(parent, text, {}, defaultButton, icon, buttons);
}

MessageBox::Button MessageBox::Choose(QWidget* parent, const QString& text,
                                      const QList<QPair<Button, QString>>& buttons, Button defaultButton,
                                      QMessageBox::Icon icon)
{
    // The set of buttons comes from the labels, so each labelled button exists when its text is
    // set later.
    Buttons standard;
    for (const auto& [button, label] : buttons)
        standard |= button;
    return Choose(parent, text, buttons, defaultButton, icon, standard);
}

MessageBox::Button MessageBox::Choose(QWidget* parent, const QString& text,
                                      const QList<QPair<Button, QString>>& labels, Button defaultButton,
                                      QMessageBox::Icon icon, Buttons buttons)
{
    Icons().append(icon);
    // Take comes before the unattended check because it also records the text, and so that a
    // queued answer wins over the default button.
    if (const auto answer = Script().Take(text))
        return *answer;
    if (Script().Unattended())
        return defaultButton;

    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    for (const auto& [button, label] : labels)
        box.button(button)->setText(label);
    box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

QMessageBox* MessageBox::ShowModeless(QWidget* parent, const QString& text, std::function<void()> dismissed)
{
    Icons().append(QMessageBox::NoIcon);
    // The answer's value is not used here: its presence alone counts as dismissal, and it is still
    // taken off the queue.
    if (Script().Take(text) || Script().Unattended())
    {
        if (dismissed)
            dismissed();
        return nullptr;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, parent);
    // The box deletes itself once closed, so a caller must not hold on to the returned pointer
    // beyond that without a guard such as QPointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QObject::connect(box, &QMessageBox::finished, box,
                     [dismissed = std::move(dismissed)](int)
                     {
                         if (dismissed)
                             dismissed();
                     });
    box->show();
    return box;
}

void MessageBox::Information(QWidget* parent, const QString& text)
{
    Show(parent, text);
}

void MessageBox::Warning(QWidget* parent, const QString& text)
{
    Show(parent, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
}

void MessageBox::Error(QWidget* parent, const QString& text)
{
    Show(parent, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
}

void MessageBox::FileError(QWidget* parent, const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Both spellings are looked for, as a reason may quote the path with either kind of separator.
    Error(parent,
          reason.contains(path) || reason.contains(shown) ? reason : shown + QStringLiteral(":\n") + reason);
}

MessageBox::Button MessageBox::AskYesNoCancel(QWidget* parent, const QString& text)
{
    return Show(parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Warning);
}

void MessageBox::SetNextAnswer(Button answer)
{
    Script().Queue(answer);
}

void MessageBox::SetUnattended(bool on)
{
    Script().SetUnattended(on);
}

QStringList MessageBox::Shown()
{
    return Script().Asked();
}

QList<QMessageBox::Icon> MessageBox::ShownIcons()
{
    return Icons();
}

void MessageBox::ClearShown()
{
    // This also drops queued answers not yet used, so a test queues its answers after this call;
    // the unattended switch stays as it was.
    Script().Forget();
    Icons().clear();
}

} // namespace velmor2::gui
