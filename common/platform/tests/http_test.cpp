// Tests of the HTTP client's time-out against a local server that trickles its reply.
#include "common/platform/http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

using common::platform::HttpRequest;
using common::platform::QtHttpClient;

namespace {

// A local server that answers every request with a valid reply, one body byte per tick.
class TrickleServer {
public:
    TrickleServer(int bodyBytes, int tickMs) : bodyBytes_(bodyBytes) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            socket_ = server_.nextPendingConnection();
            QObject::connect(socket_, &QTcpSocket::readyRead, [this] {
                socket_->readAll();
                if (started_) return;
                started_ = true;
                socket_->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                               QByteArray::number(bodyBytes_) + "\r\nConnection: close\r\n\r\n");
                tick_.start();
            });
        });
        tick_.setInterval(tickMs);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState || sent_ == bodyBytes_) {
                tick_.stop();
                return;
            }
            socket_->write("x");
            ++sent_;
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/v"; }
    int sent() const { return sent_; }

private:
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
    QTimer tick_;
    int bodyBytes_;
    int sent_ = 0;
    bool started_ = false;
};

}  // namespace

TEST(Http, TimeOutBoundsATricklingReply) {
    // A byte every 50 ms never lets a 300 ms silence pass, but the whole reply takes 2 s.
    TrickleServer server(40, 50);
    HttpRequest r;
    r.url = server.url();
    r.timeoutMs = 300;
    EXPECT_FALSE(QtHttpClient().get(r));
    EXPECT_LT(server.sent(), 40);
}

TEST(Http, ReplyWithinTheTimeOutIsRead) {
    TrickleServer server(3, 1);
    HttpRequest r;
    r.url = server.url();
    r.timeoutMs = 5000;
    EXPECT_EQ(QtHttpClient().get(r), std::optional<std::string>("xxx"));
}
