#pragma once
// Reads printed symbols back the way a scanner would: every page of a PDF is rasterised
// at 300 dpi with pdftoppm and decoded with zbarimg. Both are test tools of the project;
// without them the tests that use this fail.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

namespace common::testing {

// zbarimg's "TYPE:data" lines of every page, sorted.
inline std::vector<std::string> scanPdf(const std::string& pdf) {
    std::vector<std::string> found;
    QTemporaryDir dir;
    QProcess raster;
    raster.start("pdftoppm", {"-r", "300", "-png", QString::fromStdString(pdf), dir.filePath("page")});
    if (!raster.waitForFinished(60000) || raster.exitCode() != 0) return {"pdftoppm failed"};
    for (const QString& page : QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        QProcess scan;
        scan.start("zbarimg", {"-q", "-Si25.enable", dir.filePath(page)});
        if (!scan.waitForFinished(60000)) return {"zbarimg failed"};
        const QStringList lines = QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (const QString& l : lines) found.push_back(l.trimmed().toStdString());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace common::testing
