#pragma once
// The main window's client area: a form whose one control is the black frame 1001 that holds
// the property sheet. Like a form view it scrolls when the window is smaller than the form; made
// larger, the frame and the sheet in it grow with the window.
#include <QScrollArea>

class CSheet;
class QFrame;

namespace velmor2
{
class CVelmor2Doc;
}

class CVelmor2View : public QScrollArea
{
    Q_OBJECT

  public:
    explicit CVelmor2View(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CVelmor2View() override;

    // Lets the frame settle its layout, then shrinks it (never enlarges it) to fit the form.
    void OnInitialUpdate();
    // Replaces the sheet with a new one filling frame 1001, "Satellite/Transponder" showing.
    void RebuildSheet();

    [[nodiscard]] CSheet* Sheet() const { return sheet_; }
    [[nodiscard]] QFrame* SheetFrame() const { return frame_; }
    [[nodiscard]] QWidget* Form() const { return form_; }
    // The page the first sheet of the run shows (the page showing when the editor last closed).
    void SetFirstPage(int index) { firstPage_ = index; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How much larger than the form the form's area is now.
    [[nodiscard]] QSize Growth() const;
    // Frame 1001 and the sheet follow the form's size.
    void FitFrame();

    velmor2::CVelmor2Doc& doc_;
    QWidget* form_;
    QFrame* frame_;
    CSheet* sheet_ = nullptr;
    QRect frameRect_;
    int firstPage_ = 0;
};
