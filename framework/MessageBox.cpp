#include "framework/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QQueue>

namespace velmor2::gui
{

namespace
{
struct State
{
    QQueue<MessageBox::Button> answers;
    bool unattended = false;
    QStringList shown;
};

State& TheState()
{
    static State state;
    return state;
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
    Buttons standard;
    for (const auto& [button, label] : buttons)
        standard |= button;
    return Choose(parent, text, buttons, defaultButton, icon, standard);
}

MessageBox::Button MessageBox::Choose(QWidget* parent, const QString& text,
                                      const QList<QPair<Button, QString>>& labels, Button defaultButton,
                                      QMessageBox::Icon icon, Buttons buttons)
{
    State& s = TheState();
    s.shown.append(text);
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (s.unattended)
        return defaultButton;

    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    for (const auto& [button, label] : labels)
        box.button(button)->setText(label);
    box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

QMessageBox* MessageBox::ShowModeless(QWidget* parent, const QString& text, std::function<void()> dismissed)
{
    State& s = TheState();
    s.shown.append(text);
    if (!s.answers.isEmpty() || s.unattended)
    {
        if (!s.answers.isEmpty())
            s.answers.dequeue();
        if (dismissed)
            dismissed();
        return nullptr;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                                parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QObject::connect(box, &QMessageBox::finished, box, [dismissed = std::move(dismissed)](int) {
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
    TheState().answers.enqueue(answer);
}

void MessageBox::SetUnattended(bool on)
{
    TheState().unattended = on;
}

QStringList MessageBox::Shown()
{
    return TheState().shown;
}

void MessageBox::ClearShown()
{
    TheState().shown.clear();
    TheState().answers.clear();
}

} // namespace velmor2::gui
