#pragma once
// The editor started with a small database filled in code, its sheet rebuilt as after a load and
// the "Group/Channel" page showing. Dialogs are worked through DialogRunner drivers.
#include "tests/support/EditorFixture.h"

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class CPage2;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmor2::test
{

// Satellites "Astra" (0), "Hotbird" (1) and "Empty" (2, no transponder); transponders 0 and 2 on
// Hotbird, 1 on Astra; TV services A to E (0-4), radio services R1 and R2 (5, 6); groups "TV"
// [A-E], "Radio" [R1 R2], "All" [0-6], "Fav1" [A B C D E], "Fav2" [C].
void FillStandard(CVelmor2Doc& doc);

class Page2Test : public EditorTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the editor, fills its document (the standard database, then `change`) and rebuilds
    // the sheet as a load does; the "Group/Channel" page is showing.
    CPage2& Load(const std::function<void(CVelmor2Doc&)>& change = {});

    [[nodiscard]] CPage2& Page() const { return *page_; }
    [[nodiscard]] QListWidget* List(int id) const;
    [[nodiscard]] QComboBox* Combo(int id) const;
    [[nodiscard]] QLineEdit* Edit(int id) const;
    [[nodiscard]] QPushButton* Button(int id) const;
    // The texts of a list's rows, of a combo's entries.
    [[nodiscard]] QStringList Rows(int listId) const;
    [[nodiscard]] QStringList Entries(int comboId) const;
    // Clicks row `row` of a list, as the user selects it.
    void ClickRow(int listId, int row) const;
    // Picks entry `entry` of a drop-down list with the keyboard, as the user does.
    void Choose(int comboId, int entry) const;

  private:
    CPage2* page_ = nullptr;
};

} // namespace velmor2::test
