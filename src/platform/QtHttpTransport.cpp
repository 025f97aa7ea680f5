#include "platform/QtHttpTransport.h"

#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/qt/QtApplication.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <list>

namespace ombrix {

namespace {

/// A manager opens this many connections to a host, and queues further requests behind them.
constexpr qsizetype REQUESTS_PER_MANAGER = 6;

/// A request's body that cannot be rewound. Given the chance, Qt silently posts a request again when its connection
/// drops, several times over; whether to do so is for the caller to decide.
class SingleUseBody final : public QIODevice {
public:
    explicit SingleUseBody(std::string bytes)
        : _rest(std::move(bytes))
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return std::ssize(_rest) + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 limit) override
    {
        const auto count = _rest.copy(data, static_cast<std::size_t>(limit));
        _rest.erase(0, count);
        return static_cast<qint64>(count);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    std::string _rest;
};

QSslConfiguration tlsConfiguration()
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    if (const auto pem = files::read(Settings::instance().text("trustedCertificate"))) {
        configuration.setCaCertificates(
            QSslConfiguration::systemCaCertificates() + QSslCertificate::fromData(QByteArray::fromStdString(*pem)));
    }
    return configuration;
}

// Reports go through the event loop, so that no listener runs inside a reply's signal and a reply can be deleted as
// soon as its transfer ends.

void reportProgress(QNetworkReply& reply, const Ref<HttpTransfer>& transfer)
{
    const auto status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto length = reply.header(QNetworkRequest::ContentLengthHeader).toULongLong();
    EventLoop::instance().post([transfer, status, length, bytes = reply.readAll().toStdString()] {
        transfer->receiveHeaders(status, length);
        if (!bytes.empty())
            transfer->receiveBytes(bytes);
    });
}

void reportEnd(QNetworkReply::NetworkError error, const Ref<HttpTransfer>& transfer)
{
    EventLoop::instance().post([transfer, error] {
        if (error == QNetworkReply::NoError || transfer->hasFailureStatus())
            transfer->finish();
        else
            transfer->fail(
                error == QNetworkReply::SslHandshakeFailedError ? HttpFailure::Certificate : HttpFailure::Connection);
    });
}

}

class QtHttpTransport::Network {
public:
    /// Deleting the reply closes its connection, unless the answer is complete.
    QNetworkReply* send(const Ref<HttpTransfer>& transfer)
    {
        auto* reply = open(transfer->request());
        const auto onProgress = [reply, transfer] { reportProgress(*reply, transfer); };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &_listener, onProgress);
        QObject::connect(reply, &QNetworkReply::readyRead, &_listener, onProgress);
        QObject::connect(
            reply, &QNetworkReply::finished, &_listener, [reply, transfer] { reportEnd(reply->error(), transfer); });
        return reply;
    }

    void close(QNetworkReply* reply)
    {
        reply->disconnect(&_listener);
        reply->abort();
        delete reply;
    }

private:
    QNetworkReply* open(const HttpRequest& http)
    {
        QNetworkRequest request(QUrl(QString::fromStdString(http.target())));
        request.setSslConfiguration(_tls);
        if (http.method == "GET")
            return freeManager().get(request);

        auto* body = new SingleUseBody(http.body());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* reply = freeManager().sendCustomRequest(request, QByteArray::fromStdString(http.method), body);
        body->setParent(reply);
        return reply;
    }

    /// One with a connection to spare, so that nothing ever waits behind a parked long-poll.
    QNetworkAccessManager& freeManager()
    {
        const auto found = std::ranges::find_if(_managers, [](const QNetworkAccessManager& manager) {
            return manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size() < REQUESTS_PER_MANAGER;
        });
        return found != _managers.end() ? *found : _managers.emplace_back();
    }

    QSslConfiguration _tls = tlsConfiguration();
    std::list<QNetworkAccessManager> _managers;

    /// Goes before the managers do, so their replies end unheard.
    QObject _listener;
};

QtHttpTransport::QtHttpTransport() = default;
QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::start(const Ref<HttpTransfer>& transfer)
{
    // Qt would also serve "file:" and "qrc:", and some addresses come from other players.
    const auto& url = transfer->request().url;
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return reportEnd(QNetworkReply::ProtocolUnknownError, transfer);

    if (!_network) {
        ensureQtApplication();
        _network = std::make_unique<Network>();
    }
    transfer->ended.add(this, [this, reply = _network->send(transfer)] { _network->close(reply); });
}

}
