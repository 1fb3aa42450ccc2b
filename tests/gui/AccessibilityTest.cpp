// What a screen reader learns through Qt's accessibility interfaces: a name for every control of
// the window, its pages and its dialogs, the labels that name the form's fields, which rows of a
// list are selected, which page tab is the selected one, and the channel number of each row.
#include "app/CAboutDlg.h"
#include "app/CMessagesDlg.h"
#include "app/CPrintListDlg.h"
#include "app/CReceivedListsDlg.h"
#include "app/CSheet.h"
#include "app/CUpdateTranspondersDlg.h"
#include "app/transfer/CPortSettingDlg.h"
#include "app/transfer/CReceiveDlg.h"
#include "app/transfer/CSendDlg.h"
#include "database/compare/DatabaseDiff.h"
#include "database/compare/Duplicates.h"
#include "framework/AccessibleComboBox.h"
#include "framework/AccessibleInterfaces.h"
#include "framework/AccessibleNames.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/DialogUnits.h"
#include "framework/FileDialog.h"
#include "framework/FormControls.h"
#include "framework/MessageBox.h"
#include "pages/CCompareDlg.h"
#include "pages/CDuplicatesDlg.h"
#include "pages/CNameDlg.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "pages/CProgramInfoDlg.h"
#include "pages/CRemoveUnusedDlg.h"
#include "pages/CRenameManyDlg.h"
#include "pages/CTransponderInfoDlg.h"
#include "pages/ChannelNumberDelegate.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"
#include "tests/support/DialogDriver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;

// Roles a user works or reads item by item; any focusable object counts too.
const std::set<QAccessible::Role> kInteractiveRoles = {
    QAccessible::PushButton,   QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::SpinBox,   QAccessible::Slider,      QAccessible::List,
    QAccessible::ListItem,     QAccessible::Table,     QAccessible::Cell,        QAccessible::Tree,
    QAccessible::TreeItem,     QAccessible::PageTab,   QAccessible::PageTabList, QAccessible::MenuBar,
    QAccessible::MenuItem,     QAccessible::PopupMenu, QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
    QAccessible::ToolBar,
};

// A name a speech synthesiser says as words: "- >" is only punctuation.
bool Speakable(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The object name of the control, or of the nearest object above it that has one, with what the
// control is: enough to find it in the code.
QString Describe(QAccessibleInterface* iface)
{
    QString path;
    for (QAccessibleInterface* i = iface; i != nullptr; i = i->parent())
    {
        const QObject* object = i->object();
        if (object != nullptr && !object->objectName().isEmpty())
        {
            path = object->objectName();
            if (i != iface)
                path += QStringLiteral(" > ...");
            break;
        }
    }
    const QObject* object = iface->object();
    return QStringLiteral("%1 (%2, role 0x%3, name \"%4\")")
        .arg(path.isEmpty() ? QStringLiteral("<no object name>") : path,
             object != nullptr ? QString::fromLatin1(object->metaObject()->className())
                               : QStringLiteral("item"))
        .arg(static_cast<int>(iface->role()), 0, 16)
        .arg(iface->text(QAccessible::Name));
}

// The label relation's text, as AT-SPI hands it on ("labelled by"); a screen reader prefers it to
// the name.
QString LabelOf(QAccessibleInterface* iface)
{
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// What a screen reader reads as a drop-down list's value: the list's text, or its edit field's
// when it is editable.
QString ReadValue(QAccessibleInterface* iface)
{
    QAccessibleTextInterface* text = iface->textInterface();
    for (int i = 0; text == nullptr && i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i); child->role() == QAccessible::EditableText)
            text = child->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
}

// Every interactive or focusable object under `root` that a screen reader could not name.
void CollectUnnamed(QAccessibleInterface* iface, QStringList& unnamed, std::set<QAccessibleInterface*>& seen)
{
    if (iface == nullptr || !seen.insert(iface).second)
        return;
    if (iface->role() == QAccessible::Separator)
        return;
    // An empty cell right of a row's first one is blank, as it shows.
    const QAccessibleTableCellInterface* cell = iface->tableCellInterface();
    const bool blankCell =
        cell != nullptr && cell->columnIndex() > 0 && iface->text(QAccessible::Name).isEmpty();
    if ((iface->state().focusable || kInteractiveRoles.count(iface->role()) != 0) && !blankCell)
    {
        if (!Speakable(iface->text(QAccessible::Name)))
            unnamed.append(Describe(iface));
        // A drop-down list is read by its name and its value.
        else if (const auto* combo = qobject_cast<const QComboBox*>(iface->object());
                 combo != nullptr && ReadValue(iface) != combo->currentText())
            unnamed.append(Describe(iface) + QStringLiteral(" has a value a screen reader cannot read"));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        CollectUnnamed(iface->child(i), unnamed, seen);
}

QStringList Unnamed(QObject* root)
{
    QStringList unnamed;
    std::set<QAccessibleInterface*> seen;
    CollectUnnamed(QAccessible::queryAccessibleInterface(root), unnamed, seen);
    return unnamed;
}

QAccessibleInterface* Iface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The interface made anew. Offscreen, Qt has no platform accessibility, so the interfaces it keeps
// are not told that a list was filled again; with a screen reader attached they are.
QAccessibleInterface* FreshIface(QObject* object)
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Iface(object)));
    return Iface(object);
}

// The text events a drop-down list tells while this lives, as a screen reader attached is told
// them: each insertion with the text selected at the time (a screen reader speaks an insertion
// that is selected).
class TextEvents
{
  public:
    TextEvents()
    {
        gui::AccessibleComboBox::ObserveEvents([this](QAccessibleEvent& event) { Record(event); });
    }
    ~TextEvents() { gui::AccessibleComboBox::ObserveEvents({}); }
    TextEvents(const TextEvents&) = delete;
    TextEvents& operator=(const TextEvents&) = delete;

    [[nodiscard]] QStringList Told() const { return told_; }

  private:
    void Record(QAccessibleEvent& event)
    {
        switch (event.type())
        {
        case QAccessible::TextInserted:
        {
            const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
            int start = 0;
            int end = 0;
            QAccessibleTextInterface* text = event.accessibleInterface()->textInterface();
            if (text != nullptr && text->selectionCount() == 1)
                text->selection(0, &start, &end);
            told_.append(
                QStringLiteral("insert %1 \"%2\" selected \"%3\"")
                    .arg(inserted.changePosition())
                    .arg(inserted.textInserted(), text == nullptr ? QString() : text->text(start, end)));
            break;
        }
        case QAccessible::TextRemoved:
        {
            const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
            told_.append(
                QStringLiteral("remove %1 \"%2\"").arg(removed.changePosition()).arg(removed.textRemoved()));
            break;
        }
        default:
            told_.append(QStringLiteral("event 0x%1").arg(static_cast<int>(event.type()), 0, 16));
        }
    }

    QStringList told_;
};

// A control of one of the pages (0 "Satellite/Transponder", 1 "Group/Channel") and the name a
// screen reader says for it.
struct NamedControl
{
    int page;
    const char* control;
    const char* name;
};

class Accessibility : public Page2Test
{
  protected:
    CSheet& Sheet() const { return *Sheets().value(0); }
    CPage1& Page1() const { return Sheet().Page1(); }
    template <typename T = QWidget> T* Find(const NamedControl& c) const
    {
        const QWidget* page = c.page == 0 ? static_cast<const QWidget*>(&Page1()) : &Page();
        return page->findChild<T*>(QString::fromLatin1(c.control));
    }
};

TEST_F(Accessibility, EveryControlOfTheWindowAndBothPagesHasAName)
{
    Load();
    // A drop-down list without a choice is named all the same.
    Combo(1018)->setCurrentIndex(-1);
    EXPECT_EQ(Unnamed(&Frame()), QStringList());
    Sheet().SetActivePage(0);
    EXPECT_EQ(Unnamed(&Frame()), QStringList());
}

TEST_F(Accessibility, EveryContextMenuHasAName)
{
    Load();
    ClickRow(1016, 0);
    ClickRow(1017, 0);
    Sheet().SetActivePage(0);
    Page1().findChild<QTableWidget*>(gui::ControlName(1003))->selectRow(0);
    Page1().findChild<QTableWidget*>(gui::ControlName(1004))->selectRow(0);
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(List(1016)), static_cast<QAbstractItemView*>(List(1017)),
          Page1().findChild<QAbstractItemView*>(gui::ControlName(1003)),
          Page1().findChild<QAbstractItemView*>(gui::ControlName(1004))})
    {
        SCOPED_TRACE(list->objectName().toStdString());
        // The menu is read while it is open; some menus open in a loop of their own.
        QStringList unnamed{QStringLiteral("<no menu opened>")};
        QTimer::singleShot(0, list,
                           [&unnamed]
                           {
                               if (QWidget* menu = QApplication::activePopupWidget())
                               {
                                   unnamed = Unnamed(menu);
                                   menu->close();
                               }
                           });
        emit list->customContextMenuRequested(list->viewport()->rect().topLeft() + QPoint(4, 4));
        QApplication::processEvents();
        EXPECT_EQ(unnamed, QStringList());
    }
}

TEST_F(Accessibility, EveryControlOfEveryDialogHasAName)
{
    Load();
    CVelmor2Doc before;
    FillStandard(before);
    PutService(before, 4, 1, "Old E");
    const DatabaseDiff diff = DiffDatabases(before, Doc());
    std::vector<ReceivedList> received(1);
    received[0].stamp = "2026-01-02 03:04:05";
    received[0].modelId = 0x00300005;
    received[0].readable = true;

    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"name", [] { return std::make_unique<CNameDlg>(21); }},
        {"transponder info", [] { return std::make_unique<CTransponderInfoDlg>(); }},
        {"program info",
         [this]
         {
             auto dialog = std::make_unique<CProgramInfoDlg>(Doc());
             dialog->PrepareForAdd();
             return dialog;
         }},
        {"compare",
         [&] { return std::make_unique<CCompareDlg>(diff, QStringLiteral("a.ird"), QStringLiteral("b")); }},
        {"received lists", [&] { return std::make_unique<CReceivedListsDlg>(received); }},
        {"no received list", [] { return std::make_unique<CReceivedListsDlg>(std::vector<ReceivedList>{}); }},
        {"about", [] { return std::make_unique<CAboutDlg>(); }},
        {"port settings", [this]
         { return std::make_unique<CPortSettingDlg>(app_->Link().port, std::vector<gui::SerialDevice>{}); }},
        {"receive", [this] { return std::make_unique<CReceiveDlg>(app_->Link()); }},
        {"send", [this] { return std::make_unique<CSendDlg>(app_->Link(), Doc()); }},
        {"messages",
         [] { return std::make_unique<CMessagesDlg>(QStringList{QStringLiteral("12:00 Ready")}); }},
        {"print list",
         [this] { return std::make_unique<CPrintListDlg>(Doc(), QStringLiteral("Print"), true); }},
        {"update transponders", [this] { return std::make_unique<CUpdateTranspondersDlg>(Doc()); }},
        {"duplicates", [this] { return std::make_unique<CDuplicatesDlg>(FindDuplicates(Doc().db)); }},
        {"remove unused", [this] { return std::make_unique<CRemoveUnusedDlg>(Doc().db); }},
        {"rename many", [this] { return std::make_unique<CRenameManyDlg>(Doc()); }},
    };
    for (const auto& [name, make] : dialogs)
    {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        EXPECT_EQ(Unnamed(dialog.get()), QStringList());
    }

    // "Move to Position" is made where it runs.
    QStringList moveDialog{QStringLiteral("<not opened>")};
    DialogRunner::SetNextDriver(
        [&moveDialog](QDialog& d)
        {
            moveDialog = Unnamed(&d);
            d.reject();
        });
    ClickRow(1016, 1);
    List(1016)->setFocus();
    QTest::keyClick(List(1016), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(moveDialog, QStringList());
}

// The labels beside the form's fields name them, the drop-down lists too; the check boxes that
// read "On" and the arrow buttons get names of their own.
TEST_F(Accessibility, TheFormsFieldsAreNamedByTheirLabels)
{
    Load();
    const NamedControl cases[] = {
        {0, "ctl1003", "Satellites"},
        {0, "ctl1004", "Transponders"},
        {0, "ctl1005", "Name"},
        {0, "ctl1007", "LNB Type"},
        {0, "ctl1008", "Diseqc Port"},
        {0, "ctl1009", "22 kHz"},
        {0, "ctl1010", "0/12 V"},
        {0, "ctl1011", "LNB Freq. High"},
        {0, "ctl1012", "LNB Freq. Low"},
        {0, "ctl1013", "Motor"},
        {0, "ctl1014", "Selected"},
        {1, "ctl1053", "TV/Radio List"},
        {1, "filter1016", "Find in the TV/Radio List"},
        {1, "satelliteFilter", "Satellite Filter"},
        {1, "scrambleFilter", "Scrambled Filter"},
        {1, "ctl1016", "TV/Radio List"},
        {1, "ctl1018", "Favorite Group"},
        {1, "filter1017", "Find in the Favorite Group"},
        {1, "ctl1017", "Favorite Group"},
        {1, "ctl1019", "Add to Favorite Group"},
        {1, "ctl1020", "Remove from Favorite Group"},
        {1, "ctl1005", "Name"},
        {1, "ctl1022", "Type"},
        {1, "ctl1026", "Age Limit"},
        {1, "ctl1027", "Audio Lang"},
        {1, "ctl1028", "Video PID"},
        {1, "ctl1029", "PCR PID"},
        {1, "ctl1030", "TText PID"},
        {1, "ctl1031", "Audio PID"},
        {1, "ctl1032", "Service ID"},
        {1, "ctl1033", "PMT"},
    };
    for (const NamedControl& c : cases)
    {
        SCOPED_TRACE(c.control);
        auto* control = Find(c);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Iface(control)->text(QAccessible::Name), QString::fromUtf8(c.name));
    }

    // Each field of "Program Info" is named by the label left of it, the port's by the one above.
    CProgramInfoDlg info(Doc());
    const std::pair<int, const char*> infoFields[] = {
        {1066, "Satellite"},  {1067, "Transponder"}, {1054, "Name"},      {1055, "Type"},
        {1056, "Age Limit"},  {1060, "Video PID"},   {1061, "Audio PID"}, {1062, "PCR PID"},
        {1063, "Service ID"}, {1064, "TText PID"},   {1065, "PMT"},
    };
    for (const auto& [id, name] : infoFields)
        EXPECT_EQ(Iface(Control(info, id))->text(QAccessible::Name), QString::fromLatin1(name)) << id;
    CPortSettingDlg port(app_->Link().port, {});
    EXPECT_EQ(Iface(Control(port, 1036))->text(QAccessible::Name), QStringLiteral("Port"));
    EXPECT_EQ(Iface(Control(port, 1037))->text(QAccessible::Name), QStringLiteral("Baud Rate"));
}

// A label names the control it stands before: the nearest one right of it on its line, or the
// one just under it; a label right before another label names a display, not a control.
TEST(AccessibleNames, ALabelNamesTheControlItStandsBefore)
{
    struct Case
    {
        const char* what;
        QRect label;
        QRect control;
        bool named;
    };
    const QRect control(100, 50, 80, 20);
    const Case cases[] = {
        {"left of it, on its line", {20, 55, 70, 10}, control, true},
        {"just above it", {100, 30, 40, 12}, control, true},
        {"above it, farther than a line", {100, 10, 40, 12}, control, false},
        {"below it", {100, 75, 40, 10}, control, false},
        {"right of it", {190, 55, 40, 10}, control, false},
        {"left of it, a line higher", {20, 25, 70, 10}, control, false},
    };
    // Each case also has a second label on the first one's line, far to the right: a label
    // beside another label still names the field under it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QWidget form;
        auto* label = new QLabel(QStringLiteral("Frequency"), &form);
        label->setGeometry(c.label);
        (new QLabel(QStringLiteral("Symbol Rate"), &form))->setGeometry(c.label.translated(300, 0));
        auto* edit = new QLineEdit(&form);
        edit->setGeometry(c.control);
        gui::NameFormControls(&form);
        EXPECT_EQ(label->buddy() == edit, c.named);
        EXPECT_EQ(Iface(edit)->text(QAccessible::Name), c.named ? QStringLiteral("Frequency") : QString());
    }

    // The nearest of two controls on the line; a label between them names the second; a display
    // (a label) between a label and a control keeps them apart.
    QWidget form;
    auto place = [&form](QWidget* w, int x, int y, int width)
    {
        w->setParent(&form);
        w->setGeometry(x, y, width, 20);
        return w;
    };
    auto* nameLabel = qobject_cast<QLabel*>(place(new QLabel(QStringLiteral("&Name")), 0, 0, 40));
    auto* name = place(new QLineEdit, 50, 0, 60);
    auto* typeLabel = place(new QLabel(QStringLiteral("Type")), 120, 0, 40);
    auto* type = place(new QComboBox, 170, 0, 60);
    auto* toneLabel = place(new QLabel(QStringLiteral("22 kHz")), 0, 40, 40);
    auto* tone = place(new QCheckBox(QStringLiteral("On")), 50, 40, 40);
    place(new QLabel(QStringLiteral("Satellite")), 0, 80, 40);
    place(new QLabel(QStringLiteral("Astra")), 50, 80, 40)->setObjectName(gui::ControlName(1068));
    auto* cas = place(new QCheckBox(QStringLiteral("CAS")), 100, 80, 40);
    auto* ok = place(new QPushButton(QStringLiteral("OK")), 50, 120, 40);
    place(new QLabel(QStringLiteral("Status")), 0, 120, 40);
    gui::NameFormControls(&form);
    EXPECT_EQ(nameLabel->buddy(), name);
    EXPECT_EQ(Iface(name)->text(QAccessible::Name), QStringLiteral("Name"));
    EXPECT_EQ(qobject_cast<QLabel*>(typeLabel)->buddy(), type);
    EXPECT_EQ(LabelOf(Iface(type)), QStringLiteral("Type"));
    // A check box is named by its own text; the label's text says what it switches.
    EXPECT_EQ(qobject_cast<QLabel*>(toneLabel)->buddy(), tone);
    EXPECT_EQ(Iface(tone)->text(QAccessible::Name), QStringLiteral("22 kHz"));
    EXPECT_EQ(Iface(cas)->text(QAccessible::Name), QStringLiteral("CAS"));
    // A push button names itself.
    EXPECT_EQ(Iface(ok)->text(QAccessible::Name), QStringLiteral("OK"));
}

// Qt 6.4 offers no selection interface for item views; a screen reader reads the selection
// through the table interface and the Selected state of each row.
TEST_F(Accessibility, AScreenReaderLearnsWhichRowsAreSelected)
{
    Load();
    ClickRow(1016, 1);
    QTest::mouseClick(List(1016)->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      List(1016)->visualItemRect(List(1016)->item(3)).center());
    QAccessibleInterface* list = Iface(List(1016));
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>({1, 3}));
    EXPECT_EQ(list->tableInterface()->selectedRowCount(), 2);
    for (int row = 0; row < List(1016)->count(); ++row)
    {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->state().selected, row == 1 || row == 3) << row;
        EXPECT_TRUE(cell->state().selectable);
    }
    // A filter that hides a selected row takes it out of the selection.
    Type(Page().findChild<QLineEdit*>(QStringLiteral("filter1016")), QStringLiteral("D"));
    EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>({3}));

    // The satellite list on the other page.
    Sheet().SetActivePage(0);
    auto* satellites = Page1().findChild<QTableWidget*>(gui::ControlName(1003));
    satellites->selectRow(2);
    EXPECT_EQ(Iface(satellites)->tableInterface()->selectedRows(), QList<int>({2}));
}

// The page tab showing reports itself Selected (that a change is told over AT-SPI is checked by
// the screen-reader test under X).
TEST_F(Accessibility, TheSelectedPageTabSaysSo)
{
    Load();
    QTabBar* tabs = Sheet().tabBar();
    QAccessibleInterface* bar = Iface(tabs);
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->childCount(), 2);
    auto tabState = [bar](int index) { return bar->child(index)->state(); };
    EXPECT_EQ(bar->child(0)->role(), QAccessible::PageTab);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), QString::fromLatin1(CPage1::kCaption));
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), QString::fromLatin1(CPage2::kCaption));
    EXPECT_FALSE(tabState(0).selected);
    EXPECT_TRUE(tabState(1).selected);
    EXPECT_TRUE(tabState(0).selectable);
    EXPECT_EQ(bar->indexOfChild(bar->child(1)), 1);
    EXPECT_EQ(bar->child(1)->parent(), bar);

    Sheet().SetActivePage(0);
    EXPECT_TRUE(tabState(0).selected);
    EXPECT_FALSE(tabState(1).selected);
    // Pressing a tab through the interface shows its page.
    bar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Sheet().currentIndex(), 1);
    EXPECT_TRUE(tabState(1).selected);
}

// A row is read as it is drawn: its channel number, then its name; after a move the numbers are
// those of the new places.
TEST_F(Accessibility, ARowIsReadWithItsChannelNumber)
{
    Load();
    QListWidget* list = List(1016);
    auto rowName = [list](int row)
    { return FreshIface(list)->tableInterface()->cellAt(row, 0)->text(QAccessible::Name); };
    EXPECT_EQ(rowName(0), QStringLiteral("1  [A]"));
    EXPECT_EQ(rowName(4), QStringLiteral("5  [E]"));
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(rowName(row), gui::ChannelNumberDelegate::RowText(list->model()->index(row, 0))) << row;

    ClickRow(1016, 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(rowName(0), QStringLiteral("1  [B]"));
    EXPECT_EQ(rowName(1), QStringLiteral("2  [A]"));
    // The favourite group's rows too, numbered in the group.
    EXPECT_EQ(FreshIface(List(1017))->tableInterface()->cellAt(2, 0)->text(QAccessible::Name),
              QStringLiteral("3  [C]"));
}

// A drop-down list is named by its label and read by its value: its text, selected as a whole as
// the choice it is, the caret after it; an editable one's value is its edit field's text. Its
// actions open the list (which it tells as expanded) and take the focus.
TEST_F(Accessibility, ADropDownListIsReadByItsValue)
{
    Load();
    ClickRow(1016, 1);
    Sheet().SetActivePage(0);
    Page1().findChild<QTableWidget*>(gui::ControlName(1003))->selectRow(0);
    Sheet().SetActivePage(1);
    const NamedControl cases[] = {
        {0, "ctl1007", "LNB Type"},
        {0, "ctl1008", "Diseqc Port"},
        {1, "ctl1053", "TV/Radio List"},
        {1, "ctl1026", "Age Limit"},
        {1, "satelliteFilter", "Satellite Filter"},
        {1, "ctl1018", "Favorite Group"},
    };
    for (const NamedControl& c : cases)
    {
        SCOPED_TRACE(c.control);
        Sheet().SetActivePage(c.page);
        auto* combo = Find<QComboBox>(c);
        ASSERT_NE(combo, nullptr);
        const QString value = combo->currentText();
        ASSERT_FALSE(value.isEmpty());
        QAccessibleInterface* list = Iface(combo);
        EXPECT_EQ(list->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(list->text(QAccessible::Value), value);
        QAccessibleTextInterface* text = list->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), value.size());
        EXPECT_EQ(text->text(0, text->characterCount()), value);
        ASSERT_EQ(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, static_cast<int>(value.size())));
        EXPECT_EQ(text->cursorPosition(), value.size());
        // Each character stands in the list's box, where a reader's pointer finds it again.
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        const QRect last = text->characterRect(text->characterCount() - 1);
        EXPECT_TRUE(box.contains(last))
            << last.x() << "," << last.y() << " " << last.width() << "x" << last.height();
        EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
        // The opened list is its first child, opened and closed by the list's action.
        EXPECT_EQ(list->child(0), Iface(combo->view()));
        EXPECT_TRUE(list->state().expandable);
        EXPECT_FALSE(list->state().expanded);
        EXPECT_FALSE(list->state().editable);
        list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(combo->view()->isVisible());
        EXPECT_TRUE(list->state().expanded);
        list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(combo->view()->isVisible());
        // A screen reader can put the focus on it.
        list->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(QApplication::focusWidget(), combo);
    }

    // Without a choice there is no text and nothing selected.
    Combo(1018)->setCurrentIndex(-1);
    QAccessibleTextInterface* empty = Iface(Combo(1018))->textInterface();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->characterCount(), 0);
    EXPECT_EQ(empty->selectionCount(), 0);

    // The port is typed: its edit field, the list's second child, holds the value and tells it.
    CPortSettingDlg port(app_->Link().port, {});
    auto* typed = Control<QComboBox>(port, 1036);
    ASSERT_TRUE(typed->isEditable());
    typed->setEditText(QStringLiteral("/dev/ttyUSB7"));
    QAccessibleInterface* portList = Iface(typed);
    EXPECT_TRUE(portList->state().editable);
    EXPECT_EQ(portList->textInterface(), nullptr);
    EXPECT_EQ(portList->text(QAccessible::Value), QStringLiteral("/dev/ttyUSB7"));
    ASSERT_EQ(portList->childCount(), 2);
    EXPECT_EQ(portList->child(1), Iface(typed->lineEdit()));
    EXPECT_EQ(ReadValue(portList), QStringLiteral("/dev/ttyUSB7"));
}

// A change of choice is told as the list's text replaced: the new value goes in, selected, then
// the old one goes; a change that leaves the text as it was tells nothing, and an editable list
// leaves the telling to its edit field.
TEST(AccessibleComboBox, AChangeOfChoiceIsToldAsItsTextReplaced)
{
    gui::InstallAccessibleInterfaces();
    struct Case
    {
        const char* what;
        QStringList items;
        int from;
        std::function<void(QComboBox&)> change;
        QStringList told;
    };
    const auto down = [](QComboBox& combo) { QTest::keyClick(&combo, Qt::Key_Down); };
    const Case cases[] = {
        {"the next entry, by the keyboard",
         {QStringLiteral("Standard"), QStringLiteral("Universal")},
         0,
         down,
         {QStringLiteral("insert 0 \"Universal\" selected \"Universal\""),
          QStringLiteral("remove 9 \"Standard\"")}},
        {"one character for another",
         {QStringLiteral("0"), QStringLiteral("1")},
         0,
         down,
         {QStringLiteral("insert 0 \"1\" selected \"1\""), QStringLiteral("remove 1 \"0\"")}},
        {"a choice where there was none",
         {QStringLiteral("A"), QStringLiteral("B")},
         -1,
         [](QComboBox& combo) { combo.setCurrentIndex(1); },
         {QStringLiteral("insert 0 \"B\" selected \"B\"")}},
        {"no choice any more",
         {QStringLiteral("A"), QStringLiteral("B")},
         0,
         [](QComboBox& combo) { combo.setCurrentIndex(-1); },
         {QStringLiteral("remove 0 \"A\"")}},
        {"an entry of the same text", {QStringLiteral("Port 1"), QStringLiteral("Port 1")}, 0, down, {}},
        {"the text of the entry chosen",
         {QStringLiteral("Off"), QStringLiteral("On")},
         0,
         [](QComboBox& combo) { combo.setItemText(0, QStringLiteral("Of")); },
         {QStringLiteral("insert 0 \"Of\" selected \"Of\""), QStringLiteral("remove 2 \"Off\"")}},
        {"an editable list",
         {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1")},
         0,
         [](QComboBox& combo)
         {
             combo.setEditable(true);
             QTest::keyClick(&combo, Qt::Key_Down);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QComboBox combo;
        combo.addItems(c.items);
        combo.setCurrentIndex(c.from);
        // A screen reader has the list's interface once it has seen the list.
        ASSERT_NE(Iface(&combo), nullptr);
        const TextEvents events;
        c.change(combo);
        EXPECT_EQ(events.Told(), c.told);
    }
}

// The message boxes and file dialogs are Qt's own, walked as the editor shows them: an error, a
// question, a question with buttons of its own texts, the open and the save dialog.
TEST_F(Accessibility, EveryMessageBoxAndFileDialogHasAName)
{
    Load();
    struct Shown
    {
        Shown()
        {
            gui::MessageBox::SetUnattended(false);
            gui::FileDialog::SetUnattended(false);
        }
        ~Shown()
        {
            gui::MessageBox::SetUnattended(true);
            gui::FileDialog::SetUnattended(true);
        }
    } shown;
    struct Window
    {
        const char* what;
        std::function<void()> open;
        QStringList lists; // the names of its drop-down lists
    };
    const QStringList fileLists{QStringLiteral("Look in:"), QStringLiteral("Files of type:")};
    const Window windows[] = {
        {"error",
         [this]
         {
             gui::MessageBox::Show(&Frame(), QStringLiteral("x.ird is not a channel list."), QMessageBox::Ok,
                                   QMessageBox::Ok, QMessageBox::Critical);
         },
         {}},
        {"question",
         [this] { gui::MessageBox::AskYesNoCancel(&Frame(), QStringLiteral("Save the changes?")); },
         {}},
        {"choice",
         [this]
         {
             gui::MessageBox::Choose(&Frame(), QStringLiteral("Restore the changes?"),
                                     {{QMessageBox::Yes, QStringLiteral("Restore")},
                                      {QMessageBox::No, QStringLiteral("Discard")}},
                                     QMessageBox::Yes);
         },
         {}},
        // The file dialogs' lists are named by the labels beside them.
        {"open", [this] { Command(gui::Cmd::FileOpen)->trigger(); }, fileLists},
        {"save as", [this] { Command(gui::Cmd::FileSaveAs)->trigger(); }, fileLists},
    };
    for (const Window& w : windows)
    {
        SCOPED_TRACE(w.what);
        QStringList unnamed{QStringLiteral("<not opened>")};
        QStringList lists;
        QTimer::singleShot(0, &Frame(),
                           [&]
                           {
                               auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                               if (window == nullptr)
                                   return;
                               unnamed = Unnamed(window);
                               for (QComboBox* list : window->findChildren<QComboBox*>())
                                   lists.append(Iface(list)->text(QAccessible::Name));
                               window->reject();
                           });
        w.open();
        EXPECT_EQ(unnamed, QStringList());
        EXPECT_EQ(lists, w.lists);
    }
}

} // namespace
} // namespace velmor2::test
