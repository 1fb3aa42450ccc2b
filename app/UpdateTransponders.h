#pragma once
// "File > Update Transponders from satellites.xml...": the preview dialog, then the update of the
// rows left checked as one step of the history, both pages showing it.
class CVelmor2View;
class QWidget;

namespace velmor2::gui
{

class DocumentSession;

void UpdateTransponders(QWidget* parent, DocumentSession& session, CVelmor2View& view);

} // namespace velmor2::gui
