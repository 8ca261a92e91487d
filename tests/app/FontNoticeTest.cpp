#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/WindowFont.h"
#include "tests/app/ProgramProcess.h"

// Without any of the window font's families the board's triangles no longer interlock and
// the labels may not show; the program says so in one line and goes on.

namespace {

// A fontconfig set-up that is the system's own less every family the window font asks for,
// as on a machine where none of them was installed.
bool WriteConfigWithoutWindowFont(const QString& path) {
  QByteArray rejected;
  for (const QString& family : WindowFontFamilies()) {
    rejected += "<pattern><patelt name=\"family\"><string>" + family.toUtf8() +
                "</string></patelt></pattern>\n";
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(
             "<?xml version=\"1.0\"?>\n"
             "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig>\n"
             "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
             "<selectfont><rejectfont>\n" +
             rejected + "</rejectfont></selectfont>\n</fontconfig>\n") > 0;
}

QStringList LinesAbout(const QString& errors, const QString& word) {
  QStringList found;
  for (const QString& line : errors.split(QLatin1Char('\n'))) {
    if (line.contains(word)) {
      found.append(line);
    }
  }
  return found;
}

}  // namespace

class FontNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void aMissingFontIsNamedOnceAndTheProgramGoesOn_data() {
    QTest::addColumn<bool>("fontMissing");
    QTest::newRow("the font is there") << false;
    QTest::newRow("none of its families is there") << true;
  }
  void aMissingFontIsNamedOnceAndTheProgramGoesOn() {
    QFETCH(bool, fontMissing);
    QProcessEnvironment environment = OffscreenEnvironment();
    QTemporaryDir folder;
    if (fontMissing) {
      const QString config = folder.filePath(QStringLiteral("fonts.conf"));
      QVERIFY(WriteConfigWithoutWindowFont(config));
      environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TRILIFE_PROGRAM), {});
    QByteArray said;
    QVERIFY2(WaitUntilShownOffscreen(program, said, 20000), said.constData());
    QTest::qWait(200);
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QString errors = QString::fromUtf8(said + program.readAllStandardError());
    const QStringList notices = LinesAbout(errors, QStringLiteral("fonts-ipafont-gothic"));
    if (!fontMissing) {
      QVERIFY2(notices.isEmpty(), qPrintable(errors));
      return;
    }
    QCOMPARE(notices.size(), 1);
    const QString& notice = notices.constFirst();
    QVERIFY2(notice.startsWith(QStringLiteral("trilife: ")), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("IPAPGothic")), qPrintable(notice));
  }
};

QTEST_MAIN(FontNoticeTest)
#include "FontNoticeTest.moc"
