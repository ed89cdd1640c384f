// Tests of the version check's query, replies and failures against a local server.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "startup_fixture.h"
#include "tallymark/startup/startup.h"
#include "tallymark/startup/version_check.h"

using namespace tallymark;
using tallymark::testing::StartupFixture;

namespace {

// A one-thread HTTP server on 127.0.0.1, served by the client's own event loop.
// "/hopN/..." answers 302 to "/hop(N-1)/..." (hop0 is the plain path).
class LocalServer : public QObject {
public:
    // Status and body are used only for paths without a hop prefix.
    int status = 200;
    QByteArray body;
    // Raw header text of each request in arrival order, so a test can inspect the first one after
    // redirects.
    std::vector<QByteArray> requests;

    LocalServer() {
        // Port 0 lets the system choose a free port, which base() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Several connections can be queued for one signal, so the loop drains them all.
            while (QTcpSocket* sock = server_.nextPendingConnection()) {
                // Data may arrive in pieces, so serve() is called on each readyRead and buffers
                // per socket.
                connect(sock, &QTcpSocket::readyRead, this, [this, sock] { serve(sock); });
                // The socket deletes itself after the client hangs up, so the server keeps no
                // dangling socket.
                connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    void serve(QTcpSocket* sock) {
        QByteArray& buf = pending_[sock];
        buf += sock->readAll();
        // Waits for the blank line that ends the headers; a request body, if any, is never read.
        if (!buf.contains("\r\n\r\n")) return;
        requests.push_back(buf);
        // The request line is "METHOD path VERSION", so field 1 is the path; value() gives an
        // empty array if it is missing.
        const QByteArray path = buf.split(' ').value(1);
        QByteArray reply;
        static const QRegularExpression hop("^/hop(\\d+)(/.*)$");
        auto m = hop.match(QString::fromLatin1(path));
        if (m.hasMatch()) {
            const int n = m.captured(1).toInt();
            const QString rest = m.captured(2);
            // Worked example: "/hop2/cgi-bin/v" redirects to "/hop1/cgi-bin/v", which redirects to
            // "/cgi-bin/v", so N hops cost N redirects.
            const QString next = n > 1 ? QString("/hop%1%2").arg(n - 1).arg(rest) : rest;
            reply = "HTTP/1.1 302 Found\r\nLocation: " + next.toLatin1() + "\r\nContent-Length: 0\r\n";
        } else {
            reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/html\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n";
        }
        // Closing after each reply makes the client open a fresh connection for every redirect.
        reply += "Connection: close\r\n\r\n";
        // Redirects carry no body, matching their Content-Length of 0.
        if (!m.hasMatch()) reply += body;
        sock->write(reply);
        sock->disconnectFromHost();
        // The finished socket's buffer is dropped so a later socket at the same address starts
        // empty.
        pending_.erase(sock);
    }
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

struct VersionCheck : StartupFixture {
    common::platform::QtHttpClient realHttp;
    VersionCheck() {
        setProgramTexts(state);
        // Uses the real Qt HTTP client so requests actually reach LocalServer.
        state.services.http = &realHttp;
        // The !, ? and & here must be percent-encoded as %21, %3F and %26 in the query.
        state.versionServer.password = "Ab1!cd2?ef3&";
        state.versionServer.timeoutMs = 5000;
        // These settings supply the class, size and other values the query test expects.
        state.settings.MailTypeSettings = common::LineList({"", "2", "1", "3", "0", "", "1", "50", "0", "70", "0", "2", "0"});
        state.settings.MailerSettings = common::LineList({"", "C", "ST", "01234", "1", "CO", "", ""});
        state.settings.TagFontSettings = common::LineList({"", "Arial", "1", "1", "1", "1", "1", "2", "1", "f"});
    }
};

}  // namespace

TEST(VersionCheck, QueryKeysInOrderWithValuesEncoded) {
    VersionCheck f;
    // Key order is part of the expected text, so reordering keys in versionQuery fails this test.
    EXPECT_EQ(versionQuery(f.state),
              "pw=Ab1%21cd2%3Fef3%26&force=f&version=8.13.7&platform=MAC&class=2&sizecat=3&pricecat=1&barcoding=2"
              "&entry=1&tagsize=2");
}

TEST(VersionCheck, RepliesAndFailures) {
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        int hops;
        bool shown;
    } cases[] = {
        {"a notice with USPS is shown whole", 200, "New USPS prices on July 1.\r\nPlease update.", 0, true},
        {"USPS anywhere", 200, "xxUSPSxx", 0, true},
        {"lower case is not enough", 200, "new usps prices", 0, false},
        {"empty reply", 200, "", 0, false},
        {"an error status is silent", 500, "USPS", 0, false},
        {"two redirects are followed", 200, "USPS notice", 2, true},
        {"a third redirect is too many", 200, "USPS notice", 3, false},
    };
    for (const auto& c : cases) {
        VersionCheck f;
        LocalServer server;
        server.status = c.status;
        server.body = c.body;
        // With hops set, the first request goes to "/hopN" plus the query path, so N redirects
        // precede the real reply.
        f.state.versionServer.baseUrl = server.base() + (c.hops ? "/hop" + std::to_string(c.hops) : "");
        versionCheck(f.state);
        if (c.shown) {
            // A shown notice is exactly one warning holding the body unchanged, line breaks
            // included.
            ASSERT_EQ(f.ui.messages.size(), 1u) << c.name;
            EXPECT_EQ(f.ui.messages[0].text, c.body.toStdString()) << c.name;
            EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Warning);
        } else {
            EXPECT_TRUE(f.ui.messages.empty()) << c.name;
        }
        // The first request is checked even when nothing is shown, so the query and headers are
        // sent in every case.
        ASSERT_FALSE(server.requests.empty()) << c.name;
        const QByteArray& first = server.requests.front();
        // contains() still matches when a hop prefix comes before the path.
        EXPECT_TRUE(first.contains("/cgi-bin/version.pl?pw=Ab1%21cd2%3Fef3%26&force=f&version=8.13.7")) << first.data();
        EXPECT_TRUE(first.contains("User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0"));
        EXPECT_TRUE(first.contains("Accept: text/html, */*"));
        // No cookie may be sent, not even on later hops.
        EXPECT_FALSE(first.contains("Cookie"));
    }
}

TEST(VersionCheck, NoServerIsSilent) {
    VersionCheck f;
    quint16 port;
    {
        // The server closes at the end of this scope, leaving a port that refuses connections.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        port = s.serverPort();
    }
    f.state.versionServer.baseUrl = "http://127.0.0.1:" + std::to_string(port);
    // A refused connection must produce no message.
    versionCheck(f.state);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(VersionCheck, ServerComesFromTheResourcesSetting) {
    StartupFixture f;
    // versioncheck.dat holds, in order, the base URL, the password and the timeout in
    // milliseconds.
    StartupFixture::write(f.resources() + "versioncheck.dat", {"http://127.0.0.1:9", "Ab1!cd2?ef3&", "1500"});
    f.state.folders.ResourcesFolder = f.resources();
    loadVersionServer(f.state);
    EXPECT_EQ(f.state.versionServer.baseUrl, "http://127.0.0.1:9");
    EXPECT_EQ(f.state.versionServer.password, "Ab1!cd2?ef3&");
    EXPECT_EQ(f.state.versionServer.timeoutMs, 1500);
    // Without a server the check asks nothing.
    f.state.versionServer.baseUrl.clear();
    versionCheck(f.state);
    // Checks the fixture's recording client, which must see no request at all.
    EXPECT_TRUE(f.http.requests.empty());
}
