#include "pages/CNameDlg.h"

#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogButtons.h"
#include "framework/DialogRunner.h"
#include "framework/DialogUnits.h"
#include "framework/NameText.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using velmor2::gui::ControlName;
using velmor2::gui::DialogUnits;

namespace
{
constexpr int kPointSize = 10;
constexpr int kIdName = 1005;

// Takes what fits: at most `maxChars` characters and `maxBytes` stored bytes, every character one
// the receiver can store. Anything else is refused as it is typed or pasted.
class NameInputValidator final : public QValidator
{
  public:
    NameInputValidator(int maxChars, int maxBytes, QObject* parent)
        : QValidator(parent), maxChars_(maxChars), bytes_(maxBytes, this)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        if (input.size() > maxChars_)
            return Invalid;
        return bytes_.validate(input, pos);
    }

  private:
    int maxChars_;
    velmor2::gui::NameValidator bytes_;
};
} // namespace

CNameDlg::CNameDlg(int maxBytes, QWidget* parent)
    : QDialog(parent), maxBytes_(std::max(1, maxBytes)), edit_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("dlg140"));
    setWindowTitle(tr(kCaption));
    const DialogUnits units = DialogUnits::FixForm(*this, kPointSize, 187, 78);

    auto* label = new QLabel(tr("Name"), this);
    label->setGeometry(units.Rect(15, 17, 50, 10));
    label->setBuddy(edit_);

    // A QLineEdit scrolls horizontally by itself. The typing limit is the validator, not
    // setMaxLength, which would cut a longer preset name without a word.
    edit_->setObjectName(ControlName(kIdName));
    edit_->setGeometry(units.Rect(70, 15, 70, 14));
    edit_->setValidator(new NameInputValidator(MaxChars(), maxBytes_, edit_));

    velmor2::gui::AddOkCancel(this, units.Rect(15, 55, 50, 14), units.Rect(125, 55, 50, 14));
}

int CNameDlg::MaxChars() const
{
    return std::min(kMaxChars, maxBytes_);
}

int CNameDlg::DoModal()
{
    edit_->setText(name);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return velmor2::gui::DialogRunner::Run(*this);
}

void CNameDlg::accept()
{
    if (!velmor2::gui::CheckMaxChars(edit_, MaxChars()))
        return;
    std::string bytes;
    if (!velmor2::gui::ReadName(edit_, bytes))
        return;
    if (static_cast<int>(bytes.size()) > maxBytes_)
    {
        // Only the degree sign takes more than one byte.
        velmor2::gui::FailField(
            edit_, tr("%1 The degree sign ° counts as two.").arg(velmor2::gui::MaxCharsMessage(maxBytes_)));
        return;
    }
    name = edit_->text();
    nameBytes = std::move(bytes);
    QDialog::accept();
}
