/*
 * Shows the lines handed to it in a read-only text box with a Close button. The constructor joins
 * them into one text and does not look at them again, so a message that comes while the dialog is
 * open does not appear in it.
 */
#include "app/CMessagesDlg.h"

#include "framework/CommandIds.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

CMessagesDlg::CMessagesDlg(const QStringList& lines, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgMessages"));
    setWindowTitle(QString::fromLatin1(kCaption));
    resize(640, 320);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("messageLog"));
    text->setAccessibleName(tr("Messages"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setPlainText(lines.isEmpty() ? tr("No messages yet.") : lines.join(QLatin1Char('\n')));
    // The latest message in view.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(velmor2::gui::ControlName(2));
    // Close has the reject role in a button box, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
