#pragma once
// Edit > "Find Duplicates...", "Remove Unused Transponders..." and "Rename Many...": each shows its
// dialog over the open database and, when the user goes ahead, makes its change as one step of the
// undo history; both pages then show the result.
class CVelmor2View;
class QWidget;

namespace velmor2::gui
{

class DocumentSession;

// Each returns true when the database changed.
bool FindDuplicates(QWidget* parent, DocumentSession& session, CVelmor2View& view);
bool RemoveUnusedTransponders(QWidget* parent, DocumentSession& session, CVelmor2View& view);
bool RenameMany(QWidget* parent, DocumentSession& session, CVelmor2View& view);

} // namespace velmor2::gui
