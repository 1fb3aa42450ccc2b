/*
 * Compares the controls' present values with a snapshot to tell whether the user changed anything.
 * Only the constructor and Shown take that snapshot. Store, Leave and the Enter key pass the real
 * work to the page's Record callbacks, so this class knows the controls but not the record behind
 * them.
 */
#include "pages/InfoFields.h"

#include "framework/MessageBox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmor2::gui
{

InfoFields::InfoFields(QList<QWidget*> controls, Record record, QObject* parent)
    : QObject(parent), controls_(std::move(controls)), record_(std::move(record))
{
    for (QWidget* control : controls_)
        control->installEventFilter(this);
    shownValues_ = Values();
}

QList<QVariant> InfoFields::Values() const
{
    QList<QVariant> values;
    for (const QWidget* control : controls_)
    {
        // One entry for each control of these three kinds, in the order of controls_, so two
        // snapshots compare place by place.
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            values.append(edit->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            values.append(combo->currentIndex());
        else if (const auto* box = qobject_cast<const QCheckBox*>(control))
            values.append(static_cast<int>(box->checkState())); // "Selected" has a third state
    }
    return values;
}

void InfoFields::Shown(bool shown)
{
    shows_ = shown;
    // Taken from the controls as they stand, so the page fills them before it calls Shown; filled
    // afterwards, the new values would count as the user's changes.
    shownValues_ = Values();
    for (QWidget* control : controls_)
        control->setEnabled(shown);
}

bool InfoFields::Changed() const
{
    // A value typed and then typed back compares equal and is no change.
    return shows_ && Values() != shownValues_;
}

QString InfoFields::LeaveQuestion(const QString& record)
{
    return QCoreApplication::translate("InfoFields", "Update %1 with the changed fields?").arg(record);
}

bool InfoFields::Store()
{
    return !Changed() || record_.store();
}

bool InfoFields::Leave(QWidget* parent)
{
    if (!Changed())
        return true;
    switch (MessageBox::AskYesNoCancel(parent, LeaveQuestion(record_.name())))
    {
    case QMessageBox::Yes:
        // A refused value gives false, and the page stays with the record.
        return record_.store();
    case QMessageBox::No:
        record_.reshow();
        return true;
    default:
        return false;
    }
}

bool InfoFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both keys are taken even when no record is shown, so they never reach the control.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            // Enter is Update: it stores the fields whether or not they changed.
            if (shows_)
                record_.store();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString RecordName(const QString& kind, const QString& name)
{
    return name.isEmpty() ? QCoreApplication::translate("InfoFields", "the unnamed %1").arg(kind)
                          : QStringLiteral("%1 %2").arg(kind, name);
}

bool ConfirmDelete(QWidget* parent, const QString& question)
{
    return MessageBox::Show(parent, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                            QMessageBox::Question) == QMessageBox::Yes;
}

void RestoreSelection(QAbstractItemView* list, const QItemSelection& deselected)
{
    QItemSelectionModel* model = list->selectionModel();
    if (deselected.isEmpty())
    {
        model->clearSelection();
        return;
    }
    // The first index is enough: Rows widens it to its whole row. Where several rows were
    // deselected, only the first one's row comes back.
    const QModelIndex previous = deselected.indexes().front();
    model->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace velmor2::gui
