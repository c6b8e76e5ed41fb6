#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// What pdfinfo reports of the PDF file at path: the tests' one reading of a PDF's pages,
// title, creator and page size.

// A field of pdfinfo's report ("Pages", "Title", "Creator", "Page size", ...), or "" for
// none.
inline QString PdfInfo(const QString& path, const QString& field) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^") + field + QStringLiteral(":\\s+(.*)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The number of pages, -1 when pdfinfo reads none (no file, or no whole PDF).
inline int PdfPages(const QString& path) {
    const QString pages = PdfInfo(path, QStringLiteral("Pages"));
    return pages.isEmpty() ? -1 : pages.toInt();
}
