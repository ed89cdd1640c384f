// Sends one HTTP GET through Qt's network access and returns the reply body as text.
#include "common/platform/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace common::platform {

std::optional<std::string> QtHttpClient::get(const HttpRequest& r) {
    QUrl url(QString::fromStdString(r.url), QUrl::TolerantMode);
    if (!url.isValid()) return std::nullopt;
    QNetworkAccessManager manager;
    manager.setCookieJar(nullptr);
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(r.maxRedirects);
    req.setTransferTimeout(r.timeoutMs);
    for (const auto& [k, v] : r.headers) req.setRawHeader(QByteArray::fromStdString(k), QByteArray::fromStdString(v));
    QNetworkReply* reply = manager.get(req);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out only bounds a silence; a server trickling bytes would hold
    // the caller indefinitely, so the whole request gets the same bound.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(r.timeoutMs);
    if (!reply->isFinished()) loop.exec();
    std::optional<std::string> body;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        body = reply->readAll().toStdString();
    reply->deleteLater();
    return body;
}

}  // namespace common::platform
