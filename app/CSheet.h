#pragma once
// The property sheet inside the view's frame: "Satellite/Transponder" first, "Group/Channel"
// second. A new sheet with new pages is made after every load.
#include <QTabWidget>

#include <array>

class CPage1;
class CPage2;

namespace velmor2
{
class CVelmor2Doc;
}

class CSheet : public QTabWidget
{
    Q_OBJECT

  public:
    explicit CSheet(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);

    [[nodiscard]] CPage1& Page1() const { return *page1_; }
    [[nodiscard]] CPage2& Page2() const { return *page2_; }

    // Shows the page at `index`; the first time a page is shown it runs its initialisation.
    void SetActivePage(int index);

  private:
    CPage2* page2_;
    CPage1* page1_;
    std::array<bool, 2> initialised_{};
};
