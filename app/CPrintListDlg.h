#pragma once
// Asks which list a print, a preview or an export shows: each list of the database by name, or
// every list one after another; for a PDF also the paper. Its caption is the command's.
#include "database/formats/ListDocument.h"
#include "database/formats/ServiceCsv.h"

#include <QDialog>

#include <vector>

class QComboBox;

class CPrintListDlg : public QDialog
{
    Q_OBJECT

  public:
    // `askPaper`: a PDF is made for A4 or Letter; a printer says its own paper.
    CPrintListDlg(const velmor2::CVelmor2Doc& doc, const QString& caption, bool askPaper,
                  QWidget* parent = nullptr);

    // The lists chosen, in the order they are printed.
    [[nodiscard]] std::vector<velmor2::ServiceList> Lists() const;
    [[nodiscard]] velmor2::Paper Paper() const;

    static constexpr const char* kName = "dlgPrintList";

  private:
    std::vector<velmor2::ServiceList> every_;
    QComboBox* list_ = nullptr;
    QComboBox* paper_ = nullptr;
};
