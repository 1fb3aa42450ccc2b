#include "app/RecoveryKeeper.h"

#include "app/DocumentSession.h"
#include "database/AtomicFile.h"
#include "database/DocumentFile.h"
#include "framework/FileName.h"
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
#include <fcntl.h>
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

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The copy's description: "time=", "path=" and "title=" lines, the values percent-encoded.
QByteArray Describe(qint64 time, const QString& path, const QString& title)
{
    return "time=" + QByteArray::number(time) + "\npath=" + EncodeFileName(path).toPercentEncoding() +
           "\ntitle=" + title.toUtf8().toPercentEncoding() + "\n";
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size()));
    return WriteFileAtomically(EncodeFileName(path).toStdString(), data).empty();
}

// Takes the lock of `file` without waiting; -1 when another editor holds it.
int TakeLock(const QString& file)
{
    const int fd = ::open(EncodeFileName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

struct RecoveryKeeper::Leftover
{
    QString id;
    qint64 time = 0;
    QString path;
    QString title;
};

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
    Remove();
    if (lockFd_ >= 0)
    {
        ::unlink(EncodeFileName(FileOf(id_, "lock")).constData());
        ::close(lockFd_);
    }
    if (signalNotifier_ != nullptr)
    {
        for (int sig : {SIGTERM, SIGHUP})
            ::signal(sig, SIG_DFL);
    }
}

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
    QDir().mkpath(folder_);
    OfferLeftovers();
    lockFd_ = TakeLock(FileOf(id_, "lock"));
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
    const QByteArray description =
        Describe(QDateTime::currentSecsSinceEpoch(), session_.PathName(), session_.Title());
    encodeMs_ = Since(start);
    copyWritten_ = true;
    writing_ = std::async(
        std::launch::async,
        [this, image = std::move(image), description, copy = CopyPath(), info = FileOf(id_, "info")]
        {
            const auto begin = Clock::now();
            // The description follows the copy: a copy without one is never offered half-written.
            if (WriteFileAtomically(EncodeFileName(copy).toStdString(), image).empty())
                WriteBytes(info, description);
            writeMs_ = Since(begin);
        });
}

void RecoveryKeeper::Flush()
{
    if (writing_.valid())
        writing_.wait();
}

RecoveryKeeper::Timing RecoveryKeeper::LastTiming() const
{
    return {encodeMs_, writeMs_.load()};
}

void RecoveryKeeper::Remove()
{
    Flush();
    if (!copyWritten_)
        return;
    copyWritten_ = false;
    ::unlink(EncodeFileName(FileOf(id_, "info")).constData());
    ::unlink(EncodeFileName(CopyPath()).constData());
}

void RecoveryKeeper::OnStateChanged()
{
    // Saved, or its changes discarded: the copy has nothing left to keep.
    if (!session_.Doc().IsModified())
        Remove();
}

void RecoveryKeeper::OnSignal()
{
    unsigned char sig = 0;
    if (::read(gSignalPipe[0], &sig, 1) != 1)
        return;
    // The copy stays for the next start; the editor then ends as the signal asks.
    Flush();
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
        if (!ids.contains(f.completeBaseName()))
            ids << f.completeBaseName();
    }
    for (const QString& id : ids)
    {
        const int lock = TakeLock(FileOf(id, "lock"));
        if (lock < 0)
            continue; // its editor is running
        ::close(lock);
        QFile info(FileOf(id, "info"));
        Leftover l;
        l.id = id;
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
            }
        }
        if (l.time > 0)
            leftovers.push_back(l);
        else // an editor that ended with nothing to keep, or before its copy was complete
            for (const char* extension : {"ird", "info", "lock"})
                ::unlink(EncodeFileName(FileOf(id, extension)).constData());
    }
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.time > b.time; });

    bool restored = false;
    for (const Leftover& l : leftovers)
    {
        // One document at a time: after a restore the other copies wait for the next start.
        if (restored)
            break;
        const QString name = l.path.isEmpty() ? l.title : QFileInfo(l.path).fileName();
        const QString when =
            QDateTime::fromSecsSinceEpoch(l.time).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const auto answer = MessageBox::Choose(
            dialogParent_,
            QStringLiteral("Velmor2 did not close properly. Restore the changes to %1 from %2?")
                .arg(name, when),
            {{QMessageBox::Yes, QStringLiteral("Restore")},
             {QMessageBox::Discard, QStringLiteral("Discard")}},
            QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
        {
            restored = session_.RestoreRecovered(FileOf(l.id, "ird"), l.path, l.title);
            if (!restored)
                continue; // said why; the copy stays for another try
        }
        for (const char* extension : {"ird", "info", "lock"})
            ::unlink(EncodeFileName(FileOf(l.id, extension)).constData());
    }
    // The restored document is this editor's to keep now.
    if (restored)
        WriteCopy();
}

} // namespace velmor2::gui
