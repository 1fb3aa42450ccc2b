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
    // `controls`: the edit boxes, drop-down lists and check boxes that hold the record's values.
    // `enter`: what Enter in one of them does (the page's Update).
    InfoFields(QList<QWidget*> controls, std::function<void()> enter, QObject* parent);

    // The controls now show the stored values of a record; with `shown` false they show none and
    // take no input.
    void Shown(bool shown);
    [[nodiscard]] bool ShowsRecord() const { return shows_; }
    // A record is shown and the controls differ from its values as shown.
    [[nodiscard]] bool Changed() const;

    // Before the page leaves the record named `record` (see RecordName) with changed controls,
    // asks what becomes of the changes. Yes stores them through `store`, which returns false when
    // a value is refused (its message has been shown); No drops them, `reshow` putting the stored
    // values back; Cancel keeps them. True when the page may leave the record.
    bool Leave(QWidget* parent, const QString& record, const std::function<bool()>& store,
               const std::function<void()>& reshow) const;

    static QString LeaveQuestion(const QString& record);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QList<QVariant> Values() const;

    QList<QWidget*> controls_;
    std::function<void()> enter_;
    QList<QVariant> shownValues_;
    bool shows_ = false;
};

// "program News 24" or "satellite Thor 0.8°W"; a record without a name is "the unnamed program".
[[nodiscard]] QString RecordName(const QString& kind, const QString& name);

// "1 transponder", "2 transponders".
[[nodiscard]] QString Counted(int count, const QString& singular, const QString& plural);

// Yes or No, No the default: a delete asks before it takes something away.
[[nodiscard]] bool ConfirmDelete(QWidget* parent, const QString& question);

// Puts back the selection that `deselected` held, after the page refused a change of record.
void RestoreSelection(QAbstractItemView* list, const QItemSelection& deselected);

} // namespace velmor2::gui
