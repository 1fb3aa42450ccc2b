#pragma once
// The "Group/Channel" page: services and favourite groups.
#include <QWidget>

namespace velmor2
{
class CVelmor2Doc;
}

class CPage2 : public QWidget
{
    Q_OBJECT

  public:
    explicit CPage2(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);

    static constexpr const char* kCaption = "Group/Channel";

    // Runs once, when the sheet first shows the page.
    void OnInitDialog();
    // Refills both combo boxes and both lists.
    void RefreshGroups();

  public slots:
    // Commands of the page's context menu; they arrive through the main window.
    void OnAddProgram();
    void OnDeleteProgram();

  private:
    velmor2::CVelmor2Doc& doc_;
};
