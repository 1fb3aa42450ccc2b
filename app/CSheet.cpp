#include "app/CSheet.h"

#include "pages/CPage1.h"
#include "pages/CPage2.h"

CSheet::CSheet(velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QTabWidget(parent), page2_(new CPage2(doc)), page1_(new CPage1(doc))
{
    setObjectName(QStringLiteral("sheet"));
    addTab(page1_, page1_->windowTitle());
    addTab(page2_, page2_->windowTitle());
    connect(this, &QTabWidget::currentChanged, this, &CSheet::SetActivePage);
}

void CSheet::SetActivePage(int index)
{
    if (index < 0 || index >= static_cast<int>(initialised_.size()))
        return;
    setCurrentIndex(index);
    if (initialised_[static_cast<std::size_t>(index)])
        return;
    initialised_[static_cast<std::size_t>(index)] = true;
    if (index == 0)
        page1_->OnInitDialog();
    else
        page2_->OnInitDialog();
}
