/*
 * Holds the two pages as tabs and controls the moves between them. A change of tab first lets the
 * page being left settle its record; if that page refuses, the old tab comes back, otherwise the
 * new page is initialised on its first showing. Page 0 is page1_ and page 1 is page2_, and the
 * arrays of sizes and flags use the same order.
 */
#include "app/CSheet.h"

#include "database/edit/EditHistory.h"
#include "framework/Retranslatable.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"

#include <QEvent>
#include <QScopedValueRollback>

CSheet::CSheet(velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QTabWidget(parent), page2_(new CPage2(doc)), page1_(new CPage1(doc))
{
    setObjectName(QStringLiteral("sheet"));
    addTab(page1_, QString());
    addTab(page2_, QString());
    Retranslate();
    // Adding the first tab made it current before the signal was connected, so OnCurrentChanged
    // has not run. Page 0 stays uninitialised until SetActivePage(0).
    shownPage_ = currentIndex();
    formSizes_ = {page1_->size(), page2_->size()};
    connect(this, &QTabWidget::currentChanged, this, &CSheet::OnCurrentChanged);
    // What the first page deletes takes services along, which the second page lists.
    connect(page1_, &CPage1::ServiceListsChanged, page2_, &CPage2::RefreshGroups);
}

void CSheet::changeEvent(QEvent* event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void CSheet::Retranslate()
{
    setAccessibleName(tr("Pages"));
    for (int i = 0; i < count(); ++i)
    {
        if (auto* page = dynamic_cast<velmor2::gui::Retranslatable*>(widget(i)))
            page->Retranslate();
        setTabText(i, widget(i)->windowTitle());
    }
}

CSheet::~CSheet()
{
    // Taking the pages down moves the current tab; by then there is no page to leave.
    disconnect(this, &QTabWidget::currentChanged, this, nullptr);
}

void CSheet::OnCurrentChanged(int index)
{
    if (returning_)
        return;
    // By now currentIndex() is the new page; shownPage_ still names the one being left.
    const bool left = shownPage_ == 0   ? page1_->LeaveRecord()
                      : shownPage_ == 1 ? page2_->LeaveRecord()
                                        : true;
    if (!left)
    {
        // Putting the tab back emits currentChanged again; the flag makes that nested call return
        // at once.
        const QScopedValueRollback<bool> returning(returning_, true);
        setCurrentIndex(shownPage_);
        return;
    }
    shownPage_ = index;
    Initialise(index);
}

// Growth is added to the sizes saved at construction, so repeated calls do not add up.
void CSheet::SetGrowth(QSize growth)
{
    // The pages stay of a fixed size, as their forms are; the sheet's page area grows by as much.
    page1_->setFixedSize(formSizes_[0] + growth);
    page2_->setFixedSize(formSizes_[1] + growth);
}

void CSheet::SetActivePage(int index)
{
    if (index < 0 || index >= static_cast<int>(initialised_.size()))
        return;
    setCurrentIndex(index);
    // Setting the index already current emits no signal, hence the direct call. A refused change
    // leaves another index current, and the page is not initialised.
    if (currentIndex() == index)
        Initialise(index);
}

void CSheet::Initialise(int index)
{
    if (index < 0 || index >= static_cast<int>(initialised_.size()) ||
        initialised_[static_cast<std::size_t>(index)])
        return;
    // Set before the call, so that a nested request cannot initialise the page twice.
    initialised_[static_cast<std::size_t>(index)] = true;
    if (index == 0)
        page1_->OnInitDialog();
    else
        page2_->OnInitDialog();
}

bool CSheet::HasUnstoredFields() const
{
    return page1_->HasUnstoredFields() || page2_->HasUnstoredFields();
}

bool CSheet::StoreFields()
{
    // A refusal on the first page leaves the second page's fields unstored.
    return page1_->StoreFields() && page2_->StoreFields();
}

velmor2::EditPlace CSheet::CurrentPlace() const
{
    velmor2::EditPlace place;
    place.page = currentIndex();
    // RestorePlace() reads these by position, so both orders must change together.
    place.values = {page1_->CurrentSatellite(), page1_->CurrentTransponderRow(), page2_->ChannelGroup(),
                    page2_->ChannelRow(),       page2_->CurrentFavouriteGroup(), page2_->FavouriteRow(),
                    page2_->LastListClicked()};
    return place;
}

void CSheet::RestorePlace(const velmor2::EditPlace& place)
{
    const auto& v = place.values;
    page1_->RestorePlace(v[0], v[1]);
    page2_->RestorePlace(v[2], v[3], v[4], v[5], v[6]);
    if (place.page >= 0)
        SetActivePage(place.page);
}
