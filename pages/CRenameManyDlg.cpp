/*
 * Previews a find and replace over many names and offers it only when it can be carried out. Each
 * change to an input field runs UpdatePreview, which turns the fields into options, has PlanRename
 * work out the changes against the document and shows the plan through the table model. The
 * summary line and the Rename button follow from that same plan, so they agree with the table. The
 * dialog changes no name itself; the caller takes the result from Plan().
 */
#include "pages/CRenameManyDlg.h"

#include "database/model/NameCodec.h"
#include "framework/DialogButtons.h"
#include "framework/Language.h"
#include "pages/RenamePreviewModel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// The names a rename looks at, as the combo box offers them: every service, each group, the
// satellites.
constexpr int kAllServices = -1;
// Both special entries are negative so that they cannot collide with a group index, which starts
// at 0 and is stored in the same item data.
constexpr int kSatellites = -2;

} // namespace

// The document is held by reference and read again for each preview, so it has to outlive the
// dialog.
CRenameManyDlg::CRenameManyDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), find_(new QLineEdit(this)), replace_(new QLineEdit(this)),
      names_(new QComboBox(this)), regex_(new QCheckBox(tr("Regular e&xpression ($1 for a group)"), this)),
      ignoreCase_(new QCheckBox(tr("I&gnore case"), this)), preview_(new QTableView(this)),
      model_(new RenamePreviewModel(this)), summary_(new QLabel(this))
{
    setObjectName(QStringLiteral("CRenameManyDlg"));
    setWindowTitle(tr(kCaption));
    resize(640, 520);

    find_->setObjectName(QStringLiteral("renameFind"));
    replace_->setObjectName(QStringLiteral("renameReplace"));
    names_->setObjectName(QStringLiteral("renameNames"));
    regex_->setObjectName(QStringLiteral("renameRegex"));
    ignoreCase_->setObjectName(QStringLiteral("renameIgnoreCase"));
    preview_->setObjectName(QStringLiteral("renamePreview"));
    summary_->setObjectName(QStringLiteral("renameSummary"));
    summary_->setWordWrap(true);
    summary_->setAccessibleName(tr("Names changed"));
    preview_->setAccessibleName(tr("Preview of the new names"));

    names_->addItem(tr("All services"), kAllServices);
    const auto& db = doc.db;
    for (int g = 0; g < db.GroupsInUse(); ++g)
    {
        const QString name = QString::fromStdString(
            velmor2::NameToUtf8(velmor2::NameBytes(db.groups[static_cast<std::size_t>(g)].name)));
        // The two special lists are recognised by their index, and the others show their number. A
        // group at index 5 that is neither of them and is named Sport reads: Group 5 "Sport".
        const QString kind = g == velmor2::kTvGroup      ? tr("TV list")
                             : g == velmor2::kRadioGroup ? tr("Radio list")
                                                         : tr("Group %1").arg(g);
        // Both texts go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a name that itself contains %2 would be altered. The group index travels
        // as item data, so Options() does not depend on the row.
        names_->addItem(tr("%1 \"%2\"").arg(kind, name), g);
    }
    names_->addItem(tr("Satellites"), kSatellites);

    preview_->setModel(model_);
    preview_->setSelectionMode(QAbstractItemView::NoSelection);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->verticalHeader()->hide();
    // Fixed rows and columns: a preview of thousands of names is laid out without measuring them.
    preview_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 6);
    preview_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->setColumnWidth(0, 170);
    preview_->setColumnWidth(1, 170);

    auto* form = new QFormLayout;
    form->addRow(tr("&Find:"), find_);
    form->addRow(tr("Replace &with:"), replace_);
    form->addRow(tr("In the &names of:"), names_);
    // The opened list is read by the name of its field, as the field is by its label.
    names_->view()->setAccessibleName(tr("In the names of"));
    auto* options = new QHBoxLayout;
    options->addWidget(regex_);
    options->addWidget(ignoreCase_);
    options->addStretch();
    form->addRow(options);

    // QFormLayout makes a field the buddy of its label by itself; this label stands outside the
    // form, so its shortcut needs the buddy set by hand.
    auto* previewLabel = new QLabel(tr("&Preview:"), this);
    previewLabel->setBuddy(preview_);
    QDialogButtonBox* buttons = velmor2::gui::AddActionButtons(this, tr("&Rename"), rename_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(previewLabel);
    layout->addWidget(preview_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    // Connected only after the combo box is filled: its first addItem changes the current index
    // and would otherwise run UpdatePreview while rename_ is still null.
    connect(find_, &QLineEdit::textChanged, this, &CRenameManyDlg::UpdatePreview);
    connect(replace_, &QLineEdit::textChanged, this, &CRenameManyDlg::UpdatePreview);
    connect(names_, &QComboBox::currentIndexChanged, this, &CRenameManyDlg::UpdatePreview);
    connect(regex_, &QCheckBox::toggled, this, &CRenameManyDlg::UpdatePreview);
    connect(ignoreCase_, &QCheckBox::toggled, this, &CRenameManyDlg::UpdatePreview);
    // Sets the opening state, as no signal has reached the handler yet: with nothing to find, the
    // preview is empty and Rename is off.
    UpdatePreview();
}

velmor2::RenameOptions CRenameManyDlg::Options() const
{
    velmor2::RenameOptions options;
    options.find = find_->text().toStdString();
    options.replace = replace_->text().toStdString();
    // The item data is split into two options. Group 3 gives group 3 with satellites false, all
    // services give group -1 with satellites false, and the satellites entry gives group -1 with
    // satellites true.
    const int chosen = names_->currentData().toInt();
    options.satellites = chosen == kSatellites;
    options.group = chosen >= 0 ? chosen : -1;
    options.regex = regex_->isChecked();
    options.ignoreCase = ignoreCase_->isChecked();
    return options;
}

void CRenameManyDlg::UpdatePreview()
{
    // The model is handed the address of plan_, so it lets go of the plan before the assignment
    // below replaces the changes, and gets it back afterwards.
    model_->SetPlan(nullptr);
    // An empty search text is never planned; the default plan stands in for it and has no changes.
    plan_ = find_->text().isEmpty() ? velmor2::RenamePlan{} : velmor2::PlanRename(doc_, Options());
    model_->SetPlan(&plan_);
    const int changes = static_cast<int>(plan_.changes.size());
    // The order of the tests matters: the empty field comes first, then an error of the plan, then
    // refused names, and the plain count only when none of these applies. TranslateCount fills in
    // the number of changes and arg the number refused, so 12 service changes with 2 refused read
    // "12 service names change; 2 of the new names cannot be stored".
    if (find_->text().isEmpty())
        summary_->setText(tr("Type what to find."));
    else if (!plan_.error.empty())
        summary_->setText(QString::fromStdString(plan_.error));
    else if (plan_.refused > 0)
        summary_->setText(
            (plan_.satellites
                 ? velmor2::gui::TranslateCount(
                       "CRenameManyDlg",
                       "%n satellite name changes; %1 of the new names cannot be stored (in red), so "
                       "nothing can be renamed.",
                       "%n satellite names change; %1 of the new names cannot be stored (in red), so "
                       "nothing can be renamed.",
                       changes)
                 : velmor2::gui::TranslateCount(
                       "CRenameManyDlg",
                       "%n service name changes; %1 of the new names cannot be stored (in red), so "
                       "nothing can be renamed.",
                       "%n service names change; %1 of the new names cannot be stored (in red), so "
                       "nothing can be renamed.",
                       changes))
                .arg(plan_.refused));
    else
        summary_->setText(plan_.satellites
                              ? velmor2::gui::TranslateCount("CRenameManyDlg", "%n satellite name changes.",
                                                             "%n satellite names change.", changes)
                              : velmor2::gui::TranslateCount("CRenameManyDlg", "%n service name changes.",
                                                             "%n service names change.", changes));
    // The second condition keeps the button off when the search text matches nothing, where a
    // rename would have no effect.
    rename_->setEnabled(plan_.Applicable() && !plan_.changes.empty());
}
