// Builds the version query, reads the server's setting and shows news the server replies with.
#include "tallymark/startup/version_check.h"

#include <QByteArray>

#include "common/platform/files.h"
#include "common/text.h"

namespace tallymark {

namespace {
std::string enc(const std::string& v) {
    return QByteArray::fromStdString(v).toPercentEncoding().toStdString();
}
// The settings' choices go as the files store them.
template <class E>
std::string code(E e) {
    return common::digitCode(e);
}
}  // namespace

std::string versionQuery(const State& s) {
    const auto& mt = s.settings.MailTypeSettings;
    return "pw=" + enc(s.versionServer.password) + "&force=f" + "&version=" + enc(s.programVersion) +
           "&platform=MAC" + "&class=" + code(mt.mailClass()) + "&sizecat=" + code(mt.sizeCategory()) +
           "&pricecat=" + code(mt.priceCategory()) + "&barcoding=" + code(mt.barcoding()) +
           "&entry=" + code(s.settings.MailerSettings.entry()) + "&tagsize=" + code(s.settings.TagFontSettings.tagStyle());
}

void loadVersionServer(State& s) {
    const std::string path = s.folders.ResourcesFolder + "versioncheck.dat";
    if (!common::platform::fileExists(path)) return;
    try {
        common::LineList l;
        l.load(path);
        s.versionServer.baseUrl = common::trim(l.get(0));
        s.versionServer.password = l.get(1);
        if (auto t = common::parseInt(l.get(2)); t && *t > 0) s.versionServer.timeoutMs = static_cast<int>(*t);
    } catch (const common::platform::FileError&) {
        // No server known: the check is skipped, as any failure of it is.
    }
}

void versionCheck(State& s) {
    if (s.versionServer.baseUrl.empty() || !s.services.http) return;
    common::platform::HttpRequest r;
    r.url = s.versionServer.baseUrl + "/cgi-bin/version.pl?" + versionQuery(s);
    r.headers = {{"Accept", "text/html, */*"},
                 {"User-Agent", "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0"}};
    r.maxRedirects = 2;
    r.timeoutMs = s.versionServer.timeoutMs;
    const auto body = s.services.http->get(r);
    if (body && !body->empty() && body->find("USPS") != std::string::npos) common::platform::showWarning(s.ui(), *body);
}

}  // namespace tallymark
