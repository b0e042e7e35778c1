/*
 * Checks the choice of the interface language, the catalogues the program carries and the texts a
 * real window shows under them. The choice and the reading of the command line are tested as plain
 * functions over tables of rows. The window test installs a translation on the application first
 * and builds the window after it, with a guard that takes the translators away again so that the
 * next row starts as this one did. The last test goes the other way round: it walks the Japanese
 * translation source and asks the built catalogue for each Japanese text in it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "ui/command_line.h"
#include "ui/help_window.h"
#include "ui/interface_language.h"
#include "window_test_support.h"

namespace quelmora {
namespace {

QString fixture(const char* name) {
    return QStringLiteral(QUELMORA_UI_FIXTURES "/") + QLatin1StringView(name);
}

/// Whether @p text is written in Japanese: more of its characters are of the Japanese scripts
/// or the full-width forms than Latin letters (the command line's English help names a few
/// Japanese texts; a Japanese reason names UTF-8 and Shift_JIS).
bool writtenInJapanese(const QString& text) {
    // Digits, spaces and ASCII punctuation count for neither side. "UTF-8 です" gives 2 Japanese
    // against 3 Latin and so is not Japanese.
    int japanese = 0;
    int latin = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // The first range holds the kana, the common kanji and the Japanese punctuation, the
        // second the full-width forms and the half-width kana such as those in "除去ﾃﾞｰﾀ".
        if ((code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef)) {
            ++japanese;
        } else if ((code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z')) {
            ++latin;
        }
    }
    // A tie, and so an empty text too, counts as not Japanese.
    return japanese > latin;
}

/// Translators installed while it lives are removed when it goes.
class InstalledTranslators {
public:
    // Remembers the translators the application already owns, such as one installed at startup, so
    // that the destructor leaves them in place. Only translators that are children of the
    // application are seen.
    InstalledTranslators() : m_before(qApp->findChildren<QTranslator*>()) {}
    ~InstalledTranslators() {
        // The search returns a list of its own, so deleting children during the loop does not
        // disturb it. A QTranslator takes itself off the application when it is deleted.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            if (!m_before.contains(translator)) {
                delete translator;
            }
        }
    }
    // A copy would remove the translators as soon as the first of the two objects went.
    InstalledTranslators(const InstalledTranslators&) = delete;
    InstalledTranslators& operator=(const InstalledTranslators&) = delete;

private:
    // Used only for comparing addresses; the translators in it belong to the application.
    QList<QTranslator*> m_before;
};

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguage_data();
    void choosesTheLanguage();
    void readsTheRequestedLanguage_data();
    void readsTheRequestedLanguage();
    void carriesItsCatalogues();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void japaneseCatalogueKeepsTheOriginalTexts();
};

// The rows fix three rules: the first listed language with a catalogue wins, a C or POSIX locale
// or an empty list means Japanese, and a list with no match at all means English.
void InterfaceLanguageTest::choosesTheLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");  // as Qt reads them from the environment
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("language");
    const QStringList both{QStringLiteral("en"), QStringLiteral("ja")};
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << both << "ja";
    // "C" names no language, so it leads to the original Japanese interface and not to the English
    // fallback that German gets below.
    QTest::newRow("LANG=C") << QStringList{"C"} << both << "ja";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << both << "ja";
    QTest::newRow("no locale at all") << QStringList{} << both << "ja";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << both << "en";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << both << "en";
    // German has no catalogue here, so its three spellings are passed over and "ja" is met before
    // the list ends.
    QTest::newRow("LANGUAGE=de:ja, the first translated wins")
        << QStringList{"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP", "ja-JP"} << both << "ja";
    QTest::newRow("LANGUAGE=de:en under a Japanese LANG")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << both << "en";
    // French alone would end in English; the "C" behind it is still reached and decides for
    // Japanese.
    QTest::newRow("C after an untranslated language") << QStringList{"fr-FR", "C"} << both << "ja";
    QTest::newRow("a language added with its own catalogue")
        << QStringList{"de-DE", "de-Latn-DE", "de"} << QStringList{"de", "en", "ja"} << "de";
}

void InterfaceLanguageTest::choosesTheLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, language);
    QCOMPARE(chooseInterfaceLanguage(uiLanguages, available), language);
}

// An empty expected language stands for a command line that asks for none.
void InterfaceLanguageTest::readsTheRequestedLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("none") << QStringList{"quelmora", "run.csv"} << "";
    QTest::newRow("as two words") << QStringList{"quelmora", "--lang", "en", "run.csv"} << "en";
    QTest::newRow("with =") << QStringList{"quelmora", "--lang=ja"} << "ja";
    QTest::newRow("the last one") << QStringList{"quelmora", "--lang", "en", "--lang=ja"} << "ja";
    // After "--" the words are no longer options, so this "--lang" asks for nothing.
    QTest::newRow("not after --") << QStringList{"quelmora", "--", "--lang", "en"} << "";
    QTest::newRow("an unknown one, for the parse to refuse")
        << QStringList{"quelmora", "--lang", "xx"} << "xx";
}

void InterfaceLanguageTest::readsTheRequestedLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QCOMPARE(requestedLanguage(arguments), language);
}

// Every catalogue built from i18n/ is carried, Japanese and English among them, in order.
void InterfaceLanguageTest::carriesItsCatalogues() {
    const QStringList languages = interfaceLanguages();
    QVERIFY2(languages.contains(QStringLiteral("ja")) && languages.contains(QStringLiteral("en")),
             qPrintable(languages.join(u' ')));
    // Compared with a sorted copy, so the test holds whatever further catalogues are added.
    QStringList sorted = languages;
    sorted.sort();
    QCOMPARE(languages, sorted);
}

// The count of 40 rows appears in the tooltip of both languages, while the words around it come
// from the translation.
void InterfaceLanguageTest::windowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstCommand");
    QTest::addColumn<QString>("shownCommand");
    QTest::addColumn<QString>("check1");
    QTest::addColumn<QString>("keptRows");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("helpTitle");
    QTest::newRow("Japanese") << "ja"
                              << "ファイル"
                              << "向き：斜め"
                              << "除去ﾃﾞｰﾀ"
                              << "保持 40 行／除外 0 行"
                              << "ファイル「broken.csv」の 1 行目：見出しの 4 項目がそろう前にファ"
                                 "イルが終わっています。"
                              << "操作の一覧";
    QTest::newRow("English") << "en"
                             << "File"
                             << "View: oblique"
                             << "Exclude"
                             << "kept 40 rows / dropped 0 rows"
                             << "File “broken.csv”, line 1: The file ends before the header has "
                                "its four items."
                             << "Mouse, Keys and Commands";
}

// The window under each translation: a command entry, the check box, its tooltip after a load,
// the reason of a file it cannot read (a reason of the data set within the window's frame), and
// the help window's title. The caption's figures are data in both.
void InterfaceLanguageTest::windowSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, firstCommand);
    QFETCH(QString, shownCommand);
    QFETCH(QString, check1);
    QFETCH(QString, keptRows);
    QFETCH(QString, reason);
    QFETCH(QString, helpTitle);
    // Declared before the session, so it is destroyed after it: the window is gone before its
    // translators are.
    const InstalledTranslators installed;
    QVERIFY(installInterfaceLanguage(*qApp, language));

    const auto session = test::shownSession(fixture("fixture.csv"));
    QVERIFY(session);
    auto* combo = session->template child<QComboBox>("Combo1");
    // The number of commands is the same in both languages; a translation changes only their
    // texts.
    QCOMPARE(combo->count(), 21);
    QCOMPARE(combo->itemText(0), firstCommand);
    QCOMPARE(combo->currentText(), shownCommand);
    auto* check = session->template child<QCheckBox>("Check1");
    QCOMPARE(check->text(), check1);
    QCOMPARE(check->toolTip(), keptRows);
    // The expected caption is built under the same translation; the check after it pins the end,
    // which must read the same in both languages.
    QCOMPARE(session->form.windowTitle(), loadedCaption(QStringLiteral("fixture.csv"), 40));
    QVERIFY(session->form.windowTitle().endsWith(QStringLiteral(" / fixture.csv :40")));

    // The refused load must hand over exactly one reason, already in the window's language, with
    // the file name and line number filled in.
    QCOMPARE(session->draw(fixture("broken.csv")), Form1::LoadOutcome::Refused);
    QCOMPARE(session->reporter.reasons, QStringList{reason});
    QCOMPARE(HelpWindow(nullptr).windowTitle(), helpTitle);
}

// Under the Japanese translation every text the sources write in Japanese stays as it is,
// character for character: the original interface is the Japanese one.
void InterfaceLanguageTest::japaneseCatalogueKeepsTheOriginalTexts() {
    // Loaded but never installed: the test asks this object directly, so the language the
    // application runs under has no influence.
    QTranslator japanese;
    QVERIFY(japanese.load(QStringLiteral(":/i18n/quelmora_ja.qm")));
    // The translation source supplies the keys to ask for, the built catalogue the answers.
    QFile source(QStringLiteral(QUELMORA_I18N "/quelmora_ja.ts"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&source);
    QString context;
    QString text;
    bool numerus = false;
    int checked = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1StringView("name")) {
            // A context's name comes before its messages, so it holds for all messages up to the
            // next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1StringView("message")) {
            // The attribute sits on the message element, which is read before the source text
            // inside it.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1StringView("yes");
        } else if (xml.name() == QLatin1StringView("source")) {
            text = xml.readElementText();
            // Texts written in English in the sources are expected to change, so they are left
            // out.
            if (!writtenInJapanese(text)) {
                continue;
            }
            const QByteArray contextBytes = context.toUtf8();
            const QByteArray textBytes = text.toUtf8();
            // A text with plural forms is asked for with three counts, so that a differing form
            // for one or for many would show; -1 asks for a text without a count. The translator
            // itself leaves "%n" unreplaced, so the answer can be compared with the source as
            // written.
            for (const int count : numerus ? QList<int>{1, 2, 10} : QList<int>{-1}) {
                QCOMPARE(japanese.translate(contextBytes.constData(), textBytes.constData(),
                                            nullptr, count),
                         text);
            }
            // Counts messages, not lookups: a text with plural forms adds one, not three.
            ++checked;
        }
    }
    // Malformed XML ends the loop as the end of the file does, so the two are told apart here.
    QVERIFY(!xml.hasError());
    // Without a lower bound the test would also pass if the loop had found nothing to compare.
    QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
}

}  // namespace quelmora

QTEST_MAIN(quelmora::InterfaceLanguageTest)
#include "interface_language_test.moc"
