// Reads translation sources (.ts) as lupdate leaves them after a pass over the program's sources
// and names every entry that is not finished: a text the sources hold without a translation, a
// translation marked unfinished, and a text the sources no longer hold. Exits 1 when there is one.
//   ts_check FILE.ts...

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

/// One message of a .ts file, as far as its state goes.
struct Entry {
    QString context;
    QString source;
    QString type;       ///< the translation's type: "", "unfinished", "vanished", "obsolete"
    bool empty = true;  ///< no translation text (every plural form empty)
};

/// Returns the problem with @p entry, or an empty text when it is finished.
QString problemOf(const Entry& entry) {
    if (entry.type == QLatin1StringView("vanished") ||
        entry.type == QLatin1StringView("obsolete")) {
        return QStringLiteral("is no longer in the sources");
    }
    if (entry.type == QLatin1StringView("unfinished")) {
        return entry.empty ? QStringLiteral("has no translation")
                           : QStringLiteral("has an unfinished translation");
    }
    if (entry.empty) {
        return QStringLiteral("has an empty translation");
    }
    return {};
}

/// Prints the problems of @p path; returns how many there are, or -1 when it cannot be read.
int check(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return -1;
    }
    const QString name = QFileInfo(path).fileName();
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inTranslation = false;
    int problems = 0;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto element = xml.name();
            if (element == QLatin1StringView("name")) {
                context = xml.readElementText();
            } else if (element == QLatin1StringView("message")) {
                entry = Entry{context, {}, {}, true};
            } else if (element == QLatin1StringView("source")) {
                entry.source = xml.readElementText();
            } else if (element == QLatin1StringView("translation")) {
                entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                inTranslation = true;
            } else if (element == QLatin1StringView("numerusform")) {
                entry.empty = entry.empty && xml.readElementText().isEmpty();
            }
        } else if (inTranslation && xml.isCharacters() && !xml.isWhitespace()) {
            entry.empty = false;  // the translation's own text
        } else if (xml.isEndElement() && xml.name() == QLatin1StringView("translation")) {
            inTranslation = false;
        } else if (xml.isEndElement() && xml.name() == QLatin1StringView("message")) {
            ++messages;
            if (const QString problem = problemOf(entry); !problem.isEmpty()) {
                ++problems;
                std::fprintf(stderr, "%s: %s: \"%s\" %s\n", qPrintable(name),
                             qPrintable(entry.context), qPrintable(entry.source),
                             qPrintable(problem));
            }
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return -1;
    }
    if (messages == 0) {
        std::fprintf(stderr, "%s: holds no message\n", qPrintable(path));
        return -1;
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("usage: ts_check FILE.ts...\n", stderr);
        return 2;
    }
    bool finished = true;
    for (const QString& file : files) {
        finished = check(file) == 0 && finished;
    }
    return finished ? 0 : 1;
}
