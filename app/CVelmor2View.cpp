#include "app/CVelmor2View.h"

#include "app/CSheet.h"
#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"

#include <QEvent>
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
    setAccessibleName(tr("Channel List"));
    setFrameShape(QFrame::NoFrame);
    // The form takes the whole area when that is larger; smaller, the area scrolls.
    setWidgetResizable(true);

    form_->setObjectName(QStringLiteral("form101"));
    const QFont font = DialogUnits::DialogFont(kFormPointSize);
    const DialogUnits units(font);
    form_->setFont(font);
    // At least the form's size; a larger area makes it larger.
    form_->setMinimumSize(units.Size(kFormWidth, kFormHeight));
    form_->resize(form_->minimumSize());
    form_->installEventFilter(this);

    frame_->setObjectName(velmor2::gui::ControlName(velmor2::gui::Ctl::SheetFrame));
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(1);
    QPalette black = frame_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame_->setPalette(black);
    frameRect_ = units.Rect(kFrameX, kFrameY, kFrameWidth, kFrameHeight);
    frame_->setGeometry(frameRect_);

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
    const QSize needed = frame->size() - size() + form_->minimumSize();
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
    sheet_->SetGrowth(Growth());
    sheet_->show();
    // Showing each page once gives both their initialisation; the first stays showing.
    sheet_->SetActivePage(0);
    sheet_->SetActivePage(1);
    sheet_->SetActivePage(0);
    if (firstPage_ != 0)
        sheet_->SetActivePage(firstPage_);
    firstPage_ = 0;
}

QSize CVelmor2View::Growth() const
{
    return (form_->size() - form_->minimumSize()).expandedTo(QSize(0, 0));
}

void CVelmor2View::FitFrame()
{
    const QSize growth = Growth();
    frame_->setGeometry(QRect(frameRect_.topLeft(), frameRect_.size() + growth));
    if (sheet_ != nullptr)
    {
        sheet_->SetGrowth(growth);
        sheet_->setGeometry(0, 0, frame_->width(), frame_->height());
    }
}

bool CVelmor2View::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_ && event->type() == QEvent::Resize)
        FitFrame();
    return QScrollArea::eventFilter(watched, event);
}
