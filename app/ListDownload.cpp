/*
 * Fetches one address into memory and ends with a single outcome signal. Start sends the request,
 * the reply's signals fill body_, and OnFinished alone decides between Finished, Failed and
 * Cancelled. A stop from this side, for a cancel or a body over the limit, goes through Stop,
 * which aborts the reply and leaves the reason for OnFinished to report. reply_ is set just while
 * a download runs.
 */
#include "app/ListDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace velmor2::gui
{
namespace
{

// The proxies the system names (http_proxy, no_proxy and the desktop's settings) for this
// manager only.
class SystemProxies : public QNetworkProxyFactory
{
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

QString Bytes(qint64 bytes)
{
    // Shifting by 20 divides by 1048576 and rounds down: 16777216 bytes read as 16 MiB.
    return ListDownload::tr("%1 MiB").arg(bytes >> 20);
}

} // namespace

ListDownload::ListDownload(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this))
{
    // The manager takes ownership of the factory, so nothing here deletes it.
    manager_->setProxyFactory(new SystemProxies);
}

ListDownload::~ListDownload()
{
    if (reply_ != nullptr)
    {
        // Disconnected first, because abort emits finished and OnFinished must not run on an
        // object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

QString ListDownload::Refusal(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return tr("\"%1\" is not an http:// or https:// address.").arg(url.toString());
    return {};
}

void ListDownload::Start(const QUrl& url, qint64 limit)
{
    // A call during a running download is ignored without a signal; the first one goes on with its
    // own limit.
    if (reply_ != nullptr)
        return;
    body_.clear();
    limit_ = limit;
    stopped_.clear();
    stopping_ = false;
    QNetworkRequest request(url);
    request.setTransferTimeout(kStallMs);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &ListDownload::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &ListDownload::OnFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, &ListDownload::Progress);
    connect(reply_, &QNetworkReply::metaDataChanged, this,
            [this]
            {
                // A server that announces more than the limit is not listened to further.
                const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                // Without a Content-Length header the length reads as 0 and passes; OnReadyRead
                // then enforces the limit on the bytes that come.
                if (length > limit_)
                    Stop(tr("the server announces %1 bytes, more than the %2 a list is read to.")
                             .arg(length)
                             .arg(Bytes(limit_)));
            });
}

void ListDownload::Cancel()
{
    if (reply_ != nullptr)
        Stop({});
}

void ListDownload::Stop(const QString& reason)
{
    if (stopping_ || reply_ == nullptr)
        return;
    // Both fields are set before the abort, since finished can arrive inside that call and
    // OnFinished reads them.
    stopping_ = true;
    stopped_ = reason;
    reply_->abort(); // finished follows, and ends the download
}

void ListDownload::OnReadyRead()
{
    if (stopping_)
        return;
    body_ += reply_->readAll();
    // A body of exactly the limit is accepted; one byte more stops the transfer.
    if (body_.size() > limit_)
        Stop(tr("the list is more than the %1 it is read to.").arg(Bytes(limit_)));
}

void ListDownload::OnFinished()
{
    // Cleared before any outcome is emitted, so Running() is already false for the receiver. The
    // reply is deleted later because this runs inside its own signal.
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (stopping_)
    {
        if (stopped_.isEmpty())
            emit Cancelled();
        else
            emit Failed(stopped_);
        return;
    }
    // Takes what was still buffered, which is why the limit is tested once more below.
    body_ += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before the reply's error, which Qt also sets for these codes, so that the user sees
    // the server's own number and phrase. With no HTTP response the status is 0 and the error
    // tests decide.
    if (status >= 400)
    {
        emit Failed(tr("the server answered %1 %2.")
                        .arg(status)
                        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    }
    if (reply->error() == QNetworkReply::RemoteHostClosedError)
    {
        emit Failed(tr("the server closed the connection after %1 bytes, before the whole list came.")
                        .arg(body_.size()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError)
    {
        emit Failed(reply->errorString() + QLatin1Char('.'));
        return;
    }
    if (body_.size() > limit_)
    {
        emit Failed(tr("the list is more than the %1 it is read to.").arg(Bytes(limit_)));
        return;
    }
    emit Finished(body_);
}

} // namespace velmor2::gui
