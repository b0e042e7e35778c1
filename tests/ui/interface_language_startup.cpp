// Linked into every window test: when QUELMORA_TEST_LANGUAGE names a language, its translation
// is installed as the program installs it, before any test builds a window, so that the same
// tests run under the program's translations as well as under none. The programs the tests
// start speak the original language whatever the machine's locale.

#include <QCoreApplication>
#include <QString>

#include "original_language.h"
#include "ui/interface_language.h"

namespace {

void installTestLanguage() {
    quelmora::test::startProgramsInTheOriginalLanguage();
    const QString language = qEnvironmentVariable("QUELMORA_TEST_LANGUAGE");
    if (!language.isEmpty() &&
        !quelmora::installInterfaceLanguage(*QCoreApplication::instance(), language)) {
        qFatal("no translation for QUELMORA_TEST_LANGUAGE=%s", qPrintable(language));
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)
