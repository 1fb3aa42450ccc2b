#include "app/CVelmor2View.h"

#include "app/CSheet.h"
#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"

#include <QFrame>
#include <QLayout>

using velmor2::gui::DialogUnits;

namespace
{
constexpr int kFormWidth = 443; // dialog units of the form, 8-point dialog font
constexpr int kFormHeight = 414;
constexpr int kFrameX = 6;
constexpr int kFrameY = 7;
constexpr int kFrameWidth = 430;
constexpr int kFrameHeight = 400;
constexpr int kFormPointSize = 8;
} // namespace

CVelmor2View::CVelmor2View(velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QScrollArea(parent), doc_(doc), form_(new QWidget), frame_(new QFrame(form_))
{
    setObjectName(QStringLiteral("view"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);

    form_->setObjectName(QStringLiteral("form101"));
    const DialogUnits units = DialogUnits::FixForm(*form_, kFormPointSize, kFormWidth, kFormHeight);

    frame_->setObjectName(velmor2::gui::ControlName(velmor2::gui::Ctl::SheetFrame));
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(1);
    QPalette black = frame_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame_->setPalette(black);
    frame_->setGeometry(units.Rect(kFrameX, kFrameY, kFrameWidth, kFrameHeight));

    setWidget(form_);
}

CVelmor2View::~CVelmor2View() = default;

void CVelmor2View::OnInitialUpdate()
{
    QWidget* frame = window();
    if (frame == this)
        return;
    if (frame->layout() != nullptr)
        frame->layout()->activate();
    // What the frame needs beyond the view (menu, toolbar, status bar) plus the whole form.
    const QSize needed = frame->size() - size() + form_->size();
    const QSize shrunk = frame->size().boundedTo(needed);
    if (shrunk != frame->size())
        frame->resize(shrunk);
}

void CVelmor2View::RebuildSheet()
{
    delete sheet_;
    sheet_ = nullptr;

    sheet_ = new CSheet(doc_, frame_);
    sheet_->setGeometry(0, 0, frame_->width(), frame_->height());
    sheet_->show();
    // Showing each page once gives both their initialisation; the first stays showing.
    sheet_->SetActivePage(0);
    sheet_->SetActivePage(1);
    sheet_->SetActivePage(0);
}
