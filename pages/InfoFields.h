#pragma once
// The "Info" controls of a page: whether they show a record, whether the user has changed them
// since it was shown, and what leaving that record with unstored changes comes to. Both pages
// follow the same rules: Enter in a control stores the fields as the page's Update does, and
// nothing typed is dropped without the user's word.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QAbstractItemView;
class QItemSelection;
class QWidget;

namespace velmor2::gui
{

class InfoFields : public QObject
{
  public:
    // What the page does with the record shown: its name for the question (see RecordName),
    // storing the controls into it as Update does (false when a value is refused, its message
    // shown), and showing its stored values again.
    struct Record
    {
        std::function<QString()> name;
        std::function<bool()> store;
        std::function<void()> reshow;
    };

    // `controls`: the edit boxes, drop-down lists and check boxes that hold the record's values.
    // Enter in one of them stores them.
    InfoFields(QList<QWidget*> controls, Record record, QObject* parent);

    // The controls now show the stored values of a record; with `shown` false they show none and
    // take no input.
    void Shown(bool shown);
    [[nodiscard]] bool ShowsRecord() const { return shows_; }
    // A record is shown and the controls differ from its values as shown.
    [[nodiscard]] bool Changed() const;
    // Stores changed controls; false when a value is refused.
    bool Store();

    // Before the page leaves the record with changed controls, asks what becomes of the changes:
    // Yes stores them, No drops them (the stored values show again), Cancel keeps them. True when
    // the page may leave the record.
    bool Leave(QWidget* parent);

    static QString LeaveQuestion(const QString& record);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QList<QVariant> Values() const;

    QList<QWidget*> controls_;
    Record record_;
    QList<QVariant> shownValues_;
    bool shows_ = false;
};

// "program News 24" or "satellite Thor 0.8°W"; a record without a name is "the unnamed program".
[[nodiscard]] QString RecordName(const QString& kind, const QString& name);

// Yes or No, No the default: a delete asks before it takes something away.
[[nodiscard]] bool ConfirmDelete(QWidget* parent, const QString& question);

// Puts back the selection that `deselected` held, after the page refused a change of record.
void RestoreSelection(QAbstractItemView* list, const QItemSelection& deselected);

} // namespace velmor2::gui
