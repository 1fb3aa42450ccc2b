#pragma once
// The File commands that move a list or a whole database to another format: Export Services as
// CSV, Import Services from CSV, and the receiver models that Save As offers as file types.
#include <QString>

#include <cstdint>

class QWidget;

namespace velmor2::gui
{

class DocumentSession;

// Asks for a file and a list (the dialog's file types are the lists) and writes the list as CSV.
bool ExportServicesAsCsv(DocumentSession& session, QWidget* parent);

// Asks for a CSV file and the list it holds, shows every row that cannot be imported and asks
// whether to import the others, asks whether to delete the services of the list that the file
// leaves out, and then applies the file as one step.
bool ImportServicesFromCsv(DocumentSession& session, QWidget* parent);

// Save As's file types: one per model ("0x00600009 (x09 family) database (*.ird)"), then all files.
[[nodiscard]] QString ModelFilters();
[[nodiscard]] QString ModelFilter(std::uint32_t modelId);
// The model of a file type of ModelFilters(); 0 for all files (the document's own model).
[[nodiscard]] std::uint32_t ModelOfFilter(const QString& filter);

// Lists what the target model does not keep and converts the document after the user agrees;
// counts above the target's capacities refuse the conversion with the numbers. False when
// refused or cancelled: the document is then unchanged.
bool ConvertForSave(DocumentSession& session, QWidget* parent, std::uint32_t target);

} // namespace velmor2::gui
