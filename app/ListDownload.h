#pragma once
// One download of a transponder list over HTTP or HTTPS, for the editor to show before anything is
// applied. It ends in exactly one of Finished (the body, never more than the limit), Failed (why,
// for the user) or Cancelled. Only http and https addresses are fetched; the system's proxy
// settings are followed; a server that sends nothing for 30 seconds fails the download.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmor2::gui
{

class ListDownload : public QObject
{
    Q_OBJECT

  public:
    explicit ListDownload(QObject* parent = nullptr);
    ~ListDownload() override;

    // Why `url` is not fetched, or an empty string.
    [[nodiscard]] static QString Refusal(const QUrl& url);
    // Starts a download of at most `limit` bytes; one at a time.
    void Start(const QUrl& url, qint64 limit);
    void Cancel();
    [[nodiscard]] bool Running() const { return reply_ != nullptr; }

    static constexpr int kStallMs = 30000;

  signals:
    // `total` is -1 while the server has not said how long the body is.
    void Progress(qint64 received, qint64 total);
    void Finished(const QByteArray& body);
    void Failed(const QString& reason);
    void Cancelled();

  private:
    void OnReadyRead();
    void OnFinished();
    // Stops the transfer with `reason` as its end.
    void Stop(const QString& reason);

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    qint64 limit_ = 0;
    QString stopped_; // why the transfer was stopped here; "" for a cancel
    bool stopping_ = false;
};

} // namespace velmor2::gui
