/*
 * Builds a short form that asks for one list of the document or all of them, and for a paper size
 * where the caller wants one. The lists are read from the document once, into every_, and the rows
 * of the combo box follow that order, so a row number is also an index there. The answers are read
 * from the controls on request, which means the dialog object must still exist when they are
 * fetched.
 */
#include "app/CPrintListDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

CPrintListDlg::CPrintListDlg(const velmor2::CVelmor2Doc& doc, const QString& caption, bool askPaper,
                             QWidget* parent)
    : QDialog(parent), every_(velmor2::AllServiceLists(doc))
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("printList"));
    list_->setAccessibleName(tr("List"));
    list_->view()->setAccessibleName(list_->accessibleName());
    // The lists in their printed order (the TV list first, the one offered), then all of them.
    for (const velmor2::ServiceList list : every_)
        list_->addItem(QString::fromStdString(velmor2::ListTitle(doc, list)));
    list_->addItem(tr("Every list, one after another"));
    auto* listLabel = new QLabel(tr("&List:"), this);
    listLabel->setBuddy(list_);
    form->addRow(listLabel, list_);

    if (askPaper)
    {
        paper_ = new QComboBox(this);
        paper_->setObjectName(QStringLiteral("printPaper"));
        paper_->setAccessibleName(tr("Paper"));
        paper_->view()->setAccessibleName(paper_->accessibleName());
        // The paper travels as the item's data, so Paper() depends neither on the row nor on the
        // translated text.
        paper_->addItem(QStringLiteral("A4"), static_cast<int>(velmor2::Paper::A4));
        // Has to stay the second item, as the locale check below selects it by index 1.
        paper_->addItem(tr("Letter"), static_cast<int>(velmor2::Paper::Letter));
        // Letter where the user's locale measures in inches.
        if (QLocale().measurementSystem() != QLocale::MetricSystem)
            paper_->setCurrentIndex(1);
        auto* paperLabel = new QLabel(tr("&Paper:"), this);
        paperLabel->setBuddy(paper_);
        form->addRow(paperLabel, paper_);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ctl1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ctl2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for a group's name in the list without the caption being cut.
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
}

std::vector<velmor2::ServiceList> CPrintListDlg::Lists() const
{
    // With three lists, rows 0 to 2 give one list each; row 3, the added last one, equals
    // every_.size() and gives all three. No selection (-1) gives all as well.
    const int chosen = list_->currentIndex();
    if (chosen < 0 || chosen >= static_cast<int>(every_.size()))
        return every_;
    return {every_[static_cast<std::size_t>(chosen)]};
}

velmor2::Paper CPrintListDlg::Paper() const
{
    // Without askPaper there is no paper box, and A4 is the answer.
    return paper_ != nullptr ? static_cast<velmor2::Paper>(paper_->currentData().toInt())
                             : velmor2::Paper::A4;
}
