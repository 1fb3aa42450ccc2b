#include "pages/CPage1.h"

#include "database/CVelmor2Doc.h"

CPage1::CPage1(velmor2::CVelmor2Doc& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName(QStringLiteral("page130"));
    setWindowTitle(QString::fromLatin1(kCaption));
}

// The page's lists and commands come with the page itself; until then these do nothing.
void CPage1::OnInitDialog() {}
void CPage1::RefreshSatellites() {}
void CPage1::OnAddSatellite() {}
void CPage1::OnDeleteSatellite() {}
void CPage1::OnAddTransponder() {}
void CPage1::OnDeleteTransponder() {}
void CPage1::OnEditTransponder() {}
