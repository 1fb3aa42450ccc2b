/*
 * Runs the dialogs for moving services to and from CSV and for saving as another receiver model.
 * File types carry the user's choice: each list or model is turned into a filter text, and the
 * text the dialog returns is looked up again to find what was meant. Import and conversion first
 * make a plan without applying it, show its problems or losses, and change the document after the
 * last question is answered. Both then refresh the pages through the document.
 */
#include "app/FormatCommands.h"

#include "app/DocumentSession.h"
#include "app/ExportFile.h"
#include "database/formats/ServiceCsv.h"
#include "database/io/RegularFile.h"
#include "database/model/ModelConversion.h"
#include "framework/FileDialog.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmor2::gui
{
namespace
{
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FormatCommands)
};

// Marked for translation here and translated where it is used, as a constant is set before a
// language can be chosen.
constexpr const char* kAllFiles = QT_TRANSLATE_NOOP("FormatCommands", "All Files (*)");
constexpr int kListedProblems = 20; // a message box shows the first ones, and how many more

// The lists a CSV can hold, as file types: every service, then each group by its name.
struct ListChoice
{
    // Group -1 stands for every service; 0 and up is a group's number.
    ServiceList list;
    QString filter;
};

std::vector<ListChoice> ListChoices(const CVelmor2Doc& doc)
{
    std::vector<ListChoice> out{{ServiceList{-1}, Texts::tr("All services, in table order (*.csv)")}};
    // Bounded by the slots as well as by the stored count, so a count larger than the table does
    // not read past it.
    for (int g = 0; g < std::min<int>(doc.db.settings.groupCount, kGroupSlots); ++g)
    {
        // A filter's text ends at its patterns in parentheses and filters part at ";;".
        QString name = NameFieldToText(doc.db.groups[static_cast<std::size_t>(g)].name);
        // A group 4 named "News;HD" becomes: Group 4 "News HD" (*.csv). Left in, such characters
        // could end or split the filter and the choice would no longer be found by its text.
        name.replace(QRegularExpression(QStringLiteral("[();\\n\\r]")), QStringLiteral(" "));
        const QString kind = g == kTvGroup      ? Texts::tr("TV list")
                             : g == kRadioGroup ? Texts::tr("Radio list")
                                                : Texts::tr("Group %1").arg(g);
        out.push_back({ServiceList{g}, Texts::tr("%1 \"%2\" (*.csv)").arg(kind, name.trimmed())});
    }
    return out;
}

QString Filters(const std::vector<ListChoice>& choices)
{
    QStringList filters;
    for (const ListChoice& c : choices)
        filters << c.filter;
    return filters.join(QStringLiteral(";;"));
}

// Matches the whole filter text; the kind or group number in it keeps two groups of the same name
// apart. A text that matches none means every service.
ServiceList ChosenList(const std::vector<ListChoice>& choices, const QString& filter)
{
    for (const ListChoice& c : choices)
    {
        if (c.filter == filter)
            return c.list;
    }
    return ServiceList{-1};
}

// The first lines, and how many more.
QString Lines(const std::vector<std::string>& lines)
{
    QStringList out;
    // With 25 lines the first 20 are shown, followed by "... and 5 more."; with exactly 20 no such
    // line is added.
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kListedProblems); ++i)
        out << QString::fromStdString(lines[i]);
    if (lines.size() > static_cast<std::size_t>(kListedProblems))
        out << QStringLiteral("... and %1 more.")
                   .arg(lines.size() - static_cast<std::size_t>(kListedProblems));
    return out.join(QLatin1Char('\n'));
}

QString ProblemList(const std::vector<CsvProblem>& problems)
{
    std::vector<std::string> lines;
    for (const CsvProblem& p : problems)
        lines.push_back(
            Texts::tr("Line %1: %2").arg(p.line).arg(QString::fromStdString(p.reason)).toStdString());
    return Lines(lines);
}

QString HexModel(std::uint32_t id)
{
    return QString::fromStdString(ModelIdText(id));
}

// Import's file types: the list the file holds first (a file written before the list column:
// every service), then the lists.
QString ListTheFileHolds()
{
    // Both offered to the dialog and compared with its answer, so the two uses must give the same
    // text.
    return Texts::tr("The list the file holds (*.csv)");
}

// "the TV list", "group 4 \"News\"", for messages.
QString ListName(const CVelmor2Doc& doc, ServiceList list)
{
    if (list.group < 0)
        return Texts::tr("every service");
    if (list.group == kTvGroup)
        return Texts::tr("the TV list");
    if (list.group == kRadioGroup)
        return Texts::tr("the radio list");
    // A list can name a group this document does not have. It is then told by number alone, as its
    // slot holds no name in use: with 5 groups, list 7 is "group 7".
    if (list.group >= std::min<int>(doc.db.settings.groupCount, kGroupSlots))
        return Texts::tr("group %1").arg(list.group);
    return Texts::tr("group %1 \"%2\"")
        .arg(list.group)
        .arg(NameFieldToText(doc.db.groups[static_cast<std::size_t>(list.group)].name));
}

// Asks whether the services of the list that the file leaves out go (named, the first ones);
// nullopt when the user cancels. Not asked while rows are skipped: they protect no service.
std::optional<bool> AskDeleteMissing(QWidget* parent, const CVelmor2Doc& doc, const CsvImportPlan& plan,
                                     const QString& name)
{
    // False means that the missing services stay. A skipped row may be the very one that names a
    // missing service, so nothing is removed while there are problems.
    if (plan.missing.empty() || !plan.problems.empty())
        return false;
    std::vector<std::string> named;
    for (const int v : plan.missing)
        named.push_back(ServiceLabel(doc, v));
    const QString what =
        plan.missing.size() == 1
            ? Texts::tr("1 service of the list is not in %1:").arg(name)
            : Texts::tr("%1 services of the list are not in %2:").arg(plan.missing.size()).arg(name);
    // Missing services are either deleted from the database or just taken out of the list, as
    // MissingAreDeleted says for this list; the question must name what will really happen. The
    // last arg belongs to the second case alone.
    const QString ask =
        MissingAreDeleted(plan.list)
            ? (plan.missing.size() == 1 ? Texts::tr("Delete it from the database?")
                                        : Texts::tr("Delete them from the database?"))
            : (plan.missing.size() == 1 ? Texts::tr("Take it out of %1?") : Texts::tr("Take them out of %1?"))
                  .arg(ListName(doc, plan.list));
    switch (MessageBox::Show(parent, QStringLiteral("%1\n%2\n\n%3").arg(what, Lines(named), ask),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No,
                             QMessageBox::Warning))
    {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::No:
        return false;
    // Cancel or a closed box, kept apart from No: No imports and keeps the missing services, this
    // gives up the import.
    default:
        return std::nullopt;
    }
}

} // namespace

bool ExportServicesAsCsv(DocumentSession& session, QWidget* parent)
{
    const CVelmor2Doc& doc = session.Doc();
    if (doc.hasDatabase == 0)
        return false;
    const auto choices = ListChoices(doc);
    // Starts at the first choice, every service; the dialog puts the user's file type in its
    // place.
    QString selected = choices.front().filter;
    QString path =
        FileDialog::GetSaveFileName(parent, Texts::tr("Export Services as CSV"),
                                    session.ExportName(QStringLiteral(".csv")), Filters(choices), &selected);
    if (path.isEmpty())
        return false;
    // Added before the write, so that WriteExportFile compares the final name with the open
    // database's file.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    return WriteExportFile(parent, session, path, ExportServicesCsv(doc, ChosenList(choices, selected)));
}

bool ImportServicesFromCsv(DocumentSession& session, QWidget* parent)
{
    CVelmor2Doc& doc = session.Doc();
    if (doc.hasDatabase == 0)
        return false;
    const auto choices = ListChoices(doc);
    QString selected = ListTheFileHolds();
    const QString path = FileDialog::GetOpenFileName(
        parent, Texts::tr("Import Services from CSV"),
        ListTheFileHolds() + QStringLiteral(";;") + Filters(choices), &selected, session.OpenFolder());
    if (path.isEmpty())
        return false;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    // A file of exactly kCsvFileLimit bytes is accepted. The reading limit is one byte higher so
    // that a larger file shows by its size and is refused with its own message.
    if (const DocResult read =
            ReadRegularFile(EncodeFileName(path).toStdString(), bytes, kCsvFileLimit + 1, &size);
        !read || size > kCsvFileLimit)
    {
        MessageBox::Show(parent, QString::fromStdString(read ? CsvTooLarge(size) : read.message),
                         QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    // A view into `bytes`, which must therefore stay unchanged while the text is planned, possibly
    // twice.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    CsvImportOptions options;
    // Left unset for the first file type, so that the file itself decides which list it fills.
    if (selected != ListTheFileHolds())
        options.list = ChosenList(choices, selected);
    CsvImportPlan plan = PlanServicesCsv(doc, text, options);
    // Both lists are dereferenced here, so a mismatch must mean that the file names one and the
    // user chose another.
    if (plan.listMismatch)
    {
        if (MessageBox::Show(parent,
                             Texts::tr("%1 holds %2. Import it into %3 all the same?")
                                 .arg(name, ListName(doc, *plan.fileList), ListName(doc, *options.list)),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                             QMessageBox::Warning) != QMessageBox::Yes)
            return false;
        options.otherList = true;
        // Planned again from the same text, as the first plan was made without the user's consent
        // to another list.
        plan = PlanServicesCsv(doc, text, options);
    }
    // Tested after the second plan, so that it covers whichever plan is in force.
    if (plan.fileUnusable)
    {
        MessageBox::Show(parent,
                         Texts::tr("%1 cannot be imported:\n%2").arg(name, ProblemList(plan.problems)),
                         QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
        return false;
    }
    // Problems in single rows leave the rest usable: with 3 bad rows out of 120 the user may still
    // import the others. No is the default.
    if (!plan.problems.empty() &&
        MessageBox::Show(
            parent,
            Texts::tr("%1 of the %2 rows of %3 cannot be imported:\n%4\n\nImport the other rows?")
                .arg(plan.problems.size())
                .arg(plan.rows)
                .arg(name, ProblemList(plan.problems)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Warning) != QMessageBox::Yes)
        return false;
    const std::optional<bool> deleteMissing = AskDeleteMissing(parent, doc, plan, name);
    // Tests for a missing answer, not for false: an answer of No passes and is handed to
    // ApplyServicesCsv.
    if (!deleteMissing)
        return false;
    // Described before the plan is applied, while the document still holds the old values to
    // compare with.
    const std::vector<std::string> changes = DescribeServicesCsv(doc, plan);
    const CsvApplied applied = ApplyServicesCsv(doc, plan, *deleteMissing);
    doc.RefreshAfterLoad();
    QString summary = Texts::tr("%1 imported into %2: %3.")
                          .arg(name, ListName(doc, plan.list),
                               QString::fromStdString(CsvImportSummary(plan, applied, *deleteMissing)));
    // AskDeleteMissing returned false here without asking, so the summary says why those services
    // are still present.
    if (!plan.missing.empty() && !plan.problems.empty())
        summary += QStringLiteral(
            "\nThe services of the list that the file leaves out are kept, as rows were skipped.");
    if (!changes.empty())
        summary += QStringLiteral("\n\n") + Lines(changes);
    if (!plan.warnings.empty())
        summary +=
            Texts::tr("\n\nA spreadsheet may have changed these names:\n") + ProblemList(plan.warnings);
    MessageBox::Show(parent, summary, QMessageBox::Ok, QMessageBox::Ok,
                     plan.warnings.empty() ? QMessageBox::Information : QMessageBox::Warning);
    return true;
}

// Model 0x00300005 gives "0x00300005 (x05 family) database (*.ird)"; a model the table does not
// know gets the "All Files" type.
QString ModelFilter(std::uint32_t modelId)
{
    const ModelInfo* model = FindModel(modelId);
    if (model == nullptr)
        return Texts::tr(kAllFiles);
    return Texts::tr("%1 (%2 family) database (*.ird)")
        .arg(HexModel(modelId), model->family == Family::X05 ? QStringLiteral("x05") : QStringLiteral("x09"));
}

QString ModelFilters()
{
    QStringList filters;
    for (const ModelInfo& m : AllModels())
        filters << ModelFilter(m.modelId);
    filters << Texts::tr(kAllFiles);
    return filters.join(QStringLiteral(";;"));
}

// Builds each model's filter again and compares texts, so it must be given a text made by
// ModelFilter in the same language.
std::uint32_t ModelOfFilter(const QString& filter)
{
    for (const ModelInfo& m : AllModels())
    {
        if (ModelFilter(m.modelId) == filter)
            return m.modelId;
    }
    // No model: "All Files" was chosen, which the caller takes as no wish to convert.
    return 0;
}

// False leaves the document unconverted, and the caller must then not save. A conversion that
// loses nothing goes through without a question.
bool ConvertForSave(DocumentSession& session, QWidget* parent, std::uint32_t target)
{
    CVelmor2Doc& doc = session.Doc();
    const ConversionPlan plan = PlanConversion(doc, target);
    if (!plan.Possible())
    {
        MessageBox::Show(parent,
                         Texts::tr("The database cannot be saved as model %1:\n%2")
                             .arg(HexModel(target), Lines(plan.refusals)),
                         QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The model number fills both places marked %1, as arg replaces each occurrence of the lowest
    // marker.
    if (!plan.changes.empty() &&
        MessageBox::Show(parent,
                         Texts::tr("Model %1 does not keep all of this database:\n%2\n\nSave it as model %1?")
                             .arg(HexModel(target), Lines(plan.changes)),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                         QMessageBox::Warning) != QMessageBox::Yes)
        return false;
    ConvertDocument(doc, target);
    // Set before the file is written, so that a converted document still counts as unsaved if the
    // save does not follow; a successful save clears it.
    doc.SetModifiedFlag(true);
    doc.RefreshAfterLoad();
    return true;
}

} // namespace velmor2::gui
