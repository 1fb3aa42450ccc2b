/*
 * Lists the received copies it is given in a table and hands back the path of the one selected.
 * The dialog takes over the vector and adds one row per entry in the same order, with no sorting
 * in the table, so a row number is an index into lists_. Open and a double-click both end in
 * accept(), after which Chosen() turns the current row into a path.
 */
#include "app/CReceivedListsDlg.h"

#include "database/model/ModelTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CReceivedListsDlg::CReceivedListsDlg(std::vector<velmor2::ReceivedList> lists, QWidget* parent)
    : QDialog(parent), lists_(std::move(lists))
{
    setObjectName(QStringLiteral("dlgReceivedLists"));
    setWindowTitle(tr("Received From Box"));
    auto* layout = new QVBoxLayout(this);
    const QString folder = QString::fromStdString(velmor2::ReceivedFolder());
    auto* intro = new QLabel(
        lists_.empty()
            ? tr("No list has been received from a box yet. The lists received are kept in %1.").arg(folder)
            : tr("The last %1 lists received from a box, kept in %2:")
                  .arg(velmor2::kReceivedKept)
                  .arg(folder),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("receivedLists"));
    list_->setAccessibleName(tr("Received Lists"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels(
        {tr("Received"), tr("Model"), tr("Satellites"), tr("Transponders"), tr("Services"), tr("Groups")});
    for (const velmor2::ReceivedList& l : lists_)
    {
        QStringList cells{QString::fromStdString(l.stamp),
                          QString::fromStdString(velmor2::ModelIdText(l.modelId))};
        // A copy that could not be read gets three cells in place of six. It still takes its row,
        // which keeps the rows in step with lists_.
        if (l.readable)
            cells << QString::number(l.satellites) << QString::number(l.transponders)
                  << QString::number(l.services) << QString::number(l.groups);
        else
            cells << tr("cannot be opened");
        auto* item = new QTreeWidgetItem(list_, cells);
        // Columns 0 and 1 are text; the counts from column 2 on are right-aligned so their digits
        // line up. The note of an unreadable copy stays on the left.
        for (int c = 2; c < cells.size() && l.readable; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first row starts as the current one, so Open has a choice to return without a click in
    // the table.
    if (!lists_.empty())
        list_->setCurrentItem(list_->topLevelItem(0));
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    open->setObjectName(QStringLiteral("ctl1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ctl2"));
    open->setEnabled(!lists_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first press of a double-click has already made the row current, so Chosen() finds it.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(640, 360);
}

std::string CReceivedListsDlg::Chosen() const
{
    // No current item gives row -1 and, like a row out of range, an empty path.
    const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    return row >= 0 && row < static_cast<int>(lists_.size()) ? lists_[static_cast<std::size_t>(row)].path
                                                             : std::string();
}
