/*
 * Puts up message boxes, or answers them from a script without showing them. Show and the public
 * Choose both end in the private Choose, while ShowModeless has a path of its own. Each path asks
 * the script first for a queued answer, then whether boxes are unattended, and only then makes a
 * real box. The script is one object for the whole process, so answers and recorded texts carry
 * over from one caller to the next until cleared.
 */
#include "framework/MessageBox.h"

#include "framework/ScriptedAnswers.h"
#include <QAbstractButton>

#include <QApplication>

namespace velmor2::gui
{

namespace
{
ScriptedAnswers<MessageBox::Button>& Script()
{
    static ScriptedAnswers<MessageBox::Button> script;
    return script;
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
    // The flags decide which buttons the box creates; their order on screen comes from the
    // platform style, not from the list.
    Buttons standard;
    for (const auto& [button, label] : buttons)
        standard |= button;
    return Choose(parent, text, buttons, defaultButton, icon, standard);
}

MessageBox::Button MessageBox::Choose(QWidget* parent, const QString& text,
                                      const QList<QPair<Button, QString>>& labels, Button defaultButton,
                                      QMessageBox::Icon icon, Buttons buttons)
{
    // This must come before the unattended test, because Take also records the text, even for a
    // box that is then shown.
    if (const auto answer = Script().Take(text))
        return *answer;
    if (Script().Unattended())
        return defaultButton;

    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    // The buttons exist only once the box is built, so their texts are replaced afterwards. Show
    // passes no labels and keeps the standard texts.
    for (const auto& [button, label] : labels)
        box.button(button)->setText(label);
    box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

QMessageBox* MessageBox::ShowModeless(QWidget* parent, const QString& text, std::function<void()> dismissed)
{
    // Which answer was queued makes no difference here; its presence alone counts as dismissal.
    if (Script().Take(text) || Script().Unattended())
    {
        if (dismissed)
            dismissed();
        return nullptr;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, parent);
    // The box deletes itself once closed, so a caller must not use the returned pointer after that
    // without guarding it.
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

void MessageBox::ClearShown()
{
    // This also drops answers still queued, so it must come before SetNextAnswer, not after it.
    Script().Forget();
}

} // namespace velmor2::gui
