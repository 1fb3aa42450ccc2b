#include "pages/CPage2.h"

#include "database/CVelmor2Doc.h"

CPage2::CPage2(velmor2::CVelmor2Doc& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName(QStringLiteral("page131"));
    setWindowTitle(QString::fromLatin1(kCaption));
}

// The page's lists and commands come with the page itself; until then these do nothing.
void CPage2::OnInitDialog() {}
void CPage2::RefreshGroups() {}
void CPage2::OnAddProgram() {}
void CPage2::OnDeleteProgram() {}
