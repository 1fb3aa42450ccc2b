/*
 * Declares a dialog filled by its constructor, and the address its title shows.
 */
#pragma once
// The About box (dialog 100).
#include <QDialog>

class CAboutDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static constexpr const char* kWebAddress = "https://velmor2.example.org";
};
