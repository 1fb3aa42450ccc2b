#pragma once
// "File > Compare With..." and "File > Take Order and Favourites From...": each asks for a
// database file, opens it beside the open document (a file that cannot be used is refused with
// its reason), and compares the two or carries the file's TV and radio order and favourite
// groups onto the open database.
class CVelmor2View;
class QWidget;

namespace velmor2::gui
{

class DocumentSession;

// Shows the differences of the open database against the chosen file; double-clicking a service
// there selects it on the "Group/Channel" page.
void CompareWith(QWidget* parent, DocumentSession& session, CVelmor2View& view);

// Carries the order and favourite groups over in one change of the document, marks it modified,
// refills the "Group/Channel" page and shows what could not be carried.
void TakeOrderFrom(QWidget* parent, DocumentSession& session, CVelmor2View& view);

} // namespace velmor2::gui
