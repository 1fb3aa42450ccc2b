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
struct EditPlace;
} // namespace velmor2

class CSheet : public QTabWidget
{
    Q_OBJECT

  public:
    explicit CSheet(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CSheet() override;

    [[nodiscard]] CPage1& Page1() const { return *page1_; }
    [[nodiscard]] CPage2& Page2() const { return *page2_; }

    // Makes each page larger than its form by `growth` (the frame's growth beyond its own size).
    void SetGrowth(QSize growth);

    // Shows the page at `index`; the first time a page is shown it runs its initialisation.
    void SetActivePage(int index);

    // A page holds fields the user changed and did not store.
    [[nodiscard]] bool HasUnstoredFields() const;
    // Stores such fields of both pages; false when a value is refused (its message has been shown).
    bool StoreFields();
    // Where the user stands: the page shown and each page's rows. Going back there after an undo
    // or redo refills both pages and selects those rows again.
    [[nodiscard]] velmor2::EditPlace CurrentPlace() const;
    void RestorePlace(const velmor2::EditPlace& place);

    // The tabs' texts from the pages' titles, after each page that is Retranslatable has given
    // its texts again; run on every change of language.
    void Retranslate();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Another page was chosen: the page left first settles what was typed on it; staying there
    // puts its tab back.
    void OnCurrentChanged(int index);
    // The first time a page is shown it runs its initialisation.
    void Initialise(int index);

    CPage2* page2_;
    CPage1* page1_;
    std::array<QSize, 2> formSizes_;
    std::array<bool, 2> initialised_{};
    int shownPage_ = -1;
    bool returning_ = false;
};
