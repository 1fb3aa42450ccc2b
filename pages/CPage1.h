#pragma once
// The "Satellite/Transponder" page: satellites, their transponders and their LNB settings.
#include <QWidget>

namespace velmor2
{
class CVelmor2Doc;
}

class CPage1 : public QWidget
{
    Q_OBJECT

  public:
    explicit CPage1(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);

    static constexpr const char* kCaption = "Satellite/Transponder";

    // Runs once, when the sheet first shows the page.
    void OnInitDialog();
    // Refills the satellite list when the document holds a database.
    void RefreshSatellites();

  public slots:
    // Commands of the page's context menus; they arrive through the main window.
    void OnAddSatellite();
    void OnDeleteSatellite();
    void OnAddTransponder();
    void OnDeleteTransponder();
    void OnEditTransponder();

  private:
    velmor2::CVelmor2Doc& doc_;
};
