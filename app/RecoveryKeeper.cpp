#include "app/RecoveryKeeper.h"

#include "app/DocumentSession.h"
#include "database/compare/DatabaseDiff.h"
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "framework/FileName.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace velmor2::gui
{

namespace
{

using Clock = std::chrono::steady_clock;

// SIGTERM and SIGHUP reach the window's thread through a pipe.
int gSignalPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int sig)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t sent = ::write(gSignalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Keepers made in this process so far: each has a name of its own.
int NextKeeper()
{
    static int count = 0;
    return ++count;
}

// Milliseconds, from a steady clock that changes to the system time do not move.
double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The file as the copy's editor had read it: "disk=" and seven numbers.
QByteArray StampText(const FileStamp& stamp)
{
    QByteArray text;
    for (const std::uint64_t n : {std::uint64_t{stamp.regular}, stamp.device, stamp.inode, stamp.size,
                                  static_cast<std::uint64_t>(stamp.modifiedNs), std::uint64_t{stamp.crc}})
        text += (text.isEmpty() ? "" : ",") + QByteArray::number(static_cast<qulonglong>(n));
    return text;
}

FileStamp StampFromText(const QByteArray& text)
{
    const QList<QByteArray> n = text.split(',');
    if (n.size() != 6)
        return {};
    return {.exists = true,
            .regular = n[0] == "1",
            .device = n[1].toULongLong(),
            .inode = n[2].toULongLong(),
            .size = n[3].toULongLong(),
            .modifiedNs = static_cast<std::int64_t>(n[4].toULongLong()),
            .crc = static_cast<std::uint32_t>(n[5].toULongLong())};
}

// The copy's description: "time=", "path=", "title=" and, for a document read from a file, "disk="
// lines, the values percent-encoded.
QByteArray Describe(qint64 time, const QString& path, const QString& title, const FileStamp& read)
{
    QByteArray text = "time=" + QByteArray::number(time) +
                      "\npath=" + EncodeFileName(path).toPercentEncoding() +
                      "\ntitle=" + title.toUtf8().toPercentEncoding() + "\n";
    if (read.exists)
        text += "disk=" + StampText(read) + "\n";
    return text;
}

std::string WriteBytes(const QString& path, std::span<const std::uint8_t> bytes)
{
    return WriteFileAtomically(EncodeFileName(path).toStdString(), bytes, {.ownerOnly = true}).message;
}

// Takes the lock of `file` without waiting; -1 when it cannot, errno EWOULDBLOCK when another
// editor holds it.
int TakeLock(const QString& file)
{
    const int fd = ::open(EncodeFileName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// "2 satellites, 1 transponder and 40 services": the counts that are not 0, each in words.
QString CountsText(const QList<QPair<int, QString>>& counts)
{
    QStringList parts;
    for (const auto& [n, words] : counts)
    {
        if (n > 0)
            parts << words;
    }
    if (parts.size() > 1)
        parts.last() = RecoveryKeeper::tr("and ") + parts.last();
    return parts.join(parts.size() > 2 ? QStringLiteral(", ") : QStringLiteral(" "));
}

// How the file on disk now differs from the changes of the copy, counted as the Compare window
// counts them.
QString Difference(const QString& file, const QString& copy)
{
    const auto onDisk = std::make_unique<CVelmor2Doc>();
    const auto kept = std::make_unique<CVelmor2Doc>();
    if (const DocResult read = LoadDocumentFile(*onDisk, EncodeFileName(file).toStdString()); !read)
        return RecoveryKeeper::tr("it no longer opens (%1)").arg(QString::fromStdString(read.message));
    if (!LoadDocumentFile(*kept, EncodeFileName(copy).toStdString()))
        return RecoveryKeeper::tr("the copy does not open");
    const DatabaseDiff diff = DiffDatabases(*kept, *onDisk);
    const auto size = [](const TableDiff& t)
    { return static_cast<int>(t.added.size() + t.removed.size() + t.changed.size()); };
    const int satellites = size(diff.satellites);
    const int transponders = size(diff.transponders);
    const int services = size(diff.services);
    const int moves = static_cast<int>(diff.movedTv.size() + diff.movedRadio.size());
    const int groups =
        static_cast<int>(diff.groupsAdded.size() + diff.groupsRemoved.size() + diff.groupsChanged.size());
    const QString counts = CountsText(
        {{satellites, TranslateCount("RecoveryKeeper", "%Ln satellite", "%Ln satellites", satellites)},
         {transponders,
          TranslateCount("RecoveryKeeper", "%Ln transponder", "%Ln transponders", transponders)},
         {services, TranslateCount("RecoveryKeeper", "%Ln service", "%Ln services", services)},
         {moves, TranslateCount("RecoveryKeeper", "%Ln move in a list", "%Ln moves in a list", moves)},
         {groups, TranslateCount("RecoveryKeeper", "%Ln favourite group", "%Ln favourite groups", groups)}});
    if (counts.isEmpty())
        return RecoveryKeeper::tr("it holds the same database as these changes");
    return RecoveryKeeper::tr("it differs from these changes in %1").arg(counts);
}

} // namespace

struct RecoveryKeeper::Leftover
{
    QString id;
    qint64 time = 0;
    QString path;
    QString title;
    FileStamp read;
    // Held while the copy is offered, so that an editor started at the same time passes it by.
    int lock = -1;
};

// The id joins process id, start time and keeper number, such as "4321-1700000000-1": the time
// tells apart runs that got the same process id, the number keepers within one run. It has no dot,
// so completeBaseName gives it back from a file name.
RecoveryKeeper::RecoveryKeeper(DocumentSession& session, QWidget* dialogParent, QObject* parent)
    : QObject(parent), session_(session), dialogParent_(dialogParent), folder_(Folder()),
      id_(QStringLiteral("%1-%2-%3")
              .arg(::getpid())
              .arg(QDateTime::currentSecsSinceEpoch())
              .arg(NextKeeper()))
{
    timer_ = new QTimer(this);
    timer_->setInterval(kInterval);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteCopy);
    connect(&session_, &DocumentSession::StateChanged, this, &RecoveryKeeper::OnStateChanged);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // Waits for the worker first, which uses this object.
    Remove();
    // The name goes while the lock is still held, so no other start finds this file with a free
    // lock.
    if (lockFd_ >= 0)
    {
        ::unlink(EncodeFileName(FileOf(id_, "lock")).constData());
        ::close(lockFd_);
    }
    // Only a keeper that got as far as installing the handlers puts the default ones back.
    if (signalNotifier_ != nullptr)
    {
        for (int sig : {SIGTERM, SIGHUP})
            ::signal(sig, SIG_DFL);
    }
}

// A relative XDG_STATE_HOME is ignored, like an empty one.
QString RecoveryKeeper::Folder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir(state).filePath(QStringLiteral("velmor2/recovery"));
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/state/velmor2/recovery"));
}

QString RecoveryKeeper::FileOf(const QString& id, const char* extension) const
{
    return QDir(folder_).filePath(id + QLatin1Char('.') + QLatin1String(extension));
}

QString RecoveryKeeper::CopyPath() const
{
    return FileOf(id_, "ird");
}

void RecoveryKeeper::SetInterval(std::chrono::milliseconds interval)
{
    timer_->setInterval(interval);
}

void RecoveryKeeper::Start()
{
    // This editor's lock comes first: a copy it writes is never taken for one left behind.
    std::string unusable = MakePrivateFolder(EncodeFileName(folder_).toStdString()).message;
    if (unusable.empty())
    {
        lockFd_ = TakeLock(FileOf(id_, "lock"));
        if (lockFd_ < 0)
            unusable =
                "cannot write to " + EncodeFileName(folder_).toStdString() + ": " + std::strerror(errno);
    }
    if (!unusable.empty())
        SayUnusable(QString::fromStdString(unusable));
    OfferLeftovers();
    timer_->start();
    // The pipe is made once a run; a second keeper (the tests start several) uses it again.
    if (gSignalPipe[0] < 0 && ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalNotifier_ = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, &RecoveryKeeper::OnSignal);
    struct sigaction sa
    {
    };
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

void RecoveryKeeper::WriteCopy()
{
    CVelmor2Doc& doc = session_.Doc();
    if (!doc.IsModified() || !doc.hasDatabase)
        return;
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const auto start = Clock::now();
    std::vector<std::uint8_t> image = EncodeFile(doc);
    if (image.empty())
        return;
    const QByteArray description = Describe(QDateTime::currentSecsSinceEpoch(), session_.PathName(),
                                            session_.Title(), session_.DiskStamp());
    encodeMs_ = Since(start);
    copyWritten_ = true;
    writing_ = std::async(
        std::launch::async,
        [this, image = std::move(image), description, copy = CopyPath(), info = FileOf(id_, "info")]
        {
            const auto begin = Clock::now();
            // The description follows the copy: a copy without one is never offered half-written.
            std::string error = WriteBytes(copy, image);
            if (error.empty())
                error =
                    WriteBytes(info, std::span(reinterpret_cast<const std::uint8_t*>(description.constData()),
                                               static_cast<std::size_t>(description.size())));
            writeMs_ = Since(begin);
            if (!error.empty())
                QMetaObject::invokeMethod(
                    this, [this, error] { SayUnusable(QString::fromStdString(error)); },
                    Qt::QueuedConnection);
        });
}

// The future stays valid after the wait, so a further call returns at once.
void RecoveryKeeper::Flush()
{
    if (writing_.valid())
        writing_.wait();
}

// While a copy is being written the encoding time is already the new one and the writing time
// still the old; after Flush they belong together.
RecoveryKeeper::Timing RecoveryKeeper::LastTiming() const
{
    return {encodeMs_, writeMs_.load()};
}

// The wait comes first, or the worker could create the files again after they were removed. The
// description goes before the copy, so a stop in between leaves a copy without one, which is not
// offered.
void RecoveryKeeper::Remove()
{
    Flush();
    if (!copyWritten_)
        return;
    copyWritten_ = false;
    ::unlink(EncodeFileName(FileOf(id_, "info")).constData());
    ::unlink(EncodeFileName(CopyPath()).constData());
}

void RecoveryKeeper::SayUnusable(const QString& why)
{
    if (warned_)
        return;
    warned_ = true;
    MessageBox::Information(
        dialogParent_,
        QStringLiteral("No recovery copy can be kept in %1: %2\n\nChanges not saved are lost if Velmor2 does "
                       "not end cleanly.")
            .arg(folder_, why));
}

void RecoveryKeeper::OnStateChanged()
{
    // Saved, or its changes discarded: the copy has nothing left to keep.
    if (!session_.Doc().IsModified())
        Remove();
}

void RecoveryKeeper::OnSignal()
{
    // The pipe does not block, so a wake-up with nothing to read just returns.
    unsigned char sig = 0;
    if (::read(gSignalPipe[0], &sig, 1) != 1)
        return;
    // The copy stays for the next start; the editor then ends as the signal asks.
    Flush();
    // WriteCopy skips its turn while another copy is being written, hence the wait before it; the
    // wait after it gets the new copy on disk before the process ends. Raising the signal with its
    // default action ends the process without the destructor, so the files stay.
    WriteCopy();
    Flush();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void RecoveryKeeper::OfferLeftovers()
{
    std::vector<Leftover> leftovers;
    const QDir folder(folder_);
    QStringList ids;
    for (const QFileInfo& f :
         folder.entryInfoList({QStringLiteral("*.lock"), QStringLiteral("*.ird")}, QDir::Files))
    {
        if (!ids.contains(f.completeBaseName()) && f.completeBaseName() != id_)
            ids << f.completeBaseName();
    }
    for (const QString& id : ids)
    {
        Leftover l;
        l.id = id;
        l.lock = TakeLock(FileOf(id, "lock"));
        if (l.lock < 0)
            continue; // its editor is running, or another editor is offering it now
        QFile info(FileOf(id, "info"));
        if (QFileInfo::exists(FileOf(id, "ird")) && info.open(QIODevice::ReadOnly))
        {
            for (const QByteArray& line : info.readAll().split('\n'))
            {
                const QByteArray value = QByteArray::fromPercentEncoding(line.mid(line.indexOf('=') + 1));
                if (line.startsWith("time="))
                    l.time = value.toLongLong();
                else if (line.startsWith("path="))
                    l.path = DecodeFileName(value);
                else if (line.startsWith("title="))
                    l.title = QString::fromUtf8(value);
                else if (line.startsWith("disk="))
                    l.read = StampFromText(value);
            }
        }
        if (l.time > 0)
        {
            leftovers.push_back(l);
            continue;
        }
        // An editor that ended with nothing to keep, or before its copy was complete.
        RemoveLeftover(id);
        ::close(l.lock);
    }
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.time > b.time; });

    bool restored = false;
    for (const Leftover& l : leftovers)
    {
        // One document at a time: after a restore the other copies wait for the next start.
        if (!restored)
            restored = Offer(l);
        ::close(l.lock);
    }
    // The restored document is this editor's to keep now.
    if (restored)
        WriteCopy();
}

bool RecoveryKeeper::Offer(const Leftover& l)
{
    const QString name = l.path.isEmpty() ? l.title : QFileInfo(l.path).fileName();
    const QString when = QDateTime::fromSecsSinceEpoch(l.time).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString text = tr("Velmor2 did not close properly. Restore the changes to %1 from %2?").arg(name, when);
    // The file changed on disk since that editor read it: restoring over it would hide newer work.
    // (A copy that does not say how its file was read takes the file as it is now.)
    const FileStamp now = l.path.isEmpty() ? FileStamp{} : StampOf(EncodeFileName(l.path).toStdString());
    const FileStamp read = l.read.exists ? l.read : now;
    if (now.exists && now != read)
        text += tr("\n\n%1 has been changed on disk since (at %2): %3.")
                    .arg(name,
                         QDateTime::fromMSecsSinceEpoch(now.modifiedNs / 1000000)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         Difference(l.path, FileOf(l.id, "ird")));
    const auto answer = MessageBox::Choose(
        dialogParent_, text, {{QMessageBox::Yes, tr("Restore")}, {QMessageBox::Discard, tr("Discard")}},
        QMessageBox::Yes);
    bool restored = false;
    if (answer == QMessageBox::Yes)
    {
        restored = session_.RestoreRecovered(FileOf(l.id, "ird"), l.path, l.title, read);
        if (!restored)
            return false; // said why; the copy stays for another try
    }
    RemoveLeftover(l.id);
    return restored;
}

void RecoveryKeeper::RemoveLeftover(const QString& id) const
{
    for (const char* extension : {"ird", "info", "lock"})
        ::unlink(EncodeFileName(FileOf(id, extension)).constData());
}

} // namespace velmor2::gui
